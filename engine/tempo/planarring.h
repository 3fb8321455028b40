// Planar rings of audio, as the time-domain stretchers keep their input and
// output: frame p of channel c is ring[c][p mod length].
#pragma once

#include <cstdint>

// Copies n frames of each channel of in into the rings from ring position at.
inline void ringWrite(float* const* ring, int channels, int length, int64_t at, float* const* in, int n)
{
    for (int c = 0; c < channels; ++c) {
        float* r = ring[c];
        const float* src = in[c];
        int w = static_cast<int>(at % length);
        for (int j = 0; j < n; ++j) {
            r[w] = src[j];
            if (++w == length)
                w = 0;
        }
    }
}

// Copies n frames from ring position at into out[c][offset ...] (adding to
// what is there when add is set), or, when out is null, interleaved into
// interleaved[(offset + j) x channels + c].
inline void ringRead(float* const* ring, int channels, int length, int64_t at, float** out, float* interleaved, int offset,
                     int n, bool add = false)
{
    for (int c = 0; c < channels; ++c) {
        const float* r = ring[c];
        int p = static_cast<int>(at % length);
        for (int j = 0; j < n; ++j) {
            if (out == nullptr)
                interleaved[(offset + j) * channels + c] = r[p];
            else if (add)
                out[c][offset + j] += r[p];
            else
                out[c][offset + j] = r[p];
            if (++p == length)
                p = 0;
        }
    }
}
