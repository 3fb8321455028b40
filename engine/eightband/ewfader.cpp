/*
 * Applies the fader to one block: the held frames get a constant gain, the rest the ramp, and
 * reaching the target is marked for the owner.
 */
#include "eightband/ewfader.h"

#include "core/common76.h"

void ewFader::apply(float** buffers, int channels, int start, int n)
{
    if (target == -1)
        return;
    const int held = hold < n ? hold : n;
    if (held > 0) {
        applyGainS_st(start, buffers, channels, held, static_cast<float>(gain));
        hold -= held;
        start += held;
        n -= held;
    }
    if (n > 0)
        applyGain_st(buffers, channels, start, n, gain, target, step);
    if (gain == target)
        reached = true;
}
