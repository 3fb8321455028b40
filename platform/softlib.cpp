#include "platform/softlib.h"

#include <atomic>
#include <dlfcn.h>

namespace platform {

SoftLibrary::SoftLibrary(std::filesystem::path path) : path_(std::move(path)) {}

SoftLibrary::~SoftLibrary()
{
    if (handle_ != nullptr)
        dlclose(handle_);
}

void* SoftLibrary::symbol(const char* name)
{
    std::lock_guard lock(mutex_);
    if (auto found = resolved_.find(name); found != resolved_.end())
        return found->second;

    if (handle_ == nullptr) {
        // Never unmapped: threads the library started may outlive this object.
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle_ == nullptr) {
            const char* error = dlerror();
            throw FunctionNotFoundException(name, path_.string(), error ? error : "cannot open library");
        }
    }
    dlerror();
    void* address = dlsym(handle_, name);
    if (address == nullptr)
        throw FunctionNotFoundException(name, path_.string(), "no such export");
    resolved_.emplace(name, address);
    return address;
}

namespace {

std::mutex& directoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& directoryOverride()
{
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void SetExecutableDirectory(std::filesystem::path folder)
{
    std::lock_guard lock(directoryMutex());
    directoryOverride() = std::move(folder);
}

std::filesystem::path executablePath()
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe;
}

std::filesystem::path executableDirectory()
{
    {
        std::lock_guard lock(directoryMutex());
        if (!directoryOverride().empty())
            return directoryOverride();
    }
    const std::filesystem::path exe = executablePath();
    return exe.empty() ? std::filesystem::current_path() : exe.parent_path();
}

namespace {

std::filesystem::path engineLibraryPath()
{
    return (executableDirectory() / ".." / "Frameworks" / "libvorta.so").lexically_normal();
}

// The engine library once engineLibrary() has made it, for engineLibraryFound().
std::atomic<SoftLibrary*>& madeEngineLibrary()
{
    static std::atomic<SoftLibrary*> made{nullptr};
    return made;
}

} // namespace

SoftLibrary& engineLibrary()
{
    // Never destroyed: engine threads may still run while the program exits.
    static SoftLibrary* library = [] {
        auto* made = new SoftLibrary(engineLibraryPath());
        madeEngineLibrary().store(made);
        return made;
    }();
    return *library;
}

bool engineLibraryFound()
{
    std::error_code error;
    if (SoftLibrary* made = madeEngineLibrary().load())
        return std::filesystem::exists(made->path(), error);
    return std::filesystem::exists(engineLibraryPath(), error);
}

} // namespace platform
