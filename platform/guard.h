// The one entry through which event handlers, timer actions and thread
// bodies enter application code. An exception that leaves the code goes to
// the application's unhandled-exception handler instead of through Qt's event
// loop or off the end of a thread.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace platform {

// Returns true when the exception is handled and the program goes on; false
// quits the program with status 1. The handler runs on the thread that raised
// the exception, holding the application lock as that code did.
using UnhandledExceptionHandler = std::function<bool(std::exception_ptr)>;

// Installs the handler and returns the one it replaces. An empty handler
// brings back the default, which writes the exception to standard error and
// answers false.
UnhandledExceptionHandler SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);

// Hands an exception to the handler; quits with status 1 when the handler
// answers false or raises itself.
void HandleUnhandledException(std::exception_ptr exception) noexcept;

namespace detail {
// On the main thread, takes the application lock when its event loop has not
// done so (see platform/applock.h).
void enterApplicationCode() noexcept;
} // namespace detail

// Runs body; returns false when it raised (the exception then went to the
// handler).
template <class Body> bool Guard(Body&& body) noexcept
{
    detail::enterApplicationCode();
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        HandleUnhandledException(std::current_exception());
        return false;
    }
}

} // namespace platform
