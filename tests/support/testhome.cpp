// Every test program runs in a private environment even when it is started
// by hand, outside tests/env/run-test: before anything else runs, a program
// that does not find the wrapper's temporary HOME makes one of its own, with
// the same XDG folders, Qt without a display, ALSA's null device and a JACK
// server name no server has, exactly as the wrapper does; the folder goes
// when the program exits. Without this a test that resets the settings
// empties the user's real settings folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The wrapper's scratch folders, and ours, are named so.
constexpr const char* scratchPrefix = "zembrio-test.";

// Plain data: this runs before the program's own static objects are made,
// and one made later would start over from empty.
char ownScratch[4096];
pid_t owner = 0;

// True when HOME is <tmp>/zembrio-test.XXXXXX/home: the wrapper's, or that of
// a test program that started this one.
bool underScratchHome()
{
    const char* home = std::getenv("HOME");
    if (!home)
        return false;
    const std::string path(home);
    const std::string tail = "/home";
    if (path.size() <= tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string parent = path.substr(0, path.size() - tail.size());
    const std::size_t slash = parent.rfind('/');
    const std::string name = slash == std::string::npos ? parent : parent.substr(slash + 1);
    return name.rfind(scratchPrefix, 0) == 0;
}

void removeScratch()
{
    // A forked child that exits normally must not take its parent's folder.
    if (ownScratch[0] == 0 || ::getpid() != owner)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(ownScratch, ignored);
}

__attribute__((constructor(101))) void isolateFromTheUsersFiles()
{
    if (underScratchHome())
        return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + scratchPrefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        // Running against the user's own files is what this prevents: stop.
        std::fprintf(stderr, "test environment: cannot make a temporary HOME in %s\n", pattern.c_str());
        std::_Exit(2);
    }
    std::snprintf(ownScratch, sizeof ownScratch, "%s", pattern.c_str());
    owner = ::getpid();
    std::atexit(removeScratch);

    const std::string home = pattern + "/home";
    const std::string runtime = pattern + "/runtime";
    std::error_code ignored;
    for (const std::string& folder : {home + "/.config", home + "/.local/share", home + "/.cache", runtime})
        std::filesystem::create_directories(folder, ignored);
    ::chmod(runtime.c_str(), 0700);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("ALSA_CONFIG_PATH", ZEMBRIO_SOURCE_DIR "/tests/env/alsa-null.conf", 1);
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    ::setenv("JACK_DEFAULT_SERVER", ("zembrio-test-none-" + std::to_string(owner)).c_str(), 1);
}

} // namespace
