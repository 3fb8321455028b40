#include "app/lifecycle/unhandledexception.h"

#include "platform/guard.h"
#include "ui/kit/widgets/scexcept.h"

#include <cstdio>

namespace applifecycle {

bool UnhandledException(std::exception_ptr exception)
{
    const bool painting = scexcept::quarantineLast();
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Zembrio: unhandled exception%s: %s\n", painting ? " while drawing a control" : "",
                     e.what());
    } catch (...) {
        std::fprintf(stderr, "Zembrio: unhandled exception%s\n", painting ? " while drawing a control" : "");
    }
    return true;
}

void InstallUnhandledExceptionHandler() { platform::SetUnhandledExceptionHandler(UnhandledException); }

} // namespace applifecycle
