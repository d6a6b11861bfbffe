#include "app/frmTool.h"
#include "platform/Services.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::zInstallQtServices();
    auto *tool = new frmTool;
    QObject::connect(tool, &frmTool::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    tool->show();
    return app.exec();
}
