// The shared library of the application's code that the test programs link
// (tests/CMakeLists.txt); its contents come whole from the static libraries.

#include "ui/main/assembly/interfaceanswers.h"

namespace {

// The layers below reach the interface as in the program, which installs its
// answers at its start (program/main.cpp): the test programs call them with and
// without a main window.
[[maybe_unused]] const bool answersInstalled = (InstallInterfaceAnswers(), true);

} // namespace
