// A JACK server of the benchmark's own: jackd with the dummy (real-time
// paced) device at 48 kHz, 512 frames, 4 playback ports (main and
// headphones) and 2 capture ports, under a name no other server has, which
// JACK_DEFAULT_SERVER hands to the clients of this process. Ended by its
// process id.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class JackDummy {
public:
    explicit JackDummy(const std::string& prefix)
    {
        name_ = prefix + "-" + std::to_string(getpid());
        setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
        std::vector<std::string> args = {"jackd", "-n", name_, "--no-realtime", "-d", "dummy", "-r", "48000",
                                         "-p", "512", "-P", "4", "-C", "2"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "jackd", &quiet, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&quiet);
    }
    ~JackDummy()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    JackDummy(const JackDummy&) = delete;
    JackDummy& operator=(const JackDummy&) = delete;

    bool started() const { return pid_ > 0; }

    // Whether the server answers a client within 10 s (jack_lsp asks).
    bool answers() const
    {
        for (int attempt = 0; pid_ > 0 && attempt < 100; ++attempt) {
            if (std::system("timeout 2 jack_lsp >/dev/null 2>&1") == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    std::string name_;
    pid_t pid_ = -1;
};
