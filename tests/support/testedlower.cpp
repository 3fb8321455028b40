// The shared library of the platform's, the foundation's and the model's code
// that their test programs link (tests/CMakeLists.txt); its contents come
// whole from their static libraries. It installs nothing: no layer above is
// there to answer.
