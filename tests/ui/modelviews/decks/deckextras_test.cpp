// The deck's extras against the recording stand-in engine: the automix block
// of the hand-over and of single-deck fades, the arming of transition
// samples, recording a deck, the play log, saving start points, the timer and
// message passes, and loading from handles, reloading and video.

#include "tests/model/decks/decktest.h"

#include "base/settings/loggingmodule.h"
#include "base/settings/prefmo.h"
#include "model/lists/clstreaminfo.h"
#include "model/lists/openfailed.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/transitions/transsamples.h"
#include "model/transitions/ttransi.h"
#include "model/transitions/ttransiresetlist.h"
#include "model/bridge/recdonewin.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/deckviews.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"

#include <array>
#include <functional>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

constexpr double kRate = 44100;

// The conversion cuts off fractions: 4.5 s gives 198450 frames, while 0.00001 s is 0.441 of a
// frame and gives 0.
int frames(double seconds) { return int(seconds * kRate); }

// Builds the expected engine line from frame counts. An absent fade-out is written as start -1
// with length 0, an absent fade-in as length -1.
std::string automix(BC* player, int fadeOutStart, int fadeOutLength, int fadeInLength, int filter, int mixPoint,
                    float outKnee, float outDepth, float inKnee, float inLevel, int nextStart)
{
    return VortaStandin::line("SetAutomixProperties", player, fadeOutStart, fadeOutLength, fadeInLength, filter,
                              mixPoint, outKnee, outDepth, inKnee, inLevel, nextStart);
}

// Gives the tests two loaded main decks, a and b, registered in mawra::pla so that code working
// through the registry finds them. NowPlaying is 0, which makes a the now-playing deck and b the
// incoming one.
class DeckExtras : public DeckTest {
protected:
    void SetUp() override
    {
        DeckTest::SetUp();
        Globals::MixModeValue = 0;
        Globals::NowPlaying = 0;
        a = loaded(deckA(), 1);
        b = loaded(makeDeck(QStringLiteral("main"), 1, 1, 1), 2);
        mawra::pla = {a, b};
    }
    void TearDown() override
    {
        // The decks are emptied while the registry and the base fixture are still up, in the
        // reverse order of SetUp.
        for (const Ref<ppla>& deck : {a, b})
            deck->Reset(false);
        mawra::pla.clear();
        DeckTest::TearDown();
    }

    // The transition of the examples: anchored 0.5 s into the file, the
    // fade-out from 180 s over 8 s, the next entry at 182 s.
    static Ref<ttransi> transition()
    {
        auto t = New<ttransi>();
        // The anchor is added to both points of the outgoing file: 180 + 0.5 = 180.5 s for the
        // fade-out and 182 + 0.5 = 182.5 s for the next entry.
        t->adjust = 0.5;
        t->fadeoutstartA = 180;
        t->fadeoutlength = 8;
        t->OffsetA = 182;
        // The intermediate values are exact binary fractions, so they stay the same as float and
        // as double and can be compared exactly.
        t->FadeOutIntermedstart = 0.25f;
        t->FadeOutIntermedAmount = 0.75f;
        t->fadeouttypeval = 1;
        t->fadeinlength = 6;
        t->FadeInIntermedStart = 0.5f;
        t->FadeInIntermedAmount = 0.125f;
        t->fadeintypeval = 2;
        // Starts at 1 so that the change to 2, made when the outgoing side is sent, can be seen.
        t->trmode = 1;
        return t;
    }

    Ref<ppla> a;
    Ref<ppla> b;
};

TEST_F(DeckExtras, TheHandOverBlocksOfTheOutgoingAndTheIncomingDeck)
{
    // The fade-out starts at 180.5 s and would run 8 s to 188.5 s, but the file ends at 185 s, so
    // 185 - 180.5 = 4.5 s are left.
    VortaStandin::result("convs_duration", 185);
    const Ref<ttransi> t = transition();
    a->TheItem->transiv = t;
    // The incoming side sends its own entry's start point as the last value. The transition is not
    // involved in it.
    b->TheItem->pstarttime = 12.25;

    // In manual mode both decks take the now-playing entry's transition.
    a->updateTransi(1);
    // Type 2 sends the incoming half. The entry of b has not been given a transition, so the
    // fade-in of 6 s and its filter 2 can only come from the entry on a.
    b->updateTransi(2);
    EXPECT_EQ(callsOf({"SetAutomixProperties"}),
              (Log{automix(a->phan(0), frames(180.5), frames(4.5), -1, 1, frames(182.5), 0.25f, 0.75f, 0, 0, 0),
                   automix(b->phan(0), -1, 0, frames(6), 2, -1, 0, 0, 0.5f, 0.125f, frames(12.25))}))
        << "the fade-out ends with the file, 4.5 s after its start";
    EXPECT_EQ(callsOf({"BC_setIVal"}), (Log{VortaStandin::line("BC_setIVal", a->phan(0), 5, 0, 1),
                                            VortaStandin::line("BC_setIVal", b->phan(0), 5, 0, 1)}));
    // The flag marks the deck that carries the outgoing side. b has sent a block too, yet stays
    // without it.
    EXPECT_TRUE(a->hastransition);
    EXPECT_FALSE(b->hastransition);
    // fadeinfop holds seconds converted back from the frames that were sent, so the expected
    // values take the same way through whole frames.
    EXPECT_DOUBLE_EQ(a->fadeinfop->fadeOutStart, frames(180.5) / kRate);
    EXPECT_DOUBLE_EQ(a->fadeinfop->fadeOutLength, frames(4.5) / kRate);
    EXPECT_DOUBLE_EQ(a->fadeinfop->fadeinStart, frames(182.5) / kRate);
    EXPECT_DOUBLE_EQ(b->fadeinfop->fadeinLength, 6);
    EXPECT_EQ(t->trmode, 2) << "sent as the outgoing side on a main deck";

    // A fade-out past the end of the file, and an empty fade-in, get the
    // shortest fade the engine takes.
    VortaStandin::clear();
    // Set once more after the clear, so that the next two calls are limited by the same file
    // length.
    VortaStandin::result("convs_duration", 185);
    t->fadeoutstartA = 190;
    t->fadeinlength = 0;
    a->updateTransi(1);
    b->updateTransi(2);
    const Log sent = callsOf({"SetAutomixProperties"});
    ASSERT_EQ(sent.size(), 2u);
    // 185 - 190.5 would leave -5.5 s, so the length is replaced by the minimum of 10 frames. The
    // empty fade-in of the other deck gets the same 10.
    EXPECT_EQ(sent[0], automix(a->phan(0), frames(190.5), 10, -1, 1, frames(182.5), 0.25f, 0.75f, 0, 0, 0));
    EXPECT_EQ(sent[1], automix(b->phan(0), -1, 0, 10, 2, -1, 0, 0, 0.5f, 0.125f, frames(12.25)));

    // Type 0 clears, with or without a transition.
    VortaStandin::clear();
    a->TheItem->transiv = nullptr;
    a->updateTransi(0);
    a->updateTransi(1);
    // Two calls, one line: type 0 sends the clearing block, and type 1 without a transition adds
    // nothing.
    EXPECT_EQ(callsOf({"SetAutomixProperties"}), Log{automix(a->phan(0), -1, 0, -1, 0, -1, 0, 0, 0, 0, 0)});
    EXPECT_FALSE(a->hastransition);

    // A deck without effects sends nothing.
    VortaStandin::clear();
    a->TheItem->transiv = t;
    a->NoFXFlag = true;
    a->updateTransi(0);
    a->updateTransi(1);
    EXPECT_EQ(callsOf({"SetAutomixProperties", "BC_setIVal"}), Log{});
}

TEST_F(DeckExtras, SingleDeckFades)
{
    // The fades are placed relative to this start point, so 5 takes part in the expected positions
    // below.
    a->TheItem->pstarttime = 5;
    struct Case {
        const char* what;
        double fadeIn, fadeOut, at;
        std::int64_t filter, reverse;
        std::string sent;
    };
    // With the start at 5 s and a distance of 10 s the fade-out begins at 5 + 10 = 15 s, in
    // reverse at 5 - 10 = -5 s. A fade-in of 0.00001 s would be 0 whole frames and is raised to 1.
    // Here the mix point is 0, not -1 as in the hand-over blocks, and the four level values stay
    // at 0.5.
    const Case cases[] = {
        {"cleared", -1, -1, 0, 0, 0, automix(a->phan(0), -1, 0, -1, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0)},
        {"fades after the start", 2, 3, 10, 1, 0,
         automix(a->phan(0), frames(15), frames(3), frames(2), 1, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0)},
        {"in reverse the fade-out lies before the start", 2, 3, 10, 1, 1,
         automix(a->phan(0), frames(-5), frames(3), frames(2), 1, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0)},
        {"the shortest fade is one frame", 0.00001, -1, 0, 0, 0,
         automix(a->phan(0), -1, 0, 1, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0)},
    };
    for (const Case& c : cases) {
        VortaStandin::clear();
        // The direction is not an argument of updateFadeInOut. It is read from the deck's state,
        // so it has to be set before the call.
        a->pst()->reverse = c.reverse;
        a->updateFadeInOut(c.fadeIn, c.fadeOut, c.at, c.filter);
        EXPECT_EQ(callsOf({"SetAutomixProperties"}), Log{c.sent}) << c.what;
    }
    // Back to forward play, so that the silence expected below is due to NoFXFlag alone.
    a->pst()->reverse = 0;
    VortaStandin::clear();
    a->NoFXFlag = true;
    a->updateFadeInOut(2, 3, 10, 1);
    EXPECT_EQ(callsOf({"SetAutomixProperties"}), Log{});
}

} // namespace

namespace {

// The players that sound and prelisten transition samples, and the first
// transition preview player, each a loaded deck.
class TransitionSamples : public DeckExtras {
protected:
    // Sample slot k is played by view 3 + k and prelistened by prelisten view k. The file numbers
    // are all different, so that the decks hold different entries and a mix-up between players
    // would show.
    void SetUp() override
    {
        DeckExtras::SetUp();
        for (std::size_t k = 0; k < 2; ++k) {
            auto player = New<deckaltviewsc>();
            player->pla = loaded(makeDeck(QStringLiteral("alt"), std::int64_t(3 + k), 18 + k), 10 + k);
            // This cue deck stays empty, while the prelisten cue deck below is loaded, because a
            // test expects an engine call for its player.
            player->placue = makeDeck(QStringLiteral("altc"), std::int64_t(3 + k), 20 + k);
            playbackOptions::deckaltview[3 + k] = player;
            auto prelisten = New<deckaltviewsc>();
            prelisten->pla = loaded(makeDeck(QStringLiteral("tsp"), std::int64_t(k), 6 + k), 12 + k);
            prelisten->placue = loaded(makeDeck(QStringLiteral("tspc"), std::int64_t(k), 8 + k), 14 + k);
            playbackOptions::deckaltview_transitionsampleprelisten[k] = prelisten;
        }
        preview = loaded(makeDeck(QStringLiteral("transition"), 0, 2), 16);
        mawra::transitionpreview[0] = preview;
        smpmod::smpPlayViewp = New<smpmod::smpPlayViewsc>();
        smpmod::smpPlayViewp->wave = New<smpmod::smpPlayWavesc>();
        // The loading above has filled the call list. The tests compare the list from its
        // beginning, so it has to start out empty.
        VortaStandin::clear();
    }
    void TearDown() override
    {
        // The decks are collected before the views are taken out of the global arrays. These
        // references keep them alive until they have been reset.
        std::vector<Ref<ppla>> players{preview};
        for (std::size_t k = 0; k < 2; ++k) {
            players.push_back(playbackOptions::deckaltview[3 + k]->pla);
            players.push_back(playbackOptions::deckaltview[3 + k]->placue);
            players.push_back(playbackOptions::deckaltview_transitionsampleprelisten[k]->pla);
            players.push_back(playbackOptions::deckaltview_transitionsampleprelisten[k]->placue);
            playbackOptions::deckaltview[3 + k] = nullptr;
            playbackOptions::deckaltview_transitionsampleprelisten[k] = nullptr;
        }
        for (const Ref<ppla>& player : players)
            player->Reset(false);
        mawra::transitionpreview = {};
        smpmod::smpPlayViewp = nullptr;
        // The base goes last, because the resets above still need what it has set up.
        DeckExtras::TearDown();
    }

    // Slot 0 with a sample starting 12.3456789 s before the end for 4 s,
    // fade knobs 0.5 and 1, filter column 0.95; slot 1 empty.
    static void samples(const Ref<plit>& entry, std::int64_t trmode)
    {
        entry->smp[0] = entryWithFile(30);
        entry->smpPlay[0] = {-12.3456789, 4, 0.5, 1, 0.95};
        entry->smp[1] = nullptr;
        // An empty slot is a start of -1 with length 0, and these two values are also what the
        // engine is given for it.
        entry->smpPlay[1] = {-1, 0, 0, 0, 0};
        // A fresh transition for the entry, so changing trmode here does not reach another entry's
        // transition.
        entry->transiv = New<ttransi>();
        entry->transiv->trmode = trmode;
    }
    // Taking the offset as float matters: -12.3456789 is given as a double in the slot and is
    // expected as -12.345679f.
    static std::string armed(BC* player, int slot, float offset, float length)
    {
        return VortaStandin::line("deck_setSampleStuff", player, slot, offset, length);
    }

    Ref<ppla> preview;
};

TEST_F(TransitionSamples, SlotsAreArmedOnTheDecksAndFadedOnTheirPlayers)
{
    samples(a->TheItem, 0);
    // The preview entry's transition keeps its samples from the prelisten
    // players, not from the preview player.
    samples(preview->TheItem, 1);
    // One pass covers the now-playing deck, the preview deck and the prelisten players, in that
    // order, with slot 0 before slot 1. With trmode 1 on the preview entry the first prelisten
    // player is sent -1 and 0 for both slots.
    Globals::TransSampleDSPUpdate();
    BC* const prelisten = playbackOptions::deckaltview_transitionsampleprelisten[0]->pla->phan(0);
    EXPECT_EQ(callsOf({"deck_setSampleStuff"}),
              (Log{armed(a->phan(0), 0, -12.345679f, 4), armed(a->phan(0), 1, -1, 0),
                   armed(preview->phan(0), 0, -12.345679f, 4), armed(preview->phan(0), 1, -1, 0),
                   armed(prelisten, 0, -1, 0), armed(prelisten, 1, -1, 0)}));

    // The fades: knob 0.5 is 9.49 s, knob 1 is 30 s, the filter type 1; the
    // cleared slot's player is cleared.
    const auto fadesOf = [](const Ref<ppla>& player) {
        // The update sends fades to several players in one pass, so the lines are picked by the
        // player's address in the text and keep their order.
        Log lines;
        for (const std::string& line : callsOf({"SetAutomixProperties"}))
            if (line.find(VortaStandin::arg(player->phan(0))) != std::string::npos)
                lines.push_back(line);
        return lines;
    };
    const Ref<ppla> first = playbackOptions::deckaltview[3]->pla;
    const Ref<ppla> second = playbackOptions::deckaltview[4]->pla;
    // The fade-out begins at 4 s, the length of the sample. Knob 1 gives 30 * 1 = 30 s for the
    // fade-out, and knob 0.5 gives 30 * 0.5^1.66, about 9.49 s, for the fade-in.
    EXPECT_EQ(fadesOf(first), Log{automix(first->phan(0), frames(4), frames(30), frames(30 * std::pow(0.5, 1.66)), 1,
                                          0, 0.5f, 0.5f, 0.5f, 0.5f, 0)});
    EXPECT_EQ(fadesOf(second), Log{automix(second->phan(0), -1, 0, -1, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0)});
    for (std::size_t k = 0; k < 2; ++k) {
        const Ref<deckaltviewsc>& view = playbackOptions::deckaltview_transitionsampleprelisten[k];
        EXPECT_EQ(fadesOf(view->pla).size(), 1u);
        EXPECT_EQ(fadesOf(view->placue).size(), 1u) << "clearing reaches the cue player too";
    }

    // Without an entry on the now-playing deck nothing is sent at all.
    VortaStandin::clear();
    // The now-playing deck is a. Its player is still loaded and the preview deck still has its
    // entry, but the update depends on the entry of a and ends before all of them.
    a->TheItem = nullptr;
    Globals::TransSampleDSPUpdate();
    EXPECT_EQ(callsOf({"deck_setSampleStuff", "SetAutomixProperties"}), Log{});
}

// Before the window built its alternative views (or with a view whose
// player is gone) the update arms what exists and passes over the rest.
TEST_F(TransitionSamples, AnUpdateWithoutTheAlternativeViewsArmsWhatExists)
{
    samples(a->TheItem, 0);
    samples(preview->TheItem, 1);
    // Copies of the global arrays, put back after every case. TearDown goes through views 3 and 4
    // and both prelisten views without testing them, so they have to be in place again.
    const std::array<Ref<deckaltviewsc>, 5> views = playbackOptions::deckaltview;
    const std::array<Ref<deckaltviewsc>, 2> prelistens = playbackOptions::deckaltview_transitionsampleprelisten;
    const Ref<smpmod::smpPlayViewsc> sampleView = smpmod::smpPlayViewp;
    struct Case {
        const char* name;
        std::function<void()> take;
    };
    const std::vector<Case> cases{
        {"no alternative views", [] {
             playbackOptions::deckaltview = {};
             playbackOptions::deckaltview_transitionsampleprelisten = {};
         }},
        {"views without players", [] {
             // One view without pla or placue serves both arrays, so the update has to test the
             // decks inside a view as well as the view itself.
             for (std::size_t k = 0; k < 2; ++k) {
                 auto empty = New<deckaltviewsc>();
                 playbackOptions::deckaltview[3 + k] = empty;
                 playbackOptions::deckaltview_transitionsampleprelisten[k] = empty;
             }
         }},
        {"no sample view", [] { smpmod::smpPlayViewp = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.take();
        VortaStandin::clear();
        Globals::TransSampleDSPUpdate();
        const Log armedCalls = callsOf({"deck_setSampleStuff"});
        ASSERT_GE(armedCalls.size(), 4u);
        EXPECT_EQ(armedCalls[0], armed(a->phan(0), 0, -12.345679f, 4));
        EXPECT_EQ(armedCalls[2], armed(preview->phan(0), 0, -12.345679f, 4));
        playbackOptions::deckaltview = views;
        playbackOptions::deckaltview_transitionsampleprelisten = prelistens;
        smpmod::smpPlayViewp = sampleView;
    }
}

} // namespace

namespace {

TEST_F(DeckExtras, RecordingADeckHandsItToTheReviewWindow)
{
    a->TheItem->SetTitle(QStringLiteral("Groove"));
    EXPECT_EQ(a->recordthistempname(), QStringLiteral("Groove_rec"));
    auto view = New<deckaltviewsc>();
    // The view that the review window goes back to after a recording made without the first
    // argument set.
    a->cont_bkalt = view;
    // A handle other than 0 for the recording. After recordThis the deck then reports itself as
    // recording.
    VortaStandin::result("BC_recStart", 0x77);
    // A stop request left from before. If the new recording did not clear it, the timer could end
    // that recording at once.
    a->isrecordthisdelaystop = 5;
    a->recordThis(0, QString());
    EXPECT_EQ(a->isrecordthis(0), 1);
    EXPECT_EQ(a->isrecordthisdelaystop, 0) << "a new recording is not stopped by an old request";

    struct Case {
        const char* what;
        std::int64_t noReturnView;
        QString name;
        QString suggested;
        bool returnsToView;
    };
    // The first row ends the recording already started above, the second starts its own in the
    // loop. An empty name makes the window suggest the entry's title with "_rec", a given name is
    // taken as it is.
    const Case cases[] = {
        {"the title", 0, QString(), QStringLiteral("Groove_rec"), true},
        {"a given name, no return view", 1, QStringLiteral("Take 2"), QStringLiteral("Take 2"), false},
    };
    for (const Case& c : cases) {
        if (a->isrecordthis(0) == 0)
            a->recordThis(0, QString());
        // The same method starts and stops: while the deck is recording, this call ends the
        // recording and opens the review window.
        a->recordThis(c.noReturnView, c.name);
        EXPECT_EQ(a->isrecordthis(0), 0) << c.what;
        ASSERT_EQ(RecDoneWin::openWindows().size(), 1) << c.what;
        const Ref<RecDoneWin> window = RecDoneWin::openWindows().first();
        EXPECT_EQ(window->DirectSaveName, c.suggested) << c.what;
        EXPECT_EQ(window->uncompFormat, 1) << c.what;
        EXPECT_EQ(window->returnto == view, c.returnsToView) << c.what;
        // The recording handle was made up by the test, so the window has to forget it before it
        // is closed.
        window->handle = nullptr;
        // Closing also has to take the window out of openWindows, because the next row expects
        // exactly one.
        window->Close();
    }
    // One stop for each row. Starting a recording sends none.
    EXPECT_EQ(callsOf({"BC_recStop"}).size(), 2u);

    a->TheItem = nullptr;
    // Without an entry there is no title to build on, and the "_rec" ending is left out too.
    EXPECT_EQ(a->recordthistempname(), QStringLiteral("untitled"));
}

TEST_F(DeckExtras, TheTimerStopsADelayedRecordingFiveSecondsLater)
{
    // The clock starts far from 0 because isrecordthisdelaystop keeps the tick of the request and
    // 0 means that no stop is asked for.
    platform::ManualClock ticks(1e6);
    platform::ScopedClockSource useTicks{ticks};
    VortaStandin::result("BC_recStart", 0x77);
    a->recordThis(0, QString());
    a->isrecordthisdelaystop = platform::Ticks();
    // At 60 ticks a second, 300 ticks are five seconds. The limit itself does not stop the
    // recording, the 301st tick does.
    ticks.advanceTicks(300);
    a->timer();
    EXPECT_EQ(a->isrecordthis(0), 1) << "300 ticks are not yet more than 300";
    ticks.advanceTicks(1);
    a->timer();
    EXPECT_EQ(a->isrecordthis(0), 0);
    EXPECT_EQ(a->isrecordthisdelaystop, 0);
    // The list of windows outlives the test. The made-up handles are dropped first, then the
    // windows go, so the next test starts with none.
    for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
        window->handle = nullptr;
    RecDoneWin::openWindows().clear();
    // A flag of the whole application, put back for the tests that follow.
    amo::IsRecordingEditor = false;
}

// A deck whose play position and play state the test sets.
class PositionedDeck : public ppla {
public:
    // The play log takes its samples from these two overrides, so a test can move the deck without
    // an engine position.
    double Position(std::int64_t) override { return at; }
    bool IsPlaying() override { return playing; }
    double at = 0;
    bool playing = true;
};

TEST_F(DeckExtras, ThePlayLogCountsForwardPlayPastItsShare)
{
    platform::ManualClock ticks;
    platform::ScopedClockSource useTicks{ticks};
    LoggingModule::LogPercentvalue = 0.1;
    auto deck = New<PositionedDeck>();
    deck->Construct(QStringLiteral("main"), 0);
    // Three hundred seconds from 0: the play counts past 24 s.
    struct Case {
        const char* what;
        std::vector<double> positions; // sampled 121 ticks apart
        bool counts;
    };
    // Forward steps are added up and steps back add nothing. 0, 10, 5, 15 gives 10 + 10 = 20 s,
    // below the 24 s, while 0, 10, 5, 20 gives 10 + 15 = 25 s and counts. A single jump to 100
    // adds the full 100 s.
    const Case cases[] = {
        {"24 s is not enough", {0, 24}, false},
        {"24.1 s is", {0, 24.1}, true},
        {"a jump back counts nothing and takes nothing off", {0, 10, 5, 15}, false},
        {"so two plays of 10 s and 15 s count", {0, 10, 5, 20}, true},
        {"a jump forward counts", {0, 100}, true},
    };
    for (const Case& c : cases) {
        deck->TheItem = entryWithFile(40);
        // The share that has to be played depends on the song's length, so the end is fixed here
        // before the first sample.
        deck->TheItem->Song()->endtime = 300;
        for (double position : c.positions) {
            ticks.advanceTicks(121);
            deck->at = position;
            deck->plalogp->timer();
        }
        // Samples closer than 121 ticks change nothing.
        ticks.advanceTicks(120);
        // If this sample were accepted, the jump to 299 s would make every row count as played,
        // including those that must not.
        deck->at = 299;
        deck->plalogp->timer();
        // Read just before finish, so the check sees the change made by this row whatever count
        // the song already had.
        const std::int64_t before = deck->TheItem->PlayCount();
        deck->plalogp->finish();
        EXPECT_EQ(deck->TheItem->PlayCount() - before, c.counts ? 1 : 0) << c.what;
        // finish also has to clear the sum. Otherwise the 24 s of the first row would be added to
        // those of the second.
        EXPECT_EQ(deck->plalogp->totplayed, 0) << c.what;
        deck->playing = false;
        ticks.advanceTicks(121);
        deck->plalogp->timer();
        deck->playing = true;
    }
    deck->TheItem = nullptr;
    deck->Destruct();
}

TEST_F(DeckExtras, SavingThePositionAsTheStart)
{
    struct Case {
        const char* what;
        double linkAdjust;
        double position;
        QString options;
        double stored;
    };
    // 0.5 is the neutral link adjustment: with it -0.5 is stored unchanged under "alwneg". With
    // 0.75 one second is taken off, so 42 becomes 41, unless "nolink2" is given. A result below 0
    // is raised to 0 when "alwneg" is missing.
    const Case cases[] = {
        {"the link adjustment is taken off", 0.75, 42, QString(), 41},
        {"unless asked not to", 0.75, 42, QStringLiteral("nolink2"), 42},
        {"a negative start becomes 0", 0.5, -0.5, QString(), 0},
        {"unless asked to keep it", 0.5, -0.5, QStringLiteral("alwneg"), -0.5},
    };
    int saved = 0;
    a->events.savedStart = [&] { ++saved; };
    for (const Case& c : cases) {
        // Leaves just the calls of this row in the list, so exactly one BC_setfval is expected for
        // each save.
        VortaStandin::clear();
        a->TheItem->linkAdjust = c.linkAdjust;
        a->saveAsStart(c.position, c.options);
        EXPECT_DOUBLE_EQ(a->TheItem->pstarttime, c.stored) << c.what;
        EXPECT_DOUBLE_EQ(a->TheItem->Song()->starttime.value(0), c.stored) << c.what << ": a main deck moves the song's";
        EXPECT_TRUE(a->TheItem->ModifiedInZembrio()) << c.what;
        // The engine is told the start time as the deck reports it after the save, narrowed to
        // float.
        EXPECT_EQ(callsOf({"BC_setfval"}), Log{VortaStandin::line("BC_setfval", a->phan(0), 2, float(a->StartTime(0)))})
            << c.what;
    }
    // One event for each of the four rows, including the one where the start was raised to 0.
    EXPECT_EQ(saved, 4);

    // Before the start point the time played past it is 0, or negative when
    // asked.
    a->TheItem->linkAdjust = 0.5;
    // With the neutral adjustment the start point is exactly 8 s. The deck stands before it, so
    // the difference is negative, and argument 0 turns it into 0 while argument 1 lets it through.
    a->TheItem->pstarttime = 8;
    EXPECT_DOUBLE_EQ(a->secsplayedOverCue(0), 0);
    EXPECT_DOUBLE_EQ(a->secsplayedOverCue(1), a->Position(0) - 8);
}

} // namespace

namespace {

// A deck that counts its automatic cues and whose play state the test sets.
class WatchedDeck : public ppla {
public:
    // Counts the automatic cues instead of carrying them out, so the passes can be told apart
    // without moving the deck.
    void CheckAutoCue(bool, bool) override { ++autoCues; }
    bool IsPlaying() override { return playing; }
    int autoCues = 0;
    bool playing = false;
};

class CountingMovie : public movp {
public:
    void Play() override
    {
        ++starts;
        // The base method still runs, so the movie keeps its own playing flag, which the test
        // reads after the deck has stopped.
        movp::Play();
    }
    int starts = 0;
};

TEST_F(DeckExtras, TheMessagePassWatchesTheDecoderUntilItIsDone)
{
    auto deck = New<WatchedDeck>();
    deck->Construct(QStringLiteral("main"), 0);
    loaded(deck, 5);
    int finished = 0;
    // Counts the report that decoding is finished. It must come once, however many passes follow.
    deck->events.updatetransitiondevice = [&](bool) { ++finished; };
    VortaStandin::result("convs_done", 0);
    VortaStandin::result("convs_getbpm", 128);
    deck->messages(0);
    deck->messages(0);
    EXPECT_EQ(deck->autoCues, 2) << "every pass while decoding";
    EXPECT_FALSE(deck->done);
    // The BPM is also written to the song, not just to the deck, as the next check shows.
    EXPECT_DOUBLE_EQ(deck->DeckBPM(), 128) << "the decoder's BPM is taken over";
    EXPECT_DOUBLE_EQ(deck->TheItem->Song()->bpm, 128);

    VortaStandin::result("convs_done", 1);
    // A different BPM is offered together with the end of decoding. The deck already has 128, so
    // 100 must not replace it.
    VortaStandin::result("convs_getbpm", 100);
    // The first of these passes sees the end of decoding: it makes the third and last automatic
    // cue, sets done and raises the event. The second one finds done set and does neither.
    deck->messages(0);
    deck->messages(0);
    EXPECT_TRUE(deck->done);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(deck->autoCues, 3) << "once done, no further automatic cue";
    EXPECT_DOUBLE_EQ(deck->DeckBPM(), 128) << "a deck with a BPM keeps it";

    // The timer: a hidden tempo modifiers panel is not drawn, the video
    // window's movie follows the deck, starting once.
    deck->cont_tempoModifiers = New<tempoModifiersc>();
    // A pending request to draw the panel. The timer takes it back although nothing is drawn, so
    // it does not stay pending while the panel is hidden.
    deck->updtempomodifier = 1;
    auto movie = New<CountingMovie>();
    deck->videowin = New<compvidwin>();
    deck->videowin->mp = movie;
    deck->playing = true;
    // Two passes while the deck plays, but the movie may be started only by the first, since after
    // that it is already running.
    deck->timer();
    deck->timer();
    EXPECT_EQ(deck->updtempomodifier, 0);
    EXPECT_EQ(movie->starts, 1);
    deck->playing = false;
    deck->timer();
    EXPECT_FALSE(movie->playing);
    // This window was given no cont, and Reset throws for such a window, so the deck lets it go
    // first.
    deck->videowin = nullptr;
    deck->Reset(false);
}

TEST_F(DeckExtras, AnotherEntryOfTheSameSongAndPlayersFromAComposition)
{
    // Built on the very song object that is loaded, which is what lets it replace the current
    // entry. The entry for file 9 has another song and is refused without changing the deck.
    const Ref<plit> same = New<plit>(a->TheItem->Song());
    const Ref<plit> other = entryWithFile(9);
    a->replaceplit_ofsamesong(other);
    EXPECT_NE(a->TheItem, other);
    a->replaceplit_ofsamesong(same);
    EXPECT_EQ(a->TheItem, same);
    EXPECT_EQ(VortaStandin::calls(), Log{}) << "the engine is not touched";

    // An audio file is no video.
    a->openAsVideo();
    EXPECT_TRUE(messages().contains(QStringLiteral("Not a supported video file")));
    EXPECT_FALSE(a->videowin);

    // A composition's players are adopted, not made.
    auto deck = makeDeck(QStringLiteral("comp"), 0, 25);
    const Ref<plit> layer = entryWithFile(11);
    layer->PlayerState = New<pplastate>(deck);
    layer->PlayerState->clstreaminfop = New<clStreamInfo>();
    // Addresses that no engine call has returned. They can be compared but not used as players, so
    // adopting them must not lead to a call on them.
    auto* first = reinterpret_cast<BC*>(0x501);
    auto* second = reinterpret_cast<BC*>(0x502);
    layer->PlayerState->clstreaminfop->bchndl = {first, second};
    deck->loadFromHandles(layer);
    EXPECT_EQ(deck->TheItem, layer);
    EXPECT_EQ(deck->phanv[0], first);
    EXPECT_EQ(deck->phanv[1], second);
    EXPECT_EQ(callsOf({"player_create", "BC_setConv", "SoundSystem_SetDeckStructure"}), Log{});
    // Empties the deck without deleting the two addresses. The layer's state still lists them, so
    // the same layer can be loaded a second time below.
    deck->ResetfromHandles(false);

    // Emptied the ordinary way (quitting empties every deck so), the deck
    // lets the players go without deleting them or clearing a mixer slot:
    // the composition frees them later.
    deck->loadFromHandles(layer);
    VortaStandin::clear();
    deck->Reset(false);
    EXPECT_EQ(deck->phanv[0], nullptr);
    EXPECT_EQ(deck->phanv[1], nullptr);
    EXPECT_EQ(callsOf({"player_delete", "SoundSystem_ClearDeckStructure"}), Log{});
}

TEST_F(DeckExtras, ADecodedTransitionPreviewRecomputesTheTransitions)
{
    auto list = New<songListsc>();
    // The recomputing is requested through this list of the visible song list, so both have to
    // exist before the preview reports.
    list->transiResetList = New<ttransiResetList>(list);
    mawra::sublist = list;
    const Ref<ppla> preview = makeDeck(QStringLiteral("transition"), 0, 2);
    preview->isTransitionPreview = true;
    bool raisedWith = false;
    preview->events.updatetransitiondevice = [&](bool flag) { raisedWith = flag; };
    // At row 0 the event is still raised, but no transition is scheduled for recomputing.
    list->audioNavi = 0;
    preview->updatetransitiondevicem(true);
    EXPECT_TRUE(raisedWith);
    EXPECT_EQ(list->transiResetList->timed[0], 0) << "row 0: nothing to recompute";
    list->audioNavi = 3;
    preview->updatetransitiondevicem(true);
    // From row 3 on there is something to recompute, and timed[0] becomes nonzero. The exact value
    // is left open.
    EXPECT_NE(list->transiResetList->timed[0], 0);
    mawra::sublist = nullptr;
}

} // namespace

namespace {

TEST_F(TransitionSamples, TheLoadPassFillsThePlayersAndTheirChainsOnce)
{
    auto list = New<songListsc>();
    // With mod2trans at 1 the coming transition uses the chain at [8][1], and [8][0] is the
    // previous one.
    list->mod2trans = 1;
    mawra::sublist = list;
    const Ref<plit> entry = a->TheItem;
    samples(entry, 0);
    auto chainPreset = New<effepres>(effepres::kindChain);
    // The preset is stored at index 9 of the sample entry, the same index that is read back from
    // the preview sample further down.
    entry->smp[0]->Effp(9, chainPreset);
    entry->smp[1] = entryWithFile(31);
    entry->smpPlay[1] = {-1, 4, 0, 0, 0}; // no start: not loaded
    // The preview entry: a first sample without a preset, no second one.
    const Ref<plit> previewed = entryWithFile(32);
    preview->TheItem->smp = {previewed, nullptr};
    const Ref<effChain> used = effm::Container[8][1];
    const Ref<effChain> previous = effm::Container[8][0];
    const Ref<effChain> secondPrelisten = effm::Container[31][9];
    // A value the emptied view must lose, so that the -1 expected later shows a real change.
    secondPrelisten->presetid = 55;

    Globals::TransSampleLoadTimer();
    EXPECT_EQ(playbackOptions::deckaltview[3]->pla->TheItem, entry->smp[0]);
    // Slot 1 has a file and a length of 4 but a start of -1, so its player keeps the entry it was
    // loaded with.
    EXPECT_NE(playbackOptions::deckaltview[4]->pla->TheItem, entry->smp[1]);
    EXPECT_EQ(used->presetid, chainPreset->presetid) << "the slot the coming transition uses";
    EXPECT_EQ(callsOf({"effChain_setInt"}).empty(), false) << "the previous slot takes no more input";
    EXPECT_NE(previous->presetid, chainPreset->presetid);
    const Ref<deckaltviewsc>& first = playbackOptions::deckaltview_transitionsampleprelisten[0];
    const Ref<deckaltviewsc>& second = playbackOptions::deckaltview_transitionsampleprelisten[1];
    EXPECT_EQ(first->pla->TheItem, previewed);
    ASSERT_TRUE(previewed->Effp(9)) << "a preview sample without a preset gets an empty chain preset";
    EXPECT_EQ(previewed->Effp(9)->ntype, effepres::kindChain);
    EXPECT_EQ(previewed->Effp(9)->Count(), 0);
    // The empty preset made for the preview sample is also the one its prelisten chain ends up
    // with, so the entry and the chain agree.
    EXPECT_EQ(effm::Container[30][9]->presetid, previewed->Effp(9)->presetid);
    EXPECT_FALSE(second->pla->HasContent()) << "no second preview sample: its prelisten view is emptied";
    EXPECT_EQ(secondPrelisten->presetid, -1);

    // Everything in place: nothing is opened, no chain is rebuilt.
    VortaStandin::clear();
    Globals::TransSampleLoadTimer();
    EXPECT_EQ(callsOf({"player_create", "effChain_new", "effChain_setInt"}), Log{});

    // A sample whose file is missing is reported once, then retried quietly.
    const Ref<plit> missing = entryWithFile(33);
    // The entry is made while its file exists, and the file is removed afterwards, so the entry
    // looks complete until the load pass tries to open it.
    QFile::remove(QString::fromUtf8(std::getenv("HOME")) + QStringLiteral("/track33.mp3"));
    entry->smp[0] = missing;
    // The list is global and may hold reports from earlier, so it is emptied before the two passes
    // are counted.
    prefmo::openfailedwin.clear();
    Globals::TransSampleLoadTimer();
    Globals::TransSampleLoadTimer();
    EXPECT_EQ(prefmo::openfailedwin.size(), 1);
    // The entry is remembered here after the first failure, which keeps the second pass from
    // reporting it again. The memory is global too and is cleared before the test ends.
    EXPECT_TRUE(prefmo::openfailedignore->HasKey(platform::Variant(missing)));
    prefmo::openfailedignoreClear();
    mawra::sublist = nullptr;
}

} // namespace
