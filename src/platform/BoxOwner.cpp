// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BoxOwner.h"

namespace platform {

namespace {
// Live BoxOwner objects form a stack linked through m_outer, so they must end in reverse order;
// current() walks outward past null windows.
BoxOwner *innermost = nullptr;
}

BoxOwner::BoxOwner(QWidget *window) : m_window(window ? window->window() : nullptr), m_outer(innermost)
{
    innermost = this;
}

BoxOwner::~BoxOwner() { innermost = m_outer; }

QWidget *BoxOwner::current()
{
    for (BoxOwner *o = innermost; o; o = o->m_outer)
        if (o->m_window)
            return o->m_window;
    return nullptr;
}

} // namespace platform
