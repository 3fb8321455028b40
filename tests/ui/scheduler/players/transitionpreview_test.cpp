// The end of a transition preview on the constructed window with the
// bundle's engine: the view decides from the preview players' positions,
// their chains and the transition samples when a preview has played out,
// and how a running preview follows an edit of its transition.
#include "playerstest.h"

#include "tests/support/lengthonlydecoder.h"

#include "base/settings/prefmo.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/pointarr.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/deckaltview.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

#include <gtest/gtest.h>

namespace {

using platform::New;
using platform::Ref;

// Two constructed decks stand in for the preview players, and the window's own transition view is
// given a fresh transition to work on. One test sets positions by hand and asks the view whether
// the preview has finished. The other edits the transition under a running preview, calls
// UpdateChange, and reads the reaction from stops, seeks, sample cues and the renewed snapshot.
// View, panel and player slots are shared globals, so the fixture swaps its own in and clears or
// restores them afterwards.
class TransitionPreview : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on to use a window that may not be there.
        if (HasFatalFailure())
            return;
        savedPreviews = mawra::transitionpreview;
        savedPanelPlayers = panel().TransitionPreview;
        previews = {deck(10, false), deck(11, false)};
        mawra::transitionpreview = {previews[0], previews[1]};
        // The view's global pair and the panel's pair must name the same two decks, or code going
        // through one would act on players the test does not watch.
        panel().TransitionPreview = {previews[0], previews[1]};
        savedPause = prefmo::transprevautostop;
        transition = New<ttransi>();
        // The view shares this object with the test, so a later edit of transition is seen by the
        // view without setting it again.
        view().transiv = transition;
        view().ContentOKv = 0;
        Globals::MixModeValue = 2;
    }
    void TearDown() override
    {
        view().ClearTransition();
        view().item = {};
        view().tmode = 0;
        prefmo::transprevautostop = savedPause;
        panel().TransitionPreview = savedPanelPlayers;
        // The snapshot outlives a test in the shared panel; dropping it keeps the next test from
        // being compared with this one's transition.
        panel().LastTransitionPreviewtransi = nullptr;
        mawra::transitionpreview = savedPreviews;
        playerstest::Fixture::TearDown();
    }
    static transViewsc& view() { return *mawra::fadeview; }
    static transitioneditormaw& panel() { return *mawra::transitioneditormawp; }

    std::array<Ref<playerstest::Deck>, 2> previews;
    std::array<Ref<ppla>, 2> savedPreviews, savedPanelPlayers;
    double savedPause = 0;
    Ref<ttransi> transition;
};

// Player 0 is done after the fade-out's end plus the pause, 30 + 8 + 5 = 43, and player 1 after
// its fade-in plus the pause, 2 + 5 = 7. Both limits are exclusive: 43 and 7 still count as
// running, 43.01 and 7.01 do not. Player 1 is not waited for when there is no entry B or tmode is
// 1. A pause of 0 turns the automatic end off, even at position 1000.
TEST_F(TransitionPreview, ThePreviewHasPlayedOutPastBothFadesAndTheSamples)
{
    view().item = {playerstest::toneEntry(QStringLiteral("out a")), playerstest::toneEntry(QStringLiteral("out b"))};
    transition->fadeoutstartA = 30;
    transition->fadeoutlength = 8;
    transition->fadeinlength = 2;
    // Each player needs a state of its own, as the cases below hang the automation chain on player
    // 0's.
    for (const Ref<playerstest::Deck>& player : previews)
        player->DefaultPlayerState = New<pplastate>(player);
    struct Case {
        const char* what;
        double pause, p0, p1;
        std::int64_t tmode;
        bool withB;
        double chainEnd; // of player 0's chain, 0 for none
        bool finished;
    };
    const Case cases[] = {
        {"at the end of the pause", 5, 43, 100, 0, true, 0, false},
        {"past it", 5, 43.01, 100, 0, true, 0, true},
        {"entry B within its fade-in and pause", 5, 50, 7, 0, true, 0, false},
        {"entry B past them", 5, 50, 7.01, 0, true, 0, true},
        {"entry B carried elsewhere", 5, 50, 0, 1, true, 0, true},
        {"no entry B", 5, 50, 0, 0, false, 0, true},
        {"player 0's automation ends later", 5, 54.9, 100, 0, true, 50, false},
        {"past the automation", 5, 55.01, 100, 0, true, 50, true},
        {"no automatic stop", 0, 1000, 1000, 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefmo::transprevautostop = c.pause;
        previews[0]->position = c.p0;
        previews[1]->position = c.p1;
        view().tmode = c.tmode;
        if (!c.withB)
            view().item[1] = nullptr;
        // Stays null for a case without automation, and is assigned in every case, so a chain from
        // the case before cannot hold the preview open.
        Ref<effChain> chain;
        if (c.chainEnd > 0) {
            chain = New<effChain>(0);
            auto effect = New<effe>(0, 0);
            effect->EnabledVal = true;
            chain->Eff = {effect};
            chain->Eff[0]->pPoints[1] = New<pointarrc>();
            // The end is start plus length: for 50 the start is 46 and the length 4. With the
            // pause this moves player 0's limit from 43 to 55, hence the cases at 54.9 and 55.01.
            chain->Eff[0]->pPoints[1]->params[2]->start = c.chainEnd - 4;
            chain->Eff[0]->pPoints[1]->params[2]->lenp = 4;
            ASSERT_EQ(chain->maxlen(1), c.chainEnd);
        }
        previews[0]->DefaultPlayerState->effc[1] = chain;
        EXPECT_EQ(view().CheckTransitionPreviewFinished(), c.finished);
        if (!c.withB)
            view().item[1] = playerstest::toneEntry(QStringLiteral("out b"));
    }
    previews[0]->DefaultPlayerState->effc[1] = nullptr;

    // A placed sample of 4 s with its "out" knob at 0.5 plays out 14.99 s
    // past its cue; an unplaced one is not waited for.
    prefmo::transprevautostop = 5;
    // Both players are well past their own limits of 43 and 7, so only the sample can still keep
    // the preview from being finished.
    previews[0]->position = 50;
    previews[1]->position = 100;
    const Ref<deckaltviewsc> sampleDeck = playbackOptions::deckaltview[3];
    ASSERT_TRUE(sampleDeck);
    const Ref<ppla> savedCue = sampleDeck->placue;
    const Ref<playerstest::Deck> cue = deck(20, false);
    sampleDeck->placue = cue;
    const Ref<plit>& entryA = view().item[0];
    entryA->smp[0] = playerstest::toneEntry(QStringLiteral("sample"));
    // Refers to the entry's own row, so the writes below reach what the view reads. Element 0 is
    // the placement, where -1 means not placed, element 1 the length and element 3 the knob.
    auto& row = entryA->smpPlay[0];
    row[0] = 1.5;
    row[1] = 4;
    row[3] = 0.5;
    cue->position = 14.98;
    EXPECT_FALSE(view().CheckTransitionPreviewFinished());
    cue->position = 15.0;
    EXPECT_TRUE(view().CheckTransitionPreviewFinished());
    // At 0 a placed sample would still have all of its time to play, so a finished preview here
    // can only come from the missing placement.
    cue->position = 0;
    row[0] = -1;
    EXPECT_TRUE(view().CheckTransitionPreviewFinished()) << "the sample is not placed";
    sampleDeck->placue = savedCue;
}

TEST_F(TransitionPreview, ARunningPreviewFollowsTheEditedTransition)
{
    view().item = {playerstest::toneEntry(QStringLiteral("edit a"), 60), playerstest::toneEntry(QStringLiteral("edit b"))};
    // The players hold their entries through decoders that only know their
    // lengths, and play as far as the view can tell.
    for (std::size_t i = 0; i < 2; ++i) {
        previews[i]->TheItem = view().item[i];
        previews[i]->inspconv = New<testsupport::LengthOnlyDecoder>(60);
        previews[i]->playing = 1;
    }
    previews[0]->hastransition = true;
    int stopsB = 0;
    // The callback refers to a local counter, so it has to be removed before the test returns.
    previews[1]->events.PlayerPaused = [&] { ++stopsB; };
    std::array<Ref<playerstest::Deck>, 2> sampleCues{deck(20, false), deck(21, false)};
    std::array<Ref<ppla>, 2> savedCues;
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(playbackOptions::deckaltview[3 + i]);
        savedCues[i] = playbackOptions::deckaltview[3 + i]->placue;
        // Deck views 3 and 4 belong to samples 0 and 1; both get a counting deck so that a cue
        // sent to the wrong one shows up.
        playbackOptions::deckaltview[3 + i]->placue = sampleCues[i];
    }
    // Entry A holds transition sample 0 only: deck F is cued, deck G never.
    const Ref<plit>& entryA = view().item[0];
    entryA->smp[0] = playerstest::toneEntry(QStringLiteral("edit sample"));
    entryA->smpPlay[0][0] = 2;
    transition->adjust = 1;
    transition->OffsetA = 20;
    transition->PreviewStartA = 10;

    struct Case {
        const char* what;
        double offset, previewStart, sampleOffset;
        int stopsB;
        double positionA; // -1: not moved
        int sampleCues;
    };
    // Values carry over from row to row, and each row after the first changes just one of them. A
    // new offset stops player B but leaves A where it is; moving the start from 10 to 12 stops B,
    // sends A to 13 and cues the sample; a new sample offset only cues the sample again.
    const Case cases[] = {
        {"nothing that the preview hears", 20, 10, 2, 0, -1, 0},
        {"the offset alone", 21, 10, 2, 1, -1, 0},
        {"the preview start", 21, 12, 2, 1, 13, 1},
        {"the shown sample's offset alone", 21, 12, 3, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel().LastTransitionPreviewtransi = transition->Duplicate();
        // The sample's offset lives in entry A and not in the transition, so Duplicate does not
        // bring it along and it is copied by hand before the edit.
        panel().LastTransitionPreviewtransi->tempSmpOffset = entryA->smpPlay[0][0];
        const Ref<ttransi> before = panel().LastTransitionPreviewtransi;
        transition->OffsetA = c.offset;
        transition->PreviewStartA = c.previewStart;
        entryA->smpPlay[0][0] = c.sampleOffset;
        stopsB = 0;
        // -1 marks that no seek has come; the cue counts also start from zero, so each case sees
        // only what its own UpdateChange did.
        previews[0]->LastSetPosition = -1;
        sampleCues[0]->cues = 0;
        sampleCues[1]->cues = 0;
        view().UpdateChange(0);
        EXPECT_EQ(stopsB, c.stopsB);
        EXPECT_EQ(previews[0]->LastSetPosition, c.positionA);
        EXPECT_EQ(sampleCues[0]->cues, c.sampleCues);
        EXPECT_EQ(sampleCues[1]->cues, 0);
        const Ref<ttransi> after = panel().LastTransitionPreviewtransi;
        ASSERT_TRUE(after);
        // Compared by identity: even a change that the preview does not hear replaces the snapshot
        // object, so the next edit is measured against the latest values.
        EXPECT_NE(after, before) << "the snapshot is renewed";
        EXPECT_EQ(after->OffsetA, c.offset);
        EXPECT_EQ(after->PreviewStartA, c.previewStart);
        EXPECT_EQ(after->tempSmpOffset, c.sampleOffset);
    }

    // In manual mixing the running preview is left alone.
    Globals::MixModeValue = 0;
    const Ref<ttransi> kept = panel().LastTransitionPreviewtransi;
    // A start moved from 12 to 2 would stop B in the other mode. Here the snapshot must stay the
    // same object, and stopsB, still 0 from the last case, must not rise.
    transition->PreviewStartA = 2;
    view().UpdateChange(2);
    EXPECT_EQ(panel().LastTransitionPreviewtransi, kept);
    EXPECT_EQ(stopsB, 0);
    Globals::MixModeValue = 2;

    previews[1]->events.PlayerPaused = nullptr;
    for (const Ref<playerstest::Deck>& player : previews)
        player->playing = 0;
    for (std::size_t i = 0; i < 2; ++i)
        playbackOptions::deckaltview[3 + i]->placue = savedCues[i];
}

} // namespace
