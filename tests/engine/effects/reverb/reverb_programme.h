// Music-like stereo programme for the reverb tests: bass, a chord with a beat
// and clicks at 120 BPM; the right channel differs from the left.
#pragma once

#include <cmath>
#include <vector>

inline void reverbProgramme(std::vector<float>& l, std::vector<float>& r, int rate = 44100)
{
    for (size_t i = 0; i < l.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double beat = std::fmod(t * 2.0, 1.0);
        const double click = beat < 0.01 ? 0.5 * std::sin(2 * M_PI * 2000 * t) : 0;
        const double tone = 0.4 * std::sin(2 * M_PI * 55 * t) * (beat < 0.3 ? 1.0 : 0.5)
            + 0.15 * (std::sin(2 * M_PI * 440 * t) + std::sin(2 * M_PI * 554.4 * t) + std::sin(2 * M_PI * 659.3 * t));
        l[i] = static_cast<float>(tone + click);
        r[i] = static_cast<float>(0.9 * tone + click);
    }
}
