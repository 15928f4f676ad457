// The skip-and-continue policy: a failing statement is abandoned silently and the handler goes on.
#pragma once

#include <exception>

namespace platform {

// For one statement of a skip-and-continue handler: a failure abandons the statement
// silently. Returns whether the statement ran to its end.
template <typename Statement>
bool skipOnError(Statement &&statement) noexcept
{
    try {
        statement();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace platform
