// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/ConflictCopy.h"

#include "platform/Folders.h"
#include "platform/OpenFile.h"

#include <QRegularExpression>

namespace note {

namespace {

const QRegularExpression &zSyncthingName()
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(.+)\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]{7}(\.[sS][aA][vV])$)"));
    return re;
}

// The words before "conflicted copy" are empty for one engine and the machine's owner for the
// other; the stem may hold parentheses of its own.
const QRegularExpression &zConflictedCopyName()
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(.+) \([^()]*conflicted copy \d{4}-\d{2}-\d{2}( \d{6})?( \(\d+\))?\)(\.[sS][aA][vV])$)"));
    return re;
}

bool zEndsInSav(QByteArrayView name)
{
    if (name.size() < 4)
        return false;
    const QByteArrayView ext = name.last(4);
    return ext.compare(".sav", Qt::CaseInsensitive) == 0;
}

} // namespace

QString zConflictOriginal(const QString &strName)
{
    QRegularExpressionMatch m = zSyncthingName().match(strName);
    if (m.hasMatch())
        return m.captured(1) + m.captured(2);
    m = zConflictedCopyName().match(strName);
    if (m.hasMatch())
        return m.captured(1) + m.captured(4);
    return {};
}

bool zMayBeConflictCopy(QByteArrayView name)
{
    return zEndsInSav(name) && (name.contains("sync-conflict-") || name.contains("conflicted copy"));
}

QStringList zConflictCopyNames(const QString &strFolder)
{
    QStringList names;
    try {
        for (const platform::FolderEntry &e : platform::zFolders().zOpenFolder(strFolder)->zList(zMayBeConflictCopy)) {
            const QString name = platform::zPathText(e.name);
            if (e.kind != platform::EntryKind::NoFile && !zConflictOriginal(name).isEmpty())
                names << name;
        }
    } catch (const platform::Failure &) {
        // A folder that cannot be listed shows no copies; the note's own file says the rest.
    }
    return names;
}

} // namespace note
