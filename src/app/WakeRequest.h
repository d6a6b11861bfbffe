// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace startup {

// What a later start sends the running copy through its socket, and how the running copy reads
// it. A request is one or more lines, each of at most kMostLineBytes with its line end: "raise",
// or "more" lines and then one "open" line, each with paths after it. A path goes as the
// system's bytes, percent-encoded, so that it holds no space or line break and comes back as the
// same bytes whatever they are.
inline constexpr qsizetype kMostLineBytes = 1024 * 1024;
// A whole request: far more than any command line holds.
inline constexpr qsizetype kMostRequestBytes = 64 * kMostLineBytes;

// The lines that ask for these files to be opened (absolute paths), or "raise\n" for none.
QByteArray zWakeRequest(const QStringList &files);

// Reads a request a line at a time.
class WakeReader {
public:
    enum class Read {
        More,      // a line of paths with more to come
        Done,      // the request is complete: files() holds its paths
        NoRequest, // not a request, or one too large: zWhy() says which
    };
    // One line, its line end included.
    Read zTakeLine(QByteArrayView line);

    // The paths to open, in the order sent.
    const QStringList &files() const { return m_files; }
    // A path that is not opened: what came, as sent, and why not ("holds a NUL").
    struct Refused {
        QByteArray sent;
        QString why;
    };
    const std::vector<Refused> &refused() const { return m_refused; }
    const QString &zWhy() const { return m_why; }

private:
    Read zNoRequest(const QString &strWhy);
    QStringList m_files;
    std::vector<Refused> m_refused;
    qsizetype m_bytes = 0;
    bool m_more = false;
    bool m_ended = false;
    QString m_why;
};

// A path refused, as the log names it: printable ASCII, anything else percent-encoded, and cut
// short when long.
QString zLoggedWord(QByteArrayView sent);

} // namespace startup
