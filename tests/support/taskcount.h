// The number of threads of this process, for tests that check that every
// thread a component started has ended.
#pragma once

#include <dirent.h>

#include <thread>

inline int taskCount()
{
    // ThreadSanitizer's runtime starts a thread of its own, for good, when the
    // process starts its first one: one thread started and ended before the
    // first count brings it up, so it never counts as a component's.
    static const bool runtimeSettled = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)runtimeSettled;
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                ++n;
        closedir(d);
    }
    return n;
}
