#pragma once

#include <QString>

// The application name every setting is stored under (~/.config/Dabbit/Dabbit.conf).
inline const QString kSettingsApp = QStringLiteral("Dabbit");
