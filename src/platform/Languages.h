// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// Installs the program's catalogue and Qt's own (its dialogs and buttons) for the first of the
// languages that is English or has a catalogue; none for English. Gives the language installed
// ("de"), empty for English. The program gives the environment's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), once the application is made and before any window; a second call
// replaces the first one's.
QString zUseLanguage(const QStringList &languages = QLocale::system().uiLanguages());

// A text with a count in it (source marked with QT_TRANSLATE_N_NOOP): the installed catalogue's
// form for n, or english, the source language's own words for n, where it has none.
QString zCountText(const char *context, const char *source, int n, const QString &english);

} // namespace platform
