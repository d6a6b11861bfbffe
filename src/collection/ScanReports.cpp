// SPDX-License-Identifier: GPL-3.0-or-later
// What the scans say of the files they pass over. Apart from the scans, so that the date scan's
// program links no box and no log.
#include "collection/FolderScan.h"

#include "common/Boxes.h"
#include "common/Log.h"

#include <QCoreApplication>

namespace collection {

void zLogPassedOver(const QString &strPath, const QString &strWhy, const QString &strScan)
{
    QString line = QStringLiteral("The note file '%1' %2; %3 passed it over.").arg(strPath, strWhy, strScan);
    modCommon::zWriteLog(line);
}

void zOpenFailureMessage(const QString &strPath, const platform::Failure &f)
{
    modCommon::zMsgBox(
        QCoreApplication::translate("FolderScan", "There was a problem opening the .SAV file '%1'. Error %2 : %3")
            .arg(strPath)
            .arg(f.number())
            .arg(f.shown()));
}

} // namespace collection
