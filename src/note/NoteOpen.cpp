// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteOpen.h"

#include "common/Convert.h"
#include "common/Files.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "common/modCommon.h"
#include "note/Captions.h"
#include "note/NewNote.h"
#include "note/NoteFile.h"
#include "note/NoteFonts.h"
#include "note/NotePlaces.h"
#include "note/NoteTag.h"
#include "note/OpenNotes.h"
#include "note/OpenNotesLookup.h"
#include "platform/Folders.h"
#include "platform/Geometry.h"
#include "platform/OpenFile.h"
#include "platform/SaveFile.h"

#include <QScrollBar>
#include <QTextCursor>

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <optional>

using namespace modCommon;
using platform::Failure;

namespace {

// A note file's bytes, and what the file was like when they were read.
struct NoteBytes {
    QByteArray bytes;
    note::FileStamp stamp;
};

// Reads the first maxBytes of the file; when whole, all of it, and nothing when it holds more
// than maxBytes. Opened without blocking: what is no regular file
// (a FIFO, socket, device or folder in the note's place) is said to be no note file, and nothing
// waits on it.
NoteBytes zReadNoteFile(const QString &strFile, qint64 maxBytes, bool whole)
{
    if (const int fault = platform::zReadFault(strFile)) {
        throw platform::zSystemFailure(fault).zAbout(strFile + QStringLiteral(": "));
    }
    platform::ReadFile file(strFile);
    if (!file.isRegular())
        throw Failure(platform::err::PathFileAccess,
                      platform::zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is not a note file"), strFile));
    NoteBytes read;
    if (!whole || file.size() <= maxBytes)
        file.zRead(maxBytes, read.bytes);
    read.stamp = {file.size(), file.modified(), {}};
    return read;
}

// Shown once for every font property of an opened note that cannot be applied.
void zFontFailureMessage()
{
    // Logged in English, shown in the person's language.
    static const char *const kWords[] = {
        QT_TRANSLATE_NOOP("NoteOpen", "There was an error setting up the fonts."),
        QT_TRANSLATE_NOOP("NoteOpen", "Font Name : "),
        QT_TRANSLATE_NOOP("NoteOpen", "Font Size : "),
        QT_TRANSLATE_NOOP("NoteOpen", "Font Bold : "),
        QT_TRANSLATE_NOOP("NoteOpen", "Font Italic : "),
        QT_TRANSLATE_NOOP("NoteOpen", "True"),
        QT_TRANSLATE_NOOP("NoteOpen", "False"),
    };
    const auto message = [](const auto &text) {
        // zBoolText's words, in the person's language.
        const auto yesNo = [&text](qint16 wFlag) { return text(wFlag != 0 ? kWords[5] : kWords[6]); };
        return text(kWords[0]) + kCrLf + kCrLf + text(kWords[1]) + strFontName + kCrLf + text(kWords[2]) +
               QString::number(wFontSize) + kCrLf + text(kWords[3]) + yesNo(wFontBold) + kCrLf + text(kWords[4]) +
               yesNo(wFontItalic);
    };
    const QString english = message([](const char *source) { return QString::fromLatin1(source); });
    QString logged = english;
    zWriteLog(logged);
    // The box shows the line as logged, its time stamp included.
    zMsgBox(logged.left(logged.size() - english.size()) +
            message([](const char *source) { return QCoreApplication::translate("NoteOpen", source); }));
}

// A bold or italic text of the file, or the default when it gives none; empty when it is
// neither "True" nor "False".
std::optional<bool> zFontFlag(const QString &strText, qint16 wDefault)
{
    if (strText.isEmpty())
        return wDefault != 0;
    try {
        return zCBool(strText);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// Whether the first line of a file's bytes carries the note marker. (A regular expression for
// the line was compiled anew for every file, as much as the rest of the check together.)
bool zFirstLineHasMarker(const QByteArray &bytes)
{
    QString line = note::zDecodeNoteBytes(bytes);
    line.truncate(std::find_if(line.cbegin(), line.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; }) -
                  line.cbegin());
    return note::zHasMarker(line);
}

// An invalid property value while the window is set up skips that one setting.
void zSkipInvalid(const std::function<void()> &set)
{
    try {
        set();
    } catch (const Failure &f) {
        if (f.number() != platform::err::InvalidPropertyValue)
            throw;
    }
}

// What an open gives a note from its file, in its order: the font, then the text when one is
// given, the tag (marked saved), what the file is like on disk, and the caption. The tag is
// set after the text, so the text's change leaves the note saved.
void zTakeFile(frmNote &n, const note::ReadNote &read, const QString &strFile, const note::FileStamp &stamp,
               const QString &number, const std::function<void()> &fontFailed, const std::optional<QString> &text)
{
    const note::NoteFont font{float(read.fontSize != 0 ? read.fontSize : wFontSize),
                              read.fontName.isEmpty() ? strFontName : read.fontName,
                              zFontFlag(read.boldText, wFontBold), zFontFlag(read.italicText, wFontItalic)};
    note::zApplyFont(n, font, fontFailed, text);
    const QString title = zTagWordSafe(read.title.trimmed());
    n.setTag(zMakeNoteTag({zNoteName(number), title, strFile, kSavedMark, zTagWordSafe(read.date.trimmed())}));
    n.zSetFileState(read.encoding, stamp);
    zSkipInvalid([&] { n.setWindowTitle(zOpenedNoteCaption(number, title, strFile)); });
}

// Puts the cursor back where it stood in the text before, as far as the new text reaches.
void zPutCursorBack(NoteText &text, int position, int anchor, int vertical, int horizontal)
{
    QTextCursor cursor = text.textCursor();
    const int last = text.document()->characterCount() - 1;
    cursor.setPosition(qMin(anchor, last));
    cursor.setPosition(qMin(position, last), QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    text.verticalScrollBar()->setValue(vertical);
    text.horizontalScrollBar()->setValue(horizontal);
}

void zLogReadAgain(const QString &strFile, const QString &strNumber, const QString &strWhat)
{
    QString line = QStringLiteral("The note file '%1' changed on disk; note %2 %3.").arg(strFile, strNumber, strWhat);
    zWriteLog(line);
}

} // namespace

namespace note {

qint16 zValidNoteOpen(const QString &strFile, OpenNotesLookup *lookup)
{
    const QByteArray first = zReadNoteFile(strFile, 64 * 1024, false).bytes;
    if (first.isEmpty())
        throw platform::makeFailure(platform::err::InputPastEnd);
    if (!zFirstLineHasMarker(first))
        return 0;
    // A note that already holds the file is brought to the front instead.
    frmNote *note = zNoteHolding(strFile, lookup);
    if (!note)
        return -1;
    platform::zRestoreAndRaise(note);
    return 0;
}

std::optional<platform::Failure> zOpenNote(const QString &strFile, const NextNote &next, OpenNotesLookup *lookup)
{
    if (zValidNoteOpen(strFile, lookup) != -1)
        return std::nullopt;
    if (strFile.contains(QLatin1Char('"'))) // the note tag could not hold this path
        throw platform::makeFailure(platform::err::BadFileName);
    // A file larger than any note the program writes is refused before it is read.
    NoteBytes file = zReadNoteFile(strFile, note::kMaxNoteFileBytes, true);
    if (file.stamp.size > note::kMaxNoteFileBytes) {
        return platform::Failure(
            platform::err::PathFileAccess,
            platform::zSayIn("NoteOpen",
                             QT_TRANSLATE_NOOP("NoteOpen", "%1 is not opened: it holds %2 MB, and a note file may "
                                                           "hold at most %3 MB."),
                             strFile, QString::number(note::zMegabytesUp(file.stamp.size)),
                             QString::number(note::kMaxNoteFileBytes / note::kMegabyte)));
    }
    const note::ReadNote read = note::zParseNote(file.bytes);
    file.stamp.hash = note::zContentHash(file.bytes);
    const note::FileStamp &stamp = file.stamp;

    zShowNextNote(next, [&read, &strFile, &stamp, lookup](frmNote &note, const QString &number) {
        zTakeFile(note, read, strFile, stamp, number, zFontFailureMessage, read.text);
        zApplyKeptState(note);
        if (lookup)
            lookup->zAdd(&note);
    });
    return std::nullopt;
}

void zDoOpen(const QString &strFile, const NextNote &next, OpenNotesLookup *lookup)
{
    try {
        if (const std::optional<platform::Failure> refused = zOpenNote(strFile, next, lookup))
            zMsgBox(refused->shown());
    } catch (const Failure &f) {
        zReportError(f, QStringLiteral("zDoOpen"), ReportBox::Shown, ReportLog::Written);
    }
}

bool zReadNoteAgain(frmNote &note)
{
    const QString path = note.zTagWord(TagWord::FilePath);
    const QString number = zNoteNumber(note.zTagWord(TagWord::Name));
    try {
        NoteBytes file = zReadNoteFile(path, kMaxNoteFileBytes, true);
        if (file.stamp.size > kMaxNoteFileBytes || !zFirstLineHasMarker(file.bytes)) {
            zLogReadAgain(path, number, QStringLiteral("cannot read it, as it holds no note now"));
            return false;
        }
        const ReadNote read = zParseNote(file.bytes);
        file.stamp.hash = zContentHash(file.bytes);
        NoteText &text = *note.TName;
        const int position = text.textCursor().position();
        const int anchor = text.textCursor().anchor();
        const int vertical = text.verticalScrollBar()->value();
        const int horizontal = text.horizontalScrollBar()->value();
        // The same text is left as it stands, with its cursor, selection and undo.
        const bool sameText = read.text == note.Text();
        // Nobody asked for this: a font that cannot be set goes to the log, not to a box.
        const auto fontFailed = [&path] {
            QString line = QStringLiteral("The note file '%1' gives a font that cannot be set up.").arg(path);
            zWriteLog(line);
        };
        zTakeFile(note, read, path, file.stamp, number, fontFailed,
                  sameText ? std::nullopt : std::optional<QString>(read.text));
        if (!sameText)
            zPutCursorBack(text, position, anchor, vertical, horizontal);
        // Whatever the note held that was not in its file is gone now, its recovery copy too.
        note.zDropRecoveryCopy();
        zLogReadAgain(path, number, QStringLiteral("read it again"));
        return true;
    } catch (const Failure &f) {
        zLogReadAgain(path, number, QStringLiteral("cannot read it: ") + f.description());
        return false;
    }
}

} // namespace note
