#include "Icons.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/frmTool.h"
#include "platform/Services.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::zSetIdentity();
    if (const int code = startup::zReadCommandLine(argc, argv); code >= 0)
        return code;
    startup::zChooseQtPlatform();
    QApplication app(argc, argv);
    icons::shareStyleIcons();
    platform::zInstallQtServices();
    startup::SingleInstance instance(platform::services().programFolder);
    if (!instance.zClaim())
        return instance.zWakeRunning() ? 0 : 1;
    auto *tool = new frmTool;
    instance.zRaiseOnWake(tool);
    QObject::connect(tool, &frmTool::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    tool->show();
    return app.exec();
}
