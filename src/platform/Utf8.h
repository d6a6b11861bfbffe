// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut-off sequence.
// The length of the sequence that begins at at, 0 when none valid begins there.
qsizetype zUtf8SequenceAt(QByteArrayView bytes, qsizetype at);
bool zIsValidUtf8(QByteArrayView bytes);

// UTF-8 text as Qt reads it, a byte order mark at its start dropped.
QString zFromUtf8(QByteArrayView bytes);

} // namespace platform
