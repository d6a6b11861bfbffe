// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrintModuleLoader.h"

#include "platform/ChildProcess.h"
#include "platform/Failure.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

namespace platform {

// Tries the folders in order and returns at the first module that opens. What went wrong in a
// folder is only collected, and reaches the caller when no folder gives a module.
PrintModule &zPrintModule()
{
    // A module once loaded stays: its printers and dialogs may outlive any one call.
    static QHash<QString, PrintModule *> loaded;
    const QString strFile = QString::fromUtf8(identity::kPrintModuleFile);
    const QStringList folders =
        services().printModuleFolders.isEmpty() ? zOwnFileFolders() : services().printModuleFolders;
    QList<Said> reasons;
    for (const QString &folder : folders) {
        // A relative folder would be the current one's.
        if (QDir::isRelativePath(folder))
            continue;
        const QString path = QDir(folder).filePath(strFile);
        // Looked up by full path before the file is, so a module already loaded is found even
        // after its file is gone.
        if (PrintModule *module = loaded.value(path))
            return *module;
        // QLibrary would try other names in the folder too.
        if (!QFileInfo(path).isFile())
            continue;
        // The library stays loaded when this goes.
        QLibrary library(path);
        // resolve loads the library first, so null means that either the loading or the search for
        // the name failed; errorString tells which.
        const auto open = reinterpret_cast<decltype(&zOpenPrintModule)>(library.resolve(kPrintModuleEntry));
        if (!open) {
            reasons.append({library.errorString(), library.errorString()});
            continue;
        }
        // The version is one number, so 1.2.3 would be passed as 1002003. A module that refuses is
        // not kept, and the next call asks it again.
        if (PrintModule *module = open(kPrintModuleVersion)) {
            loaded.insert(path, module);
            return *module;
        }
        reasons.append(zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 belongs to another version of the program"),
                            QDir::toNativeSeparators(path)));
    }
    // No reason so far means that no absolute folder held the file.
    if (reasons.isEmpty()) {
        QStringList places;
        for (const QString &folder : folders)
            places << QDir::toNativeSeparators(folder);
        reasons.append(zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is in none of the folders %2"), strFile,
                            places.join(QStringLiteral(", "))));
    }
    // The member pointer picks the language, so both texts list the same reasons in the same
    // order.
    const auto joined = [&reasons](QString Said::*part) {
        QStringList parts;
        for (const Said &reason : reasons)
            parts << reason.*part;
        return parts.join(QStringLiteral("; "));
    };
    const char *const text = QT_TRANSLATE_NOOP("platform::Failure", "Printing is not available: %1.");
    throw Failure(err::PrinterError, QString::fromUtf8(text).arg(joined(&Said::english)),
                  QCoreApplication::translate("platform::Failure", text).arg(joined(&Said::shown)));
}

} // namespace platform
