#include "platform/ModalWindow.h"

#include "platform/Taskbar.h"

#include <QCloseEvent>

namespace platform {

ModalWindow::ModalWindow(QWidget *owner, const QString &strName, Qt::WindowFlags flags) : QDialog(owner, flags)
{
    setObjectName(strName);
    services().windows.load(this);
}

ModalWindow::~ModalWindow()
{
    services().windows.unload(this);
}

void ModalWindow::zShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    zSkipTaskbar(this);
    exec();
}

void ModalWindow::reject()
{
    close();
}

void ModalWindow::closeEvent(QCloseEvent *event)
{
    // Not through WA_DeleteOnClose: exec() would then destroy a window that Done only hides.
    event->accept();
    services().windows.unload(this);
    deleteLater();
}

} // namespace platform
