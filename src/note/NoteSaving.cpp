// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteSaving.h"

#include "common/Files.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "common/modCommon.h"
#include "note/Captions.h"
#include "note/OpenNotes.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/OpenFile.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <QCoreApplication>
#include <optional>

using modCommon::kCrLf;
using modCommon::zGetFileFromPath;
using modCommon::zMsgBox;
using platform::Failure;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::services;

namespace note {

namespace {

QString zAskSavePath(frmNote &note, const QString &strSuggestion)
{
    return modCommon::zShowSaveDialog(note.CMDlg1, QCoreApplication::translate("NoteSaving", "Save"),
                                      modCommon::zNoteFilter(), 2, strSuggestion, services().programFolder);
}

bool zOverwriteOk(const QString &strFile)
{
    const QFileInfo found(strFile);
    const bool exists =
        platform::zIsRegularFile(strFile) && found.fileName().toLower() == zGetFileFromPath(strFile).toLower();
    if (!exists)
        return true;
    return zMsgBox(QCoreApplication::translate("NoteSaving", "%1 already exists, would you like to overwrite it?")
                       .arg(strFile),
                   MsgButtons::YesNo, MsgIcon::Question,
                   QCoreApplication::translate("NoteSaving", "Overwrite?")) == MsgAnswer::Yes;
}

// The completion of every save. Fails when the file could not be written, with the note put
// back as it was: it must go on showing as unsaved. With replaces, the write goes only over that
// content.
void zComplete(frmNote &note, const QString &strFile, const std::optional<FileStamp> &replaces = {})
{
    const QString oldCaption = note.windowTitle();
    const QString oldTag = note.Tag();
    note.setWindowTitle(
        zSavedNoteCaption(zNoteNumber(note.zTagWord(TagWord::Name)), note.zTagWord(TagWord::Title), strFile));
    note.zSetTagWords({{TagWord::FilePath, strFile}, {TagWord::SavedMark, kSavedMark}});
    FileStamp written;
    try {
        written = zDoSave(note, strFile, replaces ? &*replaces : nullptr);
    } catch (const Failure &) {
        note.setWindowTitle(oldCaption);
        note.setTag(oldTag);
        throw;
    }
    note.zSetFileState(note.zFileEncoding(), written);
    note.zDropRecoveryCopy();
}

enum class SaveOutcome {
    Written,
    NotWritten,
    ChangedMeanwhile, // another program changed the file during the save: nothing was written
};

// The completion, with a failure said in a box and the log.
SaveOutcome zSaveTo(frmNote &note, const QString &strFile, const std::optional<FileStamp> &replaces = {})
{
    if (strFile.contains(QLatin1Char('"'))) {
        // The note tag has no way to hold this character in a file path.
        zMsgBox(QCoreApplication::translate(
                    "NoteSaving", "The note cannot be saved as %1, because the name holds a double quote (\").")
                    .arg(strFile),
                MsgButtons::OkOnly, MsgIcon::None, QCoreApplication::translate("NoteSaving", "Not saved"));
        return SaveOutcome::NotWritten;
    }
    try {
        zComplete(note, strFile, replaces);
    } catch (const Failure &f) {
        if (replaces && f.number() == platform::err::FileAlreadyExists)
            return SaveOutcome::ChangedMeanwhile;
        const QString number = zNoteNumber(note.zTagWord(TagWord::Name));
        zMsgBox(QCoreApplication::translate("NoteSaving", "Note %1 could not be saved to %2.")
                        .arg(number, QDir::toNativeSeparators(strFile)) +
                    kCrLf + kCrLf + f.shown(),
                MsgButtons::OkOnly, MsgIcon::None, QCoreApplication::translate("NoteSaving", "Not saved"));
        modCommon::zReportError(f, QStringLiteral("zDoSave"), modCommon::ReportBox::None,
                                modCommon::ReportLog::Written);
        return SaveOutcome::NotWritten;
    }
    return SaveOutcome::Written;
}

// The save dialog, the overwrite question, then the completion.
bool zSaveAs(frmNote &note, const QString &strSuggestion)
{
    const QString chosen = zAskSavePath(note, strSuggestion);
    if (chosen.isEmpty() || !zOverwriteOk(chosen))
        return false;
    return zSaveTo(note, chosen) == SaveOutcome::Written;
}

// True when the note's file was changed on disk by someone else since the note read or wrote it.
// A file gone meanwhile is written anew, as it always was.
bool zChangedOnDisk(const frmNote &note, const QString &strFile)
{
    const FileStamp now = zFileStampOf(strFile);
    const FileStamp known = note.zFileStamp();
    return known.size >= 0 && now.size >= 0 && !now.zMatches(known);
}

// In the log's English; the question says it in the person's language.
const QString kChangedOnDisk =
    QStringLiteral(" has been changed by another program since this note was opened or last saved.");

// What a save of a note that knew its file may write over: what is there now (seen by the note,
// or let go by the user); nothing for a note that never knew its file.
std::optional<FileStamp> zReplaceable(const frmNote &note, const QString &strFile)
{
    if (note.zFileStamp().size < 0)
        return std::nullopt;
    return zFileStampOf(strFile);
}

// False when the note's file was changed on disk and the user keeps that file.
bool zUnchangedOnDiskOk(const frmNote &note, const QString &strFile)
{
    if (!zChangedOnDisk(note, strFile))
        return true;
    return zMsgBox(QCoreApplication::translate("NoteSaving",
                                               "%1 has been changed by another program since this note was "
                                               "opened or last saved. Overwrite it with this note?")
                       .arg(strFile),
                   MsgButtons::YesNo, MsgIcon::Question,
                   QCoreApplication::translate("NoteSaving", "Changed on disk")) == MsgAnswer::Yes;
}

// What a close without a save would lose: the changes of a note with a file, or a note never
// saved that holds a text, a title or a date marker.
bool zHasUnsavedWork(const frmNote &note)
{
    if (note.zTagWord(TagWord::SavedMark) == kSavedMark)
        return false;
    if (!note.zTagWord(TagWord::FilePath).trimmed().isEmpty())
        return true;
    return !note.Text().isEmpty() || !note.zTagWord(TagWord::Title).isEmpty() ||
           !note.zTagWord(TagWord::DateMarker).isEmpty();
}

enum class CloseAnswer { Saved, Discarded, Stays };

// The question before a close. Yes saves as Save does (through the save dialog for a note
// without a file); a save that did not happen keeps the note open, and so does Cancel.
CloseAnswer zAskBeforeClose(frmNote &note)
{
    platform::zRestoreAndRaise(&note);
    // No drops the text: a stray Escape or close box answers Cancel, which keeps it.
    const MsgAnswer answer = zMsgBox(
        QCoreApplication::translate("NoteSaving", "Note %1 is not saved, save before exit?").arg(note.zCaptionNumber()),
        MsgButtons::YesNoCancel, MsgIcon::Question, QCoreApplication::translate("NoteSaving", "Save?"));
    switch (answer) {
    case MsgAnswer::No: return CloseAnswer::Discarded;
    case MsgAnswer::Yes: return zSaveNote(note) ? CloseAnswer::Saved : CloseAnswer::Stays;
    default: return CloseAnswer::Stays;
    }
}

// Saving as one types: a note with a file goes after a last save, without the question, unless
// its file was changed on disk, which only the question may decide.
CloseAnswer zSaveOrAskBeforeClose(frmNote &note)
{
    const QString path = note.zTagWord(TagWord::FilePath);
    if (modCommon::wAutoSave != 1 || path.isEmpty() || zChangedOnDisk(note, path))
        return zAskBeforeClose(note);
    switch (zSaveTo(note, path, zReplaceable(note, path))) {
    case SaveOutcome::Written: return CloseAnswer::Saved;
    case SaveOutcome::ChangedMeanwhile: return zAskBeforeClose(note);
    case SaveOutcome::NotWritten: break;
    }
    return CloseAnswer::Stays;
}

// The Unload of the note window: false keeps it open.
bool zUnloadOk(frmNote &note)
{
    if (zHasUnsavedWork(note)) {
        const CloseAnswer answer = zSaveOrAskBeforeClose(note);
        if (answer == CloseAnswer::Stays)
            return false;
        // The numbering goes on after No, even when this was the last note.
        if (answer == CloseAnswer::Discarded)
            return true;
    }
    if (zCountNotes() == 1)
        modCommon::zSetNoteCount(0);
    return true;
}

} // namespace

NoteContent zContent(const frmNote &note)
{
    NoteContent content;
    content.title = note.zTagWord(TagWord::Title);
    content.date = note.zTagWord(TagWord::DateMarker);
    content.fontName = note.FontName();
    content.fontSize = note.FontSize();
    content.fontBold = note.FontBold();
    content.fontItalic = note.FontItalic();
    content.text = note.Text();
    content.encoding = note.zFileEncoding();
    return content;
}

FileStamp zDoSave(const frmNote &note, const QString &strFile, const FileStamp *replaces)
{
    const QByteArray bytes = zEncodeNote(zContent(note));
    // A file the reader would refuse is not written: the note stays open with its text.
    if (bytes.size() > kMaxNoteFileBytes) {
        throw Failure(platform::err::Overflow,
                      platform::zSayIn("NoteSaving",
                                       QT_TRANSLATE_NOOP("NoteSaving", "The note would hold %1 MB, and a note file "
                                                                       "may hold at most %2 MB."),
                                       QString::number(zMegabytesUp(bytes.size())),
                                       QString::number(kMaxNoteFileBytes / kMegabyte)));
    }
    // The old file is replaced only once the new one is complete on disk.
    platform::ReplaceCheck check;
    if (replaces)
        check = [replaces](const QString *strDisplaced) {
            // A file removed meanwhile is written anew; one that came or changed stays.
            return !strDisplaced || (replaces->size >= 0 && zFileStampOf(*strDisplaced).zMatches(*replaces));
        };
    const platform::WrittenFile written = platform::zWriteWholeFile(strFile, bytes, check);
    return {written.size, written.modified, zContentHash(bytes)};
}

FileStamp zFileStampOf(const QString &strFile)
{
    try {
        platform::ReadFile file(strFile);
        if (!file.isRegular())
            return {};
        // Larger than any note: changed, whatever its hash.
        if (file.size() > kMaxNoteFileBytes)
            return {file.size(), file.modified(), {}};
        QByteArray bytes;
        file.zRead(kMaxNoteFileBytes, bytes);
        return {file.size(), file.modified(), zContentHash(bytes)};
    } catch (const Failure &) {
        return {};
    }
}

// A path is used exactly as it was chosen: "trail " and "trail" are two files. The save
// commands are called by name from the toolbar window's commands too; their dialog and
// questions are the note's all the same.
bool zSaveNote(frmNote &note)
{
    const platform::BoxOwner boxes(&note);
    const QString path = note.zTagWord(TagWord::FilePath);
    if (!path.isEmpty()) {
        // A change another program makes during the save is asked about as one made before it.
        for (;;) {
            if (!zUnchangedOnDiskOk(note, path))
                return false;
            const SaveOutcome saved = zSaveTo(note, path, zReplaceable(note, path));
            if (saved != SaveOutcome::ChangedMeanwhile)
                return saved == SaveOutcome::Written;
        }
    }
    return zSaveAs(note, note.zTagWord(TagWord::Name).trimmed());
}

bool zSaveNoteAs(frmNote &note)
{
    const platform::BoxOwner boxes(&note);
    const QString path = note.zTagWord(TagWord::FilePath);
    return zSaveAs(note, path.isEmpty() ? note.zTagWord(TagWord::Name).trimmed() : path);
}

bool zDoConfirmSave(frmNote &note, const QString &strOldFileName)
{
    const platform::BoxOwner boxes(&note);
    return zSaveAs(note, strOldFileName);
}

QString zSaveAsTyped(frmNote &note)
{
    const QString path = note.zTagWord(TagWord::FilePath);
    if (path.isEmpty() || note.zTagWord(TagWord::SavedMark) == kSavedMark)
        return {};
    const QString why =
        QStringLiteral("Note %1 was not saved as typed: ").arg(zNoteNumber(note.zTagWord(TagWord::Name)));
    // Where Save would ask, nothing is written: the next Save asks.
    if (zChangedOnDisk(note, path))
        return why + path + kChangedOnDisk;
    try {
        zComplete(note, path, zReplaceable(note, path));
    } catch (const Failure &f) {
        if (f.number() == platform::err::FileAlreadyExists)
            return why + path + kChangedOnDisk;
        return why + QStringLiteral("%1 could not be written. %2").arg(path, f.description());
    }
    return {};
}

void zCloseNote(frmNote &note, QCloseEvent &event)
{
    // Closed by the toolbar window's Exit or Close All too: the question is still the note's.
    const platform::BoxOwner boxes(&note);
    bool closes = true;
    modCommon::zRunHandler("Form_Unload", [&] { closes = zUnloadOk(note); });
    if (!closes) {
        event.ignore();
        return;
    }
    // Whatever the answer to the question, the note's changes go with it.
    note.zDropRecoveryCopy();
    note.TAutoSave->stop();
    event.accept();
    services().windows.unload(&note);
}

} // namespace note
