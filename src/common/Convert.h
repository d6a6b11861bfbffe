// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace modCommon {

// Text to a 16-bit integer: rounds half to even; fails with 13 on a non-number, 6 out of range.
qint16 zCInt(const QString &strValue);
// A number to a 16-bit integer by the same rule.
qint16 zCInt(double value);
// Text to a truth value: "True", "False" (any letter case) or a number, true when not zero.
bool zCBool(const QString &strValue);
// Text to a single-precision number.
float zCSng(const QString &strValue);

// A truth value as the program writes it.
inline QString zBoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
// A truth value as a flag.
inline qint16 zFlag(bool value) { return value ? qint16(-1) : qint16(0); }

} // namespace modCommon
