// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveFile.h"

#include "platform/Services.h"

namespace platform {

namespace {
// Writes a file in the fixed order create, write, commit; a step that throws keeps the commit from
// being reached. The public writers differ in whether a link is followed or replaced, and only
// zWriteWholeFile passes a check on.
WrittenFile zWriteNewFile(const QString &strFile, const QByteArray &bytes, NewFile::Links links, NewFile::Sync sync,
                          const ReplaceCheck &check = {})
{
    NewFile file(strFile, links, sync);
    file.zCreate();
    file.zWrite(bytes);
    return file.zCommit(check);
}
} // namespace

WrittenFile zWriteWholeFile(const QString &strFile, const QByteArray &bytes, const ReplaceCheck &check)
{
    return zWriteNewFile(strFile, bytes, NewFile::Links::Follow, NewFile::Sync::ToDisk, check);
}

WrittenFile zCreateFileAnew(const QString &strFile, const QByteArray &bytes, NewFile::Sync sync)
{
    return zWriteNewFile(strFile, bytes, NewFile::Links::Replace, sync);
}

int zReadFault(const QString &strFile) { return zReadFault(services().readFault, strFile); }

// An empty fault gives 0, so the read goes ahead.
int zReadFault(const ReadFault &fault, const QString &strFile) { return fault ? fault(strFile) : 0; }

} // namespace platform
