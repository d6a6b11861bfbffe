// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QEvent;

namespace modCommon {

// Watches an object's events until one settles what it waits for, then stops: handle returns
// no value to go on watching, or whether that event goes no further. Owned by the watched object.
void zOnFirstEvent(QObject *watched, std::function<std::optional<bool>(QObject *, QEvent *)> handle);

} // namespace modCommon
