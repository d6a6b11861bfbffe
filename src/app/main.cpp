#include "Icons.h"
#include "app/CommandLine.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "app/frmTool.h"
#include "collection/FolderScan.h"
#include "note/frmNote.h"
#include "platform/Services.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {
// Runs a task once, when a window has been drawn for the first time and nothing else is waiting.
class AfterFirstExpose final : public QObject {
public:
    AfterFirstExpose(QWindow *window, std::function<void()> task) : QObject(window), m_task(std::move(task))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, m_task);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_task;
};
} // namespace

int main(int argc, char *argv[])
{
    startup::zSetIdentity();
    if (const int code = startup::zReadCommandLine(argc, argv); code >= 0)
        return code;
    const platform::ProgramFolder folder = platform::zFindProgramFolder();
    // Today's notes are looked for while the toolkit starts, so a large folder adds no wait.
    if (platform::QtSettingsStore store; modCommon::zStoredOpenToday(store))
        collection::zScanAhead(folder.folder, collection::kDateScanLines);
    const auto dropScan = qScopeGuard(collection::zDropScanAhead);
    startup::zChooseQtPlatform();
    QApplication app(argc, argv);
    icons::shareStyleIcons();
    platform::zInstallQtServices(folder);
    startup::SingleInstance instance(platform::services().programFolder);
    if (!instance.zClaim())
        return instance.zWakeRunning() ? 0 : 1;
    auto *tool = new frmTool;
    // Start-up has taken its scan, or had no use for it.
    collection::zDropScanAhead();
    instance.zRaiseOnWake(tool);
    QObject::connect(tool, &frmTool::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    tool->show();
    if (QWindow *window = tool->windowHandle())
        new AfterFirstExpose(window, &frmNote::zPrepareFirstNote);
    return app.exec();
}
