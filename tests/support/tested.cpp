// The shared library of the application's code that the test programs link
// (tests/CMakeLists.txt); its contents come whole from the static libraries.

#include "app/lifecycle/interfacesteps.h"
#include "ui/main/assembly/interfaceanswers.h"

namespace {

// The layers below reach the interface as in the program, which installs its
// answers at its start (program/main.cpp): the test programs call them with and
// without a main window.
[[maybe_unused]] const bool answersInstalled = (InstallInterfaceAnswers(), true);

// Tests that start the program have no hand at the start-up's licence
// question and first-run audio set-up: both are answered from the event
// loop. A test of those windows turns this off before its start.
[[maybe_unused]] const bool startupWindowsAnswered = (lifecycle::answerStartupWindows = true);

} // namespace
