// The hand-over of a transition the engine finished, on the whole window:
// what the main playlist, the decks, the now-playing deck and the crossfader
// become in each mix mode, nothing while the engine reports none, the end of
// the list, and the canvas and the export render let go when a step fails.
#include "handovertest.h"

#include "model/bridge/decoderbounds.h"

#include <QFileInfo>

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

TEST_F(Handover, TheEndOfTheListOrAnAutomatedPauseEndsTheExport)
{
    struct Case {
        const char* name;
        std::int64_t top;       // the row of the entry that went out, in a list of three
        std::int64_t pauseKind; // the automated pause after it
        bool rendering;         // an export renders
        bool ends;              // bounce mode ends
        std::int64_t restart;   // element 0 of amo::bouncevalue afterwards
    };
    const Case cases[] = {
        {"mid-list, no pause", 0, 0, true, false, 0},
        {"a \"Pause Playlist\" follows", 0, 1, true, true, 0},
        // The render starts again for a new file once the review closes.
        {"a \"Fade Out & New Rec File\" follows", 0, 2, true, true, 1},
        {"the same while nothing renders", 0, 2, false, true, 0},
        // Last: each row appends its entries below the earlier rows', and
        // after the list's end a hand-over onto entries appended below it
        // does not load the next one (not the case under test here).
        {"the last entry", 2, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::NowPlayingSet(0);
        ASSERT_NO_FATAL_FAILURE(handedOver(2, {"One", "Two", "Three"}));
        mawra::sublist->rTopRow = first + c.top;
        amo::SetPauseAfterCurrentSongAutomated = c.pauseKind;
        amo::bouncevalue = {};
        VortaStandin::result("SC_IsBouncing", c.rendering ? 1 : 0);
        main->CheckTransitionDone();

        const auto modes = VortaStandin::calls({"SoundSystem_SetBounceMode"});
        if (c.ends)
            EXPECT_EQ(modes, (std::vector<std::string>{
                                 VortaStandin::line("SoundSystem_SetBounceMode", amo::syshap[0], false)}));
        else
            EXPECT_TRUE(modes.empty());
        EXPECT_EQ(amo::bouncevalue[0], c.restart);
        // Released where the export ends, and again at the end.
        EXPECT_EQ(renderHolds(), c.ends ? (std::vector<bool>{true, false, false}) : (std::vector<bool>{true, false}));
        EXPECT_FALSE(main->interf->LockDrawing);
        EXPECT_EQ(Globals::NowPlaying, 1);
        if (c.top == 2)
            EXPECT_FALSE(deckA->HasContent()) << "no entry follows the last one";
        else
            EXPECT_EQ(deckA->TheItem, entries[2]) << "a pause still moves the list on";
        amo::SetPauseAfterCurrentSongAutomated = 0;
        empty(deckA);
        empty(deckB);
    }
}

// A main playlist of three files whose second is damaged, its row held in
// place (the rows on air while a transition nears): the mix plays the
// first, then the third, and stays automatic; the damaged file is asked for
// once, and the list knows it has ended when the third goes out.
TEST_F(Handover, ADamagedEntryIsPassedOverAndTheMixPlaysTheFirstThenTheThird)
{
    Globals::MixModeValue = 0;
    Globals::NowPlayingSet(0);
    const std::vector<Ref<plit>> entries = playlist({"One", "Two", "Three"});
    ASSERT_NO_FATAL_FAILURE(load(0, entries[0]));
    Globals::MixModeValue = 2;
    decksPlay(true);
    VortaStandin::result("SoundSystem_IsCloseToTransition", 1);
    // The decoding ahead finds the second file damaged.
    auto settings = platform::New<converterSettings>();
    settings->finishonload = 1;
    VortaStandin::failEmpty("conv_create_finish", 1);
    ASSERT_FALSE(filemod::Getpconv(entries[1], settings));
    ASSERT_EQ(mawra::sublist->ListCount(), 3) << "its row is held";
    const auto asksForTwo = [] {
        int count = 0;
        for (const std::string& call : VortaStandin::calls({"conv_create("}))
            count += call.find("Two.wav") != std::string::npos;
        return count;
    };
    ASSERT_EQ(asksForTwo(), 1);

    main->AutoLoad(false);
    EXPECT_EQ(deckA->TheItem, entries[0]) << "the first plays on";
    EXPECT_EQ(deckB->TheItem, entries[2]) << "the third waits";

    // The first goes out, the third comes in.
    transitionDone(true);
    main->CheckTransitionDone();
    EXPECT_EQ(Globals::NowPlaying, 1);
    EXPECT_EQ(deckB->TheItem, entries[2]);
    EXPECT_EQ(mawra::sublist->rTopRow, 2) << "the current entry is the one on air";
    EXPECT_FALSE(deckA->HasContent()) << "nothing follows the third";
    EXPECT_EQ(Globals::MixModeValue, 2) << "the mix stays automatic";

    // The third goes out: the end of the list.
    main->CheckTransitionDone();
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetBounceMode"}).size(), 1u) << "the list ended";
    EXPECT_EQ(Globals::MixModeValue, 2);
    EXPECT_EQ(asksForTwo(), 1) << "the damaged file is not asked for again";
    EXPECT_EQ(mawra::sublist->ListCount(), 3);
}

// A main playlist that played to its last entry, then two entries added
// below it: the mix goes on with them after the last played one, whether
// that one still plays or the mix already moved past it (a "Fade Now" once
// its deck had stopped: the list stays on its last entry, both decks empty).
TEST_F(Handover, EntriesAddedBelowAListThatPlayedToItsEndFollowTheLastPlayedOne)
{
    struct Case {
        const char* name;
        bool lastPlays;
        std::array<const char*, 2> afterAdding; // the now-playing deck's entry, the other deck's
        std::int64_t topAfter;                  // the current row after the next hand-over
        const char* freedDeck;                  // what the freed deck then holds, "-" none
    };
    const Case cases[] = {
        {"the last entry still plays", true, {"Three", "Four"}, 3, "Five"},
        {"the mix moved past the stopped last entry", false, {"Four", "Five"}, 4, "-"},
    };
    const auto title = [](const Ref<ppla>& deck) {
        return deck->HasContent() && deck->TheItem ? deck->TheItem->oso->titlevalue : QStringLiteral("-");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::MixModeValue = 0;
        Globals::NowPlayingSet(0);
        mawra::sublist->LoadPlaylist(platform::New<plitlivie>(platform::New<plitli>()), -1);
        playlist({"One", "Two", "Three"});
        mawra::sublist->rTopRow = 2;
        ASSERT_NO_FATAL_FAILURE(load(0, mawra::sublist->AudioItem(2, 0)));
        Globals::MixModeValue = 2;
        decksPlay(c.lastPlays);
        transitionDone(false);
        if (!c.lastPlays) {
            main->MoveToNextSong(0, nullptr);
            ASSERT_FALSE(deckA->HasContent());
            ASSERT_FALSE(deckB->HasContent());
            ASSERT_EQ(mawra::sublist->rTopRow, 2) << "the list stays on its last entry";
        }

        playlist({"Four", "Five"});
        EXPECT_EQ(title(mawra::deckPlayer(Globals::NowPlaying)), QString::fromUtf8(c.afterAdding[0]));
        EXPECT_EQ(title(mawra::deckPlayer(Globals::otherdeck)), QString::fromUtf8(c.afterAdding[1]));

        const std::int64_t freed = Globals::NowPlaying;
        decksPlay(true);
        transitionDone(true);
        main->CheckTransitionDone();
        EXPECT_EQ(Globals::NowPlaying, 1 - freed);
        EXPECT_EQ(mawra::sublist->rTopRow, c.topAfter);
        EXPECT_EQ(title(mawra::deckPlayer(freed)), QString::fromUtf8(c.freedDeck));
        transitionDone(false);
        empty(deckA);
        empty(deckB);
    }
}

TEST_F(Handover, AFadeOutPauseParksTheOutgoingDeckAndRemovesItsRow)
{
    ASSERT_NO_FATAL_FAILURE(handedOver(2, {"One", "Two"}));
    auto song = platform::New<Song>();
    song->Action = 5;
    song->SetTitle(QStringLiteral("Fade Out"));
    mawra::sublist->bInsertRow(1, platform::New<plit>(song), true, false, false);
    ASSERT_EQ(mawra::sublist->ListCount(), 3);
    // The row armed the engine's pause after the current song.
    amo::SetPauseAfterCurrentSongAutomated = 1;
    VortaStandin::result("SoundSystem_GetPauseAfterCurrentSong", 1);
    main->CheckTransitionDone();

    EXPECT_EQ(Globals::NowPlaying, 0) << "the now-playing deck stays";
    EXPECT_EQ(deckA->TheItem, entries[0]) << "the deck that faded out keeps its entry";
    EXPECT_EQ(deckB->TheItem, entries[1]);
    EXPECT_EQ(mawra::sublist->rTopRow, 0);
    EXPECT_EQ(mawra::sublist->ListCount(), 2) << "the fade-out row went";
    EXPECT_EQ(mawra::sublist->AudioItem(1, 0), entries[1]);
    // The list's top-row event at the end takes the armed pause back.
    const auto pauses = VortaStandin::calls({"SoundSystem_SetPauseAfterCurrentSong"});
    ASSERT_FALSE(pauses.empty());
    EXPECT_EQ(pauses.back(), VortaStandin::line("SoundSystem_SetPauseAfterCurrentSong", amo::syshap[0], 0));
    EXPECT_EQ(amo::SetPauseAfterCurrentSongAutomated, 0);
    EXPECT_FALSE(main->interf->LockDrawing);
    EXPECT_EQ(renderHolds(), (std::vector<bool>{true, false, false}));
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

// The transition players take the pair the view shows once the decks have
// switched: the freed deck opens its entry first. An engine failure while a
// transition player opens its entry stays with that player: the hand-over
// completes, and the entry is not opened again while the pair stands.
TEST_F(Handover, TheTransitionPlayersFollowOnlyOnceTheDecksHaveSwitchedAndTheirFailureStaysWithThem)
{
    struct Case {
        const char* name;
        int failing;       // the engine's decoder creation that fails, 0 none
        bool firstHolds;   // transition player 0 has content afterwards
    };
    const Case cases[] = {
        {"all open", 0, true},
        // The first creation is the freed deck's, the second transition
        // player 0's.
        {"transition player 0 fails", 2, false},
    };
    const auto opened = [] {
        std::vector<QString> files;
        for (const std::string& call : VortaStandin::calls({"conv_create("}))
            files.push_back(QFileInfo(QString::fromStdString(call).section(QLatin1Char('"'), 1, 1)).fileName());
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::NowPlayingSet(0);
        ASSERT_NO_FATAL_FAILURE(handedOver(2, {"One", "Two", "Three"}));
        if (c.failing > 0)
            VortaStandin::failThrowing("conv_create", c.failing);
        EXPECT_NO_THROW(main->CheckTransitionDone());

        const std::vector<QString> files = opened();
        ASSERT_FALSE(files.empty());
        EXPECT_EQ(files.front(), QStringLiteral("Three.wav")) << "the freed deck opens before the players";
        EXPECT_EQ(Globals::NowPlaying, 1);
        EXPECT_EQ(deckA->TheItem, entries[2]);
        EXPECT_FALSE(main->interf->LockDrawing);
        const Ref<ppla> first = mawra::previewPlayer(0);
        const Ref<ppla> second = mawra::previewPlayer(1);
        EXPECT_EQ(first->TheItem, entries[1]);
        EXPECT_EQ(first->HasContent(), c.firstHolds);
        EXPECT_EQ(second->TheItem, entries[2]);
        EXPECT_TRUE(second->HasContent());

        clearLog();
        main->CheckLoadTransitionPlayers(0);
        EXPECT_TRUE(opened().empty()) << "nothing is opened again";
        transitionDone(false);
        empty(deckA);
        empty(deckB);
    }
}

} // namespace
