// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowRegistry.h"

#include <algorithm>

namespace platform {

// Keeps the open windows as an ordered list of guarded pointers that turn null when a window is
// destroyed, without owning any of them. Loading and unloading drop the null entries, which shifts
// later indexes; until then such an entry still counts, and lookups by index give null for it.
void WindowRegistry::load(QWidget *window)
{
    prune();
    if (window && !contains(window))
        m_windows.emplace_back(window);
}

void WindowRegistry::unload(QWidget *window)
{
    // A null window matches nothing but entries already dead, so it merely prunes.
    std::erase_if(m_windows, [window](const QPointer<QWidget> &p) { return p.isNull() || p.data() == window; });
}

bool WindowRegistry::contains(const QWidget *window) const
{
    return std::any_of(m_windows.begin(), m_windows.end(),
                       [window](const QPointer<QWidget> &p) { return p.data() == window; });
}

QWidget *WindowRegistry::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_windows[static_cast<size_t>(index)].data();
}

QString WindowRegistry::nameAt(int index) const
{
    QWidget *w = at(index);
    // An empty name can mean no window at this index or a window without a name.
    return w ? w->objectName() : QString();
}

std::vector<QWidget *> WindowRegistry::named(const QString &name) const
{
    std::vector<QWidget *> out;
    for (const auto &p : m_windows)
        if (p && p->objectName() == name)
            out.push_back(p.data());
    return out;
}

// A window destroyed without unloading itself must not linger as a dangling entry.
void WindowRegistry::prune()
{
    std::erase_if(m_windows, [](const QPointer<QWidget> &p) { return p.isNull(); });
}

} // namespace platform
