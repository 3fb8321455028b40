#include "platform/guard.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace platform {

namespace {

std::mutex handlerMutex;
UnhandledExceptionHandler installedHandler;

std::string describe(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of an unknown kind";
    }
}

bool reportToStandardError(std::exception_ptr exception)
{
    std::fprintf(stderr, "Unhandled exception: %s\n", describe(exception).c_str());
    return false;
}

[[noreturn]] void quitWithFailure()
{
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace

UnhandledExceptionHandler SetUnhandledExceptionHandler(UnhandledExceptionHandler handler)
{
    std::lock_guard guard(handlerMutex);
    return std::exchange(installedHandler, std::move(handler));
}

void HandleUnhandledException(std::exception_ptr exception) noexcept
{
    UnhandledExceptionHandler handler;
    {
        std::lock_guard guard(handlerMutex);
        handler = installedHandler;
    }
    bool handled = false;
    try {
        handled = handler ? handler(exception) : reportToStandardError(exception);
    } catch (...) {
        std::fprintf(stderr, "The unhandled-exception handler failed: %s\n",
                     describe(std::current_exception()).c_str());
        std::fprintf(stderr, "while handling: %s\n", describe(exception).c_str());
        handled = false;
    }
    if (!handled)
        quitWithFailure();
}

} // namespace platform
