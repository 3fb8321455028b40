// The number of threads of this process, for tests that check that every
// thread a component started has ended.
#pragma once

#include <dirent.h>

#include <cstdlib>
#include <set>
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

// The ids of this process's threads now. Comparing sets rather than counts
// keeps a thread that some library started before the test, and that ends
// while it runs, from being taken for a component's.
inline std::set<long> taskIds()
{
    taskCount();
    std::set<long> ids;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                ids.insert(std::strtol(e->d_name, nullptr, 10));
        closedir(d);
    }
    return ids;
}

// How many of this process's threads now were not among `before`.
inline int tasksStartedSince(const std::set<long>& before)
{
    int n = 0;
    for (long id : taskIds())
        n += before.count(id) ? 0 : 1;
    return n;
}
