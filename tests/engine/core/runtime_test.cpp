// The engine's memory, mutex and value-step helpers.

#include <malloc.h>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/mallocsmallards.h"
#include "vorta.h"

// Checks small helpers against literal values, one test for each group: heap blocks, the mutex,
// value steps and sample conversion. The tests share no state. Whatever gmallocthru or copyString
// returns goes back through freethru, and a mutex from newmut through destroymut.
TEST(RuntimeHelpers, LargeBlocksAreNeverSmallerThan882000Bytes)
{
    struct Case { int asked; size_t atLeast; };
    for (Case c : {Case{100, 882000}, Case{900000, 900000}}) {
        void* block = gmallocthru(c.asked);
        ASSERT_NE(block, nullptr);
        EXPECT_GE(malloc_usable_size(block), c.atLeast) << c.asked;
        freethru(block);
    }
    freethru(nullptr);
    char* copy = copyString("deck A");
    EXPECT_STREQ(copy, "deck A");
    freethru(copy);
}

TEST(RuntimeHelpers, MutexLocksAndUnlocks)
{
    mutex* m = newmut();
    EXPECT_EQ(mutlo(m), 0);
    // The same thread tries again, so this also requires that the mutex is not recursive.
    EXPECT_NE(pthread_mutex_trylock(m), 0) << "held mutex must not be taken again";
    EXPECT_EQ(mutun(m), 0);
    {
        MutLock hold(m);
        EXPECT_NE(pthread_mutex_trylock(m), 0);
    }
    // Success shows that the guard's destructor unlocked. It also takes the mutex, which must be
    // unlocked again before it is destroyed.
    EXPECT_EQ(pthread_mutex_trylock(m), 0);
    mutun(m);
    destroymut(m);
}

TEST(RuntimeHelpers, ValueSteps)
{
    struct Case { float value, target, step, expected; };
    const Case cases[] = {
        {0.0f, 1.0f, 0.25f, 0.25f},
        {0.9f, 1.0f, 0.25f, 1.0f},  // a step past the target lands on it
        {1.0f, 0.0f, 0.3f, 0.7f},
        {0.1f, 0.0f, 0.3f, 0.0f},
        {0.5f, 0.5f, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        float v = c.value;
        smoothparam(v, c.target, c.step);
        EXPECT_FLOAT_EQ(v, c.expected) << c.value << " -> " << c.target;
        // Closer returns the new value, while smoothparam changes its argument in place.
        EXPECT_FLOAT_EQ(Closer(c.value, c.target, c.step), c.expected);
    }
    EXPECT_EQ(sign(-0.0f), 0.0f);
    EXPECT_EQ(sign(-2.0f), -1.0f);
    EXPECT_EQ(sign(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    // A negative base gives 0, not the power 4.
    EXPECT_EQ(ptow(-2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(ptow(2.0f, 3.0f), 8.0f);
    EXPECT_EQ(reverseShort(0x1234), 0x3412);
}

TEST(RuntimeHelpers, Short2FloatClampsToUnitRange)
{
    // -32768 / 32767 lies just below -1 and must be clamped.
    short in[] = {-32768, -32767, 0, 16384, 32767};
    float out[5];
    Short2Float(in, out, 5);
    EXPECT_EQ(out[0], -1.0f);
    EXPECT_EQ(out[1], -1.0f);
    EXPECT_EQ(out[2], 0.0f);
    EXPECT_FLOAT_EQ(out[3], 16384.0f / 32767.0f);
    EXPECT_EQ(out[4], 1.0f);
}
