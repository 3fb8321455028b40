// The auto-pause cycle on a loaded deck (over the recording stand-in engine)
// and on the picture window's movie player, on a manual clock: when a
// passage pauses, how often it repeats, where it resumes, and what restarts
// it.

#include "autopausetest.h"

#include "model/library/picmod.h"
#include "ui/dialogs/picwin.h"
#include "ui/decks/autopause/pausermouse.h"
#include "ui/decks/deckviews.h"

using platform::New;
using platform::Ref;

namespace {

class AutoPause : public autopausetest::Fixture {
protected:
    void SetUp() override
    {
        autopausetest::Fixture::SetUp();
        deck = openDeck();
        cycle = New<pausermouse>();
        cycle->pauseaftersecs = 10;
        cycle->repeataftersecs = 2;
        cycle->continueaftersecs = 3;
        cycle->repeatx = 5;
        cycle->enabled = true;
        cycle->pla = deck;
    }
    void TearDown() override
    {
        cycle = nullptr;
        picmod::picwinopen = false;
        picwin::mp = nullptr;
        deck = nullptr;
        autopausetest::Fixture::TearDown();
    }
    // Steps the cycle every 0.1 s for the given seconds.
    void run(double secs)
    {
        for (double t = 0; t < secs - 1e-9; t += 0.1) {
            advanceSecs(0.1);
            cycle->timer();
        }
    }
    // The deck plays from the position, as a user's start would.
    void playFrom(double secs)
    {
        deck->ppla::Position(false, false, 0, secs);
        ASSERT_TRUE(deck->IsPlaying());
    }

    Ref<autopausetest::Deck> deck;
    Ref<pausermouse> cycle;
};

TEST_F(AutoPause, AStandingDeckIsLeftAloneAndTheFirstPassageStartsWhereItIsSeenPlaying)
{
    run(30);
    EXPECT_EQ(deck->reset1, 0) << "nothing happens until the deck plays";
    EXPECT_EQ(cycle->counter, 0);
    ASSERT_NO_FATAL_FAILURE(playFrom(2.5));
    cycle->timer();
    EXPECT_EQ(deck->reset1, 1);
    EXPECT_EQ(cycle->state, 0);
    EXPECT_NEAR(cycle->posmarksta, 2.5, 0.01) << "the passage starts where the deck was first seen playing";
}

TEST_F(AutoPause, TenSecondsPauseTheDeckAtTheFirstStepAfterElevenPointTwoSeconds)
{
    ASSERT_NO_FATAL_FAILURE(playFrom(1));
    cycle->timer();
    deck->position = 4.5;
    advanceSecs(11.15);
    cycle->timer();
    EXPECT_TRUE(deck->IsPlaying()) << "11.15 s is not yet past 10 + 1.2 s";
    EXPECT_EQ(cycle->state, 0);
    advanceSecs(0.1);
    cycle->timer();
    EXPECT_FALSE(deck->IsPlaying()) << "paused at the first step after 11.2 s";
    EXPECT_EQ(cycle->state, 1);
    EXPECT_EQ(cycle->repeatcounter, 0);
    EXPECT_DOUBLE_EQ(cycle->posmark, 4.5) << "the next passage begins where the first play stopped";
    EXPECT_EQ(deck->reset1, 1) << "the faded stop keeps the cycle going";
}

TEST_F(AutoPause, RepeatCountsGiveTheirRepeatsAndTheDeckResumesWhereTheFirstPlayStopped)
{
    struct Case {
        std::int64_t repeatx;
        int repeats;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{5, 4}}) {
        SCOPED_TRACE(c.repeatx);
        cycle->reset();
        deck->position.reset();
        cycle->repeatx = c.repeatx;
        ASSERT_NO_FATAL_FAILURE(playFrom(1));
        cycle->timer();
        deck->position = 6; // where the first play has got to
        run(11.3);
        ASSERT_EQ(cycle->state, 1);
        ASSERT_FALSE(deck->IsPlaying());
        int repeats = 0;
        // Each repeat: a wait of 2 + 1.2 s, then the passage again from 1.
        while (cycle->state != 3 && repeats < 10) {
            deck->position.reset();
            run(3.3);
            ASSERT_EQ(cycle->state, 2);
            EXPECT_TRUE(deck->IsPlaying());
            EXPECT_NEAR(deck->standsAt, 1, 0.01) << "a repeat plays the same passage again";
            EXPECT_EQ(deck->reset1, 1) << "set again after the cycle's own move";
            deck->position = 7.5; // where the repeat has got to
            run(11.3);
            EXPECT_FALSE(deck->IsPlaying());
            ++repeats;
        }
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_EQ(cycle->repeatcounter, c.repeats);
        deck->position.reset();
        run(3.1);
        EXPECT_EQ(cycle->state, 3) << "the continue wait is 3 + 1.2 s";
        run(1.2);
        EXPECT_EQ(cycle->state, 0);
        EXPECT_TRUE(deck->IsPlaying());
        EXPECT_NEAR(deck->standsAt, 6, 0.01) << "at posmark, not where the last repeat stopped";
        EXPECT_DOUBLE_EQ(cycle->posmarksta, 6) << "the next passage begins there";
        EXPECT_EQ(deck->reset1, 1);
    }
}

TEST_F(AutoPause, ASeekOrASwitchOffStartsANewPassageAtTheNewPosition)
{
    ASSERT_NO_FATAL_FAILURE(playFrom(1));
    cycle->timer();
    run(5);
    // A loop search clears the deck's flag too.
    deck->LoopSearchPosition(2, -1);
    EXPECT_EQ(deck->reset1, 0);
    deck->reset1 = 1;
    // A seek during the play phase: the deck clears its flag.
    deck->ppla::Position(false, false, 1, 3);
    EXPECT_EQ(deck->reset1, 0);
    run(0.1);
    EXPECT_EQ(deck->reset1, 1);
    EXPECT_NEAR(cycle->posmarksta, 3, 0.01) << "restarted at the new position";
    run(11.1);
    EXPECT_EQ(cycle->state, 0) << "the new passage is measured from the seek";
    // A seek during a wait starts over once the deck plays again.
    run(0.2);
    ASSERT_EQ(cycle->state, 1);
    deck->ppla::Position(true, false, 0, 8);
    run(20);
    EXPECT_EQ(deck->reset1, 0) << "standing: nothing happens";
    EXPECT_EQ(cycle->state, 1);
    ASSERT_NO_FATAL_FAILURE(playFrom(8));
    run(0.1);
    EXPECT_EQ(cycle->state, 0);
    EXPECT_NEAR(cycle->posmarksta, 8, 0.01);
    // Switched off, the cycle resets on every step.
    cycle->enabled = false;
    run(0.3);
    EXPECT_EQ(deck->reset1, 0);
    EXPECT_EQ(cycle->state, 0);
    EXPECT_EQ(cycle->counter, 0);
    deck->ppla::Position(false, false, 0, 5);
    cycle->enabled = true;
    run(0.1);
    EXPECT_NEAR(cycle->posmarksta, 5, 0.01) << "switched on again: a new passage where the deck now plays";
}

TEST_F(AutoPause, TheMovieOfTheOpenPictureWindowPausesAfterTheSettingAlone)
{
    cycle->pla = nullptr;
    auto movie = New<movp>();
    movie->loaded = true;
    movie->duration = 60;
    movie->position = 2;
    picwin::mp = movie;
    movie->Play();
    run(20);
    EXPECT_TRUE(movie->ispl) << "the picture window is closed";
    picmod::picwinopen = true;
    cycle->timer();
    EXPECT_EQ(movie->reset1, 1);
    EXPECT_EQ(cycle->posmarksta, 2);
    movie->position = 9;
    run(9.9);
    EXPECT_TRUE(movie->ispl);
    run(0.2);
    EXPECT_FALSE(movie->ispl) << "a movie pauses after 10 s";
    EXPECT_EQ(cycle->posmark, 9);
    run(2.1);
    EXPECT_TRUE(movie->ispl) << "repeated after the 2 s wait";
    EXPECT_EQ(movie->position, 2);
    EXPECT_EQ(movie->reset1, 1) << "the movie's own position is set directly";
    // The movie player's own setter is a seek: the cycle starts over.
    movie->PositionSet(30);
    cycle->timer();
    EXPECT_EQ(cycle->state, 0);
    EXPECT_EQ(cycle->posmarksta, 30);
    movie->loaded = false;
    const double counter = cycle->counter;
    run(15);
    EXPECT_EQ(cycle->counter, counter) << "without a movie the movie step does nothing";
}

} // namespace
