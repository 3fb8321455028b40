// The delay, chorus/flanger, phaser, distortion and lo-fi effect types in
// effect chains, through the engine's C interface.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effect_fixture.h"
#include "effects/dflang.h"
#include "effects/dist2.h"
#include "effects/lofi.h"
#include "effects/phaser.h"
#include "noise_fixture.h"

namespace {

struct TypeSetting {
    int type;
    const char* name;
    std::vector<float> user;             // float parameters 0, 1, ...
    std::vector<std::pair<int, int>> ints; // (index, value) in set 0
};

const std::vector<TypeSetting>& typeSettings()
{
    static const std::vector<TypeSetting> settings = {
        {0, "Delay", {0.5f, 0.5f, 0.3f, 0.5f, 0.1f, 0.5f, 0.3f, 0, 0.25f, 0.1f, 0}, {{0, 1}}},
        {3, "Chorus/Flanger", {0.3f, 0.3f, 0.3f, 0.6f, 0.5f, 0.05f, 0, 0.5f}, {}},
        {4, "Phaser", {0.8f, 0.8f, 0.3f, 1, 0.2f, 0.7f}, {{0, 6}}},
        {10, "Distort",
         {0.6f, 0.4f, 0.5f, 0.7f, 0, 0.02f, 0.1f, 0.1f, 0.5f, 0.3f, 0.2f, 0.3f, 0.5f, 0.5f, 0.05f},
         {}},
        {18, "Lo-Fi", {0.7f, 0.3f, 0.3f, 0.2f, 0.3f, 0.4f}, {}},
    };
    return settings;
}

VortaEffect* makeEffect(const TypeSetting& s, int rate, bool mono)
{
    VortaEffect* e = CreateEffect(rate, s.type, mono);
    for (size_t i = 0; i < s.user.size(); ++i)
        UpdateEffectfParam(e, static_cast<int>(i), s.user[i]);
    for (auto [index, value] : s.ints)
        UpdateEffectiParam(e, 0, index, value);
    switchOnNow(e);
    return e;
}

// Output of a chain for a burst of noise followed by silence: channel 0's
// frames, then channel 1's.
std::vector<float> render(VortaEffChain* chain, int channels, int burst, int total)
{
    std::vector<float> l(total, 0.0f), rr(total, 0.0f);
    fillNoise(l.data(), burst, 0.5f, 11);
    fillNoise(rr.data(), burst, 0.5f, 23);
    for (int at = 0; at < total; at += 512) {
        float* ch[2] = {l.data() + at, rr.data() + at};
        doEffCont(chainOf(chain), ch, nullptr, std::min(512, total - at));
    }
    if (channels == 2)
        l.insert(l.end(), rr.begin(), rr.end());
    return l;
}

} // namespace

// Each type at usual settings, fed half a second of noise and then silence:
// the output stays finite and below 4, the tail the chain gets from the
// effect lasts at least until the output has fallen below 0.00025 for good,
// and after a reset the effect plays the burst exactly as it did when new.
TEST(ModulationTypes, BurstThenSilence)
{
    for (const TypeSetting& s : typeSettings()) {
        for (bool mono : {true, false}) {
            for (int rate : {44100, 96000}) {
                SCOPED_TRACE(testing::Message() << s.name << (mono ? " mono " : " stereo ") << rate);
                const int channels = mono ? 1 : 2;
                VortaEffect* e = makeEffect(s, rate, mono);
                VortaEffChain* chain = chainWith({e});
                chainOf(chain)->setValues(channels, rate);
                chainOf(chain)->setBPM(120);

                // One block hands the parameters on; the reset then starts the
                // effect afresh.
                std::vector<float> l(128), r(128);
                float* ch[2] = {l.data(), r.data()};
                doEffCont(chainOf(chain), ch, nullptr, 128);
                const int tail = chainOf(chain)->getTailLen();
                effChain_reset(chain, 0);

                const int burst = rate / 2;
                const int quiet = rate / 4; // checked for silence at the end
                const int total = burst + tail + quiet;
                const std::vector<float> first = render(chain, channels, burst, total);

                float peak = 0;
                int lastLoud = burst - 1;
                for (int c = 0; c < channels; ++c) {
                    for (int f = 0; f < total; ++f) {
                        float v = first[c * total + f];
                        ASSERT_TRUE(std::isfinite(v)) << f;
                        peak = std::max(peak, std::fabs(v));
                        if (std::fabs(v) >= 0.00025f)
                            lastLoud = std::max(lastLoud, f);
                    }
                }
                EXPECT_LT(peak, 4.0f);
                EXPECT_GT(peak, 0.01f) << "the effect let nothing through";
                EXPECT_LE(lastLoud - burst + 1, tail) << "the reported tail ends too early";

                effChain_reset(chain, 0);
                const std::vector<float> again = render(chain, channels, burst, total);
                float difference = 0;
                for (size_t i = 0; i < first.size(); ++i)
                    difference = std::max(difference, std::fabs(again[i] - first[i]));
                EXPECT_LT(difference, 1e-5f) << "the reset left history behind";

                DestroyEffect(e);
                effChain_del(chain);
            }
        }
    }
}

namespace {

// A "Delay" at the given feedback: mix 0.5, one beat per repeat, no filter,
// no sweep, the wet signal left in place at level 1.
VortaEffect* beatDelay(int rate, float feedback)
{
    VortaEffect* e = CreateEffect(rate, 0, false);
    UpdateEffectfParam(e, 0, 0.5f);                         // mix 0.5
    UpdateEffectfParam(e, 1, (feedback - 0.0001f) / 0.98f); // feedback
    UpdateEffectfParam(e, 3, 0.5f);                         // pan: in place
    UpdateEffectfParam(e, 5, 0.99f);                        // delay amount 1
    UpdateEffectfParam(e, 8, 0.25f);                        // wet level 1
    UpdateEffectiParam(e, 0, 0, 1);                         // one beat
    switchOnNow(e);
    return e;
}

} // namespace

TEST(ModulationTypes, DelayAt120BpmRepeatsEveryHalfSecondSixDecibelsDown)
{
    for (int rate : {44100, 96000}) {
        SCOPED_TRACE(rate);
        VortaEffect* e = beatDelay(rate, 0.5f);
        VortaEffChain* chain = chainWith({e});
        chainOf(chain)->setBPM(120);
        const int total = rate * 3;
        std::vector<float> l(total, 0.0f), r(total, 0.0f);
        // A click of a few frames, so that a repeat is a peak to find.
        for (int i = 0; i < 8; ++i)
            l[1000 + i] = r[1000 + i] = 0.8f * (1 - i / 8.0f);
        for (int at = 0; at < total; at += 256) {
            float* ch[2] = {l.data() + at, r.data() + at};
            doEffCont(chainOf(chain), ch, nullptr, std::min(256, total - at));
        }
        // The loudest frame in each half-second window after the click.
        double previousLevel = 0;
        for (int k = 1; k <= 5; ++k) {
            int from = 1000 + k * rate / 2 - rate / 4, to = from + rate / 2;
            int loudest = from;
            for (int i = from; i < to; ++i)
                if (std::fabs(l[i]) > std::fabs(l[loudest]))
                    loudest = i;
            double seconds = (loudest - 1000) / static_cast<double>(rate);
            EXPECT_NEAR(seconds, 0.5 * k, 0.001) << "repeat " << k;
            double level = 20 * std::log10(std::fabs(l[loudest]));
            if (k > 1) {
                EXPECT_NEAR(level - previousLevel, -6.02, 0.1) << "repeat " << k;
            }
            previousLevel = level;
            EXPECT_EQ(l[loudest], r[loudest]);
        }
        DestroyEffect(e);
        effChain_del(chain);
    }
}

namespace {

// The value a processing object last received at a setter index, read back
// from the fields the setter stores (for the delay line, undoing the
// setter's own conversion).
float received(effect& e, int index)
{
    switch (e.type) {
    case 0:
    case 3: {
        const dflang& d = *static_cast<dflang*>(e.objects);
        switch (index) {
        case 0: return d.mix;
        case 1: return d.delayAmount;
        case 2: return d.feedback;
        case 3: return d.delayMode != 0 ? static_cast<float>(d.rateTrim / 0.15) : std::sqrt(d.rateTerm / 3);
        case 4: return std::sqrt(d.depth);
        case 5: return d.panAmount;
        case 6: return d.panRate;
        case 7: return d.highPassCutoff;
        case 8: return static_cast<float>(60 / d.tempoOverride);
        case 9: return d.wetLevel;
        case 10: return d.highPassQ;
        default: return d.inputGain;
        }
    }
    case 4: {
        const dphas& p = *static_cast<dphas*>(e.objects);
        const float values[6] = {p.depthValue, p.depthScale, p.feedback, p.rate, p.low, p.high};
        return values[index];
    }
    case 10: return static_cast<float>(static_cast<dist2*>(e.objects)->params[index]);
    default: {
        const lofieff& l = *static_cast<lofieff*>(e.objects);
        const float values[6] = {l.mix, l.rate, l.levelsParam, l.hold, l.search, l.curve};
        return values[index];
    }
    }
}

} // namespace

// Each type hands the real value of each parameter (its range's minimum plus
// the user value times the span) to the setter index its type table names.
TEST(ModulationTypes, ParametersReachTheirSetters)
{
    struct Case { int type, param; float min, max; int setter; };
    const Case cases[] = {
        {0, 0, 0, 1, 0}, {0, 1, 0.0001f, 0.9801f, 2}, {0, 2, 0.0001f, 1.0001f, 3},
        {0, 2, 0.0001f, 1.0001f, 6}, {0, 3, 0, 1, 5}, {0, 4, 20, 6000, 7},
        {0, 5, 0.01f, 1.01f, 1}, {0, 6, 0, 1, 4}, {0, 7, 0, 1, 8}, {0, 8, 0, 4, 9},
        {0, 9, 0.1f, 5, 10},
        {3, 0, 0, 3, 0}, {3, 1, 0.0001f, 0.9801f, 2}, {3, 2, 0.0001f, 1.0001f, 3},
        {3, 3, 0.0001f, 1.0001f, 4}, {3, 4, 0, 1, 5}, {3, 5, 0.01f, 10, 6},
        {3, 6, 20, 6000, 7}, {3, 7, 0, 1, 1},
        {4, 0, 0, 1, 0}, {4, 1, 0, 0.992f, 2}, {4, 2, 0.0001f, 4.0001f, 3}, {4, 3, 0, 1, 1},
        {4, 4, 0, 1, 4}, {4, 5, 0, 1, 5},
        {10, 0, 0, 1, 0}, {10, 7, 0, 1, 7}, {10, 14, 0, 1, 14}, {10, 19, 0, 1, 19},
        {18, 0, 0, 1, 0}, {18, 1, 0, 1, 1}, {18, 2, 0, 1, 2}, {18, 3, 0, 1, 3},
        {18, 4, 0, 1, 4}, {18, 5, 0, 1, 5},
    };
    for (const Case& c : cases) {
        VortaEffect* h = CreateEffect(44100, c.type, false);
        for (int i = 0; i < 20; ++i)
            UpdateEffectfParam(h, i, 0.3f);
        UpdateEffectfParam(h, c.param, 0.6f);
        switchOnNow(h);
        effect& e = *effectOf(h);
        e.UpdateEffectParameters();
        float expected = c.min + 0.6f * (c.max - c.min);
        EXPECT_NEAR(received(e, c.setter), expected, 2e-5f * std::max(1.0f, expected))
            << "type " << c.type << " parameter " << c.param;
        DestroyEffect(h);
    }
    // The delay's input gain follows parameter 10 only while it is automated.
    VortaEffect* h = CreateEffect(44100, 0, false);
    UpdateEffectfParam(h, 0, 0.5f);
    UpdateEffectfParam(h, 10, 0.25f);
    switchOnNow(h);
    effect& e = *effectOf(h);
    e.UpdateEffectParameters();
    EXPECT_EQ(received(e, 11), 1.0f);
    e.fAuto[10] = 0.25f;
    e.resetA();
    e.UpdateEffectParameters();
    EXPECT_EQ(received(e, 11), 0.25f);
    DestroyEffect(h);
}

TEST(ModulationTypes, DelayIntegersApplyAtOnceOrInSilence)
{
    VortaEffect* h = beatDelay(44100, 0.5f);
    VortaEffChain* chain = chainWith({h});
    chainOf(chain)->setBPM(120);
    effect& e = *effectOf(h);
    dflang* d = static_cast<dflang*>(e.objects);
    Block b(512);
    doEffCont(chainOf(chain), b.ch(), nullptr, 512);
    EXPECT_FLOAT_EQ(d->minimumDelay, 22050);
    EXPECT_EQ(d->delayMode, 1);

    // The note length is immediate: two beats at once, at full level.
    UpdateEffectiParam(h, 0, 0, 3);
    doEffCont(chainOf(chain), b.ch(), nullptr, 512);
    EXPECT_FLOAT_EQ(d->minimumDelay, 44100);
    EXPECT_EQ(e.enableLevel, 1.0f);

    // The timing switch waits until the effect has faded out.
    UpdateEffectiParam(h, 0, 1, 1);
    doEffCont(chainOf(chain), b.ch(), nullptr, 512);
    EXPECT_EQ(d->delayMode, 1);
    EXPECT_LT(e.enableLevel, 1.0f);
    for (int i = 0; i < 2000 && d->delayMode == 1; ++i)
        doEffCont(chainOf(chain), b.ch(), nullptr, 512);
    EXPECT_EQ(d->delayMode, 0);

    // A new tempo from the chain recomputes the delay with that tempo.
    UpdateEffectiParam(h, 0, 1, 0);
    for (int i = 0; i < 2000 && d->delayMode == 0; ++i)
        doEffCont(chainOf(chain), b.ch(), nullptr, 512);
    chainOf(chain)->setBPM(60);
    EXPECT_FLOAT_EQ(d->minimumDelay, 88200);
    DestroyEffect(h);
    effChain_del(chain);
}

TEST(ModulationTypes, ExtendedDelayGlidesWithoutAllocatingOrClearing)
{
    // Turning the extended delay on and gliding its length, as the effect's
    // smoothing does step by step, happens on the audio thread: it allocates
    // nothing and never clears the 8.7 million frames per channel.
    VortaEffect* h = beatDelay(48000, 0.3f);
    VortaEffChain* chain = chainWith({h});
    UpdateEffectfParam(h, 5, 0.0f);
    Block b(512, 0.5f, 0.5f);
    for (int i = 0; i < 10; ++i)
        doEffCont(chainOf(chain), b.ch(), nullptr, 512);

    dflang* d = static_cast<dflang*>(effectOf(h)->objects);
    const float target = 0.41f * 0.41f * 180 * 48000;
    AllocationProbe probe;
    UpdateEffectiParam(h, 0, 3, 1);
    UpdateEffectfParam(h, 5, 0.4f); // 0.41^2 x 180 s
    int blocks = 0;
    for (; d->minimumDelay < target - 1 && blocks < 100; ++blocks)
        doEffCont(chainOf(chain), b.ch(), nullptr, 512);
    EXPECT_EQ(probe.allocations(), 0);
    EXPECT_TRUE(d->extended);
    EXPECT_NEAR(d->minimumDelay, target, 1);
    EXPECT_GT(blocks, 1) << "the delay amount did not glide";
    DestroyEffect(h);
    effChain_del(chain);
}

TEST(ModulationTypes, CompositionDefaultsKeepTheDelayLineThroughSilence)
{
    VortaEffect* delay = beatDelay(44100, 0.5f);
    VortaEffect* chorus = makeEffect(typeSettings()[1], 44100, false);
    VortaEffChain* chain = chainWith({delay, chorus});
    chainOf(chain)->compLayerEffectDefaults(0);
    EXPECT_FALSE(static_cast<dflang*>(effectOf(delay)->objects)->clearOnSilence);
    EXPECT_TRUE(static_cast<dflang*>(effectOf(chorus)->objects)->clearOnSilence);
    DestroyEffect(delay);
    DestroyEffect(chorus);
    effChain_del(chain);
}
