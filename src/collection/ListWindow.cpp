#include "collection/ListWindow.h"

#include "platform/Taskbar.h"

#include <QCloseEvent>

namespace collection {

// A title bar even without a caption: it carries the close box.
ListWindow::ListWindow(QWidget *owner, const QString &strName)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(strName);
    platform::services().windows.load(this);
}

ListWindow::~ListWindow()
{
    platform::services().windows.unload(this);
}

void ListWindow::zShowModal()
{
    platform::zSkipTaskbar(this);
    exec();
}

void ListWindow::reject()
{
    close();
}

void ListWindow::closeEvent(QCloseEvent *event)
{
    // Not through WA_DeleteOnClose: exec() would then destroy a window that a pick only hides.
    event->accept();
    platform::services().windows.unload(this);
    deleteLater();
}

} // namespace collection
