// The engine's offset-play pairs armed from the Offset Play view: the
// waiting deck's start and the trigger on the playing deck in samples of
// each deck's own rate, truncated; pair 0 for the main decks, pair 1 for the
// preview players; disarmed in the automatic mix modes; a running preview
// restarted, with bounded waits, before pair 1 is armed again.
#include "offsettest.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

class OffsetPlayArming : public offsettest::Fixture {};

TEST_F(OffsetPlayArming, TheViewsOffsetArmsBothPairsInSamplesOfEachDeck)
{
    // Deck A plays a 215 s song at 44,100 Hz, deck B waits at 48,000 Hz
    // with a start time of 1.5 s; the offset is 8 s before the end.
    decks(215, 1.5, true);
    view->contentOKv = 0;
    view->enabledval = true;
    view->Offsetval[0] = -8;
    clearLog();
    view->UpdateChange();
    std::vector<std::string> expected = setBoth(0, 1, 9128700, 72000);
    for (const std::string& line : setBoth(1, 1, 9128700, 72000))
        expected.push_back(line);
    EXPECT_EQ(arming(), expected) << "position 207 s for deck 1, then the preview pair";

    // Off: pair 0 gets no trigger but still the start; the preview pair
    // keeps it.
    clearLog();
    view->Enabled(false);
    ASSERT_EQ(arming().size(), 4u);
    EXPECT_EQ(arming()[0], set(0, 1, -1, 72000, master));
    EXPECT_EQ(arming()[2], set(1, 1, 9128700, 72000, master));
}

TEST_F(OffsetPlayArming, SecondsBecomeSamplesTruncatedTowardZero)
{
    decks(215, 1.5, false);
    struct Case {
        std::int64_t deck;
        double position;
        std::int64_t trigger;
        std::int64_t start;
    };
    const Case cases[] = {
        // 544,444.047 and 544,444.9 samples at 44,100 Hz on deck A.
        {1, 12.34567, 544444, 72000},
        {1, 12.34569, 544444, 72000},
        // No trigger; deck A's own start (its entry: none) still goes.
        {0, -1, -1, 0},
        // Deck A waits: the trigger is on deck B, at 48,000 Hz.
        {0, 10.00001, 480000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        clearLog();
        main->OffsetPlay_Changed(view, c.deck, c.position);
        EXPECT_EQ(arming(), setBoth(0, c.deck, c.trigger, c.start));
    }
}

TEST_F(OffsetPlayArming, TheAutomaticModesLeaveBothPairsDisarmed)
{
    decks(215, 1.5, true);
    view->contentOKv = 0;
    view->enabledval = true;
    view->Offsetval[0] = -8;
    for (const std::int64_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Globals::MixModeValue = mode;
        clearLog();
        view->UpdateChange();
        EXPECT_EQ(arming(), (std::vector<std::string>{
                                VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", master, 0),
                                VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", headphones, 0),
                                VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", master, 1),
                                VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", headphones, 1)}));
    }
}

TEST_F(OffsetPlayArming, ARunningPreviewIsRestartedWithBoundedWaitsBeforePairOneIsArmed)
{
    // The stand-in reports every player playing, so neither preview player
    // ever reports that it stopped: each wait must give up after its bound.
    decks(215, 1.5, true);
    ASSERT_TRUE(mawra::transitionpreview[0]->IsPlaying());
    clearLog();
    const std::int64_t before = platform::Ticks();
    main->OffsetPlay_ChangedPreview(view, 1, 207);
    EXPECT_GE(platform::Ticks() - before, 2 * maw::offsetPlayStopWaitTicks);
    const std::vector<std::string> calls = VortaStandin::calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), set(1, 1, 9128700, 72000, headphones)) << "the arming comes after the restart";
    EXPECT_EQ(arming(), setBoth(1, 1, 9128700, 72000));
}

TEST_F(OffsetPlayArming, AStoppedPreviewOnlyArmsPairOne)
{
    decks(215, 1.5, false);
    clearLog();
    main->OffsetPlay_ChangedPreview(view, 1, 207);
    EXPECT_EQ(arming(), setBoth(1, 1, 9128700, 72000));
    EXPECT_TRUE(VortaStandin::calls({"player_controls", "BC_"}).empty()) << "nothing is stopped, cued or started";
}

} // namespace
