// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FirstEvent.h"

namespace modCommon {

namespace {
// Installs itself on the object it is a child of, so it goes away with that object or, earlier,
// once an event settles.
class FirstEventFilter final : public QObject {
public:
    FirstEventFilter(QObject *watched, std::function<std::optional<bool>(QObject *, QEvent *)> handle)
        : QObject(watched), m_handle(std::move(handle))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The deletion below is deferred; until it runs, a call that still arrives finds no handle
        // and lets the event pass.
        if (!m_handle)
            return false;
        const std::optional<bool> settled = m_handle(watched, event);
        if (!settled)
            return false;
        watched->removeEventFilter(this);
        m_handle = nullptr;
        // Not a plain delete, as this object's own eventFilter is still running.
        deleteLater();
        return *settled;
    }

private:
    std::function<std::optional<bool>(QObject *, QEvent *)> m_handle;
};
} // namespace

void zOnFirstEvent(QObject *watched, std::function<std::optional<bool>(QObject *, QEvent *)> handle)
{
    new FirstEventFilter(watched, std::move(handle));
}

} // namespace modCommon
