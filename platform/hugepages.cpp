#include "platform/hugepages.h"

#include "platform/softlib.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace platform {

namespace {
constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
}

std::string hugePageTunables(const char* present)
{
    const std::string now = present != nullptr ? present : "";
    // Tunables are name=value pairs separated by colons.
    for (std::size_t at = 0; at <= now.size();) {
        const std::size_t end = std::min(now.find(':', at), now.size());
        const std::string_view pair = std::string_view(now).substr(at, end - at);
        if (pair.substr(0, pair.find('=')) == kTunable)
            return {};
        at = end + 1;
    }
    const std::string added = std::string(kTunable) + "=1";
    return now.empty() ? added : now + ":" + added;
}

void useHugePages(char** argv)
{
#if defined(__GLIBC__)
    const char* present = std::getenv("GLIBC_TUNABLES");
    const std::string value = hugePageTunables(present);
    if (value.empty() || argv == nullptr || argv[0] == nullptr)
        return;
    // The program's own file by its path, not by /proc/self/exe, so that the
    // process keeps its name.
    const std::string self = executablePath().string();
    if (self.empty())
        return;
    const std::string before = present != nullptr ? present : "";
    ::setenv("GLIBC_TUNABLES", value.c_str(), 1);
    ::execv(self.c_str(), argv);
    // Not started anew: the environment as it was.
    if (present != nullptr)
        ::setenv("GLIBC_TUNABLES", before.c_str(), 1);
    else
        ::unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}

} // namespace platform
