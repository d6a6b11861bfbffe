/*
 * Moves the toolbar window's settings between the settings store and frmTool. zGetSets fetches the
 * stored texts first and then converts them one by one, so a bad value costs only its own setting.
 * Writes go through zWriteSettings, which reports a platform failure to the log instead of passing
 * it on. zStoredOpenToday takes its store as an argument because it can run before
 * platform::services() is ready.
 */
#include "app/frmTool.h"

#include "app/Settings.h"
#include "app/frmSett.h"
#include "common/Convert.h"
#include "common/Log.h"
#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/Services.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using namespace modCommon;

namespace {
// The toolbar window's place: read at start-up, written at shutdown.
const char *const kBoot = "Boot";
const char *const kTop = "Top";
const char *const kLeft = "Left";

// A stored value that cannot be converted takes its key's default and leaves the others alone.
template<class T>
void zLoadKey(const QString &strText, T &target, const T &defaultValue, const std::function<T(const QString &)> &convert)
{
    // Set before the conversion: when convert throws, the assignment below never happens and the
    // default stands. An empty text, as a missing key gives, ends the same way.
    target = defaultValue;
    if (strText.isEmpty())
        return;
    try {
        target = convert(strText);
    } catch (const platform::Failure &) {
    }
}
} // namespace

namespace modCommon {

QString zReadSetting(const char *section, const char *key)
{
    return platform::services().settings->read(kSettingsApp, QString::fromLatin1(section), QString::fromLatin1(key));
}

bool zStoredOpenToday(platform::SettingsStore &store)
{
    // Type, conversion and default match those zGetSets uses for this key, so both read the same
    // number; keep them in step. Only 1 counts as yes, so 2 or -1 gives false.
    qint16 openToday = 0;
    zLoadKey<qint16>(store.read(kSettingsApp, QStringLiteral("Settings"), QStringLiteral("OpenToday")), openToday, 0,
                     [](const QString &s) { return zCInt(s); });
    return openToday == 1;
}

void zWriteSetting(const char *section, const char *key, const QString &value)
{
    zWriteSettings(section, {{QString::fromLatin1(key), value}});
}

void zWriteSettings(const char *section, const QList<std::pair<QString, QString>> &keysAndValues)
{
    try {
        platform::services().settings->writeKeys(kSettingsApp, QString::fromLatin1(section), keysAndValues);
    } catch (const platform::Failure &f) {
        // Logged without a message box, so a failed write does not hold up the caller, such as
        // zSaveBootPlace. Single and grouped writes are both reported under this one name.
        zReportError(f, QStringLiteral("zWriteSetting"), ReportBox::None, ReportLog::Written);
    }
}

} // namespace modCommon

void frmTool::zSaveBootPlace()
{
    // One write of the store: one lock and one synced file at every Exit.
    zWriteSettings(kBoot, {{QString::fromLatin1(kTop), QString::number(platform::zWinTop(this))},
                           {QString::fromLatin1(kLeft), QString::number(platform::zWinLeft(this))}});
}

void frmTool::zGetSets()
{
    const QString top = zReadSetting(kBoot, kTop);
    const QString left = zReadSetting(kBoot, kLeft);
    const QString size = zReadSetting("Fonts", "Size");
    const QString name = zReadSetting("Fonts", "Name");
    const QString bold = zReadSetting("Fonts", "Bold");
    const QString italic = zReadSetting("Fonts", "Italic");
    const QString openToday = zReadSetting("Settings", "OpenToday");
    const QString beepToday = zReadSetting("Settings", "BeepToday");
    const QString custom = zReadSetting("Icons", "Custom");
    const QString open = zReadSetting("Icons", "Open");

    // A place that cannot be read leaves the window where it stands.
    const auto place = [](const QString &strText) -> std::optional<float> {
        if (strText.isEmpty())
            return std::nullopt;
        try {
            const float v = zCSng(strText);
            // The limit is about 1.07 billion either way. A NaN fails the comparison as well, so
            // it is refused like a number out of range.
            if (std::fabs(v) <= float(std::numeric_limits<qint32>::max() / 2))
                return v;
        } catch (const platform::Failure &) {
        }
        return std::nullopt;
    };
    // Top and left are judged separately: with a usable top and an empty left, only the top moves.
    if (const std::optional<float> twips = place(top))
        platform::zSetWinTop(this, *twips);
    if (const std::optional<float> twips = place(left))
        platform::zSetWinLeft(this, *twips);

    const std::function<qint16(const QString &)> toInt = [](const QString &s) { return zCInt(s); };
    // Bold and italic are read as truth values and then turned into the number zFlag gives; the
    // today and icon keys keep whatever number is stored.
    const std::function<qint16(const QString &)> toFlag = [](const QString &s) { return zFlag(zCBool(s)); };
    // A size the text area refuses would make every new note fail: it takes the default too.
    zLoadKey<qint16>(size, wFontSize, 8, [](const QString &s) {
        const qint16 v = zCInt(s);
        // The throw is caught inside zLoadKey, which has already put 8 in wFontSize, so a refused
        // size ends as 8 just as unreadable text does.
        if (!frmNote::zUsableFontSize(v))
            throw platform::makeFailure(platform::err::InvalidPropertyValue);
        return v;
    });
    // Only an empty name is replaced; any other text is taken unchecked.
    strFontName = name.isEmpty() ? QStringLiteral("MS Sans Serif") : name;
    zLoadKey<qint16>(bold, wFontBold, 0, toFlag);
    zLoadKey<qint16>(italic, wFontItalic, 0, toFlag);
    zLoadKey<qint16>(openToday, wOpenToday, 0, toInt);
    zLoadKey<qint16>(beepToday, wBeepToday, 0, toInt);
    zLoadKey<qint16>(custom, wCustomIcon, 0, toInt);
    zLoadKey<qint16>(open, wOpenIcon, 0, toInt);
}

void frmTool::mnuPopCusSet_Click()
{
    platform::ModalWindow::zLoad<frmSett>(this)->zShowModal();
}
