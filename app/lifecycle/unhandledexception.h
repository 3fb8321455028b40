// The application's unhandled-exception handler (App::Event_UnhandledException,
// app/lifecycle/unhandledexception.cpp): every failure leaves a crash report
// in the desktop log. During start-up the program then quits without saving;
// afterwards the interface is repaired and the program goes on.
#pragma once

#include <exception>

namespace applifecycle {

// The application object's handler: true when the program goes on.
bool UnhandledException(std::exception_ptr exception);
// Makes UnhandledException the handler of the guard.
void InstallUnhandledExceptionHandler();

} // namespace applifecycle
