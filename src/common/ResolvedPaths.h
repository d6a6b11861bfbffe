// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QHash>
#include <QString>

namespace modCommon {

// zFileKey and zSameFile with the paths resolved by resolve.
template <class Resolve> QString zFileKeyBy(const QString &strPath, Resolve &&resolve)
{
    const QString resolved = resolve(strPath);
    return resolved.isEmpty() ? QLatin1Char('\0') + strPath : resolved;
}

template <class Resolve> bool zSameFileBy(const QString &strA, const QString &strB, Resolve &&resolve)
{
    if (strA == strB)
        return true;
    const QString a = resolve(strA);
    return !a.isEmpty() && a == resolve(strB);
}

// zSameFile and zFileKey with each path resolved only once: a command that tests every file of a
// folder against every open note would otherwise ask the file system for each pair. Made by that
// command for its own run, as a path is taken as it was when first resolved.
class ResolvedPaths {
public:
    bool zSameFile(const QString &strA, const QString &strB);
    QString zFileKey(const QString &strPath);

private:
    QString zCanonical(const QString &strPath);
    QHash<QString, QString> m_resolved;
};

} // namespace modCommon
