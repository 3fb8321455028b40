// Where the older reverbs ("Reverb", "Reverb Fade") rebuild their model: a
// transition that starts one, new or again, rebuilds nothing in the output
// callback (the model was built for its settings on the thread that made
// it, and a reset leaves it clear); a change of preset, quality, detune or
// all-pass order while it plays is rebuilt by the thread that sets it, and
// the callback only swaps the new model in: it rebuilds nothing, allocates
// and frees nothing, and touches no memory for the first time (no page is
// faulted in by the callback). Every rebuild is recorded with its thread
// (the program links with --wrap=_ZN12old_revmodel8setModelEi,
// old_revmodel::setModel).

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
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

long threadPageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Page faults a thread may take now and then without touching new memory
// (the kernel moves or samples pages of a busy machine). A reverb's first
// touch of its lines and rings took 7 to 80.
constexpr long kKernelFaults = 2;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's shadow memory is first touched wherever the program first
// touches its own, so the callback's page faults then say nothing about the
// program; the rebuilds' threads are still checked.
constexpr bool kFaultsTell = false;
#else
constexpr bool kFaultsTell = true;
#endif

// What the output callback's thread did while it rendered.
struct Rendered {
    long pageFaults = 0;
    long allocations = 0;
    long releases = 0;
};

// The output callback's thread: renders blocks of the system's output when
// asked, and counts the memory it touches for the first time, and its
// allocations and releases, meanwhile.
class AudioThread {
public:
    explicit AudioThread(SC* sc) : sc_(sc), thread_([this] { run(); }) {}
    ~AudioThread()
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    std::thread::id id() const { return thread_.get_id(); }
    Rendered render(int blocks)
    {
        std::unique_lock<std::mutex> hold(lock_);
        blocks_ = blocks;
        changed_.notify_all();
        changed_.wait(hold, [&] { return blocks_ == 0; });
        return done_;
    }

private:
    void run()
    {
        std::vector<float> device(2 * 512);
        // The stack is touched first, as a running callback's is.
        volatile char stack[256 * 1024];
        for (size_t i = 0; i < sizeof stack; i += 4096)
            stack[i] = 0;
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            changed_.wait(hold, [&] { return quit_ || blocks_ > 0; });
            if (quit_)
                return;
            const long before = threadPageFaults();
            const AllocationProbe probe;
            for (int k = 0; k < blocks_; ++k)
                portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc_);
            done_ = {threadPageFaults() - before, probe.allocations(), probe.releases()};
            blocks_ = 0;
            changed_.notify_all();
        }
    }

    SC* sc_;
    std::mutex lock_;
    std::condition_variable changed_;
    int blocks_ = 0;
    Rendered done_;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace

TEST(ReverbRebuilds, ATransitionStartOrASettingsChangeRebuildsNothingInTheCallback)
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
        int rebuilds; // on the thread that sets
    };
    // Deck B's chain is the incoming deck's: installing it resets it, as the
    // start of a transition does.
    auto start = [&](VortaEffect*, VortaEffChain* chain) {
        SC_setEffChain(sc, 1, 0, 1, 0, nullptr, 0);
        SC_setEffChain(sc, 1, 0, 1, 0, chain, 0);
    };
    auto set = [](int index, int value) {
        return [=](VortaEffect* e, VortaEffChain*) { UpdateEffectiParam(e, 0, index, value); };
    };
    const Case cases[] = {
        {"a new Reverb Fade starts", 16, start, 20, 0},
        {"it starts again", 16, start, 20, 0},
        {"its preset changes", 16, set(0, 2), 20, 1},
        {"its quality changes", 16, set(1, 3), 20, 1},
        {"its detune changes", 16, set(2, 3), 20, 1},
        {"its all-pass order changes", 16, set(3, 1), 20, 1},
        {"its preset is set to the one it has", 16, set(0, 2), 20, 0},
        {"the taps' bypass changes, which rebuilds nothing", 16, set(4, 1), 20, 0},
        {"four of its settings change at once", 16,
         [](VortaEffect* e, VortaEffChain*) {
             for (int i = 0; i < 4; ++i)
                 UpdateEffectiParam(e, 0, i, i == 0 ? 1 : 2 + i % 2);
         },
         20, 3}, // the quality was 3 already
        {"it starts again with those settings", 16, start, 20, 0},
        {"a new Reverb starts", 5, start, 20, 0},
        {"it starts again", 5, start, 20, 0},
        // Applied once the effect has faded out, in silence.
        {"its preset changes", 5, set(0, 2), 400, 1},
        {"its preset changes back", 5, set(0, 0), 400, 1},
    };
    AudioThread audio(sc);
    audio.render(4); // the system's own buses are touched first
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
        EXPECT_EQ(rebuildsOn(std::this_thread::get_id()), c.rebuilds);
        const Rendered r = audio.render(c.blocks);
        EXPECT_EQ(rebuildsOn(audio.id()), 0);
        EXPECT_EQ(r.allocations, 0) << "allocated in the output callback";
        EXPECT_EQ(r.releases, 0) << "freed in the output callback";
        if (kFaultsTell) {
            EXPECT_LE(r.pageFaults, kKernelFaults) << "memory first touched in the output callback";
        }
    }
    SC_setEffChain(sc, 1, 0, 1, 0, nullptr, 0);
    effChain_del(chain);
    DestroyEffect(effect);
    endSystem(sc);
    System_Close();
}

// Settings changed while the output callback runs on: the swaps keep up
// (the last setting is what plays once the callback has run again), and the
// callback allocates and frees nothing. Under the thread sanitizer this also
// shows the setting thread and the callback share the prepared and replaced
// models only behind the effect's lock.
TEST(ReverbRebuilds, SettingsChangedWhileTheCallbackRuns)
{
    ASSERT_EQ(System_Init(), 0);
    SC* sc = systemWithoutStream(2, 0, -1);
    ASSERT_NE(sc, nullptr);
    SoundSystem_SetNowPlaying(sc, 0);
    VortaEffect* effect = CreateEffect(44100, 16, false);
    UpdateEffectfParam(effect, 0, 0.7f);
    UpdateEffectEnabled(effect, true);
    VortaEffChain* chain = chainWith({effect});
    SC_setEffChain(sc, 1, 0, 1, 0, chain, 0);
    std::atomic<bool> stop{false};
    long allocations = 0, releases = 0;
    std::thread audio([&] {
        std::vector<float> device(2 * 512);
        const AllocationProbe probe;
        while (!stop.load())
            portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc);
        allocations = probe.allocations();
        releases = probe.releases();
    });
    for (int k = 0; k < 40; ++k) {
        UpdateEffectiParam(effect, 0, k % 4, k % 4 == 0 ? k / 4 % 3 : k / 4 % 2 + (k % 4 == 1 ? 3 : 0));
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    const int last[4] = {0, 4, 1, 1}; // as the last four settings left them
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    audio.join();
    EXPECT_EQ(allocations, 0) << "allocated in the output callback";
    EXPECT_EQ(releases, 0) << "freed in the output callback";
    EXPECT_TRUE(std::equal(last, last + 4, effectOf(effect)->iApplied[0]));
    SC_setEffChain(sc, 1, 0, 1, 0, nullptr, 0);
    effChain_del(chain);
    DestroyEffect(effect);
    endSystem(sc);
    System_Close();
}
