// The shared library of the application's code that the test programs link
// (tests/CMakeLists.txt); its contents come whole from the static libraries.
