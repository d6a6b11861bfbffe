// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WakeReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace startup {

// What a later start sends the running copy through its socket, and how the running copy reads
// it. A request is one or more lines, each of at most kMostLineBytes with its line end: "raise",
// or "more" lines and then one "open" line, each with paths after it. A path goes as the
// system's bytes, percent-encoded, so that it holds no space or line break and comes back as the
// same bytes whatever they are.
inline constexpr qsizetype kMostLineBytes = 1024 * 1024;
// A whole request: far more than any command line holds.
inline constexpr qsizetype kMostRequestBytes = 64 * kMostLineBytes;

// The words that begin a request's lines.
inline const QByteArray kRaise = QByteArrayLiteral("raise");
inline const QByteArray kMore = QByteArrayLiteral("more");
inline const QByteArray kOpen = QByteArrayLiteral("open");
// Ends a request as "open" does, with no paths of its own: a new note after the files.
inline const QByteArray kNew = QByteArrayLiteral("new");

// The lines that ask for these files to be opened (absolute paths), or "raise\n" for none.
// With newNote, the files go on "more" lines and a "new" line ends the request.
QByteArray zWakeRequest(const QStringList &files, bool newNote = false);

// A path refused, as the log names it: printable ASCII, anything else percent-encoded, and cut
// short when long.
QString zLoggedWord(QByteArrayView sent);

} // namespace startup
