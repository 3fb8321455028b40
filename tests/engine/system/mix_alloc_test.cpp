// The output callback and the mixer pass allocate nothing, free nothing and
// open, read or write no file while decks play, loop, have their effects and
// equaliser changed, hand over to each other and record, and while replaced
// chains ring out as tails, also one the application deletes while it rings.
// The program counts heap allocations and releases (alloc_counter.cpp) and
// file calls (below) made inside the callback.

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "deck/player.h"
#include "deck_support.h"
#include "decode/conv.h"
#include "effects/effchain.h"
#include "mix_support.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "test_rate.h"
#include "vorta.h"

namespace {
std::atomic<long> fileCalls{0};
}

// The file calls of the C library, counted (the program links with
// --wrap for each).
extern "C" {
FILE* __real_fopen(const char* path, const char* mode);
FILE* __real_fopen64(const char* path, const char* mode);
size_t __real_fread(void* data, size_t size, size_t count, FILE* file);
size_t __real_fwrite(const void* data, size_t size, size_t count, FILE* file);
int __real_fseeko(FILE* file, off_t offset, int whence);

FILE* __wrap_fopen(const char* path, const char* mode)
{
    ++fileCalls;
    return __real_fopen(path, mode);
}
FILE* __wrap_fopen64(const char* path, const char* mode)
{
    ++fileCalls;
    return __real_fopen64(path, mode);
}
size_t __wrap_fread(void* data, size_t size, size_t count, FILE* file)
{
    ++fileCalls;
    return __real_fread(data, size, count, file);
}
size_t __wrap_fwrite(const void* data, size_t size, size_t count, FILE* file)
{
    ++fileCalls;
    return __real_fwrite(data, size, count, file);
}
int __wrap_fseeko(FILE* file, off_t offset, int whence)
{
    ++fileCalls;
    return __real_fseeko(file, offset, whence);
}
}

namespace {

constexpr int kBlock = 512;

// A chain of one delay, switched on; the effect's handle stays the caller's.
VortaEffChain* chainOf(VortaEffect*& effect)
{
    VortaEffChain* chain = effChain_new();
    effect = CreateEffect(kRate, 0, false);
    UpdateEffectEnabled(effect, true);
    UpdateEffectChainStart(chain);
    UpdateEffectChainIndex(chain, 0, effect);
    UpdateEffectChainStop(chain);
    return chain;
}

// The tail place of deck 0, chain slot 1 that holds the chain, or -1.
int tailPlace(SC* sc, VortaEffChain* chain)
{
    for (int p = 0; p < 10; ++p)
        if (sc->tailChains[0][1][p] == static_cast<effChain*>(chain))
            return p;
    return -1;
}

} // namespace

TEST(MixerAllocations, TheOutputCallbackAllocatesNothingFreesNothingAndTouchesNoFile)
{
    ASSERT_EQ(System_Init(), 0);
    setDeckGlobals();
    Deck a = deckOnFile(toneFile("alloc_a", 440, 20));
    Deck b = deckOnFile(toneFile("alloc_b", 660, 20));
    ASSERT_NE(a.player, nullptr);
    ASSERT_NE(b.player, nullptr);
    // The whole master chain: levellers, multiband limiter and limiter on.
    SC* sc = systemWithoutStream(2, 0, -1);
    SoundSystem_SetMasterLevel(sc, 1);
    SoundSystem_SetLimiterActive(sc, true);
    SoundSystem_SetDeckStructure(sc, 0, a.player);
    SoundSystem_SetDeckStructure(sc, 1, b.player);
    SoundSystem_SetNowPlaying(sc, 0);
    VortaEffect* effects[4];
    VortaEffChain* deckChain = chainOf(effects[0]);
    VortaEffChain* masterChain = chainOf(effects[1]);
    VortaEffChain* transition = chainOf(effects[2]);
    // Echoes a quarter of a second apart that ring on for seconds.
    UpdateEffectfParam(effects[2], 0, 0.5f);
    UpdateEffectfParam(effects[2], 1, 0.7f);
    UpdateEffectfParam(effects[2], 5, 1.0f);
    UpdateEffectfParam(effects[2], 8, 0.25f);
    VortaEffChain* replacement = chainOf(effects[3]);
    SC_setEffChain(sc, 0, 0, 0, 0, deckChain, 0);
    SC_setEffChain(sc, 0, 2, 0, 0, masterChain, 0);
    SC_setEffChain(sc, 1, 0, 0, 1, transition, 0);
    const int mixOut = 12 * kRate;
    SetAutomixProperties(a.player, mixOut, 2 * kRate, -1, 0, mixOut, 0, 0, 0, 0, 0);
    SetAutomixProperties(b.player, -1, 0, 2 * kRate, 0, -1, 0, 0, 0, 0, 0);
    ASSERT_TRUE(SoundSystem_RecordStart(sc, false, 0.5f));
    player_controls(a.player, 1, 0, 0, 0);

    std::vector<float> device(2 * kBlock);
    long allocations = 0, releases = 0, calls = 0;
    auto* ringing = static_cast<effChain*>(transition);
    // Blocks until `until` holds (at most `blocks`), or `blocks` blocks.
    auto play = [&](int blocks, const std::function<bool()>& until) {
        for (int k = 0; k < blocks && !(until && until()); ++k) {
            for (BC* player : {a.player, b.player})
                for (int i = 0; i < 32 && player->fill(false); ++i) {
                }
            // The recording's writer is conversion thread 0's work.
            sc->outputRecorder->rectofile(false);
            const long files = fileCalls;
            AllocationProbe probe;
            portAudioCallback(nullptr, device.data(), kBlock, nullptr, 0, sc);
            allocations += probe.allocations();
            releases += probe.releases();
            calls += fileCalls - files;
        }
    };
    struct Step {
        const char* what;
        std::function<void()> command;
        int blocks;
        std::function<bool()> until;  // none: all the blocks
    };
    const Step steps[] = {
        {"play", [] {}, 40},
        {"loop in", [&] { player_loopin(a.player, player_state_positiondisplay(a.player), 0, 22050, 0.1f); }, 60},
        {"halve", [&] { LoopHalve(a.player, 2); }, 40},
        {"double", [&] { LoopDouble(a.player, 2); }, 40},
        {"loop out", [&] { player_loopout(a.player); }, 20},
        {"equaliser", [&] { SettripleqGain(a.player, 0, false, false, 0.1f); }, 20},
        {"master equaliser", [&] { SoundSystem_SettripleqGain(sc, 3, false, false, 0.9f); }, 20},
        {"effect parameters", [&] {
             for (int i = 0; i < 4; ++i)
                 UpdateEffectfParam(effects[0], i, 0.3f);
             UpdateEffectEnabled(effects[1], false);
         }, 40},
        // The replaced chain rings on as a tail of what deck A played into it.
        {"transition chain replaced", [&] { SC_setEffChain(sc, 1, 0, 0, 1, replacement, 1); }, 10},
        {"ringing tail deleted", [&] {
             ASSERT_NE(tailPlace(sc, transition), -1) << "the replaced chain is a tail";
             ASSERT_GT(ringing->tailRemaining, 0);
             ASSERT_EQ(ringing->silentFrames, 0) << "its last block sounded";
             watchRelease(ringing);
             effChain_del(transition);
             DestroyEffect(effects[2]);
             transition = nullptr;
             effects[2] = nullptr;
         }, 30 * kRate / kBlock, [&] { return tailPlace(sc, ringing) == -1; }},
        {"hand-over", [] {}, 20 * kRate / kBlock, [&] { return b.player->playing(); }},
        {"roles swapped", [&] { SoundSystem_SetNowPlaying(sc, 1); }, 20},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.command();
        play(step.blocks, step.until);
        if (step.until)
            EXPECT_TRUE(step.until()) << "within " << step.blocks << " blocks";
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(releases, 0);
        EXPECT_EQ(calls, 0);
    }
    EXPECT_TRUE(b.player->playing());
    EXPECT_GT(SoundSystem_GetMasterLevel(sc), 0.05f);

    convs* recording = SoundSystem_RecordStop(sc);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(convs_rec_getnumtracks(recording), 2); // the start and the hand-over
    conv_delete(recording);
    SoundSystem_ClearDeckStructure(sc, 0);
    SoundSystem_ClearDeckStructure(sc, 1);
    // Without conversion threads the next chain export frees the deleted tail.
    EXPECT_FALSE(watchedReleased());
    SC_setEffChain(sc, 0, 0, 0, 0, nullptr, 0);
    EXPECT_TRUE(watchedReleased());
    SC_setEffChain(sc, 0, 2, 0, 0, nullptr, 0);
    SC_setEffChain(sc, 1, 0, 0, 1, nullptr, 0);
    endSystem(sc);
    for (VortaEffChain* chain : {deckChain, masterChain, replacement})
        effChain_del(chain);
    for (VortaEffect* effect : effects)
        DestroyEffect(effect);
    deleteDeck(a);
    deleteDeck(b);
    System_Close();
}

// A chain the application deletes while its tail rings is freed by the
// system's conversion thread soon after the tail has died away (it looks
// every 20 ms; the wait allows for a loaded machine), and never in the
// output callback.
TEST(MixerAllocations, ADeletedTailIsFreedOffTheAudioThreadSoonAfterItEnds)
{
    ASSERT_EQ(System_Init(), 0);
    // No stream, but the system's threads.
    SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, 2, 0, -1, false, false, kBlock, kRate, 1, false,
                                nullptr);
    ASSERT_NE(sc, nullptr);
    VortaEffect* effects[2];
    VortaEffChain* ringing = chainOf(effects[0]);
    UpdateEffectfParam(effects[0], 1, 0.7f);
    UpdateEffectfParam(effects[0], 5, 1.0f);
    VortaEffChain* replacement = chainOf(effects[1]);
    SC_setEffChain(sc, 1, 0, 0, 0, ringing, 0);
    SC_setEffChain(sc, 1, 0, 0, 0, replacement, 1);
    auto* chain = static_cast<effChain*>(ringing);
    ASSERT_EQ(sc->tailChains[0][0][0], chain) << "the replaced chain is a tail";
    watchRelease(chain);
    effChain_del(ringing);
    DestroyEffect(effects[0]);

    // Silent, the tail ends after two seconds of blocks.
    std::vector<float> device(2 * kBlock);
    long allocations = 0, releases = 0;
    for (int k = 0; k < 4 * kRate / kBlock && sc->tailChains[0][0][0] != nullptr; ++k) {
        AllocationProbe probe;
        portAudioCallback(nullptr, device.data(), kBlock, nullptr, 0, sc);
        allocations += probe.allocations();
        releases += probe.releases();
    }
    EXPECT_EQ(sc->tailChains[0][0][0], nullptr) << "the tail ended";
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(waitUntil([] { return watchedReleased(); }, 5.0)) << "freed by the conversion thread";

    SC_setEffChain(sc, 1, 0, 0, 0, nullptr, 0);
    endSystem(sc);
    effChain_del(replacement);
    DestroyEffect(effects[1]);
    System_Close();
}
