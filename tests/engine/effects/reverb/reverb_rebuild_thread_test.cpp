// Where the older reverbs ("Reverb", "Reverb Fade") rebuild their model: a
// transition that starts one, new or again, rebuilds nothing in the output
// callback (the model was built for its settings on the thread that made
// it, and a reset leaves it clear); a change of settings rebuilds once per
// parameter update, however many settings changed. Every rebuild the effect
// asks for is recorded with its thread (the program links with
// --wrap=_ZN12old_revmodel8setModelEi, old_revmodel::setModel).

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "effects/reverb/old_revmodel.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "vorta.h"

namespace {

// Recorded without allocating: the program's other tests count allocations.
constexpr int kMostRebuilds = 4096;
std::thread::id rebuildThreads[kMostRebuilds];
std::atomic<int> rebuildCount{0};

} // namespace

extern "C" void __real__ZN12old_revmodel8setModelEi(old_revmodel* model, int n);
extern "C" void __wrap__ZN12old_revmodel8setModelEi(old_revmodel* model, int n)
{
    const int at = rebuildCount.fetch_add(1);
    if (at < kMostRebuilds)
        rebuildThreads[at] = std::this_thread::get_id();
    __real__ZN12old_revmodel8setModelEi(model, n);
}

namespace {

// Rebuilds recorded on the thread since the last call (the threads that
// recorded have ended or wait).
int rebuildsOn(std::thread::id thread)
{
    const int count = std::min(rebuildCount.exchange(0), kMostRebuilds);
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += rebuildThreads[i] == thread ? 1 : 0;
    return n;
}

// Renders blocks of the system's output on a thread of its own, the output
// callback's; returns that thread's id.
std::thread::id renderBlocks(SC* sc, int blocks)
{
    std::thread::id id;
    std::thread audio([&] {
        id = std::this_thread::get_id();
        std::vector<float> device(2 * 512);
        for (int k = 0; k < blocks; ++k)
            portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc);
    });
    audio.join();
    return id;
}

} // namespace

TEST(ReverbRebuilds, ATransitionStartRebuildsNothingInTheCallbackAndAChangeOnce)
{
    ASSERT_EQ(System_Init(), 0);
    SC* sc = systemWithoutStream(2, 0, -1);
    ASSERT_NE(sc, nullptr);
    SoundSystem_SetNowPlaying(sc, 0);
    struct Case {
        const char* what;
        int type;
        std::function<void(VortaEffect*, VortaEffChain*)> step;
        int blocks;
        int rebuilds; // on the output callback's thread
    };
    // Deck B's chain is the incoming deck's: installing it resets it, as the
    // start of a transition does.
    auto start = [&](VortaEffect*, VortaEffChain* chain) {
        SC_setEffChain(sc, 1, 0, 1, 0, nullptr, 0);
        SC_setEffChain(sc, 1, 0, 1, 0, chain, 0);
    };
    const Case cases[] = {
        {"a new Reverb Fade starts", 16, start, 20, 0},
        {"it starts again", 16, start, 20, 0},
        {"its preset changes", 16, [](VortaEffect* e, VortaEffChain*) { UpdateEffectiParam(e, 0, 0, 2); }, 20, 1},
        {"four of its settings change at once", 16,
         [](VortaEffect* e, VortaEffChain*) {
             for (int i = 0; i < 4; ++i)
                 UpdateEffectiParam(e, 0, i, i == 0 ? 1 : 2 + i % 2);
         },
         20, 1},
        {"it starts again with those settings", 16, start, 20, 0},
        {"a new Reverb starts", 5, start, 20, 0},
        {"it starts again", 5, start, 20, 0},
        // Applied once the effect has faded out, in silence.
        {"its preset changes", 5, [](VortaEffect* e, VortaEffChain*) { UpdateEffectiParam(e, 0, 0, 2); }, 400, 1},
    };
    VortaEffect* effect = nullptr;
    VortaEffChain* chain = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(c.type));
        if (effect == nullptr || effectOf(effect)->type != c.type) {
            SC_setEffChain(sc, 1, 0, 1, 0, nullptr, 0);
            if (chain != nullptr) {
                effChain_del(chain);
                DestroyEffect(effect);
            }
            effect = CreateEffect(44100, c.type, false);
            UpdateEffectfParam(effect, 0, 0.7f);
            UpdateEffectEnabled(effect, true);
            chain = chainWith({effect});
        }
        rebuildsOn(std::this_thread::get_id());
        c.step(effect, chain);
        const std::thread::id audio = renderBlocks(sc, c.blocks);
        EXPECT_EQ(rebuildsOn(audio), c.rebuilds);
    }
    SC_setEffChain(sc, 1, 0, 1, 0, nullptr, 0);
    effChain_del(chain);
    DestroyEffect(effect);
    endSystem(sc);
    System_Close();
}
