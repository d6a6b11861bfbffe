// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <type_traits>
#include <vector>

namespace platform {

// The direction of a walk over the collection of open windows: downward from the last index to 0
// (the commands that save or close), or upward from 0 to the last (all others).
enum class Walk { Downward, Upward };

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

    // Visits the windows by index in the given direction. The count is read once, before the
    // walk; an index that holds no window any more is passed over. A visit that returns a truth
    // value ends the walk by returning false; walk() then returns false, and true otherwise.
    template <class Visit> bool walk(Walk direction, Visit &&visit) const;

private:
    void prune();
    std::vector<QPointer<QWidget>> m_windows;
};

template <class Visit> bool WindowRegistry::walk(Walk direction, Visit &&visit) const
{
    const int n = count();
    for (int k = 0; k < n; ++k) {
        QWidget *w = at(direction == Walk::Downward ? n - 1 - k : k);
        if (!w)
            continue;
        if constexpr (std::is_same_v<std::invoke_result_t<Visit &, QWidget &>, bool>) {
            if (!visit(*w))
                return false;
        } else {
            visit(*w);
        }
    }
    return true;
}

} // namespace platform
