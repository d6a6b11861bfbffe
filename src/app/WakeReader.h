// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace startup {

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
    // Whether the request ends by asking for a new note (lumvik --new).
    bool newNote() const { return m_newNote; }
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
    bool m_newNote = false;
    bool m_ended = false;
    QString m_why;
};

} // namespace startup
