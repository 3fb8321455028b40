// Starts itself anew for huge pages as the program does, then prints its
// GLIBC_TUNABLES, its process name and its arguments, one to a line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/hugepages.h"

int main(int argc, char** argv)
{
    platform::useHugePages(argv);
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("%s\n", tunables != nullptr ? tunables : "(unset)");
    std::string name;
    std::getline(std::ifstream("/proc/self/comm"), name);
    std::printf("%s\n", name.c_str());
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    return 0;
}
