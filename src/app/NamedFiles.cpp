// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NamedFiles.h"

#include "app/frmTool.h"
#include "collection/OpenCommands.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "note/NewNote.h"
#include "note/NoteOpen.h"
#include "note/OpenNotes.h"
#include "note/OpenNotesLookup.h"
#include "platform/Geometry.h"
#include "platform/Languages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

namespace startup {

namespace {

// What one turn of the event loop gives to opening, at least one file.
constexpr qint64 kTurnMs = 10;
// A window that waits for a person (a dialog, a menu) is not covered by new notes meanwhile.
constexpr int kWaitForModalMs = 100;
// How many failures the message names.
constexpr int kShownFailures = 10;

} // namespace

NamedFiles::NamedFiles(frmTool &tool) : QObject(&tool), m_tool(tool)
{
    setObjectName(QStringLiteral("NamedFiles"));
    m_turn.setSingleShot(true);
    modCommon::zWire(&m_turn, &QTimer::timeout, this, "NamedFiles_Turn", [this] { zTurn(); });
    // The program ends: nothing more opens.
    connect(&tool, &frmTool::unloaded, this, [this] {
        m_stopped = true;
        m_turn.stop();
        if (!m_inTurn)
            m_requests.clear();
    });
}

NamedFiles::~NamedFiles() = default;

void NamedFiles::zOpen(const QStringList &files)
{
    if (files.isEmpty() || m_stopped)
        return;
    // A file named twice opens once.
    Request request;
    request.files = files;
    request.files.removeDuplicates();
    request.last = files.last();
    m_requests.push_back(std::move(request));
    if (!m_inTurn && !m_turn.isActive())
        m_turn.start(0);
}

void NamedFiles::zTurn()
{
    if (m_requests.empty() || m_inTurn)
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_turn.start(kWaitForModalMs);
        return;
    }
    m_inTurn = true;
    // A failure that is no file's own (zRunHandler reports it) leaves the next turn free to run.
    auto endTurn = qScopeGuard([this] { m_inTurn = false; });
    Request &request = m_requests.front();
    bool done = !zAskFirst(request);
    if (!done) {
        QElapsedTimer spent;
        spent.start();
        do {
            zOpenOne(request, request.files.at(request.next++));
        } while (request.next < request.files.size() && !spent.hasExpired(kTurnMs) && !m_stopped);
        done = request.next == request.files.size();
        if (done && !m_stopped)
            zFinish(request);
    }
    if (m_stopped) {
        m_requests.clear();
        return;
    }
    if (done)
        m_requests.pop_front();
    if (!m_requests.empty())
        m_turn.start(0);
}

bool NamedFiles::zAskFirst(Request &request)
{
    if (request.asked)
        return true;
    request.asked = true;
    request.openNotes = std::make_unique<note::OpenNotesLookup>();
    return collection::zOkToOpenMany(std::size_t(request.files.size()));
}

void NamedFiles::zOpenOne(Request &request, const QString &strFile)
{
    // The log keeps the English words, the message the person's.
    const auto fail = [&request](const QString &shown, const QString &logged) {
        QString line = QStringLiteral("A file named to be opened could not be opened: ") + logged;
        modCommon::zWriteLog(line);
        if (++request.failed <= kShownFailures)
            request.shown << shown;
    };
    try {
        // What cannot be read, or is too large to be a note, is found here and said once at the
        // end; zDoOpen would say it in a box of its own for each file. A file that is no note is
        // passed over, as Open Note does.
        if (strFile.contains(QLatin1Char('"')))
            throw platform::makeFailure(platform::err::BadFileName);
        if (const std::optional<platform::Failure> refused =
                note::zOpenNote(strFile, m_tool.zNextNote(), request.openNotes.get()))
            fail(refused->shown(), refused->description());
        // Its layout and painting now, not after every other file of the request.
        QCoreApplication::sendPostedEvents();
    } catch (const platform::Failure &f) {
        // The path in front, once: most failures name it already.
        const QString path = QDir::toNativeSeparators(strFile);
        const QString front = f.description().startsWith(path) ? QString() : path + QStringLiteral(": ");
        const char *const what = QT_TRANSLATE_NOOP("NamedFiles", "%1 (Error %2)");
        const QString number = QString::number(f.number());
        fail(QCoreApplication::translate("NamedFiles", what).arg(front + f.shown(), number),
             QString::fromLatin1(what).arg(front + f.description(), number));
    }
}

void NamedFiles::zFinish(const Request &request)
{
    if (request.failed > 0) {
        const QString english = request.failed == 1
                                    ? QStringLiteral("1 file could not be opened:")
                                    : QStringLiteral("%1 files could not be opened:").arg(request.failed);
        QString message =
            platform::zCountText("NamedFiles", QT_TRANSLATE_N_NOOP("NamedFiles", "%n file(s) could not be opened:"),
                                 request.failed, english) +
            QStringLiteral("\r\n\r\n") + request.shown.join(QStringLiteral("\r\n"));
        if (request.failed > kShownFailures)
            message += QStringLiteral("\r\n\r\n") +
                       QCoreApplication::translate("NamedFiles", "The log names all %1.").arg(request.failed);
        modCommon::zMsgBox(message);
    }
    // The last file's note, new or already open (then zDoOpen has restored it when minimized).
    if (frmNote *note = note::zNoteHolding(request.last))
        platform::zBringToFront(note);
    else
        platform::zBringToFront(&m_tool);
}

void zOpenNamedFiles(frmTool &tool, const QStringList &files)
{
    auto *named = tool.findChild<NamedFiles *>(QString(), Qt::FindDirectChildrenOnly);
    if (!named)
        named = new NamedFiles(tool);
    named->zOpen(files);
}

void zMakeNewNote(frmTool &tool)
{
    // New Note as the picture makes it, then to the front: the request came from outside.
    platform::zRestoreAndRaise(&note::zNewNote(tool.zNextNote()));
}

} // namespace startup
