// The parameters each tempo mode gets from the application's tempo-mode
// definitions, at their factory defaults: what a deck sends to its unit
// before the first block. Rows are parameter sets (one per band of the
// multiband type), indices the engine indices of the integer and float
// parameters; integer index 19 is the bypass-at-idle setting (1 by default).
#pragma once

#include <vector>

#include "tempo/tempomode.h"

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

// "Tremreve1".
inline ModeParameters tremreveDefaults()
{
    return {5,
            "Tremreve1",
            {{0, 0}}, // Params "Par1-2A", Direct "Forwd"
            // block, feedback, revb size, revb wet, par1, crossf, par2, revtun
            {{0.5f, 0, 0.368f, 0.35f, 0, 0.9f, 0.296f, 0.912f}}};
}

// "Zembrio1": Mode "Fast is B", Set "Set1"; block, block vary, mid amou,
// mid crosf, mid block, fade-in, fade-out, reduceq, search a.
inline ModeParameters zembrio1Defaults()
{
    return {4, "Zembrio1", {{2, 1}}, {{0.6f, 0.4f, 0.0476f, 0.4325f, 0.6975f, 0.281f, 0.345f, 0.5f, 0.5f}}};
}

// "Pvvppvvp2": FFTLen "4", Mode "Single"; multip, multip amo, quality, plp,
// plp2, plp am, plp pow.
inline ModeParameters pvvppvvp2Defaults()
{
    return {6, "Pvvppvvp2", {{0, 0}}, {{0, 0.01f, 1, 0, 0, 0.09f, 0.88f}}};
}

// "Omitpo": NMode "Nout", Limits "Limits"; block, step, fade-in, fade-out.
inline ModeParameters omitpoDefaults()
{
    return {7, "Omitpo", {{0, 1}}, {{0.15f, 0.2f, 0.15f, 0.2f}}};
}

// "Accumulato (FX)": LFO Mode "Rate"; len1, len2, step, fin, fout, newgain,
// oldgain, max or aver, range1, speed1, reverse.
inline ModeParameters accumulatoDefaults()
{
    return {8, "Accumulato (FX)", {{1}}, {{0.5f, 0.5f, 0.25f, 0.2f, 0.3f, 1, 0.85f, 0.3f, 0, 0.25f, 0}}};
}

// "Peaker (FX)": Mode "Peaks", Level "80", "??" (empty); thr att, thr rel,
// thresh, atte att, atte rel, attenua, minlen, lo filt h, prepos.
inline ModeParameters peakerDefaults()
{
    return {9, "Peaker (FX)", {{0, 0, 0}}, {{0.02f, 0.25f, 0.25f, 0.05f, 0.7f, 1, 0, 0.5f, 0}}};
}

// "Double Stretch": max loop start, thrshold, thrs count, min len, max len,
// cor len, fade, thrs later, faster start, faster len, faster sample,
// 2looplen, 2 fade, 2 maxstart.
inline ModeParameters doubleStretchDefaults()
{
    return {10,
            "Double Stretch",
            {{}},
            {{0.05f, 0.4f, 0.4f, 0.068f, 0.118f, 0.25f, 0.23f, 0.5f, 0.25f, 0.25f, 0.2f, 0.25f, 0.18f, 0.064f}}};
}

// The factory defaults of a mode's definition (those of "AU" for a mode
// without one).
inline ModeParameters modeDefaults(int mode)
{
    switch (mode) {
    case 1: return hougMBDefaults();
    case 2: return hougTDDefaults();
    case 3: return ewbDefaults();
    case 4: return zembrio1Defaults();
    case 5: return tremreveDefaults();
    case 6: return pvvppvvp2Defaults();
    case 7: return omitpoDefaults();
    case 8: return accumulatoDefaults();
    case 9: return peakerDefaults();
    case 10: return doubleStretchDefaults();
    default: return auDefaults();
    }
}

// Stores the parameters in the unit as a deck does, with bypass at idle on.
inline void applyParameters(tempoMode& unit, const ModeParameters& p)
{
    for (size_t r = 0; r < p.ints.size(); ++r) {
        for (size_t i = 0; i < p.ints[r].size(); ++i)
            unit.setParamI(static_cast<int>(r), static_cast<int>(i), p.ints[r][i]);
        unit.setParamI(static_cast<int>(r), 19, 1);
    }
    for (size_t r = 0; r < p.floats.size(); ++r)
        for (size_t i = 0; i < p.floats[r].size(); ++i)
            unit.setParamF(static_cast<int>(r), static_cast<int>(i), p.floats[r][i]);
}

} // namespace stretch
