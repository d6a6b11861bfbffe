// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/RecoveryCopy.h"

#include "platform/Failure.h"
#include "platform/OpenFile.h"
#include "platform/PrivateFolder.h"
#include "platform/Services.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace note {

namespace {

// The reader compares this line whole, line break included, before anything else; a copy that
// starts otherwise is refused.
const QByteArray kFirstLine = QByteArrayLiteral("[LUMVIK RECOVERY] 1\n");
const QByteArray kUtf8Name = QByteArrayLiteral("UTF-8");
const QByteArray kUtf8BomName = QByteArrayLiteral("UTF-8 BOM");

// The fields in the order they are written and read, and the name each is written under.
enum class Field { Path, Title, Date, Font, Size, Bold, Italic, Encoding, Stamp, Text, Count };
// Count stands last, so its value is the number of fields before it. A new field needs its name at
// the same place in kFieldNames, and copies already written without it no longer read.
constexpr std::size_t kFieldCount = std::size_t(Field::Count);
const char *const kFieldNames[kFieldCount] = {"path", "title",  "date",     "font",  "size",
                                              "bold", "italic", "encoding", "stamp", "text"};

// One text per field, reached by the field's name.
struct FieldValues {
    QString values[kFieldCount];
    QString &operator[](Field f) { return values[std::size_t(f)]; }
    const QString &operator[](Field f) const { return values[std::size_t(f)]; }
};

// Digits only, no sign, at most 18 of them: every such number fits a qint64.
std::optional<qint64> zReadCount(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    // The largest number let in, eighteen nines, is below the qint64 limit of about 9.2e18, so the
    // multiplication below cannot overflow.
    qint64 n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<QString> zReadUtf8(QByteArrayView bytes)
{
    // Stateless makes a character cut off at the end an error; otherwise the decoder would keep
    // its bytes for a next call that never comes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The result must become a QString here: decode() converts only then, and hasError() has
    // nothing to report before.
    QString text = decoder.decode(bytes);
    // A BOM at the front would be dropped by the decoder and not come back on writing.
    if (decoder.hasError() || bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    return text;
}

// Only what zWriteRecovery writes is taken; any other text, the empty one included, refuses the
// copy.
std::optional<bool> zReadFlag(const QString &value)
{
    if (value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<float> zReadSize(const QString &value)
{
    bool ok = false;
    const float size = value.toFloat(&ok);
    // toFloat also accepts "inf" and "nan", so ok alone does not make a usable size.
    if (!ok || !std::isfinite(size) || !(size > 0.0f))
        return std::nullopt;
    return size;
}

// "size modified hash", or empty when the note's file is not known. (Copies written before the
// hash was kept have none.)
std::optional<note::FileStamp> zReadStamp(const QString &value)
{
    if (value.isEmpty())
        return note::FileStamp{};
    const QStringList parts = value.split(QLatin1Char(' '));
    // Each space splits, so "5  7" gives three parts with an empty one in the middle, and is
    // refused below.
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    QByteArray hash;
    if (parts.size() == 3) {
        hash = QByteArray::fromHex(parts.at(2).toLatin1());
        // fromHex skips characters that are not hex digits. Writing the bytes back and comparing
        // catches those, as well as an odd digit count and upper case.
        if (hash.isEmpty() || hash.toHex() != parts.at(2).toLatin1())
            return std::nullopt;
    }
    const std::optional<qint64> size = zReadCount(parts.at(0).toLatin1());
    // zReadCount takes no sign, so one minus is taken off first and put back at the end: "-5" is
    // read as 5 and becomes -5, while "--5" is refused.
    const bool negative = parts.at(1).startsWith(QLatin1Char('-'));
    const std::optional<qint64> modified = zReadCount(parts.at(1).mid(negative ? 1 : 0).toLatin1());
    if (!size || !modified)
        return std::nullopt;
    return note::FileStamp{*size, negative ? -*modified : *modified, hash};
}

QString zEncodingName(note::Encoding encoding)
{
    switch (encoding) {
    case note::Encoding::Utf8: return QString::fromLatin1(kUtf8Name);
    case note::Encoding::Utf8Bom: return QString::fromLatin1(kUtf8BomName);
    case note::Encoding::TodaysRule: break;
    }
    return QString();
}

// Compares with the names the writer uses, so both directions share zEncodingName; an empty value
// reads as TodaysRule. An encoding added to the enum must join this list too, or copies that hold
// it are refused.
std::optional<note::Encoding> zReadEncoding(const QString &value)
{
    for (const note::Encoding e : {note::Encoding::TodaysRule, note::Encoding::Utf8, note::Encoding::Utf8Bom})
        if (value == zEncodingName(e))
            return e;
    return std::nullopt;
}

} // namespace

// Turns each field into text, then writes them in the order of Field as name, space, length, line
// break, value, line break: the title "Hi" becomes "title 2", then "Hi". As the length says where
// a value ends, the text may itself hold line breaks or lines that look like a field.
QByteArray zWriteRecovery(const RecoveryRecord &record)
{
    FieldValues values;
    values[Field::Path] = record.filePath;
    values[Field::Title] = record.title;
    values[Field::Date] = record.date;
    values[Field::Font] = record.fontName;
    values[Field::Size] = QString::number(record.fontSize, 'g', 9); // nine digits give back the same float
    values[Field::Bold] = QString::number(record.fontBold ? 1 : 0);
    values[Field::Italic] = QString::number(record.fontItalic ? 1 : 0);
    values[Field::Encoding] = zEncodingName(record.encoding);
    // A negative size means the file is not known; the field then stays empty, which zReadStamp
    // accepts.
    if (record.stamp.size >= 0)
        values[Field::Stamp] =
            QStringLiteral("%1 %2").arg(record.stamp.size).arg(record.stamp.modified) +
            (record.stamp.hash.isEmpty() ? QString()
                                         : QLatin1Char(' ') + QString::fromLatin1(record.stamp.hash.toHex()));
    values[Field::Text] = record.text;
    QByteArray bytes = kFirstLine;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // The path as the system's bytes: a name that is no UTF-8 comes back as it was.
        const QByteArray value =
            Field(i) == Field::Path ? platform::zPathBytes(values.values[i]) : values.values[i].toUtf8();
        // The length counts bytes after encoding, not characters: "é" counts as 2.
        bytes += kFieldNames[i] + QByteArrayLiteral(" ") + QByteArray::number(value.size()) + '\n' + value + '\n';
    }
    // A copy the reader would refuse is not written.
    if (bytes.size() > note::kMaxNoteFileBytes) {
        // The limit applies to the whole copy, field names and lengths included, so a text just
        // under it can still be too large.
        throw platform::Failure(
            platform::err::Overflow,
            platform::zSayIn("RecoveryCopy",
                             QT_TRANSLATE_NOOP("RecoveryCopy", "The recovery copy would hold %1 MB, and a copy may "
                                                               "hold at most %2 MB."),
                             QString::number(note::zMegabytesUp(bytes.size())),
                             QString::number(note::kMaxNoteFileBytes / note::kMegabyte)));
    }
    return bytes;
}

// Reads the fields strictly in the writer's order and gives a record only when every one is sound;
// nothing is returned in part.
std::optional<RecoveryRecord> zReadRecovery(const QByteArray &bytes)
{
    if (!bytes.startsWith(kFirstLine))
        return std::nullopt;
    qsizetype at = kFirstLine.size();
    FieldValues values;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const QByteArray head = kFieldNames[i] + QByteArrayLiteral(" ");
        if (!QByteArrayView(bytes).sliced(at).startsWith(head))
            return std::nullopt;
        at += head.size();
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        const std::optional<qint64> length = zReadCount(QByteArrayView(bytes).sliced(at, end - at));
        at = end + 1;
        // The length is checked against the bytes left before it is used as an index. With 5 bytes
        // left, a length of 4 passes, its closing line break being the fifth; a length of 5 leaves
        // no room for one and is refused.
        if (!length || *length >= bytes.size() - at || bytes.at(at + *length) != '\n')
            return std::nullopt;
        const QByteArrayView field = QByteArrayView(bytes).sliced(at, *length);
        // The path goes back through the counterpart of zPathBytes, without the UTF-8 check that
        // would refuse some file names.
        const std::optional<QString> value =
            Field(i) == Field::Path ? std::optional<QString>(platform::zPathText(field)) : zReadUtf8(field);
        if (!value)
            return std::nullopt;
        values.values[i] = *value;
        at += *length + 1;
    }
    // Bytes after the last field also refuse the copy.
    if (at != bytes.size())
        return std::nullopt;

    const std::optional<float> size = zReadSize(values[Field::Size]);
    const std::optional<bool> bold = zReadFlag(values[Field::Bold]);
    const std::optional<bool> italic = zReadFlag(values[Field::Italic]);
    const std::optional<note::FileStamp> stamp = zReadStamp(values[Field::Stamp]);
    const std::optional<note::Encoding> encoding = zReadEncoding(values[Field::Encoding]);
    // The stamp and encoding may be empty, but each value must have been understood; no default
    // replaces a bad one.
    if (!size || !bold || !italic || !stamp || !encoding)
        return std::nullopt;

    RecoveryRecord record;
    record.filePath = values[Field::Path];
    record.title = values[Field::Title];
    record.date = values[Field::Date];
    record.fontName = values[Field::Font];
    record.fontSize = *size;
    record.fontBold = *bold;
    record.fontItalic = *italic;
    record.encoding = *encoding;
    record.stamp = *stamp;
    record.text = values[Field::Text];
    return record;
}

// Each platform::Failure ends as an empty result with its reason in strWhy, which may be null and
// is left alone on success.
std::optional<RecoveryRecord> zReadRecoveryFile(const QString &strFile, platform::Said *strWhy)
{
    const auto fail = [strWhy](const platform::Said &why) -> std::optional<RecoveryRecord> {
        if (strWhy)
            *strWhy = why;
        return std::nullopt;
    };
    try {
        platform::ReadFile file(strFile);
        // Kind and size are checked before the read, so no content is read from a file refused
        // here.
        if (!file.isRegular())
            return fail(
                platform::zSay(QT_TRANSLATE_NOOP("platform::Failure", "cannot be read (it is not a regular file)")));
        if (file.size() > note::kMaxNoteFileBytes)
            return fail(platform::zSay(
                QT_TRANSLATE_NOOP("platform::Failure", "cannot be read (it is larger than a note file may be)")));
        QByteArray bytes;
        // The limit is passed again because the file can grow after its size was asked.
        file.zRead(note::kMaxNoteFileBytes, bytes);
        if (std::optional<RecoveryRecord> record = zReadRecovery(bytes))
            return record;
        return fail(platform::zSay(QT_TRANSLATE_NOOP("platform::Failure", "is cut short or damaged")));
    } catch (const platform::Failure &f) {
        // The macro only marks the text for translation and returns it unchanged, so the same
        // literal serves both the untranslated reason and the translated one.
        const char *const cannot = QT_TRANSLATE_NOOP("platform::Failure", "cannot be read (%1)");
        return fail({QString::fromLatin1(cannot).arg(f.description()),
                     QCoreApplication::translate("platform::Failure", cannot).arg(f.shown())});
    }
}

namespace {

// A path relative to the state home, shared by zRecoveryFolder and the clean-up in
// zRemoveRecoveryFile, so both mean the same folders.
QString zRecoveryPart()
{
    return QStringLiteral("Lumvik/recovery/") + platform::zFolderKey(platform::services().programFolder);
}

} // namespace

QString zRecoveryFolder() { return platform::zStateHome() + QLatin1Char('/') + zRecoveryPart(); }

void zRemoveRecoveryFile(const QString &strFile)
{
    // The result is not checked: a file that stays in the recovery folder also keeps that folder,
    // as rmdir removes only empty ones.
    QFile::remove(strFile);
    // rmpath() would go on to remove the user's state folder itself when it is empty.
    QDir state(platform::zStateHome());
    // Goes from the innermost folder outward, section() dropping the last name each time: "a/b/c",
    // "a/b", "a", then empty, which ends the loop below the state home. The first folder that
    // cannot be removed, such as one still holding other copies, ends it earlier.
    for (QString part = zRecoveryPart(); !part.isEmpty() && state.rmdir(part);
         part = part.section(QLatin1Char('/'), 0, -2)) {
    }
}

} // namespace note
