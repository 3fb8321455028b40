/*
 * Holds a sampled peak: after a read, the next sampled frame replaces it even when quieter, and
 * until then reads repeat it.
 */
#include "core/vu.h"

#include <algorithm>
#include <cmath>

void vun::process(float** buffers, int frames, int channels)
{
    for (int i = 0; i < frames; i += 8) {
        float v = std::fabs(buffers[0][i]);
        if (channels == 2)
            v = std::max(v, std::fabs(buffers[1][i]));
        if (v > peak || resetPending) {
            peak = v;
            resetPending = false;
        }
    }
}

float vun::get()
{
    resetPending = true;
    return peak;
}
