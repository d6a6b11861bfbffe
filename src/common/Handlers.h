// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Log.h"
#include "platform/Failure.h"
#include "platform/MessageBoxes.h"

#include <QByteArray>
#include <QObject>
#include <QWidget>
#include <exception>
#include <type_traits>
#include <utility>

namespace modCommon {

// Entry point of an event handler: a failure nobody caught is reported under the handler's
// name instead of escaping into the event loop; any other exception is reported as the
// internal error.
template <class F> void zRunHandler(const char *strProcName, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const platform::Failure &f) {
        zReportError(f, QString::fromLatin1(strProcName), ReportBox::Shown, ReportLog::Written);
    } catch (const std::exception &e) {
        zReportError(platform::Failure(platform::err::InternalError, QString::fromLocal8Bit(e.what())),
                     QString::fromLatin1(strProcName), ReportBox::Shown, ReportLog::Written);
    }
}

// Wires a handler to a signal: every time the signal fires, handler runs under zRunHandler
// with strProcName as the name its failures are reported under; a handler that takes the
// signal's arguments gets them. The connection ends with context. A context that is a widget
// owns the boxes the handler opens, its reports included: they belong to its window.
template <class Sender, class Signal, class F>
void zWire(Sender *sender, Signal signal, QObject *context, QByteArray strProcName, F handler)
{
    QWidget *owner = qobject_cast<QWidget *>(context);
    QObject::connect(sender, signal, context,
                     [name = std::move(strProcName), handler = std::move(handler), owner](const auto &...args) {
                         const platform::BoxOwner boxes(owner);
                         if constexpr (std::is_invocable_v<const F &, decltype(args)...>)
                             zRunHandler(name.constData(), [&] { handler(args...); });
                         else
                             zRunHandler(name.constData(), handler);
                     });
}

// A step whose failure is ignored without a message or a log line.
template <class F> void zIgnoreFailure(F &&step)
{
    try {
        std::forward<F>(step)();
    } catch (const std::exception &) {
    }
}

} // namespace modCommon

// Wires the member handler of receiver to a signal, the handler named once: its name is both
// the member called (with the arguments that follow, copied when the wire is made) and the name
// its failures are reported under: LUMVIK_WIRE(PicNew, &QToolButton::clicked, this, PicNew_Click).
#define LUMVIK_WIRE(sender, signal, receiver, handler, ...)                                                            \
    ::modCommon::zWire(sender, signal, receiver, QByteArrayLiteral(#handler),                                          \
                       [=, receiver_ = (receiver)] { receiver_->handler(__VA_ARGS__); })
