// Spectrum analyser of a deck player: 19 band levels of the first 256 frames
// of each block, each held until it is read.
#pragma once

class RealFFT;

struct EQfreqsSTRUCT {
    static constexpr int kSize = 256;
    static constexpr int kBands = 19;

    float* fftIn = nullptr;
    float* fftOut = nullptr;
    float bandLevels[kBands] = {};
    bool bandReset[kBands] = {};
    float overall = 0;
    bool enabled = false;
    RealFFT* fft = nullptr;
};

// Both arguments are ignored.
EQfreqsSTRUCT* CreateSpectrum(int, int);
void DeleteSpectrum(EQfreqsSTRUCT* spectrum);
// Nothing when not enabled or when the block has fewer than 256 frames.
void ProcessSpectrum(EQfreqsSTRUCT* spectrum, float** buffers, unsigned frames);
