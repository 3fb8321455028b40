// The JACK server that a test's fixture started for its test run
// (tests/env/jack-start), as the test runner handed it on: the run's folder
// in ZEMBRIO_JACK_RUN, the server's name in JACK_DEFAULT_SERVER.
//
// A JACK test begins with ZEMBRIO_REQUIRE_JACK(): it skips when jackd is not
// installed, and fails, rather than skips, when jackd is installed but the
// fixture's server is not running.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace jackserver {

// The sample rate the fixture's server runs at.
inline constexpr int sampleRate = 48000;

// jackd is on the PATH.
inline bool installed()
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/jackd").c_str(), X_OK) == 0)
            return true;
    return false;
}

// Empty when the run's server is up, else what is wrong.
inline std::string problem()
{
    const char* run = std::getenv("ZEMBRIO_JACK_RUN");
    if (run == nullptr)
        return "no JACK fixture: run the test through ctest, which starts the server";
    std::ifstream pidFile(std::string(run) + "/jackd.pid");
    long pid = 0;
    if (!(pidFile >> pid) || pid <= 0)
        return "jackd is installed but the fixture's JACK server did not come up (see " + std::string(run)
               + "/jackd.log)";
    if (kill(static_cast<pid_t>(pid), 0) != 0)
        return "the fixture's JACK server (process " + std::to_string(pid) + ") has ended";
    return {};
}

} // namespace jackserver

#define ZEMBRIO_REQUIRE_JACK()                                    \
    do {                                                          \
        if (!jackserver::installed())                             \
            GTEST_SKIP() << "jackd is not installed";             \
        const std::string jackProblem = jackserver::problem();    \
        if (!jackProblem.empty())                                 \
            FAIL() << jackProblem;                                \
    } while (0)
