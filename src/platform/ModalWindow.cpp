#include "platform/ModalWindow.h"

#include "platform/Services.h"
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

void ModalWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    services().windows.unload(this);
    deleteLater();
}

void ModalWindow::reject()
{
    close();
}

} // namespace platform
