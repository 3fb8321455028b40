// The song sampler's move to the next song in the fast pass of the
// constructed window, with fake decks that stand where the test says: the
// sampled length counted from the entry's start, the hand-over mark, the
// other deck, and a missing deck or entry ending the pass.
#include "tests/ui/mainroad/fast/fasttest.h"

#include "model/lists/plit.h"
#include "model/transitions/ttransi.h"
#include "platform/exceptions.h"
#include "input/keys/keybmod.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fasttest::Fixture;
using platform::New;

class SongSampler : public Fixture {
protected:
    // Deck 0 plays its entry from 5 s in the automatic mix, 10 s a song;
    // deck 1 holds a track and is silent.
    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        useFakeDecks();
        Globals::MixModeValue = 2;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        amixModule::sSampleMode = {1, 0, 0, 0};
        amixModule::SongSamplerLength = 10;
        Globals::ssampleflag1 = 0;
        fakes[0]->TheItem = New<plit>();
        fakes[0]->TheItem->pstarttime = 5;
        fakes[0]->TheItem->transiv = New<ttransi>();
        fakes[0]->playing = true;
    }
};

TEST_F(SongSampler, MovesOnFromStartPlusLengthUntilTheHandOverMarkAndNeverBesideAPlayingDeck)
{
    struct Case {
        const char* what;
        double position;
        double mark;
        bool otherPlays;
        std::vector<std::int64_t> moves;
    };
    const Case cases[] = {
        {"a hair before start + length", 14.999, 0, false, {}},
        {"exactly start + length", 15.0, 0, false, {6}},
        {"past it, no mark", 40, 0, false, {6}},
        {"a mark of 0 or less is no mark", 40, -3, false, {6}},
        {"before the mark", 20, 25, false, {6}},
        {"at the mark", 25, 25, false, {}},
        {"past the mark", 30, 25, false, {}},
        {"the other deck plays", 40, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moves.clear();
        fakes[0]->position = c.position;
        fakes[0]->TheItem->transiv->resetplaybackpositionwas = c.mark;
        fakes[1]->playing = c.otherPlays;
        main->FastTimer_Action();
        EXPECT_EQ(moves, c.moves);
    }
}

TEST_F(SongSampler, AMissingDeckOrEntryEndsThePassWithoutAMove)
{
    struct Case {
        const char* what;
        std::int64_t nowPlaying, other;
        bool entry;
    };
    const Case cases[] = {
        {"the playing deck holds no entry", 0, 1, false},
        {"no now-playing deck", 2, 1, true},
        {"no other deck", 0, 2, true},
    };
    const auto entry = fakes[0]->TheItem;
    fakes[0]->position = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moves.clear();
        Globals::NowPlaying = c.nowPlaying;
        Globals::otherdeck = c.other;
        fakes[0]->TheItem = c.entry ? entry : nullptr;
        // The pitch-bend ramp after the sampler's step shows whether the
        // rest of the pass ran.
        keybmod::plal[0]->BendDirection = 0;
        keybmod::plal[0]->BendAmountValue = 0;
        EXPECT_THROW(main->FastTimer_Action(), platform::MissingObjectException);
        EXPECT_TRUE(moves.empty());
        EXPECT_EQ(keybmod::plal[0]->BendAmountValue, 0) << "later steps do not run";
    }
    keybmod::plal[0]->BendDirection = -1;
    Globals::NowPlaying = 0;
    Globals::otherdeck = 1;
    fakes[0]->TheItem = entry;
    main->FastTimer_Action();
    EXPECT_EQ(moves, std::vector<std::int64_t>{6}) << "the next pass starts afresh";
}

} // namespace
