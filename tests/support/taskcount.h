// The number of threads of this process, for tests that check that every
// thread a component started has ended.
#pragma once

#include <dirent.h>

inline int taskCount()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                ++n;
        closedir(d);
    }
    return n;
}
