// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/RecoveryNote.h"

#include "common/Log.h"
#include "common/Separators.h"
#include "note/Captions.h"
#include "note/NewNote.h"
#include "note/NoteFonts.h"
#include "note/NoteTag.h"
#include "note/RecoveryCopy.h"
#include "note/frmNote.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUuid>

using modCommon::kCrLf;
using platform::services;

namespace {

const QString kCopyPattern = QStringLiteral("*.copy");
// How long typing must stop before the copy is written, and the longest a change waits for it.
constexpr qint64 kPauseMs = 1000;
constexpr qint64 kLongestWaitMs = 5000;
// The failure of the last copy that could not be written: a failure that comes again at every
// pause in typing is logged once.
QString g_lastCopyFailure;

QString zStateHome()
{
    const QString set = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value is to be ignored, as for every XDG folder.
    return QDir::isAbsolutePath(set) ? set : QDir::homePath() + QStringLiteral("/.local/state");
}

QString zRecoveryPart() { return QStringLiteral("Lumvik/recovery/") + platform::zFolderKey(services().programFolder); }

} // namespace

namespace note {

QString zRecoveryFolder() { return zStateHome() + QLatin1Char('/') + zRecoveryPart(); }

} // namespace note

void frmNote::zScheduleRecoveryCopy()
{
    const qint64 now = services().clock->elapsedMs();
    if (!m_unkeptSince)
        m_unkeptSince = now;
    const qint64 left = kLongestWaitMs - (now - *m_unkeptSince);
    // Typing that never stops for a second is copied all the same.
    if (left <= 0) {
        zKeepRecoveryCopy();
        return;
    }
    TRecovery->start(int(qMin(kPauseMs, left)));
}

void frmNote::zKeepRecoveryCopy()
{
    TRecovery->stop();
    m_unkeptSince.reset();
    const QString path = zTagWord(TagWord::FilePath);
    note::RecoveryRecord record;
    static_cast<note::NoteContent &>(record) = zContent();
    // A saved note is in its file; a note never saved and still empty loses nothing.
    if (zTagWord(TagWord::SavedMark) == kSavedMark || (path.isEmpty() && record.text.isEmpty())) {
        zDropRecoveryCopy();
        return;
    }
    record.filePath = path;
    record.stamp = m_stamp;
    try {
        const QString folder = note::zRecoveryFolder();
        if (m_recoveryFile.isEmpty())
            m_recoveryFile =
                folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + kCopyPattern.mid(1);
        if (!QDir().mkpath(folder))
            throw platform::Failure(platform::err::PathFileAccess, folder + QStringLiteral(": cannot be created"));
        platform::zCreateFileAnew(m_recoveryFile, note::zWriteRecovery(record));
        g_lastCopyFailure.clear();
    } catch (const platform::Failure &f) {
        // The note itself is untouched; a box after every pause in typing would only be in the
        // way. Start-up has said it once when the folder cannot be written.
        if (f.description() == g_lastCopyFailure)
            return;
        g_lastCopyFailure = f.description();
        modCommon::zReportError(f, QStringLiteral("zKeepRecoveryCopy"), modCommon::ReportBox::None,
                                modCommon::ReportLog::Written);
    }
}

void frmNote::zDropRecoveryCopy()
{
    TRecovery->stop();
    m_unkeptSince.reset();
    if (m_recoveryFile.isEmpty())
        return;
    QFile::remove(m_recoveryFile);
    m_recoveryFile.clear();
    // Our folders left empty go too, so a run that ends cleanly leaves nothing behind; rmpath()
    // would go on to remove the user's state folder itself when it is empty.
    QDir state(zStateHome());
    for (QString part = zRecoveryPart(); !part.isEmpty() && state.rmdir(part);
         part = part.section(QLatin1Char('/'), 0, -2)) {
    }
}

namespace note {

void zRecoverNotes(const NextNote &next)
{
    const QDir folder(note::zRecoveryFolder());
    if (!folder.exists())
        return;
    // Oldest first, as the notes were most likely opened.
    const QFileInfoList copies = folder.entryInfoList({kCopyPattern}, QDir::Files, QDir::Time | QDir::Reversed);
    int wcBrought = 0;
    QStringList lost; // each copy that could not be read, and why
    for (const QFileInfo &copy : copies) {
        QString why;
        const std::optional<note::RecoveryRecord> read = note::zReadRecoveryFile(copy.filePath(), &why);
        if (!read) {
            lost << QDir::toNativeSeparators(copy.filePath()) + QLatin1Char(' ') + why;
            continue;
        }
        const note::RecoveryRecord &r = *read;
        zShowNextNote(next, [&r, &copy](frmNote &note, const QString &number) {
            // A size the text area refuses leaves the one it has. The tag is still empty here, so
            // the text's change marks nothing.
            zApplyFont(
                note, {r.fontSize, r.fontName, r.fontBold, r.fontItalic}, [] {}, r.text);
            const QString title = zTagWordSafe(r.title);
            const QString path = zTagWordSafe(r.filePath);
            note.setTag(zMakeNoteTag({zNoteName(number), title, path, QString(), zTagWordSafe(r.date)}));
            note.setWindowTitle(zRecoveredNoteCaption(number, title, path));
            note.zSetFileState(r.encoding, r.stamp);
            note.zAdoptRecoveryCopy(copy.filePath());
        });
        ++wcBrought;
    }
    QStringList said;
    if (wcBrought > 0)
        said << (wcBrought == 1
                     ? QStringLiteral("1 note that was not saved when the program last ended has been brought back.")
                     : QStringLiteral(
                           "%1 notes that were not saved when the program last ended have been brought back.")
                           .arg(wcBrought));
    // A copy that cannot be read may still hold what a person typed: it stays, and is named.
    if (!lost.isEmpty())
        said << (lost.size() == 1
                     ? QStringLiteral("1 note could not be brought back: ") + lost.first() +
                           QStringLiteral(". The copy is kept where it is.")
                     : QStringLiteral("%1 notes could not be brought back: ").arg(lost.size()) +
                           lost.join(QStringLiteral("; ")) + QStringLiteral(". The copies are kept where they are."));
    if (said.isEmpty())
        return;
    for (QString line : said)
        modCommon::zWriteLog(line);
    modCommon::zMsgBox(said.join(kCrLf + kCrLf));
}

void zSayRecoveryProblem()
{
    const QString problem = platform::zCannotWrite(note::zRecoveryFolder());
    if (problem.isEmpty())
        return;
    const QString why = QStringLiteral("Copies of unsaved notes cannot be kept, so a crash would lose what was typed "
                                       "since the last save.");
    QString logged = why + QLatin1Char(' ') + problem;
    modCommon::zWriteLog(logged);
    modCommon::zMsgBox(why + kCrLf + kCrLf + problem);
}

} // namespace note
