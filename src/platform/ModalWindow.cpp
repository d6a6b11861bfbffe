// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModalWindow.h"

#include "platform/MessageBoxes.h"
#include "platform/Taskbar.h"

#include <QCloseEvent>
#include <QPointer>

namespace platform {

ModalWindow::ModalWindow(QWidget *owner, const QString &strName, Qt::WindowFlags flags) : QDialog(owner, flags)
{
    setObjectName(strName);
    services().windows.load(this);
}

ModalWindow::~ModalWindow() { services().windows.unload(this); }

void ModalWindow::zShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    zSkipTaskbar(this);
    // Its close box may have destroyed this window by the time exec() returns.
    const QPointer<QWidget> owner = parentWidget();
    exec();
    zGiveBackKeyboard(owner);
}

void ModalWindow::reject() { close(); }

void ModalWindow::closeEvent(QCloseEvent *event)
{
    // Not through WA_DeleteOnClose: exec() would then destroy a window that Done only hides.
    event->accept();
    services().windows.unload(this);
    deleteLater();
}

} // namespace platform
