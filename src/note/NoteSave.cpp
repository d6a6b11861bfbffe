// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/frmNote.h"

#include "common/Files.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "common/modCommon.h"
#include "note/Captions.h"
#include "note/NoteFile.h"
#include "note/OpenNotes.h"
#include "platform/Geometry.h"
#include "platform/OpenFile.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

using modCommon::kCrLf;
using modCommon::zGetFileFromPath;
using modCommon::zMsgBox;
using platform::Failure;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::services;

note::NoteContent frmNote::zContent() const
{
    note::NoteContent note;
    note.title = zTagWord(TagWord::Title);
    note.date = zTagWord(TagWord::DateMarker);
    note.fontName = FontName();
    note.fontSize = FontSize();
    note.fontBold = FontBold();
    note.fontItalic = FontItalic();
    note.text = Text();
    note.encoding = m_encoding;
    return note;
}

note::FileStamp frmNote::zDoSave(const QString &strFile)
{
    const QByteArray bytes = note::zEncodeNote(zContent());
    // A file the reader would refuse is not written: the note stays open with its text.
    if (bytes.size() > note::kMaxNoteFileBytes)
        throw Failure(platform::err::Overflow,
                      QStringLiteral("The note would hold %1 MB, and a note file may hold at most %2 MB.")
                          .arg(note::zMegabytesUp(bytes.size()))
                          .arg(note::kMaxNoteFileBytes / note::kMegabyte));
    // The old file is replaced only once the new one is complete on disk.
    const platform::WrittenFile written = platform::zWriteWholeFile(strFile, bytes);
    return {written.size, written.modified, note::zContentHash(bytes)};
}

QString frmNote::zAskSavePath(const QString &strSuggestion)
{
    return modCommon::zShowSaveDialog(CMDlg1, QStringLiteral("Save"), modCommon::kNoteFilter, 2, strSuggestion,
                                      services().programFolder);
}

bool frmNote::zOverwriteOk(const QString &strFile)
{
    const QFileInfo found(strFile);
    const bool exists =
        platform::zIsRegularFile(strFile) && found.fileName().toLower() == zGetFileFromPath(strFile).toLower();
    if (!exists)
        return true;
    return zMsgBox(strFile + QStringLiteral(" already exists, would you like to overwrite it?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("Overwrite?")) == MsgAnswer::Yes;
}

bool frmNote::zSaveTo(const QString &strFile)
{
    if (strFile.contains(QLatin1Char('"'))) {
        // The note tag has no way to hold this character in a file path.
        zMsgBox(QStringLiteral("The note cannot be saved as ") + strFile +
                    QStringLiteral(", because the name holds a double quote (\")."),
                MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("Not saved"));
        return false;
    }
    const QString oldCaption = windowTitle();
    const QString oldTag = m_tag;
    const QString number = zNoteNumber(zTagWord(TagWord::Name));
    setWindowTitle(zSavedNoteCaption(number, zTagWord(TagWord::Title), strFile));
    zSetTagWords({{TagWord::FilePath, strFile}, {TagWord::SavedMark, kSavedMark}});
    note::FileStamp written;
    try {
        written = zDoSave(strFile);
    } catch (const Failure &f) {
        // Not written: the note must go on showing as unsaved.
        setWindowTitle(oldCaption);
        setTag(oldTag);
        zMsgBox(QStringLiteral("Note %1 could not be saved to %2.").arg(number, QDir::toNativeSeparators(strFile)) +
                    kCrLf + kCrLf + f.description(),
                MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("Not saved"));
        modCommon::zReportError(f, QStringLiteral("zDoSave"), modCommon::ReportBox::None,
                                modCommon::ReportLog::Written);
        return false;
    }
    m_stamp = written;
    zDropRecoveryCopy();
    return true;
}

bool frmNote::zSaveAs(const QString &strSuggestion)
{
    const QString chosen = zAskSavePath(strSuggestion);
    if (chosen.isEmpty() || !zOverwriteOk(chosen))
        return false;
    return zSaveTo(chosen);
}

bool frmNote::zUnchangedOnDiskOk(const QString &strFile)
{
    // A file gone meanwhile is written anew, as it always was.
    const note::FileStamp now = zFileStampOf(strFile);
    if (m_stamp.size < 0 || now.size < 0 || now.zMatches(m_stamp))
        return true;
    return zMsgBox(strFile +
                       QStringLiteral(" has been changed by another program since this note was opened or last saved."
                                      " Overwrite it with this note?"),
                   MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Changed on disk")) == MsgAnswer::Yes;
}

note::FileStamp frmNote::zFileStampOf(const QString &strFile)
{
    try {
        platform::ReadFile file(strFile);
        if (!file.isRegular())
            return {};
        // Larger than any note: changed, whatever its hash.
        if (file.size() > note::kMaxNoteFileBytes)
            return {file.size(), file.modified(), {}};
        QByteArray bytes;
        file.zRead(note::kMaxNoteFileBytes, bytes);
        return {file.size(), file.modified(), note::zContentHash(bytes)};
    } catch (const Failure &) {
        return {};
    }
}

// A path is used exactly as it was chosen: "trail " and "trail" are two files. The save
// commands are called by name from the toolbar window's commands too; their dialog and
// questions are the note's all the same.
bool frmNote::mnuFileSave_Click()
{
    const platform::BoxOwner boxes(this);
    const QString path = zTagWord(TagWord::FilePath);
    if (!path.isEmpty())
        return zUnchangedOnDiskOk(path) && zSaveTo(path);
    return zSaveAs(zTagWord(TagWord::Name).trimmed());
}

bool frmNote::mnuFileSaveAs_Click()
{
    const platform::BoxOwner boxes(this);
    const QString path = zTagWord(TagWord::FilePath);
    return zSaveAs(path.isEmpty() ? zTagWord(TagWord::Name).trimmed() : path);
}

bool frmNote::zDoConfirmSave(const QString &strOldFileName)
{
    const platform::BoxOwner boxes(this);
    return zSaveAs(strOldFileName);
}

bool frmNote::Form_Unload()
{
    const QString mark = zTagWord(TagWord::SavedMark);
    const QString path = zTagWord(TagWord::FilePath);
    if (mark != kSavedMark && !path.trimmed().isEmpty()) {
        platform::zRestoreAndRaise(this);
        // No drops the text: no stray key may answer it.
        const MsgAnswer answer =
            zMsgBox(QStringLiteral("Note %1 is not saved, save before exit?").arg(zCaptionNumber()),
                    MsgButtons::YesNoWithoutEscape, MsgIcon::Question, QStringLiteral("Save?"));
        if (answer == MsgAnswer::No)
            return true;
        // A save that failed keeps the note open, so its text is not lost.
        if (!mnuFileSave_Click())
            return false;
    }
    if (note::zCountNotes() == 1)
        modCommon::zSetNoteCount(0);
    return true;
}

void frmNote::closeEvent(QCloseEvent *event)
{
    // Closed by the toolbar window's Exit or Close All too: the question is still the note's.
    const platform::BoxOwner boxes(this);
    bool closes = true;
    modCommon::zRunHandler("Form_Unload", [&] { closes = Form_Unload(); });
    if (!closes) {
        event->ignore();
        return;
    }
    // Whatever the answer to the question, the note's changes go with it.
    zDropRecoveryCopy();
    event->accept();
    services().windows.unload(this);
}
