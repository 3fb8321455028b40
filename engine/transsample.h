// The transition sample of a sound system: an application-owned 16-bit
// stereo clip started at the current deck's fade-out.
#pragma once

struct TransitionSampler {
    short* data = nullptr; // null: no transition sample loaded
    int length = 0;        // frames
    int position = 0;
    int stopped = 1;
};
