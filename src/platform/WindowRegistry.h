#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

// The collection of open windows: every loaded window, shown or hidden, in the order it was
// loaded. Unloading one moves the later ones down, as commands that walk it by index expect.
class WindowRegistry {
public:
    void load(QWidget *window);
    void unload(QWidget *window);
    bool contains(const QWidget *window) const;

    int count() const { return static_cast<int>(m_windows.size()); }
    QWidget *at(int index) const;
    QString nameAt(int index) const;

    // Loaded windows with the given name, in load order.
    std::vector<QWidget *> named(const QString &name) const;

private:
    void prune();
    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace platform
