// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/RecoveryKeeper.h"

#include "common/Boxes.h"
#include "common/Log.h"
#include "note/NoteTag.h"
#include "note/RecoveryCopy.h"
#include "note/frmNote.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QUuid>

using platform::services;

namespace note {

namespace {

// How long typing must stop before the copy is written, and the longest a change waits for it.
constexpr qint64 kPauseMs = 1000;
constexpr qint64 kLongestWaitMs = 5000;
// The failure of the last copy that could not be written: a failure that comes again at every
// pause in typing is logged once.
QString g_lastCopyFailure;

} // namespace

void RecoveryKeeper::zSchedule()
{
    const qint64 now = services().clock->elapsedMs();
    if (!m_unkeptSince)
        m_unkeptSince = now;
    const qint64 left = kLongestWaitMs - (now - *m_unkeptSince);
    // Typing that never stops for a second is copied all the same.
    if (left <= 0) {
        zKeep();
        return;
    }
    m_note.TRecovery->start(int(qMin(kPauseMs, left)));
}

void RecoveryKeeper::zKeep()
{
    m_note.TRecovery->stop();
    m_unkeptSince.reset();
    const QString path = m_note.zTagWord(TagWord::FilePath);
    RecoveryRecord record;
    static_cast<NoteContent &>(record) = m_note.zContent();
    // A saved note is in its file; a note never saved and still empty loses nothing.
    if (m_note.zTagWord(TagWord::SavedMark) == kSavedMark || (path.isEmpty() && record.text.isEmpty())) {
        zDrop();
        return;
    }
    record.filePath = path;
    record.stamp = m_note.zFileStamp();
    try {
        const QString folder = zRecoveryFolder();
        if (m_file.isEmpty())
            m_file = folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                     kRecoveryPattern.mid(1);
        if (!QDir().mkpath(folder))
            throw platform::Failure(platform::err::PathFileAccess, folder + QStringLiteral(": cannot be created"));
        platform::zCreateFileAnew(m_file, zWriteRecovery(record));
        g_lastCopyFailure.clear();
    } catch (const platform::Failure &f) {
        // A note too large for a copy is said on screen, once for the note: a crash before it is
        // saved would lose its changes, and the person should know while typing.
        if (f.number() == platform::err::Overflow && !m_saidTooLarge) {
            m_saidTooLarge = true;
            g_lastCopyFailure = f.description();
            modCommon::zReportError(f, QStringLiteral("zKeepRecoveryCopy"), modCommon::ReportBox::None,
                                    modCommon::ReportLog::Written);
            const platform::BoxOwner boxes(&m_note);
            modCommon::zMsgBox(QCoreApplication::translate("RecoveryKeeper",
                                                           "Note %1 is too large for a recovery copy: if the program "
                                                           "ends before the note is saved, its changes are lost.")
                                       .arg(m_note.zCaptionNumber()) +
                                   QStringLiteral("\r\n\r\n") + f.shown(),
                               platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                               QCoreApplication::translate("RecoveryKeeper", "No recovery copy"));
            return;
        }
        // The note itself is untouched; a box after every pause in typing would only be in the
        // way. Start-up has said it once when the folder cannot be written.
        if (f.description() == g_lastCopyFailure)
            return;
        g_lastCopyFailure = f.description();
        modCommon::zReportError(f, QStringLiteral("zKeepRecoveryCopy"), modCommon::ReportBox::None,
                                modCommon::ReportLog::Written);
    }
}

void RecoveryKeeper::zDrop()
{
    m_note.TRecovery->stop();
    m_unkeptSince.reset();
    if (m_file.isEmpty())
        return;
    zRemoveRecoveryFile(m_file);
    m_file.clear();
}

} // namespace note
