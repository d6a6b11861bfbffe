// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Settings.h"

#include "common/Convert.h"
#include "common/Log.h"
#include "common/WordList.h"
#include "common/modCommon.h"
#include "platform/Failure.h"
#include "platform/Geometry.h"
#include "platform/QtSettingsStore.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

namespace modCommon {

namespace {

// The application name every setting is stored under (~/.config/Dabbit/Dabbit.conf).
const QString kSettingsApp = QStringLiteral("Dabbit");

// Every key the program keeps in the settings store, in the order start-up reads them; where
// each lives, its default and how its text is read and written: kRows below.
enum class SettingKey {
    BootTop,
    BootLeft,
    FontSize,
    FontName,
    FontBold,
    FontItalic,
    OpenToday,
    BeepToday,
    IconCustom,
    IconOpen,
    // The settings window's own beyond the start-up choices, read after the keys above.
    AutoSave,
    NotePlaces,
    TrayIcon,
};
constexpr std::size_t kSettingKeyCount = std::size_t(SettingKey::TrayIcon) + 1;

// What a key holds: a place in twips, a 16-bit number or flag, or a font name. A place key
// that holds nothing leaves the window where it was designed to stand.
using SettingValue = std::variant<std::monostate, float, qint16, QString>;

// The largest point size a note's text area takes.
constexpr float kMaxFontSize = 2160.0f;

// A place beyond any screen's reach is no place: the window keeps its designed one.
SettingValue zPlaceFromText(const QString &strText)
{
    // The result is negative or fractional as readily as whole, and the check below looks at
    // magnitude only, so a place left of or above the origin is accepted.
    const float v = zCSng(strText);
    // Half the 32-bit maximum, about 1.07 thousand million, is the limit in either direction. The
    // failure is what zRead catches to leave the key holding nothing.
    if (std::fabs(v) > float(std::numeric_limits<qint32>::max() / 2))
        throw platform::makeFailure(platform::err::Overflow);
    return v;
}
// Format 'f' with no decimals avoids an exponent and drops the fraction: 1500.4 is stored as
// "1500". The value must hold a float, since std::get throws on an empty place.
QString zPlaceText(const SettingValue &value) { return QString::number(double(std::get<float>(value)), 'f', 0); }

SettingValue zFontSizeFromText(const QString &strText)
{
    // Converted to a whole number before the range check, so the stored default is a qint16 like
    // the table's 8.
    const qint16 v = zCInt(strText);
    if (!zUsableFontSize(v))
        throw platform::makeFailure(platform::err::InvalidPropertyValue);
    return v;
}

SettingValue zNumberFromText(const QString &strText) { return zCInt(strText); }
QString zNumberText(const SettingValue &value) { return QString::number(std::get<qint16>(value)); }

// "True" and "False" as written; a number counts as true when it is not zero.
SettingValue zFlagFromText(const QString &strText) { return zFlag(zCBool(strText)); }
// Any non-zero number is written as true, so a flag of 1 and one of -1 give the same text.
QString zFlagText(const SettingValue &value) { return zBoolText(std::get<qint16>(value) != 0); }

// The name goes into the quoted word list of every new note's font line. One that could not
// stand on that line (a line break, any control character) is no font name.
SettingValue zNameFromText(const QString &strText)
{
    if (std::any_of(strText.cbegin(), strText.cend(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        throw platform::makeFailure(platform::err::InvalidPropertyValue);
    return zWordSafe(strText);
}
QString zNameText(const SettingValue &value) { return std::get<QString>(value); }

// Ties a key to its place in the store, its default and its two conversions. The default, the
// result of fromText and the argument of toText must share one variant type; only a place may also
// be empty.
struct SettingRow {
    // Repeats the row's own index, so that zRow can check that the table and the enum agree.
    SettingKey key;
    const char *section;
    const char *name;
    // What an empty text, or one that cannot be converted, gives.
    SettingValue byDefault;
    // Fails on a text that cannot be converted.
    SettingValue (*fromText)(const QString &strText);
    QString (*toText)(const SettingValue &value);
};

// Every key of the store, in the order of SettingKey.
const SettingRow kRows[] = {
    {SettingKey::BootTop, "Boot", "Top", std::monostate(), zPlaceFromText, zPlaceText},
    {SettingKey::BootLeft, "Boot", "Left", std::monostate(), zPlaceFromText, zPlaceText},
    {SettingKey::FontSize, "Fonts", "Size", qint16(8), zFontSizeFromText, zNumberText},
    {SettingKey::FontName, "Fonts", "Name", QStringLiteral("MS Sans Serif"), zNameFromText, zNameText},
    {SettingKey::FontBold, "Fonts", "Bold", qint16(0), zFlagFromText, zFlagText},
    {SettingKey::FontItalic, "Fonts", "Italic", qint16(0), zFlagFromText, zFlagText},
    {SettingKey::OpenToday, "Settings", "OpenToday", qint16(0), zNumberFromText, zNumberText},
    {SettingKey::BeepToday, "Settings", "BeepToday", qint16(0), zNumberFromText, zNumberText},
    {SettingKey::IconCustom, "Icons", "Custom", qint16(0), zNumberFromText, zNumberText},
    {SettingKey::IconOpen, "Icons", "Open", qint16(0), zNumberFromText, zNumberText},
    {SettingKey::AutoSave, "Settings", "AutoSave", qint16(0), zNumberFromText, zNumberText},
    {SettingKey::NotePlaces, "Settings", "NotePlaces", qint16(0), zNumberFromText, zNumberText},
    {SettingKey::TrayIcon, "Settings", "TrayIcon", qint16(0), zNumberFromText, zNumberText},
};
// This catches a missing or extra row but not two rows exchanged; the assertion in zRow covers the
// order.
static_assert(std::size(kRows) == kSettingKeyCount, "one row for every key");

const SettingRow &zRow(SettingKey key)
{
    const SettingRow &row = kRows[std::size_t(key)];
    // Checked in debug builds only; elsewhere a misplaced row would silently lend its section and
    // conversions to another key.
    Q_ASSERT(row.key == key);
    return row;
}

// The keys as the store holds them: each text converted by its key's rule, or the key's default
// where the text is empty or cannot be converted; a damaged key leaves the others alone.
struct StoredSettings {
    std::array<SettingValue, kSettingKeyCount> values;

    StoredSettings()
    {
        for (const SettingRow &row : kRows)
            values[std::size_t(row.key)] = row.byDefault;
    }
    std::optional<float> place(SettingKey key) const
    {
        if (const float *twips = std::get_if<float>(&values[std::size_t(key)]))
            return *twips;
        return std::nullopt;
    }
    qint16 number(SettingKey key) const { return std::get<qint16>(values[std::size_t(key)]); }
    QString text(SettingKey key) const { return std::get<QString>(values[std::size_t(key)]); }
};

// The keys given, in one read of the store; the others hold their defaults.
StoredSettings zReadSettings(platform::SettingsStore &store, const QList<SettingKey> &keys)
{
    QList<std::pair<QString, QString>> sectionsAndKeys;
    for (const SettingKey key : keys)
        sectionsAndKeys.append({QString::fromLatin1(zRow(key).section), QString::fromLatin1(zRow(key).name)});
    const QStringList texts = store.readKeys(kSettingsApp, sectionsAndKeys);
    StoredSettings stored;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString text = texts.value(i);
        if (text.isEmpty())
            continue;
        try {
            stored.values[std::size_t(keys[i])] = zRow(keys[i]).fromText(text);
        } catch (const platform::Failure &) {
        }
    }
    return stored;
}

// Stores the values in the order given, each in its key's text form, in one write of the store
// (of the services) per section. A store that cannot be written is logged, and the program goes on.
void zWriteSettings(const QList<std::pair<SettingKey, SettingValue>> &values)
{
    for (qsizetype i = 0; i < values.size();) {
        const char *section = zRow(values[i].first).section;
        QList<std::pair<QString, QString>> keysAndValues;
        for (; i < values.size() && qstrcmp(zRow(values[i].first).section, section) == 0; ++i) {
            const SettingRow &row = zRow(values[i].first);
            keysAndValues.append({QString::fromLatin1(row.name), row.toText(values[i].second)});
        }
        try {
            platform::services().settings->writeKeys(kSettingsApp, QString::fromLatin1(section), keysAndValues);
        } catch (const platform::Failure &f) {
            zLogError(f, QStringLiteral("zWriteSetting"));
        }
    }
}

} // namespace

bool zUsableFontSize(float size) { return size > 0.0f && size <= kMaxFontSize; }

void zLoadSettings(QWidget &bootWindow)
{
    QList<SettingKey> keys;
    for (const SettingRow &row : kRows)
        keys << row.key;
    const StoredSettings stored = zReadSettings(*platform::services().settings, keys);
    if (const std::optional<float> twips = stored.place(SettingKey::BootTop))
        platform::zSetWinTop(&bootWindow, *twips);
    if (const std::optional<float> twips = stored.place(SettingKey::BootLeft))
        platform::zSetWinLeft(&bootWindow, *twips);
    wFontSize = stored.number(SettingKey::FontSize);
    strFontName = stored.text(SettingKey::FontName);
    wFontBold = stored.number(SettingKey::FontBold);
    wFontItalic = stored.number(SettingKey::FontItalic);
    wOpenToday = stored.number(SettingKey::OpenToday);
    wBeepToday = stored.number(SettingKey::BeepToday);
    wCustomIcon = stored.number(SettingKey::IconCustom);
    wOpenIcon = stored.number(SettingKey::IconOpen);
    wAutoSave = stored.number(SettingKey::AutoSave);
    wNotePlaces = stored.number(SettingKey::NotePlaces);
    wTrayIcon = stored.number(SettingKey::TrayIcon);
}

void zSaveBootPlace(const QWidget &bootWindow)
{
    const auto top = float(platform::zWinTop(&bootWindow));
    const auto left = float(platform::zWinLeft(&bootWindow));
    // Writing the store syncs its file to disk: an Exit where the window has not moved skips it.
    const StoredSettings stored =
        zReadSettings(*platform::services().settings, {SettingKey::BootTop, SettingKey::BootLeft});
    if (stored.place(SettingKey::BootTop) == top && stored.place(SettingKey::BootLeft) == left)
        return;
    zWriteSettings({{SettingKey::BootTop, top}, {SettingKey::BootLeft, left}});
}

void zSaveDefaultFont()
{
    zWriteSettings({{SettingKey::FontName, strFontName},
                    {SettingKey::FontSize, wFontSize},
                    {SettingKey::FontBold, wFontBold},
                    {SettingKey::FontItalic, wFontItalic}});
}

void zSaveStartupChoices()
{
    // A write for each key, so a store that cannot be written is logged for each.
    zWriteSettings({{SettingKey::OpenToday, wOpenToday}});
    zWriteSettings({{SettingKey::BeepToday, wBeepToday}});
}

void zSaveDesktopChoices()
{
    zWriteSettings(
        {{SettingKey::AutoSave, wAutoSave}, {SettingKey::NotePlaces, wNotePlaces}, {SettingKey::TrayIcon, wTrayIcon}});
}

void zSaveIconChoices() { zWriteSettings({{SettingKey::IconOpen, wOpenIcon}, {SettingKey::IconCustom, wCustomIcon}}); }

bool zStoredOpenToday(platform::SettingsStore &store)
{
    return zReadSettings(store, {SettingKey::OpenToday}).number(SettingKey::OpenToday) == 1;
}

bool zStoredOpenToday()
{
    platform::QtSettingsStore store;
    return zStoredOpenToday(store);
}

} // namespace modCommon
