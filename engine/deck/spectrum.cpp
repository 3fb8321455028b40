/*
 * Runs an FFT over the start of the first channel and keeps peak magnitudes per bin, using work
 * buffers allocated once with the analyser.
 */
#include "deck/spectrum.h"

#include <algorithm>
#include <cmath>

#include "core/mallocsmallards.h"
#include "platform/realfft.h"

EQfreqsSTRUCT* CreateSpectrum(int, int)
{
    auto* s = new EQfreqsSTRUCT;
    s->fftIn = fmal(EQfreqsSTRUCT::kSize);
    s->fftOut = fmal(EQfreqsSTRUCT::kSize);
    s->fft = new RealFFT(EQfreqsSTRUCT::kSize);
    return s;
}

void DeleteSpectrum(EQfreqsSTRUCT* s)
{
    if (s == nullptr)
        return;
    freethru(s->fftIn);
    freethru(s->fftOut);
    delete s->fft;
    delete s;
}

void ProcessSpectrum(EQfreqsSTRUCT* s, float** buffers, unsigned frames)
{
    constexpr int half = EQfreqsSTRUCT::kSize / 2;
    if (!s->enabled || frames < EQfreqsSTRUCT::kSize)
        return;
    std::copy(buffers[0], buffers[0] + EQfreqsSTRUCT::kSize, s->fftIn);
    s->fft->do_fft(s->fftOut, s->fftIn);
    float loudest = 0;
    for (int k = 1; k <= EQfreqsSTRUCT::kBands; ++k) {
        // Real parts fill the first half of the output and imaginary parts the second: bin 3 uses
        // entries 3 and 131. Bin 0, the constant part, is skipped.
        float re = s->fftOut[k];
        float im = s->fftOut[half + k];
        float m = std::sqrt(re * re + im * im);
        int band = k - 1;
        if (m > s->bandLevels[band] || s->bandReset[band]) {
            s->bandLevels[band] = m;
            s->bandReset[band] = false;
        }
        loudest = std::max(loudest, m);
    }
    // Rises at once and falls slowly: after 1.0, silent blocks give 0.95, then 0.9025.
    if (loudest > s->overall)
        s->overall = loudest;
    else
        s->overall = 0.95f * s->overall + 0.05f * loudest;
}
