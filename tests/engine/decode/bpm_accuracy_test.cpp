// Tempo detection on generated music: the tempo found is within 0.5 BPM of
// the one the track was made at, across kinds of material.

#include <gtest/gtest.h>

#include "bpm_tracks.h"

namespace {

struct Case {
    BeatMaterial material;
    double bpm;
    double seconds;
    int low, high;
};

// A low kick under a sustained chord once read 134.3: its onsets were lost
// under the chord's flicker. At 100 BPM it also sits on the edge of the
// analysis's octave, so it is read in a range that holds both 100 and 200 too.
// Under chords the refinement's correlation also peaked a few tenths of a
// percent off the beat: 99.48 at 100 BPM, 126.70 at 126, 180.68 at 180.
const Case kCases[] = {
    {BeatMaterial::KickUnderChords, 100, 300, 80, 170},
    {BeatMaterial::KickUnderChords, 100, 300, 60, 200},
    {BeatMaterial::KickUnderChords, 100, 150, 60, 200},
    {BeatMaterial::KickUnderChords, 126, 150, 80, 170},
    {BeatMaterial::KickChordChanges, 180, 150, 128, 251},
    {BeatMaterial::Clicks, 128, 150, 80, 170},
    {BeatMaterial::KickChordChanges, 90, 150, 64, 125},
    {BeatMaterial::KickHatSwing, 122, 150, 80, 170},
    {BeatMaterial::BeatlessIntro, 140, 150, 100, 196},
};

} // namespace

TEST(BpmAccuracy, GeneratedTracksReadTheirTempo)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << beatMaterialName(c.material) << " at " << c.bpm << " BPM in "
                                        << c.low << ".." << c.high);
        EXPECT_NEAR(detectTempo(beatTrack(c.material, c.bpm, c.seconds), 44100, c.low, c.high), c.bpm, 0.5);
    }
}
