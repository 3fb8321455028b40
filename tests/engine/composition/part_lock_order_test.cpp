// The block render takes two part halves' locks in one order only. Every
// lock a thread takes is recorded with the part locks it holds meanwhile
// (the program links with --wrap=pthread_mutex_lock and
// --wrap=pthread_mutex_unlock); a pair of part locks taken in both orders is
// a deadlock waiting for a second thread.

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition_fixture.h"
#include "vorta.h"

extern "C" int __real_pthread_mutex_lock(pthread_mutex_t* m);
extern "C" int __real_pthread_mutex_unlock(pthread_mutex_t* m);

namespace {

// Set before the render starts and read-only while it runs.
std::vector<pthread_mutex_t*> partLocks;
std::atomic<bool> recording{false};
std::atomic_flag pairsBusy = ATOMIC_FLAG_INIT;
std::set<std::pair<pthread_mutex_t*, pthread_mutex_t*>> orderedPairs;  // (held, then taken)
thread_local std::vector<pthread_mutex_t*> heldPartLocks;

bool isPartLock(pthread_mutex_t* m)
{
    return std::find(partLocks.begin(), partLocks.end(), m) != partLocks.end();
}

} // namespace

extern "C" int __wrap_pthread_mutex_lock(pthread_mutex_t* m)
{
    if (recording && isPartLock(m)) {
        while (pairsBusy.test_and_set(std::memory_order_acquire)) {
        }
        for (pthread_mutex_t* held : heldPartLocks)
            orderedPairs.insert({held, m});
        pairsBusy.clear(std::memory_order_release);
        heldPartLocks.push_back(m);
    }
    return __real_pthread_mutex_lock(m);
}

extern "C" int __wrap_pthread_mutex_unlock(pthread_mutex_t* m)
{
    auto at = std::find(heldPartLocks.begin(), heldPartLocks.end(), m);
    if (at != heldPartLocks.end())
        heldPartLocks.erase(at);
    return __real_pthread_mutex_unlock(m);
}

TEST(PartLocks, TheRenderTakesTwoHalvesLocksInOneOrder)
{
    // Two parts rendered three times over (0, 1, 0, 1, 0, 1): the render
    // thread hands over from part 0 to part 1 and from part 1 back to part
    // 0, each half of a part to the other, and each hand-over takes the
    // locks of two halves.
    const std::string a = markedToneFile("order-a", 220, 2, 0.25);
    const std::string b = markedToneFile("order-b", 330, 2, 0.25);
    Composition c;
    c.build({{0.5, 2, 0, 0.05, {a}}, {0.5, 1, 0, 0.05, {b}}});
    for (int part = 0; part < 2; ++part)
        for (int which = 0; which < 2; ++which)
            partLocks.push_back(c.half(part, which)->partLock);
    recording = true;
    Recorded rec = c.render(0, 3);
    recording = false;
    EXPECT_GT(rec.frames(), 44100u * 4) << "the render played both parts";

    int bothWays = 0;
    for (const auto& [held, taken] : orderedPairs)
        if (held < taken && orderedPairs.count({taken, held}) != 0)
            ++bothWays;
    EXPECT_GT(orderedPairs.size(), 0u) << "the render held two halves' locks at once";
    EXPECT_EQ(bothWays, 0) << "pairs of part locks taken in both orders";
    partLocks.clear();
}
