// The engine under load on a real-time paced device: a JACK server of its own
// with the dummy device at 48 kHz and 512 frames (4 ports: main and
// headphones), a sound system in direct mode (the callback runs the mixer
// pass) with 16 playing players (the two decks, decks C to F, the two
// preview decks and eight prelisten players), each with
// a chain of 6 effects (EQ, Filter, Dynam, Chorus/Flanger, Delay, Reverb HC),
// for 60 s. Every 5 s it prints the output underflows counted from the
// callback's flags, PortAudio's measure of the callback's share of the block
// time, and the process's resident memory. Before it, in the same run, the
// same figures for a bare PortAudio stream that writes silence and for the
// engine with no players: the floor of the device layer and of the engine.
//
// The server runs under a name of its own and is ended by its process id;
// the generated files go into a folder under /tmp, removed at the end.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <portaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/jackdummy.h"
#include "bench/resident.h"
#include "engine/deck/player.h"
#include "engine/system/pplasetting.h"
#include "engine/system/sys.h"
#include "tests/engine/conv_support.h"
#include "tests/engine/deck_support.h"
#include "tests/engine/mix_support.h"
#include "tests/engine/soundsystem_fixture.h"
#include "vorta.h"

extern char** environ;

namespace {

constexpr int kRate = 48000;
constexpr int kPlayers = 16;
constexpr int kEffectsPerPlayer = 6;
constexpr int kSeconds = 60;
constexpr int kReportEvery = 5;

// The device layer's index of the server's device, -1 when it does not
// come up within 10 s.
int jackDevice()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        System_Init();
        for (int d = 0; d < System_GetNumDevices(); ++d)
            if (std::string(System_GetOutputDeviceName(d)) == "system")
                return d;
        System_Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return -1;
}

std::string workFolder()
{
    static char folder[] = "/tmp/zembrio-load-bench-XXXXXX";
    static const bool made = [] {
        if (mkdtemp(folder) == nullptr)
            return false;
        setenv("HOME", folder, 1);
        setenv("XDG_DATA_HOME", folder, 1);
        setenv("ALSA_CONFIG_PATH", ZEMBRIO_SOURCE_DIR "/tests/env/alsa-null.conf", 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    return made ? folder : "/tmp";
}

// A 70-second stereo file of a swelling chord with a click on every beat.
std::string musicFile(int index)
{
    const int frames = 70 * kRate;
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
    const double root = 110 * std::pow(2.0, index / 12.0);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double x = 0;
        for (double ratio : {1.0, 1.25, 1.5, 2.0})
            x += 0.08 * std::sin(2 * M_PI * root * ratio * t);
        x *= 0.75 + 0.25 * std::sin(2 * M_PI * 0.25 * t);
        x += 0.3 * std::exp(-static_cast<double>(i % (kRate / 2)) / 300) * std::sin(2 * M_PI * 1800 * t);
        const auto v = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
        pcm[2 * static_cast<size_t>(i)] = v;
        pcm[2 * static_cast<size_t>(i) + 1] = v;
    }
    const std::string path = workFolder() + "/music" + std::to_string(index) + ".wav";
    writeWav16(path, kRate, 2, pcm);
    return path;
}

struct Sample {
    uint64_t xruns;
    double cpu;
    double residentMiB;
};

// Samples the stream every second for `seconds` and prints every
// kReportEvery-th sample.
std::vector<Sample> watch(const char* what, PaStream* stream, const std::atomic<uint64_t>& xruns, int seconds)
{
    std::vector<Sample> samples;
    std::printf("%s\n  %6s %8s %10s %12s\n", what, "t (s)", "xruns", "cpu share", "resident MiB");
    for (int t = 1; t <= seconds; ++t) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        samples.push_back({xruns.load(), Pa_GetStreamCpuLoad(stream), residentMiB()});
        if (t % kReportEvery == 0 || t == seconds)
            std::printf("  %6d %8llu %10.3f %12.1f\n", t, static_cast<unsigned long long>(samples.back().xruns),
                        samples.back().cpu, samples.back().residentMiB);
    }
    std::fflush(stdout);
    return samples;
}

void report(benchmark::State& state, const char* prefix, const std::vector<Sample>& s)
{
    double cpuSum = 0, cpuMax = 0;
    for (const Sample& x : s) {
        cpuSum += x.cpu;
        cpuMax = std::max(cpuMax, x.cpu);
    }
    const std::string p = prefix;
    state.counters[p + "_xruns"] = static_cast<double>(s.back().xruns - s.front().xruns);
    state.counters[p + "_cpu_mean"] = cpuSum / static_cast<double>(s.size());
    state.counters[p + "_cpu_max"] = cpuMax;
    state.counters[p + "_rss_MiB_end"] = s.back().residentMiB;
}

// The device layer alone: a callback that writes silence and counts xruns.
std::atomic<uint64_t> bareXruns{0};
int silence(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
            PaStreamCallbackFlags flags, void*)
{
    if (flags & paOutputUnderflow)
        bareXruns.fetch_add(1, std::memory_order_relaxed);
    auto* out = static_cast<float*>(output);
    std::fill(out, out + 2 * frames, 0.0f);
    return paContinue;
}

VortaEffChain* sixEffects(std::vector<VortaEffect*>& effects)
{
    VortaEffChain* chain = effChain_new();
    UpdateEffectChainStart(chain);
    const int types[kEffectsPerPlayer] = {1, 2, 11, 3, 0, 14};
    for (int i = 0; i < kEffectsPerPlayer; ++i) {
        VortaEffect* e = CreateEffect(kRate, types[i], false);
        for (int p = 0; p < 10; ++p)
            UpdateEffectfParam(e, p, 0.5f);
        UpdateEffectEnabled(e, true);
        UpdateEffectChainIndex(chain, i, e);
        effects.push_back(e);
    }
    UpdateEffectChainStop(chain);
    return chain;
}

void loadOnJack(benchmark::State& state)
{
    workFolder();
    JackDummy server("zembrio-load-bench");
    if (!server.started()) {
        state.SkipWithError("jackd did not start (package jackd2)");
        return;
    }
    const int device = jackDevice();
    if (device < 0) {
        state.SkipWithError("the JACK server's device did not come up");
        return;
    }
    setappname("Zembrio");
    conv_module_init();
    conv_initRamMode(1u << 30, kRate);
    setDeckGlobals();

    for (auto _ : state) {
        // 1. The device layer alone.
        PaStreamParameters out{};
        out.device = device;
        out.channelCount = 2;
        out.sampleFormat = paFloat32;
        out.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowOutputLatency;
        PaStream* bare = nullptr;
        if (Pa_OpenStream(&bare, nullptr, &out, kRate, 512, paClipOff, silence, nullptr) != paNoError
            || Pa_StartStream(bare) != paNoError) {
            state.SkipWithError("no bare stream on the JACK device");
            return;
        }
        report(state, "bare", watch("bare PortAudio stream writing silence", bare, bareXruns, 10));
        Pa_StopStream(bare);
        Pa_CloseStream(bare);

        // 2. The engine with no players, then 16 players with 6 effects each.
        // Main on ports 1-2, headphones on 3-4, where previews and prelisten
        // players play.
        SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, kRate, 1, false, nullptr);
        conv_module_setsys(sc);
        SoundSystem_SetMasterLevel(sc, 1);
        SoundSystem_SetLimiterActive(sc, true);
        if (SoundSystem_DriverStart(sc) != 0 || !waitUntil([&] { return SoundSystem_GetWorks(sc); }, 2.0)) {
            state.SkipWithError("the sound system did not start on the JACK device");
            return;
        }
        auto* stream = static_cast<PaStream*>(sc->outputStream);
        report(state, "idle", watch("engine, no players", stream, sc->outputUnderflows, 10));

        const int slots[kPlayers] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18};
        std::vector<pplaSetting> settings(kPlayers);
        std::vector<Deck> decks;
        std::vector<VortaEffChain*> chains;
        std::vector<VortaEffect*> effects;
        const double residentBefore = residentMiB();
        for (int i = 0; i < kPlayers; ++i) {
            Deck deck = deckOnFile(musicFile(i % 4), kRate);
            if (deck.player == nullptr) {
                state.SkipWithError("a player's file did not decode");
                return;
            }
            VortaEffChain* chain = sixEffects(effects);
            chains.push_back(chain);
            const int slot = slots[i];
            if (slot <= 1)
                SC_setEffChain(sc, 0, slot, 0, 0, chain, 0);
            else if (slot >= 15)
                SC_setEffChain(sc, 0, 5 + slot - 15, 0, 0, chain, 0);
            else {
                deck.player->effChains[0] = reinterpret_cast<effChain*>(chain);
                deck.player->effChainCount = 1;
            }
            SC_setpplaSetting(sc, slot, &settings[static_cast<size_t>(i)]);
            SoundSystem_SetDeckStructure(sc, slot, deck.player);
            player_controls(deck.player, 1, 0, 0, 0);
            decks.push_back(deck);
        }
        SoundSystem_SetNowPlaying(sc, 0);
        std::printf("16 players loaded: resident %.1f MiB before, %.1f MiB after\n", residentBefore, residentMiB());
        const auto start = std::chrono::steady_clock::now();
        const std::vector<Sample> load = watch("engine, 16 players x 6 effects", stream, sc->outputUnderflows, kSeconds);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        report(state, "load", load);
        int played = 0;
        for (Deck& d : decks)
            played += d.player->state_positiondisplay() > kRate ? 1 : 0;
        state.counters["players_that_played"] = played;
        std::printf("players that played past 1 s: %d of %d\n", played, kPlayers);

        SoundSystem_Close(sc);
        waitUntil([&] { return SC_notAskingForOutput(sc) == 1; }, 2.0);
        for (int slot : slots)
            SoundSystem_ClearDeckStructure(sc, slot);
        SoundSystem_CloseEnd(sc);
        conv_module_setsys(nullptr);
        for (Deck& d : decks)
            deleteDeck(d);
        for (VortaEffChain* c : chains)
            effChain_del(c);
        for (VortaEffect* e : effects)
            DestroyEffect(e);
    }
    conv_module_clean(0, nullptr);
    System_Close();
}

} // namespace

BENCHMARK(loadOnJack)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
