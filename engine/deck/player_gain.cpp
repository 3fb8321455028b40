// Gains of a deck player over the block it just read: the fade-in of a
// finished recording, the two silent gates, then per five frames the gain,
// volume, automix fade-out and fade-in with their knees, and the automatic
// gain the decoded file suggests.

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/common76.h"
#include "deck/player.h"
#include "decode/conv.h"
#include "vorta.h"

namespace {

constexpr float kGainStep = 0.00041304348f;  // gain and volume, per five frames
// Also applied once per five frames.
constexpr float kAutomixStep = 0.025f;
// Bends both fade curves: a linear 0.5 becomes about 0.42.
constexpr double kFadePower = 1.26;

// Progress within a knee segment: 0..1, with a knee at 1 a step at the end.
float kneeSegment(float x, float knee)
{
    // A knee at 1 would divide by zero below.
    if (knee == 1)
        return x >= 1 ? 1.0f : 0.0f;
    // Stays 0 up to the knee, then rises to 1: with the knee at 0.25, x = 0.5 gives 1/3.
    return std::clamp((x - knee) / (1 - knee), 0.0f, 1.0f);
}

// The counterpart of kneeSegment(): rises to 1 at the knee and stays there. A knee at 0 counts as
// already passed, which also avoids 0 / 0.
float kneeRamp(float x, float knee)
{
    return knee == 0 ? 1.0f : std::min(1.0f, x / knee);
}

// For a nonzero fade kind the level stays high until late in the fade, as a sweep filter follows
// the fade for kinds 1 and 2. A gain of 0.5 becomes about 0.97, while 0 and 1 stay as they are.
float shaped(float g, int kind)
{
    return kind != 0 ? static_cast<float>(1 - std::pow(1 - g, 5)) : g;
}

} // namespace

float BC::fadeOutGain(float t) const
{
    const float c = kneeRamp(t, fadeOutKnee);
    const float d = kneeSegment(t, fadeOutKnee);
    return static_cast<float>(std::pow((1 - c * fadeOutKneeDepth) * (1 - d), kFadePower));
}

// Rises to the knee level at the knee, then to 1. With knee 0.5 and level 0.4 the value before the
// power is 0.4 at v = 0.5 and 0.7 at v = 0.75. A set loop turns the fade-in off.
float BC::fadeInGain(float v) const
{
    if (loopLength != 0)
        return 1;
    const float d = kneeRamp(v, fadeInKnee);
    const float e = kneeSegment(v, fadeInKnee);
    return static_cast<float>(std::pow(e + fadeInKneeLevel * d * (1 - e), kFadePower));
}

// Product of both fades at file frame p, without the shaping by fade kind; sweepFilter() takes its
// factor from here. A start or length of -1 means no such fade. In reverse the position runs
// downward, so the differences change sign.
float BC::automixGainAt(double p, bool& fadeOutActive) const
{
    float g = 1;
    fadeOutActive = fadeOutStart != -1 && (reverse ? fadeOutStart >= p : p >= fadeOutStart);
    if (fadeOutActive) {
        // A fade-out without length counts as finished, which gives gain 0.
        float t = 1;
        if (fadeOutLength > 0)
            t = static_cast<float>((reverse ? fadeOutStart - p : p - fadeOutStart) / fadeOutLength);
        g = fadeOutGain(std::clamp(t, 0.0f, 1.0f));
    }
    if (fadeInLength != -1) {
        const double from = fadeInStart * fileRate;
        const double v = (reverse ? from - p : p - from) * fadeInReciprocal;
        g *= fadeInGain(static_cast<float>(std::clamp(v, 0.0, 1.0)));
    }
    return g;
}

// Gate 0 is closed before its point and gate 1 after its own, so sound passes between the two.
// setCurrent puts the gains there at once instead of leaving them to ramp.
void BC::silentAB_targetGain(int p, bool setCurrent)
{
    gateTarget[0] = p < gatePoint[0] ? 0 : 1;
    gateTarget[1] = p > gatePoint[1] ? 0 : 1;
    if (setCurrent) {
        gateGain[0] = p > gatePoint[0] ? 1 : 0;
        gateGain[1] = p > gatePoint[1] ? 0 : 1;
    }
}

void BC::ReadInternalVolumeGain()
{
    const int n = framesWanted;
    float** out = outputPointers;
    const int rp = mrp();

    // Raises the level from 0 at endFadeStart to 1 after endFadeLength frames. A frame 250 into a
    // length of 1000 is scaled by 0.25, and earlier frames are silent.
    if (endFadeLength != 0 && rp < endFadeLength + endFadeStart) {
        for (int i = 0; i < n; ++i) {
            const float c = std::max(0.0f, static_cast<float>(rp - n + i - endFadeStart) / endFadeLength);
            if (c < 1)
                for (int ch = 0; ch < channels; ++ch)
                    out[ch][i] *= c;
        }
    }

    silentAB_targetGain(rp, false);
    for (int g = 0; g < 2; ++g) {
        // A gate point of -1 means the gate is not in use.
        if (gatePoint[g] == -1)
            continue;
        if (gateGain[g] == gateTarget[g] || pausedDirect())
            applyGainS(out, channels, n, static_cast<float>(gateGain[g]));
        else
            applyGainDyn(out, channels, n, gateGain[g], gateTarget[g], gateStep, 0);
    }

    const bool automixIgnored = reversewAutomix();
    float factor = 1;
    for (int i = 0; i < n; ++i) {
        // The factor is renewed every fifth frame and held in between, which saves the power
        // functions on the other four. Frame 0 renews it, so no frame uses the initial 1.
        if (i % 5 == 0) {
            smoothparam(volume, volumeTarget, kGainStep);
            smoothparam(gain, gainTarget, kGainStep);
            // Estimates the file position of output frame i, each output frame being worth
            // resamplingStep file frames. With rp 10000, n 500, no overflow and a step of 1.02,
            // frame 100 lies at 9602.
            const double estimate = rp - n + (i - overflowCount) * resamplingStep;
            float g = 1;
            // Tested with the position at the block's end, so early frames may lie before the
            // start; the clamp holds those at t = 0.
            if (fadeOutStart != -1 && (reverse ? fadeOutStart >= rp : rp >= fadeOutStart)) {
                float t = 0;
                if (fadeOutLength > 0 && !automixIgnored)
                    t = static_cast<float>((reverse ? fadeOutStart - estimate : estimate - fadeOutStart)
                                           / fadeOutLength);
                g = shaped(fadeOutGain(std::clamp(t, 0.0f, 1.0f)), fadeKind);
            }
            automixOutputGain = g;
            if (fadeInLength == -1 || automixIgnored) {
                automixOutputGain = 1;
            } else {
                const double from = fadeInStart * fileRate;
                const double v = (reverse ? from - estimate : estimate - from) * fadeInReciprocal;
                g = shaped(g * fadeInGain(static_cast<float>(std::clamp(v, 0.0, 1.0))), fadeKind);
                automixOutputGain = g;
            }
            lastAutomixGain = g;
            // Gliding after the computed gain hides jumps, such as when a fade is set or removed
            // during play.
            smoothparam(automixGain, g, kAutomixStep);
            // Switching automatic gain off by autogainOn glides back to 1. A nonzero secondary
            // makes the step a hundred times larger.
            smoothparam(autogain, autogainOn ? autogainTarget : 1.0f, secondary != 0 ? 0.025f : 0.00025f);
            factor = gain * volume * automixGain * autogain;
        }
        for (int ch = 0; ch < channels; ++ch)
            out[ch][i] *= factor;
    }
}

void BC::updateAutogain()
{
    if (attachedReader == nullptr)
        return;
    // Unlike a cleared autogainOn, this jumps to 1 at once. The clock of 0 lets the target be
    // fetched again once the switch is released.
    if (autogainOff) {
        autogainTarget = autogain = 1;
        autogainClock = 0;
        return;
    }
    const int now = getClock();
    if (autogainClock == -1 || now > autogainClock) {
        econv* file = attachedReader->decodedFile;
        // While the file is not finished, the stored clock value limits the fetch to once per
        // getClock() step.
        autogainClock = file != nullptr && file->finished ? -1 : now;
        autogainTarget = attachedReader->autogain_get();
    }
}

// ---- exports ---------------------------------------------------------------

VORTA_API bool SetAutomixProperties(BC* player, int fadeOutStart, int fadeOutLength, int fadeInLength, int fadeKind,
                                    int mixOutPoint, float fadeOutKnee, float fadeOutKneeDepth, float fadeInKnee,
                                    float fadeInKneeLevel, int nextStart)
{
    MutLock hold(player->mtx);
    // Has to be found before the fields are overwritten. The result is true if a fade-out was set
    // and this call removes it.
    const bool cleared = player->fadeOutStart != -1 && fadeOutStart == -1;
    player->fadeOutStart = fadeOutStart;
    player->fadeOutLength = fadeOutLength;
    player->fadeInLength = fadeInLength;
    // Kept so that the render loop multiplies instead of dividing. Without a length it is 1, so
    // the fade-in is complete one frame after its start.
    player->fadeInReciprocal = fadeInLength > 0 ? 1.0f / static_cast<float>(fadeInLength) : 1.0f;
    player->fadeKind = fadeKind;
    player->mixOutPoint = mixOutPoint;
    player->fadeOutKnee = fadeOutKnee;
    player->fadeOutKneeDepth = fadeOutKneeDepth;
    player->fadeInKnee = fadeInKnee;
    player->fadeInKneeLevel = fadeInKneeLevel;
    player->nextStart = nextStart;
    return cleared;
}

// The fade is applied in ReadInternalVolumeGain(); a length of 0 turns it off.
VORTA_API void UpdateRecDoneFades(BC* player, int start, int length)
{
    player->endFadeStart = start;
    player->endFadeLength = length;
}

VORTA_API void player_controls_autogain(BC* player, bool on)
{
    player->autogainOn = on;
}

// Gives the gain the fades ask for, before the smoothing that the output goes through.
VORTA_API float GetDisplayLastAmixGain(BC* player)
{
    return player->lastAutomixGain;
}

// Gives the bare curve without the shaping by fade kind. Progress is expected in 0 to 1 and is not
// clamped here.
VORTA_API float CalculateFadeOutGain(BC* player, float progress)
{
    return player->fadeOutGain(progress);
}

VORTA_API float CalculateFadeInGain(BC* player, float progress)
{
    return player->fadeInGain(progress);
}
