// Functions bound by name at the call from a shared library loaded at run
// time. The application reaches the engine only this way: it never links it.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/exceptions.h"

namespace platform {

class SoftLibrary {
public:
    explicit SoftLibrary(std::filesystem::path path);
    ~SoftLibrary();
    SoftLibrary(const SoftLibrary&) = delete;
    SoftLibrary& operator=(const SoftLibrary&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The address of an export. The library is opened at the first call that
    // finds it; only successful look-ups are remembered, so a library or
    // export that is missing is looked for again at the next call. Throws
    // FunctionNotFoundException naming the export and the library.
    void* symbol(const char* name);

    template <class Fn>
    Fn function(const char* name)
    {
        return reinterpret_cast<Fn>(symbol(name));
    }

private:
    std::filesystem::path path_;
    std::mutex mutex_;
    void* handle_ = nullptr;
    std::unordered_map<std::string, void*> resolved_;
};

// The running executable's file; empty where the system does not say.
std::filesystem::path executablePath();
// Folder of the running executable, or the folder set in its place.
std::filesystem::path executableDirectory();
// Puts a folder in place of the executable's own, for programs that run
// outside the bundle (tests) but use its engine and resources; the engine
// library is bound from <folder>/../Frameworks. Call it before the engine's
// first export is bound; an empty path brings back the executable's folder.
void SetExecutableDirectory(std::filesystem::path folder);

// The engine library of the bundle: <executable folder>/../Frameworks/libvorta.so.
SoftLibrary& engineLibrary();
// Whether the engine library's file is where engineLibrary() binds it from
// (or would, were it made now). Asking binds nothing, so a folder set later
// by SetExecutableDirectory still takes effect.
bool engineLibraryFound();

} // namespace platform

// Calls an engine export by name: VORTA(System_Init)(). The signature comes
// from the declaration in vorta.h, so arguments are checked at compile time;
// the declaration is never linked. VORTA_IN does the same in a given library.
#define VORTA_IN(library, fn) ((library).function<decltype(&::fn)>(#fn))
#define VORTA(fn) VORTA_IN(::platform::engineLibrary(), fn)
