// The song sampler's step on real decks: deck A opens generated 8 s tones
// on the bundle's engine (no sound device) and stands where the engine puts
// it, and the move to the next song is the main window's own, so the
// delayed-play hand-over really leaves its copy, marks where it started and
// sets the flag that turns the following moves into plain ones.
#include "tests/ui/mainroad/automix/automixtest.h"

#include "model/transitions/amixmodule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SongSamplerDecks : public automixtest::Fixture {
protected:
    void SetUp() override
    {
        automixtest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedLength = amixModule::SongSamplerLength;
        amixModule::moveToNextSong = [this](std::int64_t kind) {
            kinds.push_back(kind);
            maw::MoveToNextSong(kind, nullptr);
        };
    }
    void TearDown() override
    {
        amixModule::moveToNextSong = nullptr;
        amixModule::sSampleMode = {};
        amixModule::SongSamplerLength = savedLength;
        Globals::ssampleflag1 = 0;
        decks[0]->playing = decks[1]->playing = false;
        automixtest::Fixture::TearDown();
    }
    // Deck A plays the first of three entries, the sampler plays 2 s a song
    // and asks for the delayed-play variant first.
    void arrangeSampler()
    {
        makePlaylist({QStringLiteral("longa"), QStringLiteral("longb"), QStringLiteral("c")});
        preload(0, entries[0]);
        setPlaying(0, true);
        Globals::MixModeValue = 2;
        Globals::NowPlayingSet(0);
        amixModule::sSampleMode = {1, 1, 0, 0};
        amixModule::SongSamplerLength = 2;
        Globals::ssampleflag1 = 0;
    }
    // Puts deck A where the engine then reports it.
    void standAt(double seconds)
    {
        decks[0]->Position(false, false, 0, seconds);
        decks[0]->playing = true;
    }

    std::vector<std::int64_t> kinds;
    std::int64_t savedLength = 0;
};

TEST_F(SongSamplerDecks, DelayedPlayFirstThenPlainWhileTheFlagIsSet)
{
    arrangeSampler();
    ASSERT_DOUBLE_EQ(entries[0]->StartTime(0, false), 0);
    standAt(1.9);
    amixModule::MoveOnAfterSample();
    EXPECT_TRUE(kinds.empty()) << "1.9 s of 2 s played";

    standAt(2.0);
    ASSERT_DOUBLE_EQ(decks[0]->Position(0), 2.0) << "the engine stands where it was put";
    // While the other deck plays, the sampler waits.
    decks[1]->playing = true;
    amixModule::MoveOnAfterSample();
    EXPECT_TRUE(kinds.empty());
    decks[1]->playing = false;
    amixModule::MoveOnAfterSample();
    EXPECT_EQ(kinds, std::vector<std::int64_t>{5});
    EXPECT_EQ(Globals::ssampleflag1, 1) << "the hand-over left its copy for later";
    const QStringList withCopy{QStringLiteral("longa"), QStringLiteral("longb"), QStringLiteral("c"),
                               QStringLiteral("longa")};
    EXPECT_EQ(rows(), withCopy);
    EXPECT_NEAR(sub->plit(3)->pstarttime, 2.0, 0.05) << "the copy goes on where the song was left";

    // The hand-over marked where it started: no second move for this song.
    standAt(2.5);
    amixModule::MoveOnAfterSample();
    EXPECT_EQ(kinds, std::vector<std::int64_t>{5});

    // The next song on deck A, the flag still set: a plain hand-over.
    decks[0]->playing = false;
    preload(0, entries[1]);
    setPlaying(0, true);
    standAt(2.0);
    amixModule::MoveOnAfterSample();
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{5, 6}));
    EXPECT_EQ(rows(), withCopy) << "no second copy";
}

} // namespace
