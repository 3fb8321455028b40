// The target that compiles the test programs' shared precompiled headers
// (testpch.h); it holds no code of its own.
