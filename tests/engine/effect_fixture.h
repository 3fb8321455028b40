// Small helpers for the effect chain tests: planar blocks and chains built
// through the C interface.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "effects/eff.h"
#include "effects/effchain.h"
#include "vorta.h"

// A planar block of one or two channels.
struct Block {
    Block(int frames, float left, float right) : l(frames, left), r(frames, right) {}
    explicit Block(int frames) : Block(frames, 0, 0) {}
    float** ch()
    {
        ptrs[0] = l.data();
        ptrs[1] = r.data();
        return ptrs;
    }
    int frames() const { return static_cast<int>(l.size()); }

    std::vector<float> l, r;
    float* ptrs[2] = {};
};

inline effChain* chainOf(VortaEffChain* h) { return static_cast<effChain*>(h); }
inline effect* effectOf(VortaEffect* h) { return static_cast<effect*>(h); }

// A chain holding the given effects in order, built as the application does.
inline VortaEffChain* chainWith(std::initializer_list<VortaEffect*> effects)
{
    VortaEffChain* chain = effChain_new();
    UpdateEffectChainStart(chain);
    int slot = 0;
    for (VortaEffect* e : effects)
        UpdateEffectChainIndex(chain, slot++, e);
    UpdateEffectChainStop(chain);
    chainOf(chain)->setValues(2, 44100);
    return chain;
}

// Switches an effect on at full level at once (a reset of an enabled effect
// sets its level to 1).
inline void switchOnNow(VortaEffect* e)
{
    UpdateEffectEnabled(e, true);
    effectOf(e)->resetA();
}

// "Common" with the given user values of mix, gain factors and pan
// (parameters 0 to 4; real values 0..1, 0..1, 0..10, -1..1, 0..2).
inline VortaEffect* commonEffect(float mix, float a, float b, float pan, float c, bool mono = false)
{
    VortaEffect* e = CreateEffect(44100, 7, mono);
    UpdateEffectfParam(e, 0, mix);
    UpdateEffectfParam(e, 1, a);
    UpdateEffectfParam(e, 2, b / 10);
    UpdateEffectfParam(e, 3, (pan + 1) / 2);
    UpdateEffectfParam(e, 4, c / 2);
    switchOnNow(e);
    return e;
}

// Gain in dB on channel 0 of a two-channel process for a sine at `freq`:
// input and output are projected on the tone after half a second of settling.
inline double toneGainDb(const std::function<void(float**, int)>& process, double rate, double freq,
                         int block = 256)
{
    const int settle = static_cast<int>(rate / 2), measure = static_cast<int>(rate / 2);
    Block b(block);
    double in = 0, outSin = 0, outCos = 0;
    for (int start = 0; start < settle + measure; start += block) {
        for (int i = 0; i < block; ++i)
            b.l[i] = b.r[i] = static_cast<float>(0.25 * std::sin(2 * M_PI * freq * (start + i) / rate));
        process(b.ch(), block);
        if (start < settle)
            continue;
        for (int i = 0; i < block; ++i) {
            const double phase = 2 * M_PI * freq * (start + i) / rate;
            in += 0.25 * std::sin(phase) * std::sin(phase);
            outSin += b.l[i] * std::sin(phase);
            outCos += b.l[i] * std::cos(phase);
        }
    }
    return 20 * std::log10(std::hypot(outSin, outCos) / in);
}

// Normalised user value of a real value within min .. max.
inline float userValue(float real, float min, float max)
{
    return (real - min) / (max - min);
}
