#pragma once

#include "common/Log.h"
#include "platform/Failure.h"

#include <exception>
#include <utility>

namespace modCommon {

// Entry point of an event handler: a failure nobody caught is reported under the handler's
// name instead of escaping into the event loop.
template<class F>
void zRunHandler(const char *strProcName, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const platform::Failure &f) {
        zReportError(f, QString::fromLatin1(strProcName), -1, -1);
    } catch (const std::exception &e) {
        zReportError(platform::Failure(51, QString::fromLocal8Bit(e.what())), QString::fromLatin1(strProcName), -1, -1);
    }
}

// A step whose failure is ignored without a message or a log line.
template<class F>
void zIgnoreFailure(F &&step)
{
    try {
        std::forward<F>(step)();
    } catch (const std::exception &) {
    }
}

} // namespace modCommon
