// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Convert.h"

#include "platform/Failure.h"

#include <cfenv>
#include <cmath>
#include <limits>

using platform::makeFailure;
using platform::err::Overflow;
using platform::err::TypeMismatch;

namespace modCommon {

namespace {
// Turns text and numbers into 16-bit, truth and single-precision values, throwing TypeMismatch or
// Overflow when the input does not fit. Text is read as a double by zToNumber, which ignores
// surrounding blanks and refuses empty text, infinities and NaN.
double zToNumber(const QString &strValue)
{
    bool ok = false;
    const double v = strValue.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw makeFailure(TypeMismatch);
    return v;
}
}

qint16 zCInt(double value)
{
    if (!std::isfinite(value))
        throw makeFailure(Overflow);
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    // The rounded value is tested, so 32767.4 passes as 32767 while 32767.5 becomes 32768 and
    // overflows.
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        throw makeFailure(Overflow);
    return static_cast<qint16>(r);
}

qint16 zCInt(const QString &strValue) { return zCInt(zToNumber(strValue)); }

bool zCBool(const QString &strValue)
{
    const QString t = strValue.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Nothing is rounded here, so "0.4" is true although zCInt would make it 0.
    return zToNumber(t) != 0.0;
}

float zCSng(const QString &strValue)
{
    const double v = zToNumber(strValue);
    // Tested before the cast, because converting a double beyond float's range is undefined.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        throw makeFailure(Overflow);
    return static_cast<float>(v);
}

} // namespace modCommon
