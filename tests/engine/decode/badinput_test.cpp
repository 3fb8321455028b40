// Bad input through the decoder interface: every damaged or lying file of a
// generated set is refused or decoded as far as the file allows, with the
// length it reports equal to the frames it delivers, seeks held to that
// length, no memory taken for what a header only claims, and no hang. Built
// with the sanitizers, any undefined behaviour stops the program.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "damaged_files.h"
#include "vorta.h"

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer reports stop the program at the first error.
extern "C" const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=1";
}
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
#endif

namespace {

// Bytes of memory the process holds (resident): overviews are reserved
// for a file's announced length but only the pages written cost memory.
size_t residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

long fileSize(const std::string& path)
{
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<long>(size);
}

// Ends the program when one case runs longer than a minute: a hang.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (std::chrono::steady_clock::now() - started_.load() > std::chrono::seconds(60)) {
                      std::fprintf(stderr, "hang: the case \"%s\" runs for more than a minute\n", name_.load());
                      std::_Exit(1);
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        done_ = true;
        thread_.join();
    }
    void start(const char* name)
    {
        name_ = name;
        started_ = std::chrono::steady_clock::now();
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<const char*> name_{""};
    std::atomic<std::chrono::steady_clock::time_point> started_{std::chrono::steady_clock::now()};
    std::thread thread_;
};

// Frames a reader delivers from its position to the end.
long readToEnd(convs* reader, int channels)
{
    std::vector<short> block(static_cast<size_t>(4096) * channels);
    long total = 0;
    for (;;) {
        int n = convs_readtobuffer(reader, block.data(), 4096, channels);
        if (n <= 0)
            return total;
        total += n;
    }
}

// Decoded frames go to temporary files, so what the process holds more is
// the file's working state and what its header made the engine allocate.
constexpr size_t kWorkingState = 48u << 20;
#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer's calloc writes every page it hands out, so the resident
// size counts what was reserved, not what was used: no measure there.
constexpr bool kResidentMeasures = false;
#else
constexpr bool kResidentMeasures = true;
#endif

// What is wrong with how the engine took one case; empty when nothing.
std::string problems(const DamagedCase& c)
{
    std::string wrong;
    auto fault = [&](const std::string& what) { wrong += (wrong.empty() ? "" : "; ") + what; };
    const void* extra = c.kind == 10 && !c.noSeconds ? &c.seconds : nullptr;
    int rate = 0;
    const float announced = c.kind == 10 ? -1.0f : conv_createduration(c.path.c_str(), c.kind, &rate);

    const size_t residentBefore = residentBytes();
    convs* reader = conv_createInstance();
    conv_setParamInt(reader, 0, 0); // no RAM blocks
    int isNew = 0;
    conv_create(reader, c.path.c_str(), c.kind, 0, &isNew, extra);
    reader = conv_create_finish(reader, 2, 1); // decoded to its end
    if (reader == nullptr) {
        if (c.minFrames > 0)
            fault("refused, but it holds " + std::to_string(c.minFrames) + " frames");
        if (c.kind != 10 && announced != 0.0f)
            fault("refused, yet its duration is " + std::to_string(announced) + " s");
        return wrong;
    }
    if (c.minFrames < 0)
        fault("opened, but it should be refused");
    if (c.kind != 10 && !(announced > 0.0f))
        fault("opened, yet its duration is " + std::to_string(announced) + " s");
    const int channels = conv_getChannels(reader);
    const int fileRate = conv_getsamplerate(reader);
    if (channels != 1 && channels != 2) {
        fault("opened with " + std::to_string(channels) + " channels");
        conv_delete(reader);
        return wrong;
    }
    if (fileRate <= 1000 || fileRate > 384000)
        fault("opened at " + std::to_string(fileRate) + " Hz");

    const long frames = readToEnd(reader, channels);
    const long reported = convs_durationsamples(reader);
    if (!convs_done(reader))
        fault("not done after its last frame");
    if (reported != frames)
        fault("reports " + std::to_string(reported) + " frames, delivers " + std::to_string(frames));
    if (frames < c.minFrames || frames > c.maxFrames)
        fault("delivers " + std::to_string(frames) + " frames, not " + std::to_string(c.minFrames) + ".."
              + std::to_string(c.maxFrames));
    const size_t residentNow = residentBytes();
    const size_t grown = residentNow > residentBefore ? residentNow - residentBefore : 0;
    if (kResidentMeasures && grown > kWorkingState + static_cast<size_t>(fileSize(c.path)))
        fault("the process grew by " + std::to_string(grown >> 20) + " MiB");

    // Seeks stay within the length; a refused seek leaves the position.
    if (convs_seek(reader, static_cast<int>(frames) + 10))
        fault("seeks 10 frames past its end");
    if (convs_seek(reader, INT_MAX))
        fault("seeks to INT_MAX");
    if (convs_seek(reader, -1))
        fault("seeks to -1");
    if (readToEnd(reader, channels) != 0)
        fault("reads on after a refused seek");
    if (!convs_seek(reader, static_cast<int>(frames)) || readToEnd(reader, channels) != 0)
        fault("no seek to its end, or frames after it");
    const long rest = convs_seek(reader, static_cast<int>(frames / 2)) ? readToEnd(reader, channels) : -1;
    if (rest != frames - frames / 2)
        fault("gives " + std::to_string(rest) + " frames from its middle");
    conv_delete(reader);
    return wrong;
}

} // namespace

TEST(BadInput, EveryDamagedOrLyingFileIsRefusedOrDecodedAsFarAsItGoes)
{
    const std::string folder = fixtureFolder() + "/damaged";
    std::filesystem::create_directories(folder);
    const std::vector<DamagedCase> cases = makeDamagedCases(fixtureFolder(), folder);
    ConversionThreadStandIn conversion;
    Watchdog watchdog;
    int failed = 0;
    for (const DamagedCase& c : cases) {
        watchdog.start(c.name.c_str());
        const std::string wrong = problems(c);
        if (!wrong.empty()) {
            ++failed;
            ADD_FAILURE() << c.name << ": " << wrong;
        }
        conv_module_clean(-1, nullptr);
    }
    std::printf("%d of %zu cases taken wrongly\n", failed, cases.size());
}
