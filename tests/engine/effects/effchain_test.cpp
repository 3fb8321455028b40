// Effect chains: start delay, bypass, slots, processing steps, tails,
// deferred deletion and the gain fade.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effect_fixture.h"

namespace {

// A chain holding one "Common" at gain 2, so processed blocks differ.
struct DoublingChain {
    DoublingChain() : e(commonEffect(1, 1, 2, 0, 1)), chain(chainWith({e})) {}
    ~DoublingChain()
    {
        // The effect goes first: this gives up only the creator's reference, and the chain's slot
        // keeps the effect alive until the chain itself is deleted.
        DestroyEffect(e);
        effChain_del(chain);
    }
    VortaEffect* e;
    VortaEffChain* chain;
};

} // namespace

// The delay is counted in frames, and 12800 is exactly 25 blocks of 512. Blocks 0 to 24 come out
// at 0.25 and block 25 is the first to be doubled. The call returns true during the delay too.
TEST(EffectChain, ResetWithStartDelayPassesTheFirst12800FramesUntouched)
{
    DoublingChain c;
    effChain_reset(c.chain, 1);
    for (int block = 0; block < 26; ++block) {
        Block b(512, 0.25f, 0.25f);
        EXPECT_TRUE(doEffCont(chainOf(c.chain), b.ch(), nullptr, 512)) << block;
        float expected = block < 25 ? 0.25f : 0.5f;
        EXPECT_NEAR(b.l[0], expected, 1e-6) << block;
        EXPECT_NEAR(b.r[511], expected, 1e-6) << block;
    }
    // The reset hands back the same handle, and a second argument of 0 removes the start delay.
    EXPECT_EQ(effChain_reset(c.chain, 0), c.chain);
    EXPECT_EQ(chainOf(c.chain)->startDelay, 0);
}

TEST(EffectChain, BypassedOrEmptyChainLeavesTheAudioAlone)
{
    DoublingChain c;
    VortaEffChain* empty = chainWith({});
    // Key 0 is the bypass switch. A bypassed chain with an effect and an active chain without one
    // must behave alike: false is returned and the buffers stay as they were.
    effChain_setInt(c.chain, 0, 1);
    for (VortaEffChain* chain : {c.chain, empty}) {
        Block b(300, 0.25f, -0.25f);
        EXPECT_FALSE(doEffCont(chainOf(chain), b.ch(), nullptr, 300));
        EXPECT_EQ(b.l[299], 0.25f);
        EXPECT_EQ(b.r[0], -0.25f);
        EXPECT_FALSE(IseffChain(chainOf(chain)));
    }
    effChain_setInt(c.chain, 0, 0);
    EXPECT_TRUE(IseffChain(chainOf(c.chain)));
    // A null chain is answered before the buffers are looked at, so null buffers are fine here as
    // well.
    EXPECT_FALSE(doEffCont(nullptr, nullptr, nullptr, 0));
    EXPECT_FALSE(IseffChain(nullptr));

    // Key 1 sets the noInput flag, and a non-zero value such as 5 counts as true.
    effChain_setInt(c.chain, 1, 5);
    EXPECT_TRUE(chainOf(c.chain)->noInput);
    effChain_setInt(c.chain, 1, 0);
    EXPECT_FALSE(chainOf(c.chain)->noInput);
    effChain_del(empty);
}

TEST(EffectChain, SlotIndices)
{
    DoublingChain c;
    effChain* chain = chainOf(c.chain);
    // Slot 50 is out of range and the call changes nothing: the count stays 1 and the references
    // stay 2, one for the creator and one for slot 0.
    UpdateEffectChainIndex(c.chain, 50, c.e);
    EXPECT_EQ(chain->effectCount, 1);
    EXPECT_EQ(effectOf(c.e)->refCount, 2);

    // A slot further on leaves the ones before it empty; they are skipped.
    UpdateEffectChainStart(c.chain);
    UpdateEffectChainIndex(c.chain, 2, c.e);
    UpdateEffectChainStop(c.chain);
    // The count is the highest used slot plus one, so it includes the empty slots 0 and 1.
    EXPECT_EQ(chain->effectCount, 3);
    Block b(64, 0.25f, 0.25f);
    EXPECT_TRUE(doEffCont(chain, b.ch(), nullptr, 64));
    // Doubled once, not twice: the effect now runs from slot 2 only, and its old place in slot 0
    // is gone. Running from both would give 1.0.
    EXPECT_NEAR(b.l[10], 0.5f, 1e-6);

    // Index -1 empties the chain whatever effect is passed with it.
    UpdateEffectChainIndex(c.chain, -1, c.e);
    EXPECT_EQ(chain->effectCount, 0);
    EXPECT_EQ(effectOf(c.e)->refCount, 1) << "the emptied slot released its reference";
}

// Every block updates each effect once, and once more per processing step; a
// fresh "Common" raises its enable level by 0.01 per update.
TEST(EffectChain, BlocksRunInStepsOf128Or64Frames)
{
    struct Case { int frames; int fineSteps; int updates; };
    // The first 1 is the update per block, the second number the steps: 300 frames make 128 + 128
    // + 44, or four times 64 plus 44 with fine steps. A block of 0 frames still runs one step.
    for (Case k : {Case{300, 0, 1 + 3}, Case{300, 1, 1 + 5}, Case{128, 0, 1 + 1}, Case{0, 0, 1 + 1}}) {
        VortaEffect* e = CreateEffect(44100, 7, false);
        UpdateEffectEnabled(e, true);
        VortaEffChain* chain = chainWith({e});
        chainOf(chain)->fineSteps = k.fineSteps;
        Block b(300);
        doEffCont(chainOf(chain), b.ch(), nullptr, k.frames);
        // The enable level serves as the update counter: 300 frames in coarse steps give 4 updates
        // and 0.04, in fine steps 6 updates and 0.06.
        EXPECT_NEAR(effectOf(e)->enableLevel, 0.01 * k.updates, 1e-5) << k.frames << " " << k.fineSteps;
        DestroyEffect(e);
        effChain_del(chain);
    }
}

TEST(EffectChain, TailLengthAndModes)
{
    DoublingChain c;
    effChain* chain = chainOf(c.chain);
    EXPECT_EQ(chain->getTailLen(), 5000);
    effChain_setInt(c.chain, 0, 2);  // any value but 0 counts as bypassed here
    EXPECT_EQ(chain->getTailLen(), 0);
    // With no tail to ring, arming fails and returns false.
    EXPECT_FALSE(chain->tailCalc(2));
    effChain_setInt(c.chain, 0, 0);

    EXPECT_TRUE(chain->tailCalc(2));
    EXPECT_EQ(chain->tailRemaining, 5000);
    Block b(512);
    doEffCont(chain, b.ch(), nullptr, 512);
    // Processing a block uses up the tail by its frame count, leaving 4488.
    EXPECT_EQ(chain->tailRemaining, 5000 - 512);

    // Mode 3 raises the remaining tail only when the tail grew.
    chain->tailMax = 8000;
    chain->tailRemaining = 100;
    // The current tail of 5000 is shorter than the stored 8000, so the remaining 100 frames stand,
    // but tailMax still takes the new length. The next call then finds equal lengths, which is not
    // growth either.
    EXPECT_TRUE(chain->tailCalc(3));
    EXPECT_EQ(chain->tailRemaining, 100);
    EXPECT_EQ(chain->tailMax, 5000);
    EXPECT_TRUE(chain->tailCalc(3));
    EXPECT_EQ(chain->tailRemaining, 100);
    chain->tailMax = 10;
    // Now 5000 exceeds the stored 10, so the remaining tail is raised to the full length.
    EXPECT_TRUE(chain->tailCalc(3));
    EXPECT_EQ(chain->tailRemaining, 5000);

    // Mode 1 cancels the tail: both counters go to 0 and the result is false.
    EXPECT_FALSE(chain->tailCalc(1));
    EXPECT_EQ(chain->tailRemaining, 0);
    EXPECT_EQ(chain->tailMax, 0);

    UpdateEffectEnabled(c.e, false);
    EXPECT_EQ(chain->getTailLen(), 0) << "only enabled effects ring";
}

TEST(EffectChain, QuietTailEndsAfter88200Frames)
{
    DoublingChain c;
    effChain* chain = chainOf(c.chain);
    // Far more than the frames fed below, so only the silence rule can bring it to 0.
    chain->tailRemaining = 1000000;
    Block quiet(4410, 0.05f, -0.05f);
    // Loud samples off the every-fourth-frame grid do not count.
    for (int f = 1; f < 4410; f += 4)
        quiet.l[f] = 0.9f;
    Block loud(4410, 0.2f, 0.2f);

    // 19 x 4410 = 83790 frames, one block short of the limit. The loud block then has to start the
    // count again, or the second run of 19 would pass 88200 and end the tail early.
    for (int i = 0; i < 19; ++i)
        chain->tails_silentResetTest(quiet.ch(), 4410, 2);
    chain->tails_silentResetTest(loud.ch(), 4410, 2);  // restarts the count
    for (int i = 0; i < 19; ++i)
        chain->tails_silentResetTest(quiet.ch(), 4410, 2);
    EXPECT_EQ(chain->tailRemaining, 1000000);
    chain->tails_silentResetTest(quiet.ch(), 4410, 2);  // 20 x 4410 = 88200
    EXPECT_EQ(chain->tailRemaining, 0);
    EXPECT_EQ(chain->silentFrames, 0);
}

// A chain whose tail is armed in mode 0 outlives effChain_del, and an effect
// released meanwhile outlives DestroyEffect, until the engine's deleter runs.
// Under AddressSanitizer nothing is used after it is freed, and nothing leaks.
TEST(EffectChain, ChainAndEffectsReleasedDuringATailAreFreedByTheDeleter)
{
    VortaEffect* e = commonEffect(1, 1, 2, 0, 1);
    VortaEffChain* handle = chainWith({e});
    effChain* chain = chainOf(handle);
    ASSERT_TRUE(chain->tailCalc(0));
    EXPECT_TRUE(chain->tailActive());
    {
        AllocationProbe probe;
        // Both releases come while the tail is armed, so they are only noted: the effect gets its
        // deferredDelete mark and the chain a pending deletion.
        DestroyEffect(e);
        EXPECT_EQ(effChain_del(handle), 0);
        EXPECT_EQ(probe.releases(), 0) << "nothing is freed while the tail rings";
    }
    EXPECT_TRUE(chain->deletePending());
    EXPECT_EQ(effectOf(e)->deferredDelete, 1);
    // Four blocks use 2048 of the 5000 tail frames, so the tail is still running, and the doubled
    // output shows that the effect still works after its release.
    for (int i = 0; i < 4; ++i) {
        Block b(512, 0.25f, 0.25f);
        EXPECT_TRUE(doEffCont(chain, b.ch(), nullptr, 512));
        EXPECT_NEAR(b.l[100], 0.5f, 1e-6);
    }
    // A new probe, opened after the loop, so that the blocks' own buffers do not add to the count.
    AllocationProbe probe;
    // This frees the chain and the effect together. `handle`, `chain` and `e` all dangle
    // afterwards, which is why the test ends without any further clean-up.
    chain->deleter();
    // The effect's mutex, arrays and wet buffers, the chain's record, mutex...
    EXPECT_GE(probe.releases(), 8);
}

TEST(EffectChain, ReleasesDuringATailAreAppliedWhateverEndsIt)
{
    // The lambdas capture nothing, so they convert to plain function pointers and fit in the
    // table. Each must leave both the chain and the effect freed, as nothing after it cleans up.
    struct Case { const char* name; void (*end)(VortaEffChain*, effChain*); };
    const Case cases[] = {
        {"tail cancelled, then chain deleted",
         [](VortaEffChain* h, effChain* c) { c->tailCalc(1); effChain_del(h); }},
        {"chain emptied during the tail, then deleted",
         [](VortaEffChain* h, effChain* c) {
             // A start and stop with no slot set between them leaves the chain without effects.
             UpdateEffectChainStart(h);
             UpdateEffectChainStop(h);
             // No deletion of the chain is pending yet, so this applies the effect's postponed
             // release but leaves the handle valid for the call that follows.
             c->deleter();
             effChain_del(h);
         }},
        {"deleter without a pending deletion, then deleted",
         [](VortaEffChain* h, effChain* c) { c->deleter(); effChain_del(h); }},
    };
    for (const Case& k : cases) {
        VortaEffect* e = commonEffect(1, 1, 2, 0, 1);
        VortaEffChain* handle = chainWith({e});
        ASSERT_TRUE(chainOf(handle)->tailCalc(0));
        DestroyEffect(e);
        // Still 2: the creator's reference is not dropped during the tail, only marked for later.
        EXPECT_EQ(effectOf(e)->refCount, 2) << k.name;
        AllocationProbe probe;
        k.end(handle, chainOf(handle));
        EXPECT_GE(probe.releases(), 8) << k.name;  // the effect and the chain
    }
}

TEST(EffectChain, ChainWithoutATailIsDeletedAtOnce)
{
    VortaEffect* e = commonEffect(1, 1, 2, 0, 1);
    VortaEffChain* handle = chainWith({e});
    // Done before the probe starts. The slot still holds the effect, so its memory is released
    // inside effChain_del and counted there.
    DestroyEffect(e);
    AllocationProbe probe;
    effChain_del(handle);
    EXPECT_GE(probe.releases(), 8);
}

TEST(EffectChain, FadeOutEndsInOneResetAndFadeInEndsAtFullLevel)
{
    DoublingChain c;
    effChain* chain = chainOf(c.chain);
    chain->fadePos = 700;
    chain->fadeOut = 1;
    Block out(512, 1, 1);
    doEffCont(chain, out.ch(), nullptr, 512);
    EXPECT_EQ(chain->freshReset, 0);
    // The fade level is fadePos / 44100, falling by one per frame. The first frame has 700 left,
    // times the effect's gain of 2.
    EXPECT_NEAR(out.l[0], 2 * 700 / 44100.0, 1e-6);
    Block last(512, 1, 1);
    doEffCont(chain, last.ch(), nullptr, 512);
    EXPECT_EQ(chain->fadePos, 0);
    EXPECT_EQ(chain->freshReset, 1) << "the block that ends the fade resets the chain";
    // The first block used 512 of the 700 steps, so the fade reaches 0 at frame 188 of this one,
    // and the rest of the block must stay silent.
    EXPECT_EQ(last.r[188], 0.0f);
    EXPECT_EQ(last.r[511], 0.0f);

    // The fade-in counts upwards: 44000 at frame 0, 44099 at frame 99, and full level from frame
    // 100 on.
    chain->fadePos = 44000;
    chain->fadeOut = 0;
    Block in(512, 0.25f, 0.25f);
    doEffCont(chain, in.ch(), nullptr, 512);
    EXPECT_NEAR(in.l[0], 0.5 * 44000 / 44100, 1e-5);
    EXPECT_NEAR(in.l[99], 0.5 * 44099 / 44100, 1e-5);
    // Once the fade has reached full level the rest of the block keeps it.
    EXPECT_NEAR(in.l[100], 0.5f, 1e-6);
    EXPECT_NEAR(in.r[511], 0.5f, 1e-6);
    // A finished fade-in also returns to 0, the same resting value as after a fade-out, rather
    // than staying at 44100.
    EXPECT_EQ(chain->fadePos, 0);
}

TEST(EffectChain, MinimalSmoothing)
{
    VortaEffect* tempo = CreateEffect(44100, 12, false);
    VortaEffect* dynam = CreateEffect(44100, 11, false);
    VortaEffect* limiter = CreateEffect(44100, 19, false);

    VortaEffChain* dynamics = chainWith({dynam, limiter});
    chainOf(dynamics)->fineSteps = 1;
    chainOf(dynamics)->setMinimalSmoothInt(2);
    // Fine steps are switched off even though the chain's effects ignore the mode itself.
    EXPECT_EQ(chainOf(dynamics)->fineSteps, 0);
    EXPECT_EQ(effectOf(dynam)->smoothingMode, 0) << "a dynamics-only chain ignores it";

    // `dynam` now sits in two chains. Beside an effect of another type it does take the smoothing
    // mode, as the last check shows.
    VortaEffChain* mixed = chainWith({tempo, dynam});
    struct Case { int mode; float speed; };
    // Modes 3 and 7 share one speed, but the mode is stored as given. Mode 0 comes last and brings
    // the speed back to 0.01.
    for (Case k : {Case{1, 0.05f}, Case{2, 1000}, Case{3, 0.0033f}, Case{7, 0.0033f}, Case{0, 0.01f}}) {
        chainOf(mixed)->setMinimalSmoothInt(k.mode);
        EXPECT_NEAR(effectOf(tempo)->speed[5], k.speed, 1e-6) << k.mode;
        EXPECT_EQ(effectOf(tempo)->smoothingMode, k.mode);
    }
    // The boolean form with true acts as mode 1.
    chainOf(mixed)->setMinimalSmooth(true);
    EXPECT_EQ(effectOf(dynam)->smoothingMode, 1);

    // Only the creator's references go here. The slots keep the effects alive, `dynam` through
    // both chains, until the chains are deleted below.
    for (VortaEffect* e : {tempo, dynam, limiter})
        DestroyEffect(e);
    effChain_del(dynamics);
    effChain_del(mixed);
}
