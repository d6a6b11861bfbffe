#include "platform/SaveFile.h"

#include "platform/Failure.h"
#include "platform/Services.h"

#include <QDir>

namespace platform {

void zWriteWholeFile(const QString &strFile, const QByteArray &bytes)
{
    const SaveFileMaker &make = services().saveFiles;
    std::unique_ptr<QSaveFile> file = make ? make(strFile) : std::make_unique<QSaveFile>(strFile);
    const auto fail = [&strFile](const QString &reason) {
        throw Failure(err::PathFileAccess, QDir::toNativeSeparators(strFile) + QStringLiteral(": ") + reason);
    };
    if (!file->open(QIODevice::WriteOnly))
        fail(file->errorString());
    if (file->write(bytes) != bytes.size()) {
        // Cancelling puts its own text in place of the reason, so the reason is taken first.
        const QString reason = file->errorString();
        file->cancelWriting();
        fail(reason);
    }
    if (!file->commit())
        fail(file->errorString());
}

int zReadFault(const QString &strFile)
{
    return zReadFault(services().readFault, strFile);
}

int zReadFault(const ReadFault &fault, const QString &strFile)
{
    return fault ? fault(strFile) : 0;
}

} // namespace platform
