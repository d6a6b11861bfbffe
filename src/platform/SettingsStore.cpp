// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include "platform/Failure.h"
#include "platform/Utf8.h"

#include <QIODevice>
#include <QSettings>
#include <QStringDecoder>

namespace platform {

namespace {

// The settings file keeps QSettings' own INI form, but its values are read and written here as
// texts. QSettings' reader makes whatever object a value such as "@Variant(...)" describes: a
// file holding a picture under [Settings] made the program abort before its window showed, one
// holding a list nested a hundred thousand deep under [Boot] overflowed the stack, and the next
// write of the store read every section again the same way.

bool zIsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int zHexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// UTF-8 as it stands: QString::fromUtf8 drops a U+FEFF at the start of what it is given, which
// here is every run of text after an escape.
// A value as QSettings writes it: spaces around it dropped unless quoted, quoted parts, the
// backslash escapes of C (\x hex and octal digits included) and a backslash before a line end
// going on to the next line. Commas are text.
QString zUnescapeValue(QByteArrayView raw)
{
    QString text;
    QByteArray plain; // bytes not yet decoded
    const auto flush = [&] {
        text += zFromUtf8(plain);
        plain.clear();
    };
    qsizetype i = 0;
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
        ++i;
    qsizetype keep = 0; // the length that trailing spaces outside quotes may not be cut below
    bool quoted = false;
    while (i < raw.size()) {
        const char c = raw[i++];
        if (c == '"') {
            flush();
            quoted = !quoted;
            keep = text.size();
            continue;
        }
        if (c != '\\') {
            plain += c;
            continue;
        }
        flush();
        if (i >= raw.size())
            break;
        const char e = raw[i++];
        static const char kEscapes[] = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
        const char *found = nullptr;
        for (const char *p = kEscapes; *p && !found; p += 2)
            if (*p == e)
                found = p;
        if (found) {
            text += QLatin1Char(found[1]);
        } else if (e == 'x' || (e >= '0' && e <= '7')) {
            char32_t value = e == 'x' ? 0 : char32_t(e - '0');
            if (e == 'x')
                for (; i < raw.size() && zIsHex(raw[i]) && value <= 0x10ffff; ++i)
                    value = value * 16 + char32_t(zHexValue(raw[i]));
            else
                for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '7' && value <= 0x10ffff; ++i)
                    value = value * 8 + char32_t(raw[i] - '0');
            if (value <= 0xffff)
                text += QChar(char16_t(value));
            else if (value <= 0x10ffff)
                text += QString::fromUcs4(&value, 1);
        } else if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) {
            ++i; // a line that goes on
        }
        keep = text.size();
    }
    flush();
    if (!quoted) {
        qsizetype end = text.size();
        while (end > keep && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
            --end;
        text.truncate(end);
    }
    // QSettings' forms of a text: "@@" for one that begins with "@", @String() for one that
    // holds a NUL, @ByteArray() for bytes. Every other "@" form is kept as the text it is.
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return zFromUtf8(text.mid(11, text.size() - 12).toLatin1());
    }
    return text;
}

// A key or section name: %XX and %UXXXX stand for characters, a backslash for "/".
QString zUnescapeKey(QByteArrayView raw)
{
    QString key;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\') {
            key += QLatin1Char('/');
        } else if (c == '%' && i + 5 < raw.size() && raw[i + 1] == 'U' && zIsHex(raw[i + 2]) && zIsHex(raw[i + 3]) &&
                   zIsHex(raw[i + 4]) && zIsHex(raw[i + 5])) {
            key += QChar(char16_t(zHexValue(raw[i + 2]) << 12 | zHexValue(raw[i + 3]) << 8 |
                                  zHexValue(raw[i + 4]) << 4 | zHexValue(raw[i + 5])));
            i += 5;
        } else if (c == '%' && i + 2 < raw.size() && zIsHex(raw[i + 1]) && zIsHex(raw[i + 2])) {
            key += QChar(char16_t(zHexValue(raw[i + 1]) << 4 | zHexValue(raw[i + 2])));
            i += 2;
        } else {
            key += QLatin1Char(c);
        }
    }
    return key.trimmed();
}

QByteArray zEscapeKey(const QString &key)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/')
            out += '\\';
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                 c == u'-' || c == u'.')
            out += char(c);
        else if (c <= 0xff)
            out += QByteArray("%") + kHex[c >> 4] + kHex[c & 15];
        else
            out += QByteArray("%U") + kHex[c >> 12] + kHex[(c >> 8) & 15] + kHex[(c >> 4) & 15] + kHex[c & 15];
    }
    return out;
}

// As QSettings writes a text, so that its own reader takes the same text back. Text goes out as
// UTF-8 a run at a time: one UTF-16 unit at a time turned each half of a character beyond U+FFFF
// into "?". A lone half, which UTF-8 cannot hold, goes out as an escape.
QByteArray zEscapeValue(QString value)
{
    if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));
    QByteArray out;
    QString run; // text not yet written
    const auto escape = [&out, &run](const QByteArray &escaped) {
        out += run.toUtf8() + escaped;
        run.clear();
    };
    bool quotes = false;
    bool hexNext = false; // a hex digit after a \x or \0 escape would be read as part of it
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c == u';' || c == u',' || c == u'=')
            quotes = true;
        if (hexNext && c < 0x80 && zIsHex(char(c))) {
            escape("\\x" + QByteArray::number(c, 16));
            continue;
        }
        hexNext = false;
        switch (c) {
        case u'\0':
            escape("\\0");
            hexNext = true;
            break;
        case u'\a': escape("\\a"); break;
        case u'\b': escape("\\b"); break;
        case u'\f': escape("\\f"); break;
        case u'\n': escape("\\n"); break;
        case u'\r': escape("\\r"); break;
        case u'\t': escape("\\t"); break;
        case u'\v': escape("\\v"); break;
        case u'"': escape("\\\""); break;
        case u'\\': escape("\\\\"); break;
        default:
            if (c <= 0x1f) {
                escape("\\x" + QByteArray::number(c, 16));
                hexNext = true;
            } else if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
                run += value.at(i);
                run += value.at(++i);
            } else if (QChar::isSurrogate(c)) {
                escape("\\x" + QByteArray::number(c, 16));
                hexNext = true;
            } else {
                run += QChar(c);
            }
        }
    }
    out += run.toUtf8();
    if (quotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// Lines end at a line end outside quotes; a backslash carries the line over; ";" at a line's
// start makes it a comment and elsewhere outside quotes ends it, as in QSettings' reader.
QSettings::SettingsMap zReadText(QByteArrayView data)
{
    QSettings::SettingsMap map;
    QString section;
    qsizetype i = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    while (i < data.size()) {
        while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\n' || data[i] == '\r'))
            ++i;
        const qsizetype start = i;
        qsizetype equals = -1;
        bool inQuotes = false;
        bool comment = i < data.size() && data[i] == ';';
        for (; i < data.size(); ++i) {
            const char c = data[i];
            if (comment) {
                if (c == '\n' || c == '\r')
                    break;
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == '\\') {
                ++i;
                if (i + 1 < data.size() &&
                    ((data[i] == '\n' && data[i + 1] == '\r') || (data[i] == '\r' && data[i + 1] == '\n')))
                    ++i;
            } else if (inQuotes) {
                continue;
            } else if (c == '=' && equals < 0) {
                equals = i;
            } else if (c == '\n' || c == '\r' || c == ';') {
                break;
            }
        }
        const QByteArrayView line = data.sliced(start, qMin(i, data.size()) - start);
        if (comment || line.isEmpty())
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = zUnescapeKey(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        if (equals < 0)
            continue;
        const QString key = zUnescapeKey(line.first(equals - start));
        if (key.isEmpty())
            continue;
        map.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key,
                   zUnescapeValue(line.sliced(equals - start + 1)));
    }
    return map;
}

QByteArray zWriteText(const QSettings::SettingsMap &map)
{
    // The keys without a section first, under [General], as QSettings writes them.
    QMap<QString, QList<std::pair<QString, QString>>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        sections[slash < 0 ? QString() : it.key().left(slash)]
            << std::pair{it.key().mid(slash + 1), it.value().toString()};
    }
    QByteArray out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + (it.key().isEmpty() ? QByteArray("General") : zEscapeKey(it.key())) + "]\n";
        for (const auto &[key, value] : it.value())
            out += zEscapeKey(key) + '=' + zEscapeValue(value) + '\n';
    }
    return out;
}

bool zReadIni(QIODevice &device, QSettings::SettingsMap &map)
{
    map = zReadText(device.readAll());
    return true;
}

bool zWriteIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray out = zWriteText(map);
    return device.write(out) == out.size();
}

} // namespace

QByteArray zSettingsFileText(const QMap<QString, QString> &values)
{
    QSettings::SettingsMap map;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        map.insert(it.key(), it.value());
    return zWriteText(map);
}

QMap<QString, QString> zReadSettingsFileText(QByteArrayView text)
{
    QMap<QString, QString> values;
    const QSettings::SettingsMap map = zReadText(text);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        values.insert(it.key(), it.value().toString());
    return values;
}

QSettings::Format zSettingsFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("conf"), zReadIni, zWriteIni);
    return format;
}

} // namespace platform
