// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/NamedFiles.h"
#include "app/SingleInstance.h"
#include "app/frmTool.h"
#include "collection/FolderScan.h"
#include "collection/OpenCommands.h"
#include "common/FirstEvent.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "note/DateEntry.h"
#include "note/frmNote.h"
#include "platform/Languages.h"
#include "platform/OpenFile.h"
#include "platform/Services.h"
#include "platform/SharedArrowStyle.h"

#include <QApplication>
#include <QDate>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {
// What waits for the toolbar window to be drawn: the date scan's thread keeps the date index, and
// the temporary files a save that a kill cut short left in the notes folder are swept (that lists
// the whole folder).
void zAfterFirstDraw()
{
    static bool done = false;
    if (std::exchange(done, true))
        return;
    collection::zFinishScanAhead();
    if (const int n = platform::zRemoveLeftTemps(platform::services().programFolder); n > 0) {
        QString line = QStringLiteral("Removed %1 temporary file(s) left by a save that was cut short").arg(n);
        modCommon::zWriteLog(line);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    startup::zSetIdentity();
    QStringList files;
    bool newNote = false;
    if (const int code = startup::zReadCommandLine(argc, argv, files, &newNote); code >= 0)
        return code;
    const platform::ProgramFolder folder = platform::zFindProgramFolder();
    // Today's notes are looked for while the toolkit starts, so a large folder adds no wait, and
    // in a program of its own: a thread running beside the window thread slows every change the
    // toolkit makes to the memory map. Only today's: a day that turns before the notes open makes
    // the date scan read anew.
    if (modCommon::zStoredOpenToday())
        collection::zScanAhead(folder.folder, collection::kDateScanLines, collection::zDateIndexFile(folder.folder),
                               note::zDateText(QDate::currentDate()), collection::zDateScanProgram());
    // The scan's thread goes on to keep the date index once the toolbar window is drawn.
    const auto endScan = qScopeGuard(collection::zEndScanAhead);
    startup::zChooseQtPlatform();
    QApplication app(argc, argv);
    // Before any window or box is made: each takes its texts in the language installed then.
    platform::zUseLanguage();
    platform::zUseSharedArrowStyle();
    platform::zInstallQtServices(folder);
    startup::SingleInstance instance(platform::services().programFolder);
    switch (instance.zClaim()) {
    case startup::SingleInstance::Claim::Instance: break;
    case startup::SingleInstance::Claim::Running: return instance.zWakeRunning(files, newNote) ? 0 : 1;
    case startup::SingleInstance::Claim::NoLock: instance.zSayNotStarted(); return 1;
    }
    // The toolbar window is made while the date scan goes on; today's notes open before it shows.
    collection::zHoldDateNotes();
    auto *tool = new frmTool;
    modCommon::zRunHandler("zOpenDateNotes", collection::zOpenHeldDateNotes);
    // Start-up has taken its scan, or had no use for it.
    collection::zDropScanAhead();
    const auto makeNewNote = [tool] {
        modCommon::zRunHandler("zMakeNewNote", [tool] { startup::zMakeNewNote(*tool); });
    };
    instance.zOnNewNote(makeNewNote);
    instance.zOnWake(tool, [tool](const QStringList &named) { startup::zOpenNamedFiles(*tool, named); });
    QObject::connect(tool, &frmTool::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    tool->show();
    // The files named come after start-up's own steps (today's notes, recovered notes).
    modCommon::zRunHandler("zOpenNamedFiles", [tool, &files] { startup::zOpenNamedFiles(*tool, files); });
    if (newNote)
        makeNewNote();
    // Once the toolbar window has been drawn and nothing else waits.
    if (QWindow *window = tool->windowHandle())
        modCommon::zOnFirstEvent(window, [](QObject *watched, QEvent *event) -> std::optional<bool> {
            if (event->type() != QEvent::Expose || !static_cast<QWindow *>(watched)->isExposed())
                return std::nullopt;
            QTimer::singleShot(0, watched, &frmNote::zPrepareFirstNote);
            QTimer::singleShot(0, watched, zAfterFirstDraw);
            return false;
        });
    // A window that is never drawn (started minimized, or hidden away) gets there all the same.
    QTimer::singleShot(2000, tool, zAfterFirstDraw);
    return app.exec();
}
