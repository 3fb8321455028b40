// The application's unhandled-exception handler: an exception that escapes
// the painting of a control puts that control in quarantine (it is skipped
// by every draw until the clean-up), and the program goes on.
#pragma once

#include <exception>

namespace applifecycle {

// Always answers true: the event loop goes on.
bool UnhandledException(std::exception_ptr exception);
// Makes UnhandledException the handler of the guard.
void InstallUnhandledExceptionHandler();

} // namespace applifecycle
