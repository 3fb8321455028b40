// The silence analyzer over composition parts.

#include <vector>

#include <gtest/gtest.h>

#include "composition/clpart.h"
#include "composition/companalyzer.h"
#include "composition/complayer.h"
#include "composition_fixture.h"
#include "test_rate.h"

namespace {

// One change reported by the analyzer: the position in frames, and the kind, where the tests
// expect 0 at the start of sound and 1 at the start of silence. The closing marker also has kind
// 0.
struct Marker {
    unsigned position, kind;
};

std::vector<Marker> analyse(companalyzer* a, clPart* part, int* blocks = nullptr)
{
    compAnalyzer_inputClPart_reset(a, part);
    // The analyzer works one block per call and returns 0 when the pass ends. The limit of 1000
    // calls keeps a pass that never ends from hanging the test. The count includes the call that
    // returned 0.
    int calls = 0;
    for (int result = 1; result != 0 && calls < 1000; ++calls) {
        result = compAnalyzer_inputClPart(a, part);
        if (result != 0) {
            EXPECT_GE(result, 1) << "at least 1 until the pass ends";
        }
    }
    if (blocks != nullptr)
        *blocks = calls;
    std::vector<Marker> markers;
    for (int i = 0; i < compAnalyzer_getCount(a); ++i)
        markers.push_back({compAnalyzer_getParamUInt(a, 0, i), compAnalyzer_getParamUInt(a, 1, i)});
    return markers;
}

// Averaging over 150 frames, silence below 0.02, sound above 0.05, at least
// 0.1 s of each, no longest sound to speak of.
void typicalParameters(companalyzer* a)
{
    // The -1 in slots 2 and 5 asks for derived thresholds. The loop sets slot 1 before 2 and slot
    // 3 before 5, the same order the derivation test uses.
    const float values[12] = {0.01f, 0.02f, -1, 0.05f, 0.05f, -1, 0.1f, 0.1f, 3600, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        compAnalyzer_setParamF(a, i, 0, values[i]);
}

} // namespace

TEST(SilenceAnalyzer, FindsSoundAndSilenceOfToneSilenceTone)
{
    const std::string file = toneGapToneFile("tone-gap-tone", 1.0, 1.0);
    Composition c(2, kRate);
    c.build({{3, 1, 0, 0, {file}}});
    companalyzer* a = compAnalyzer_create(kRate);
    typicalParameters(a);
    std::vector<Marker> m = analyse(a, c.half(0, 0));
    // An assertion rather than an expectation, because the checks below index the first three
    // markers.
    ASSERT_GE(m.size(), 3u);
    const int tenMs = kRate / 100;
    EXPECT_EQ(m[0].kind, 0u);
    EXPECT_NEAR(m[0].position, 1, tenMs) << "sound from the start";
    EXPECT_EQ(m[1].kind, 1u);
    EXPECT_NEAR(m[1].position, kRate, tenMs) << "silence after the first tone";
    EXPECT_EQ(m[2].kind, 0u);
    EXPECT_NEAR(m[2].position, 2 * kRate, tenMs) << "sound again";
    EXPECT_EQ(m.back().kind, 0u) << "the pass ends with its closing marker";
    compAnalyzer_delete(a);
}

TEST(SilenceAnalyzer, ASilentPartGivesOnlyTheClosingMarkers)
{
    const std::string file = markedToneFile("silence", 440, 1.0, 0.0);
    Composition c(2, kRate);
    c.build({{0.5, 1, 0, 0, {file}}});
    companalyzer* a = compAnalyzer_create(kRate);
    typicalParameters(a);
    int blocks = 0;
    std::vector<Marker> m = analyse(a, c.half(0, 0), &blocks);
    // 22050 frames: five blocks before the last.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].position, 1u);
    EXPECT_EQ(m[0].kind, 1u);
    // Blocks are 4096 frames and positions count from 1: five full blocks cover 20480 frames, so
    // the closing marker is at 20481, and the sixth call takes the remaining 1570.
    EXPECT_EQ(m[1].position, 5u * 4096 + 1);
    EXPECT_EQ(m[1].kind, 0u);
    EXPECT_EQ(blocks, 6);
    compAnalyzer_delete(a);
}

TEST(SilenceAnalyzer, ParametersDeriveTheAutomaticThresholds)
{
    companalyzer* a = compAnalyzer_create(kRate);
    compAnalyzer_setParamF(a, 1, 0, 0.05f);
    compAnalyzer_setParamF(a, 2, 0, -1);
    EXPECT_FLOAT_EQ(a->resetThreshold, 0.054f);
    compAnalyzer_setParamF(a, 3, 0, 0.2f);
    compAnalyzer_setParamF(a, 5, 0, -1);
    EXPECT_FLOAT_EQ(a->startThreshold, 0.09f);
    EXPECT_FLOAT_EQ(a->startRelease, 0.09f) << "never below the start threshold";
    compAnalyzer_setParamF(a, 8, 0, 30);
    compAnalyzer_setParamF(a, 9, 0, 1);
    // 3969000 frames are 90 s at 44100 Hz, three times the 30 given in parameter 8.
    EXPECT_EQ(a->longestSound, 3969000);
    compAnalyzer_setParamF(a, 0, 0, 2.0f);
    // At the 150 frames that 0.01 gives in typicalParameters, 2.0 would ask for 30000, but the
    // window stops at 14999.
    EXPECT_EQ(a->windowLength, 14999);
    EXPECT_EQ(compAnalyzer_getParamUInt(a, 0, 5), 0u) << "no marker yet";
    compAnalyzer_delete(a);
}
