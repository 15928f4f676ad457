// The two ways a handler meets a run-time error: stop the program, or skip and go on.
#pragma once

#include "core/platform/RuntimeError.h"
#include "core/platform/SkipOnError.h"
#include "ui/platform/Services.h"

#include <exception>

namespace platform {

// Shows the run-time error box, writes the same text to stderr and ends the program
// with a non-zero status.
void failWith(Services &services, const RuntimeError &error);

// For handlers that trap nothing: any failure ends the program after the error box.
// No exception ever leaves this, so none can cross the event loop.
template <typename Body>
void untrapped(Services &services, Body &&body) noexcept
{
    try {
        body();
    } catch (const RuntimeError &error) {
        failWith(services, error);
    } catch (const std::exception &error) {
        failWith(services, RuntimeError(RuntimeError::Internal, QString::fromLocal8Bit(error.what())));
    }
}

} // namespace platform
