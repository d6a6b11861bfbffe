// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"

#include <QDialog>

namespace platform {

// One of the program's own windows that are shown modally, kept out of the task bar. It stands
// in the collection of open windows while loaded; hiding it ends the showing and keeps it loaded
// with its state; its close box, and Escape, end the showing too and unload it, so the next
// showing loads a fresh one.
class ModalWindow : public QDialog {
    Q_OBJECT
public:
    // A title bar that carries only the close box.
    static constexpr Qt::WindowFlags kToolWindow =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

    ModalWindow(QWidget *owner, const QString &strName, Qt::WindowFlags flags = kToolWindow);
    ~ModalWindow() override;

    // The loaded window of that kind, or a new one, hidden.
    template <class Window> static Window *zLoad(QWidget *owner)
    {
        const std::vector<QWidget *> loaded = services().windows.named(Window::kName);
        return loaded.empty() ? new Window(owner) : static_cast<Window *>(loaded.front());
    }

    // Shows the window modally; returns once it has been hidden or unloaded.
    void zShowModal();

    // Escape closes the window as its close box does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace platform
