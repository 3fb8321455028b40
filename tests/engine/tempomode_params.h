// The parameters each tempo mode gets from the application's tempo-mode
// definitions, at their factory defaults: what a deck sends to its unit
// before the first block. Rows are parameter sets (one per band of the
// multiband type), indices the engine indices of the integer and float
// parameters; integer index 19 is the bypass-at-idle setting (1 by default).
#pragma once

#include <vector>

class tempoMode;

namespace stretch {

struct ModeParameters {
    int mode;
    const char* name;
    // Per row: the integer parameters from index 0, then the float ones.
    std::vector<std::vector<int>> ints;
    std::vector<std::vector<float>> floats;
};

// "AU": no parameters of its own.
inline ModeParameters auDefaults()
{
    return {0, "AU", {{}}, {{}}};
}

// "Houg MB": three sets, one per band; the per-band defaults after a
// factory reset.
inline ModeParameters hougMBDefaults()
{
    const std::vector<std::vector<float>> perBand = {
        {0.55f, 0.46f, 0.8f},  // min blen
        {0.45f, 0.23f, 0.17f}, // max blen
        {0.43f, 0.57f, 0.2f},  // step A
        {0.13f, 0.1f, 0.5f},   // fin A
        {0.13f, 0.1f, 0.5f},   // fout A
        {0.5f, 0.1f, 0.5f},    // fin B
        {0.5f, 0.1f, 0.5f},    // fout B
    };
    const std::vector<float> shared = {
        0.15f,                             // faster A
        0.25f,                             // faster B smpl
    };
    const float stepB[3] = {0, 0.5f, 0.5f};
    const std::vector<float> rest = {
        0.8f,                              // adjust
        0,                                 // midcorlen
        0.05f,                             // midcorperc
        0.1f,                              // corlen
        0.056f,                            // ht len
        0.5f,                              // ht normlen
        static_cast<float>(5120 / 44100.0),  // ht atta
        static_cast<float>(10240 / 44100.0), // ht rele
        static_cast<float>(8192 / 44100.0),  // ht minlen
        0.43f,                             // ht normthresh
        0.125f,                            // ht overup
        0.2f,                              // ht underdown
        0.45f,                             // ht ou atta
    };
    ModeParameters p{1, "Houg MB", {}, {}};
    for (int band = 0; band < 3; ++band) {
        std::vector<float> f;
        for (const auto& v : perBand)
            f.push_back(v[band]);
        f.insert(f.end(), shared.begin(), shared.end());
        f.push_back(stepB[band]);
        f.insert(f.end(), rest.begin(), rest.end());
        p.floats.push_back(f);
        // Very Slow "Common", lower Freq "400", upper Freq "1000".
        p.ints.push_back({0, 5, 1});
    }
    return p;
}

// "Houg TD".
inline ModeParameters hougTDDefaults()
{
    return {2,
            "Houg TD",
            {{0}},  // Very Slow "Common"
            {{0.508f, 0.552f, 0.36f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.42f, 0.9f, 0, 0.05f, 0.1f}}};
}

// "EWB4": Quality "Qual C", Stereo "Stereo", Set "Main"; then Freq1 to Freq3,
// Treble, Filt, Filt Adj, Len1 to Len4, Shift Off, Crossf, Tuning.
inline ModeParameters ewbDefaults()
{
    return {3,
            "EWB4",
            {{2, 0, 0}},
            {{0.42f, 0.27f, 0.27f, 0.35f, 0, 0, 0.62f, 0.4f, 0.62f, 0.4f, 0, 0.11f, 0.47f}}};
}

// Stores the parameters in the unit as a deck does, with bypass at idle on.
void applyParameters(tempoMode& unit, const ModeParameters& p);

} // namespace stretch
