/*
 * Ramps buffer gain towards target, flagging arrival; a target of -1 skips everything.
 */
#include "ewfader.h"

#include "common76.h"

void ewFader::apply(float** buffers, int channels, int start, int n)
{
    if (target == -1)
        return;
    applyGain_st(buffers, channels, start, n, gain, target, step);
    if (gain == target)
        reached = true;
}
