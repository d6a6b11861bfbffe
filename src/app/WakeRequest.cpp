// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WakeRequest.h"

#include "platform/OpenFile.h"

namespace startup {

// Turns a list of files into the request text that a running copy reads, and makes received bytes
// fit to be logged. Paths are first packed into bare lines; the word in front of each is chosen
// only afterwards, when it is known which line is last.
QByteArray zWakeRequest(const QStringList &files, bool newNote)
{
    if (files.isEmpty())
        return (newNote ? kNew : kRaise) + '\n';
    // The paths of each line, a line ending where the next path would take it past the bound.
    QList<QByteArray> lines{QByteArray()};
    for (const QString &file : files) {
        const QByteArray word = ' ' + platform::zPathBytes(file).toPercentEncoding("/");
        // The 1 is the line end. kOpen stands in for kMore too, as both are four bytes long. A
        // line still empty takes its path untested, so no line goes out without one.
        if (!lines.back().isEmpty() && kOpen.size() + lines.back().size() + word.size() + 1 > kMostLineBytes)
            lines << QByteArray();
        lines.back() += word;
    }
    QByteArray request;
    for (qsizetype i = 0; i < lines.size(); ++i)
        request += (i + 1 < lines.size() || newNote ? kMore : kOpen) + lines.at(i) + '\n';
    if (newNote)
        request += kNew + '\n';
    return request;
}

QString zLoggedWord(QByteArrayView sent)
{
    constexpr qsizetype kMostShown = 200;
    QString shown;
    for (const char c : sent.first(qMin(sent.size(), kMostShown))) {
        // A space (0x20) falls outside the range and becomes "%20", a line feed "%0A". A percent
        // sign passes as it is, so text already encoded stays readable.
        if (uchar(c) > 0x20 && uchar(c) < 0x7f)
            shown += QLatin1Char(c);
        else
            shown += QStringLiteral("%%1").arg(uchar(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (sent.size() > kMostShown)
        shown += QStringLiteral("\u2026");
    return shown;
}

} // namespace startup
