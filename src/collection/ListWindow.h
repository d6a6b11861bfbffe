#pragma once

#include "platform/Services.h"

#include <QDialog>

class QCloseEvent;

namespace collection {

// What the two list windows share: a tool window kept out of the task bar and shown modally.
// Hiding it ends a showing and keeps it loaded; its close box (and Escape) ends the showing too
// and unloads it, so the next showing loads a fresh one.
class ListWindow : public QDialog {
    Q_OBJECT
public:
    ListWindow(QWidget *owner, const QString &strName);
    ~ListWindow() override;

    // The loaded window of that kind, or a new one, hidden.
    template<class Window>
    static Window *zLoad(QWidget *owner)
    {
        const std::vector<QWidget *> loaded = platform::services().windows.named(Window::kName);
        return loaded.empty() ? new Window(owner) : static_cast<Window *>(loaded.front());
    }

    // Returns when the window has been hidden or closed.
    void zShowModal();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace collection
