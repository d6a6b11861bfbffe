// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WakeReader.h"

#include "app/WakeRequest.h"
#include "platform/OpenFile.h"

namespace startup {

namespace {

// Checks a wake request line by line and turns its percent-encoded words into file paths. Each
// line is split at its spaces, its first word picks the kind of request, and the words after it
// are decoded one at a time. A bad path is only set aside with its reason and reading goes on,
// while a malformed or oversized line ends the whole request. State is kept between lines, so one
// reader serves one request.
int zHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        return (c | 0x20) - 'a' + 10;
    return -1;
}

// The bytes a word stands for; empty with why set when it is refused. Only printable ASCII may
// stand for itself, and "%" must be followed by two hex digits: a path that QUrl's lenient
// decoding would have cut at a NUL or read some other way is refused instead.
QByteArray zDecode(QByteArrayView word, QString &why)
{
    QByteArray bytes;
    bytes.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '%') {
            // The length test covers both digits, so a word ending in "%4" is refused without
            // reading past its end.
            const int high = i + 2 < word.size() ? zHexValue(word[i + 1]) : -1;
            const int low = high >= 0 ? zHexValue(word[i + 2]) : -1;
            if (low < 0) {
                why = QStringLiteral("it holds a \"%\" that is not followed by two hex digits");
                return {};
            }
            // "%2F" gives 2 << 4 | 15 = 47, the slash.
            bytes += char(high << 4 | low);
            i += 2;
        } else if (uchar(c) > 0x20 && uchar(c) < 0x7f) {
            bytes += c;
        } else {
            why = QStringLiteral("it holds a byte that is not percent-encoded (%1)")
                      .arg(uchar(c), 2, 16, QLatin1Char('0'));
            return {};
        }
    }
    if (bytes.contains('\0')) {
        why = QStringLiteral("it holds a NUL");
        return {};
    }
    // An empty word, as two spaces in a row produce, also ends here.
    if (!bytes.startsWith('/')) {
        why = QStringLiteral("it is no absolute path");
        return {};
    }
    return bytes;
}

} // namespace

WakeReader::Read WakeReader::zNoRequest(const QString &strWhy)
{
    // Paths from earlier lines stay in files(), so only Done marks the list as complete.
    m_ended = true;
    m_why = strWhy;
    return Read::NoRequest;
}

WakeReader::Read WakeReader::zTakeLine(QByteArrayView line)
{
    if (m_ended)
        return zNoRequest(QStringLiteral("a line after the request's end"));
    // Added up over all lines of the request, line ends included.
    m_bytes += line.size();
    if (line.size() > kMostLineBytes)
        return zNoRequest(QStringLiteral("a line longer than %1 bytes").arg(kMostLineBytes));
    if (m_bytes > kMostRequestBytes)
        return zNoRequest(QStringLiteral("more than %1 bytes in all").arg(kMostRequestBytes));
    if (!line.endsWith('\n'))
        return zNoRequest(QStringLiteral("a line without its end"));
    // The words are views into the caller's line, so whatever outlives this call is copied out of
    // them.
    const QList<QByteArrayView> words = [&line] {
        QList<QByteArrayView> split;
        const QByteArrayView text = line.chopped(1);
        for (qsizetype from = 0;;) {
            const qsizetype space = text.indexOf(' ', from);
            split << text.sliced(from, (space < 0 ? text.size() : space) - from);
            if (space < 0)
                return split;
            from = space + 1;
        }
    }();
    const QByteArrayView verb = words.front();
    // Refused after a line of paths with more to come, whereas kNew may follow one and ends the
    // request.
    if (verb == kRaise && words.size() == 1 && !m_more) {
        m_ended = true;
        return Read::Done;
    }
    if (verb == kNew && words.size() == 1) {
        m_newNote = true;
        m_ended = true;
        return Read::Done;
    }
    if ((verb != kMore && verb != kOpen) || words.size() < 2)
        return zNoRequest(QStringLiteral("a line that is no request"));
    for (qsizetype i = 1; i < words.size(); ++i) {
        QString why;
        const QByteArray bytes = zDecode(words.at(i), why);
        // The reason decides, not the bytes; a request whose paths were all refused still ends as
        // Done, with files() empty.
        if (why.isEmpty())
            m_files << platform::zPathText(bytes);
        else
            m_refused.push_back({words.at(i).toByteArray(), why});
    }
    m_more = verb == kMore;
    m_ended = !m_more;
    return m_more ? Read::More : Read::Done;
}

} // namespace startup
