// The program's new start with glibc's huge-page tunable: the value it sets
// beside what the environment holds, and the new start itself, which keeps
// the arguments and the process's name.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/hugepages.h"

TEST(HugePages, TunableJoinsWhatTheEnvironmentHoldsUnlessItIsSetAlready)
{
    struct Case {
        const char* present;
        const char* expected; // "" for no new start
    };
    // An unset and an empty variable count alike, and other tunables are kept, joined with a
    // colon. A value already given for this tunable wins, wherever it stands in the list. The last
    // case shares only the beginning of the name, so the comparison has to cover the name up to
    // its equals sign.
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", ""},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", ""},
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present != nullptr ? c.present : "(unset)");
        EXPECT_EQ(platform::hugePageTunables(c.present), c.expected);
    }
}

namespace {

// Gives what the command prints to its standard output. If no pipe can be opened the text is
// empty, which fails the comparisons below.
std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buffer[256];
    // A line longer than 255 characters arrives in pieces, which the appending joins again.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    ::pclose(pipe);
    return out;
}

} // namespace

TEST(HugePages, ProgramStartsAnewWithTheTunableAndItsArguments)
{
    const std::string probe = HUGEPAGES_PROBE;
    // The variable is removed first, so the test does not depend on its own environment. The
    // argument with a space must come back on one line, which shows that it was not split on the
    // new start.
    EXPECT_EQ(run("env -u GLIBC_TUNABLES '" + probe + "' one 'two words'"),
              "glibc.malloc.hugetlb=1\nplatform_hugepa\none\ntwo words\n")
        << "the name is the program's own (15 letters at most), not the link it was started through";
    EXPECT_EQ(run("env GLIBC_TUNABLES=glibc.malloc.arena_max=2 '" + probe + "' x"),
              "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1\nplatform_hugepa\nx\n");
    EXPECT_EQ(run("env GLIBC_TUNABLES=glibc.malloc.hugetlb=0 '" + probe + "'"), "glibc.malloc.hugetlb=0\nplatform_hugepa\n")
        << "a user's own setting stands";
}
