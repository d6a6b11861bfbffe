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
    return modCommon::zShowSaveDialog(note.CMDlg1, QStringLiteral("Save"), modCommon::kNoteFilter, 2, strSuggestion,
                                      services().programFolder);
}

bool zOverwriteOk(const QString &strFile)
{
    const QFileInfo found(strFile);
    const bool exists =
        platform::zIsRegularFile(strFile) && found.fileName().toLower() == zGetFileFromPath(strFile).toLower();
    if (!exists)
        return true;
    return zMsgBox(strFile + QStringLiteral(" already exists, would you like to overwrite it?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("Overwrite?")) == MsgAnswer::Yes;
}

enum class SaveOutcome {
    Written,
    NotWritten,
    ChangedMeanwhile, // another program changed the file during the save: nothing was written
};

// The completion of every save. With replaces, the write goes only over that content.
SaveOutcome zSaveTo(frmNote &note, const QString &strFile, const std::optional<FileStamp> &replaces = {})
{
    if (strFile.contains(QLatin1Char('"'))) {
        // The note tag has no way to hold this character in a file path.
        zMsgBox(QStringLiteral("The note cannot be saved as ") + strFile +
                    QStringLiteral(", because the name holds a double quote (\")."),
                MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("Not saved"));
        return SaveOutcome::NotWritten;
    }
    const QString oldCaption = note.windowTitle();
    const QString oldTag = note.Tag();
    const QString number = zNoteNumber(note.zTagWord(TagWord::Name));
    note.setWindowTitle(zSavedNoteCaption(number, note.zTagWord(TagWord::Title), strFile));
    note.zSetTagWords({{TagWord::FilePath, strFile}, {TagWord::SavedMark, kSavedMark}});
    FileStamp written;
    try {
        written = zDoSave(note, strFile, replaces ? &*replaces : nullptr);
    } catch (const Failure &f) {
        // Not written: the note must go on showing as unsaved.
        note.setWindowTitle(oldCaption);
        note.setTag(oldTag);
        if (replaces && f.number() == platform::err::FileAlreadyExists)
            return SaveOutcome::ChangedMeanwhile;
        zMsgBox(QStringLiteral("Note %1 could not be saved to %2.").arg(number, QDir::toNativeSeparators(strFile)) +
                    kCrLf + kCrLf + f.description(),
                MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("Not saved"));
        modCommon::zReportError(f, QStringLiteral("zDoSave"), modCommon::ReportBox::None,
                                modCommon::ReportLog::Written);
        return SaveOutcome::NotWritten;
    }
    note.zSetFileState(note.zFileEncoding(), written);
    note.zDropRecoveryCopy();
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

// False when the note's file was changed on disk by someone else and the user keeps it.
// Otherwise replaces is what the save may write over: what is there now, seen by the note or
// let go by the user; nothing for a note that never knew its file.
bool zUnchangedOnDiskOk(const frmNote &note, const QString &strFile, std::optional<FileStamp> &replaces)
{
    // A file gone meanwhile is written anew, as it always was.
    const FileStamp now = zFileStampOf(strFile);
    const FileStamp known = note.zFileStamp();
    replaces.reset();
    if (known.size < 0)
        return true;
    replaces = now;
    if (now.size < 0 || now.zMatches(known))
        return true;
    return zMsgBox(strFile +
                       QStringLiteral(" has been changed by another program since this note was opened or last saved."
                                      " Overwrite it with this note?"),
                   MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Changed on disk")) == MsgAnswer::Yes;
}

// The Unload of the note window: false keeps it open.
bool zUnloadOk(frmNote &note)
{
    const QString mark = note.zTagWord(TagWord::SavedMark);
    const QString path = note.zTagWord(TagWord::FilePath);
    if (mark != kSavedMark && !path.trimmed().isEmpty()) {
        platform::zRestoreAndRaise(&note);
        // No drops the text: no stray key may answer it.
        const MsgAnswer answer =
            zMsgBox(QStringLiteral("Note %1 is not saved, save before exit?").arg(note.zCaptionNumber()),
                    MsgButtons::YesNoWithoutEscape, MsgIcon::Question, QStringLiteral("Save?"));
        if (answer == MsgAnswer::No)
            return true;
        // A save that failed keeps the note open, so its text is not lost.
        if (!zSaveNote(note))
            return false;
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
    if (bytes.size() > kMaxNoteFileBytes)
        throw Failure(platform::err::Overflow,
                      QStringLiteral("The note would hold %1 MB, and a note file may hold at most %2 MB.")
                          .arg(zMegabytesUp(bytes.size()))
                          .arg(kMaxNoteFileBytes / kMegabyte));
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
            std::optional<FileStamp> replaces;
            if (!zUnchangedOnDiskOk(note, path, replaces))
                return false;
            const SaveOutcome saved = zSaveTo(note, path, replaces);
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
    event.accept();
    services().windows.unload(&note);
}

} // namespace note
