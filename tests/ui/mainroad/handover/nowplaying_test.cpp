// The now-playing displays on the whole window: manual mixing chooses the
// now-playing deck from what plays and the crossfader, the automatic modes
// leave it; every setting of the deck, changed or not, schedules the main
// playlist's transitions a second later and binds the on-screen decks anew.
// Every command that chooses the deck from the decks and the crossfader
// chooses by the same rule.
#include "handovertest.h"

#include "model/transitions/ttransiresetlist.h"
#include "platform/clock.h"
#include "ui/decks/faders/volumesliderra.h"

#include <tuple>

using handovertest::Fixture;
using platform::Ref;

namespace {

class NowPlaying : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        decksPlay(true);
    }
};

TEST_F(NowPlaying, ManualMixingTakesTheOneDeckThatPlaysElseTheCrossfadersSide)
{
    struct Case {
        std::int64_t mode;
        bool aPlays, bPlays;
        double crossfader;
        std::int64_t before, after;
    };
    const Case cases[] = {
        {0, true, false, 0.9, 1, 0},  {0, false, true, 0.1, 0, 1}, {0, false, false, 0.5, 1, 0},
        {0, false, false, 0.51, 0, 1}, {0, true, true, 0.51, 0, 1}, {0, true, true, 0.3, 1, 0},
        // The automatic modes keep the deck the mix set.
        {2, true, false, 0.0, 1, 1},  {1, false, true, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " A " << c.aPlays << " B " << c.bPlays << " at "
                                        << c.crossfader);
        Globals::MixModeValue = c.mode;
        // A deck plays while it holds a track.
        for (const auto& [deck, plays, title] : {std::tuple{deckA, c.aPlays, "A"}, std::tuple{deckB, c.bPlays, "B"}}) {
            empty(deck);
            if (plays)
                ASSERT_NO_FATAL_FAILURE(load(deck == deckA ? 0 : 1, entry(QString::fromUtf8(title))));
        }
        // Set after the loads: a load in an automatic mode onto an empty
        // now-playing deck's partner makes the loaded deck the now-playing one.
        Globals::NowPlayingSet(c.before);
        crossfader()->value(c.crossfader);
        const std::int64_t changes = maw::NowPlayingChangedCount;
        maw::UpdateNowPlaying();
        EXPECT_EQ(Globals::NowPlaying, c.after);
        EXPECT_EQ(Globals::otherdeck, 1 - c.after);
        // Every manual call sets the deck, also to the one it was.
        EXPECT_EQ(maw::NowPlayingChangedCount - changes, c.mode == 0 ? 1 : 0);
    }
}

TEST_F(NowPlaying, EveryCommandThatChoosesTheDeckByHandChoosesAlike)
{
    enum Caller { Update, ModeSwitch, NextSong, Binding };
    const char* const names[] = {"the now-playing update", "the switch out of manual mixing",
                                 "the move to the next song", "the binding of one entry shown twice"};
    struct Case {
        Caller caller;
        bool aPlays, bPlays;
        double crossfader;
        std::array<double, 2> volumes;
        std::int64_t nowPlaying;
    };
    // A crossfader a hair off the middle decides, whatever the volume faders
    // say; the middle itself is deck A's.
    const Case cases[] = {
        {Update, true, true, 0.505, {1, 1}, 1},      {Update, true, true, 0.495, {0.2, 1}, 0},
        {ModeSwitch, true, true, 0.505, {1, 1}, 1},  {ModeSwitch, true, true, 0.495, {0.2, 1}, 0},
        {NextSong, true, true, 0.505, {1, 1}, 1},    {NextSong, true, true, 0.495, {0.2, 1}, 0},
        {NextSong, true, true, 0.5, {0.2, 1}, 0},    {Update, false, true, 0.1, {1, 1}, 1},
        {Binding, true, true, 0.505, {1, 1}, 1},     {Binding, true, true, 0.495, {0.2, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << names[c.caller] << ", A " << c.aPlays << " B " << c.bPlays << " at "
                                        << c.crossfader << ", faders " << c.volumes[0] << " " << c.volumes[1]);
        Globals::SetMixMode(true, 0);
        decksPlay(true);
        for (const auto& [deck, plays, title] : {std::tuple{deckA, c.aPlays, "A"}, std::tuple{deckB, c.bPlays, "B"}}) {
            empty(deck);
            if (plays) {
                ASSERT_NO_FATAL_FAILURE(load(deck == deckA ? 0 : 1, entry(QString::fromUtf8(title))));
            }
        }
        Globals::NowPlayingSet(1 - c.nowPlaying);
        crossfader()->value(c.crossfader);
        mixer()->volumeslider[0]->value(c.volumes[0]);
        mixer()->volumeslider[1]->value(c.volumes[1]);

        switch (c.caller) {
        case Update:
            maw::UpdateNowPlaying();
            break;
        case ModeSwitch:
            Globals::SetMixMode(true, 1);
            main->MixModeSwitch();
            break;
        case NextSong:
            // With both decks playing the move stops once it has chosen.
            maw::MoveToNextSong(0, nullptr);
            break;
        case Binding:
            // Deck B shows deck A's entry as well: the deck the rule passes
            // over lets go of it.
            deckB->TheItem = deckA->TheItem;
            mawra::SetPlayerStateGUI(0);
            break;
        }

        if (c.caller == Binding) {
            const std::int64_t kept = c.nowPlaying;
            EXPECT_TRUE(mawra::deckPlayer(kept)->TheItem) << "the chosen deck keeps the entry";
            EXPECT_FALSE(mawra::deckPlayer(1 - kept)->TheItem) << "the other deck is unloaded";
        } else {
            EXPECT_EQ(Globals::NowPlaying, c.nowPlaying);
        }
    }
    Globals::SetMixMode(true, 0);
}

TEST_F(NowPlaying, SettingTheDeckAgainSchedulesTheTransitionsAndRebindsTheDecks)
{
    platform::ManualClock clock(1e9);
    platform::ScopedClockSource scope(clock);
    Globals::MixModeValue = 2;
    Globals::ismanualdeckview = false;
    Globals::NowPlayingSet(1);
    const Ref<ttransiResetList> updater = mawra::sublist->transiResetList;
    ASSERT_TRUE(updater);
    EXPECT_EQ(updater->timed[0], platform::Ticks() + 60);
    EXPECT_EQ(mawra::GuiPlayer(0), deckB) << "the left deck shows the now-playing deck";
    EXPECT_EQ(mawra::GuiPlayer(1), deckA);

    // Thirty ticks later the same deck again: the deadline moves on.
    clock.advanceTicks(30);
    const std::int64_t changes = maw::NowPlayingChangedCount;
    Globals::NowPlayingSet(1);
    EXPECT_EQ(maw::NowPlayingChangedCount - changes, 1);
    EXPECT_EQ(updater->timed[0], platform::Ticks() + 60);
    EXPECT_EQ(mawra::GuiPlayer(0), deckB);

    Globals::NowPlayingSet(0);
    EXPECT_EQ(mawra::GuiPlayer(0), deckA);
}

} // namespace
