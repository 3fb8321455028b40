// The end of a transition preview on the constructed window with the
// bundle's engine: the view decides from the preview players' positions,
// their chains and the transition samples when a preview has played out.
#include "playerstest.h"

#include "base/settings/prefmo.h"
#include "model/decks/pplastate.h"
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

class TransitionPreview : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedPreviews = mawra::transitionpreview;
        savedPanelPlayers = panel().TransitionPreview;
        previews = {deck(10, false), deck(11, false)};
        mawra::transitionpreview = {previews[0], previews[1]};
        panel().TransitionPreview = {previews[0], previews[1]};
        savedPause = prefmo::transprevautostop;
        transition = New<ttransi>();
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

TEST_F(TransitionPreview, ThePreviewHasPlayedOutPastBothFadesAndTheSamples)
{
    view().item = {playerstest::toneEntry(QStringLiteral("out a")), playerstest::toneEntry(QStringLiteral("out b"))};
    transition->fadeoutstartA = 30;
    transition->fadeoutlength = 8;
    transition->fadeinlength = 2;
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
        Ref<effChain> chain;
        if (c.chainEnd > 0) {
            chain = New<effChain>(0);
            auto effect = New<effe>(0, 0);
            effect->EnabledVal = true;
            chain->Eff = {effect};
            chain->Eff[0]->pPoints[1] = New<pointarrc>();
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
    previews[0]->position = 50;
    previews[1]->position = 100;
    const Ref<deckaltviewsc> sampleDeck = playbackOptions::deckaltview[3];
    ASSERT_TRUE(sampleDeck);
    const Ref<ppla> savedCue = sampleDeck->placue;
    const Ref<playerstest::Deck> cue = deck(20, false);
    sampleDeck->placue = cue;
    const Ref<plit>& entryA = view().item[0];
    entryA->smp[0] = playerstest::toneEntry(QStringLiteral("sample"));
    auto& row = entryA->smpPlay[0];
    row[0] = 1.5;
    row[1] = 4;
    row[3] = 0.5;
    cue->position = 14.98;
    EXPECT_FALSE(view().CheckTransitionPreviewFinished());
    cue->position = 15.0;
    EXPECT_TRUE(view().CheckTransitionPreviewFinished());
    cue->position = 0;
    row[0] = -1;
    EXPECT_TRUE(view().CheckTransitionPreviewFinished()) << "the sample is not placed";
    sampleDeck->placue = savedCue;
}

} // namespace
