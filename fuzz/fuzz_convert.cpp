// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the settings conversions, and the first eight bytes as a number.
// A converted number written back as text converts to the same number; a number rounds to the
// nearest integer, a tie to the even one; it fails with 6 exactly when that integer does not fit
// in 16 bits; text that is no number fails with 13 in every conversion alike.
#include "FuzzInput.h"

#include "common/Convert.h"
#include "platform/Failure.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

using modCommon::zCBool;
using modCommon::zCInt;
using modCommon::zCSng;
using platform::err::Overflow;
using platform::err::TypeMismatch;

namespace {

// A conversion's value, or the number it failed with.
template <typename T> struct Outcome {
    std::optional<T> value;
    int failure = 0;
    bool operator==(const Outcome &other) const = default;
};

template <typename F> auto zOutcome(F convert) -> Outcome<decltype(convert())>
{
    try {
        return {convert(), 0};
    } catch (const platform::Failure &f) {
        return {std::nullopt, f.number()};
    }
}

void zCheckNumber(double v)
{
    const Outcome<qint16> n = zOutcome([&] { return zCInt(v); });
    const bool fits = std::isfinite(v) && v >= -32768.5 && v < 32767.5;
    zCheck(fits ? n.value.has_value() : n.failure == Overflow);
    if (!fits)
        return;
    const double off = std::fabs(v - *n.value);
    zCheck(off < 0.5 || (off == 0.5 && *n.value % 2 == 0));
    // Seventeen digits write a double back exactly.
    zCheck(zOutcome([&] { return zCInt(QString::number(v, 'g', 17)); }) == n);
}

void zCheckText(const QString &text)
{
    const Outcome<qint16> n = zOutcome([&] { return zCInt(text); });
    const Outcome<float> f = zOutcome([&] { return zCSng(text); });
    const Outcome<bool> b = zOutcome([&] { return zCBool(text); });
    zCheck(n.value || n.failure == Overflow || n.failure == TypeMismatch);
    zCheck(f.value || f.failure == Overflow || f.failure == TypeMismatch);
    zCheck(b.value || b.failure == TypeMismatch);

    // No number: every conversion says so, but the words of a truth value.
    zCheck((n.failure == TypeMismatch) == (f.failure == TypeMismatch));
    const QString word = text.trimmed().toLower();
    if (word != QLatin1String("true") && word != QLatin1String("false"))
        zCheck((b.failure == TypeMismatch) == (n.failure == TypeMismatch));

    if (n.value) {
        zCheck(zCInt(QString::number(*n.value)) == *n.value);
        zCheck(f.value.has_value());
        zCheck(*n.value == 0 || *b.value);
    }
    if (f.value) {
        // Nine digits write a float back exactly.
        zCheck(zCSng(QString::number(*f.value, 'g', 9)) == *f.value);
        zCheck(*f.value == 0.0f || *b.value);
    }
    if (f.failure == Overflow)
        zCheck(n.failure == Overflow);

    // The text converts as the number it reads as.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v)) {
        zCheck(zOutcome([&] { return zCInt(v); }) == n);
        zCheckNumber(v);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = zFuzzBytes(data, size);
    zCheckText(QString::fromUtf8(bytes));
    double v = 0;
    std::memcpy(&v, bytes.leftJustified(sizeof v, '\0').constData(), sizeof v);
    zCheckNumber(v);
    return 0;
}
