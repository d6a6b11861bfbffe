// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// The window whose command is running while one lives: the boxes and dialogs the command opens
// are that window's children (transient for it, so a window manager keeps them above it), and
// it gets the keyboard back when they close. The innermost one counts.
class BoxOwner {
public:
    explicit BoxOwner(QWidget *window);
    ~BoxOwner();
    BoxOwner(const BoxOwner &) = delete;
    BoxOwner &operator=(const BoxOwner &) = delete;

    // Null while no command runs (start-up).
    static QWidget *current();

private:
    QPointer<QWidget> m_window;
    BoxOwner *m_outer;
};

} // namespace platform
