// The hand-over of a transition the engine finished, on the whole window:
// what the main playlist, the decks, the now-playing deck and the crossfader
// become in each mix mode, nothing while the engine reports none, the end of
// the list, and the canvas and the export render let go when a step fails.
#include "handovertest.h"

#include <stdexcept>

using handovertest::Fixture;
using platform::Ref;

namespace {

class Handover : public Fixture {
protected:
    // Deck A went out with the first entry, deck B came in with the second
    // and plays; the engine reports the transition done.
    void handedOver(std::int64_t mode, std::initializer_list<const char*> titles)
    {
        Globals::MixModeValue = mode;
        // Earlier rows stay above: the new entries start at the top row.
        first = mawra::sublist->ListCountAudio();
        entries = playlist(titles);
        mawra::sublist->rTopRow = first;
        ASSERT_NO_FATAL_FAILURE(load(0, entries[0]));
        ASSERT_NO_FATAL_FAILURE(load(1, entries[1]));
        decksPlay(true);
        transitionDone(true);
        clearLog();
        toggle = mawra::sublist->mod2trans;
    }
    std::vector<Ref<plit>> entries;
    std::int64_t first = 0;
    std::int64_t toggle = 0;
};

TEST_F(Handover, TheIncomingDeckTakesOverAndTheFreedDeckLoadsTheNextEntryInTheAutomaticModes)
{
    struct Case {
        std::int64_t mode;
        std::int64_t top;     // the main playlist's current row afterwards
        std::int64_t onDeckA; // the entry deck A holds, -1 none
    };
    // Manual mixing swaps the decks but leaves the list and loads nothing.
    const Case cases[] = {{2, 1, 2}, {1, 1, 2}, {0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Globals::NowPlayingSet(0);
        ASSERT_NO_FATAL_FAILURE(handedOver(c.mode, {"One", "Two", "Three"}));
        main->CheckTransitionDone();

        EXPECT_EQ(Globals::NowPlaying, 1);
        EXPECT_EQ(Globals::otherdeck, 0);
        EXPECT_EQ(mawra::sublist->rTopRow, first + c.top);
        EXPECT_EQ(deckB->TheItem, entries[1]) << "the incoming deck keeps its entry";
        if (c.onDeckA < 0)
            EXPECT_FALSE(deckA->HasContent()) << "the outgoing deck is cleared";
        else
            EXPECT_EQ(deckA->TheItem, entries[std::size_t(c.onDeckA)]);
        EXPECT_DOUBLE_EQ(crossfader()->value(), 1.0) << "the crossfader on the new now-playing side";
        EXPECT_EQ(mawra::sublist->mod2trans, 1 - toggle);
        EXPECT_FALSE(main->interf->LockDrawing);
        EXPECT_EQ(renderHolds(), (std::vector<bool>{true, false}));
        const auto told = VortaStandin::calls({"SoundSystem_SetNowPlaying"});
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), VortaStandin::line("SoundSystem_SetNowPlaying", amo::syshap[0], 1));

        // The engine reports no further transition: nothing moves.
        transitionDone(false);
        clearLog();
        main->CheckTransitionDone();
        EXPECT_EQ(Globals::NowPlaying, 1);
        EXPECT_EQ(mawra::sublist->rTopRow, first + c.top);
        EXPECT_TRUE(renderHolds().empty());
        empty(deckA);
        empty(deckB);
    }
    saveControl(mawra::cfmixerp, QStringLiteral("handover-mixer"));
}

TEST_F(Handover, TheLastEntryGoingOutEndsTheExportAndLeavesTheFreedDeckEmpty)
{
    ASSERT_NO_FATAL_FAILURE(handedOver(2, {"One", "Two"}));
    // The entry that went out stood last in the list.
    mawra::sublist->rTopRow = 1;
    main->CheckTransitionDone();

    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetBounceMode"}),
              (std::vector<std::string>{VortaStandin::line("SoundSystem_SetBounceMode", amo::syshap[0], false)}))
        << "bounce mode ends";
    EXPECT_EQ(Globals::NowPlaying, 1);
    EXPECT_FALSE(deckA->HasContent()) << "no entry follows the last one";
    EXPECT_EQ(mawra::sublist->rTopRow, 1) << "the top row stays on the last song";
    // Released where the list ends and again at the end of the completion.
    EXPECT_EQ(renderHolds(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(main->interf->LockDrawing);
}

TEST_F(Handover, AFailedLoadLeavesDrawingAndTheExportRenderReleasedAndReachesTheCaller)
{
    ASSERT_NO_FATAL_FAILURE(handedOver(2, {"One", "Two", "Three"}));
    // The load of the next entry onto the freed deck fails in the engine.
    VortaStandin::failThrowing("conv_create", 1);
    EXPECT_THROW(main->CheckTransitionDone(), std::runtime_error);

    EXPECT_FALSE(main->interf->LockDrawing) << "the canvas draws again";
    const std::vector<bool> holds = renderHolds();
    ASSERT_FALSE(holds.empty());
    EXPECT_TRUE(holds.front());
    EXPECT_FALSE(holds.back()) << "the export render runs on";
    EXPECT_EQ(Globals::NowPlaying, 1) << "the steps before the failure stay done";
}

} // namespace
