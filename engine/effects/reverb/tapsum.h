// Sums of the older reverb's many buffers (a band's taps, the combs): each
// buffer's channels scaled by its gain and added to the sum, one after the
// other.
#pragma once

// One tap's share: channel c of the sum takes from[c] x gain for c below
// `width`.
struct TapTerm {
    const float* from[2];
    int width;
    float gain;
};

// Adds the terms to dest[0] (and dest[1]) in their order over `frames` frames:
// the samples adding each term after the other gives. On processors with
// AVX2 each sample goes through every term at once, eight at a time.
// With `scaledChannels` above 0, dest's first scaledChannels channels are
// first multiplied by `scale`, in the same pass: the samples scaling them
// before the sum gives.
void addTapTerms(float** dest, const TapTerm* terms, int count, int frames, int scaledChannels = 0,
                 float scale = 1);
