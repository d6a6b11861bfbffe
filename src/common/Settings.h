// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
namespace platform {
class SettingsStore;
}

// The settings kept between runs, read and written here alone: the toolbar window's place, the
// default note font, the two start-up choices, the settings window's further choices and the optional toolbar
// pictures. The store is
// the services' one; a key that holds nothing or what cannot be read gives the key's default.
namespace modCommon {

// Whether a note's text area takes this point size; a stored default size it refuses would
// make every new note fail.
bool zUsableFontSize(float size);

// Start-up: every key in one read of the store. The globals of modCommon take their values, and
// bootWindow is moved to the place stored for it, where one is.
void zLoadSettings(QWidget &bootWindow);

// The saves of the handlers that change a setting, each of its keys: a store that cannot be
// written is logged, and the program goes on.
// bootWindow's place, at Exit; skipped where the store holds that place already.
void zSaveBootPlace(const QWidget &bootWindow);
// The default note font: strFontName, wFontSize, wFontBold and wFontItalic, in one write.
void zSaveDefaultFont();
// The settings window's wOpenToday and wBeepToday, a write for each.
void zSaveStartupChoices();
// The settings window's wAutoSave, wNotePlaces and wTrayIcon, in one write.
void zSaveDesktopChoices();
// The toolbar customization's wOpenIcon and wCustomIcon, in one write.
void zSaveIconChoices();

// Whether the store asks for today's notes at start-up, by the same rule as the start-up load.
bool zStoredOpenToday(platform::SettingsStore &store);
// ... in the program's own store, read before the services are in place.
bool zStoredOpenToday();

} // namespace modCommon
