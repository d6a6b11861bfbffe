// SPDX-License-Identifier: GPL-3.0-or-later
// The common layer's test set-up: modCommon's globals reset, and the log kept in the program folder.
#include "TestEnv.h"

#include "common/modCommon.h"

TestEnv::TestEnv()
{
    modCommon::zResetGlobals();
    modCommon::strLogFile = path(QStringLiteral("Lumvik.log"));
}

TestEnv::~TestEnv()
{
    unloadAllWindows();
    modCommon::zResetGlobals();
}

QStringList TestEnv::logged()
{
    QStringList lines = QString::fromUtf8(readFile(modCommon::strLogFile)).split("\r\n", Qt::SkipEmptyParts);
    lines.removeIf([](const QString &l) { return l.startsWith("Logging initialized"); });
    for (QString &l : lines)
        l = l.mid(l.indexOf("   ") + 3);
    return lines;
}
