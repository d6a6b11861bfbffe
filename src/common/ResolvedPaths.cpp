// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ResolvedPaths.h"

#include "platform/OpenFile.h"

namespace modCommon {

QString ResolvedPaths::zCanonical(const QString &strPath)
{
    const auto known = m_resolved.constFind(strPath);
    // Tests presence, not value, so an empty result is remembered too and never resolved again.
    if (known != m_resolved.constEnd())
        return *known;
    return *m_resolved.insert(strPath, platform::zCanonicalPath(strPath));
}

// An unresolved path is keyed by itself behind a NUL.
QString ResolvedPaths::zFileKey(const QString &strPath)
{
    return zFileKeyBy(strPath, [this](const QString &p) { return zCanonical(p); });
}

// Equal strings match unresolved; strB is looked up only if strA resolves to something.
bool ResolvedPaths::zSameFile(const QString &strA, const QString &strB)
{
    return zSameFileBy(strA, strB, [this](const QString &p) { return zCanonical(p); });
}

} // namespace modCommon
