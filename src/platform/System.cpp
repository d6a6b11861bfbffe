#include "platform/System.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

void SystemBeeper::beep()
{
    QApplication::beep();
}

QString zFindProgramFolder()
{
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(own).isWritable())
        return QDir::toNativeSeparators(own);
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Lumvik");
    QDir().mkpath(data);
    return QDir::toNativeSeparators(data);
}

} // namespace platform
