// The every-fourth-pass group and the end of a transition preview on the
// constructed window's slow pass. Near a transition (the engine's
// pre-render pass finds deck A playing within three seconds of its
// fade-out) the group centres the crossfader and cues deck B on passes 4, 8
// and 12 only, and only in the automatic modes; the transition-sample view
// hears of start changes with "transition sample" 1 only. The preview end
// is asked of the transition view in the automatic modes and of the
// offset-play panel in manual mixing.
#include "playerstest.h"

#include "base/settings/prefs.h"
#include "model/transitions/ttransi.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"
#include "vorta.h"

using platform::New;
using platform::Ref;
using playerstest::rate;

namespace {

class FourthPass : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        savedNowPlaying = Globals::NowPlaying;
        mainDecks();
        ASSERT_NO_FATAL_FAILURE(
            open(*decks[0], QStringLiteral("long"), playerstest::toneEntry(QStringLiteral("long"), 60)));
        ASSERT_NO_FATAL_FAILURE(open(*decks[1], QStringLiteral("b"), playerstest::toneEntry(QStringLiteral("b"))));
        mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
        ASSERT_TRUE(mixer && mixer->crossfaderslider);
    }
    void TearDown() override
    {
        for (const Ref<playerstest::Deck>& d : decks)
            if (d)
                d->Stop();
        Globals::NowPlayingSet(savedNowPlaying);
        playerstest::Fixture::TearDown();
    }
    // Deck A of a 60 s tone plays two seconds before its fade-out, far from
    // its mix-out point; rendering finds the transition near. The
    // deck's start reaches the window first (in automatic mixing its
    // crossfader goes to deck A).
    void nearATransition()
    {
        Globals::NowPlayingSet(0);
        VORTA(SetAutomixProperties)(decks[0]->phana(), rate * 20, rate * 25, -1, 0, rate * 50, 0, 0, 0, 0, 0);
        decks[0]->Position(false, false, 0, 18.0);
        decks[0]->Play();
        ASSERT_TRUE(settle([] { return amo::IsCloseToTransition(nullptr); }));
        decks[0]->Cpp_playEvents();
    }
    double crossfader() const { return mixer->crossfaderslider->value(); }

    Ref<cfmixersc> mixer;
    std::int64_t savedNowPlaying = 0;
};

TEST_F(FourthPass, NearATransitionPasses4_8And12CentreTheCrossfaderAndCueTheOtherDeck)
{
    ASSERT_NO_FATAL_FAILURE(nearATransition());
    for (const std::int64_t mode : {2, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "mix mode " << mode);
        Globals::MixModeValue = mode;
        main->slowpass.cfticks = 0;
        for (int pass = 1; pass <= 12; ++pass) {
            SCOPED_TRACE(testing::Message() << "pass " << pass);
            mixer->crossfaderslider->value(0.49);
            decks[1]->Position(true, false, 0, 4.0);
            ASSERT_TRUE(settle([&] { return std::abs(decks[1]->Position(0) - 4.0) < 1e-3; }));
            decks[1]->IsCued = false;
            passAfter(20);
            const bool group = pass % 4 == 0 && mode != 0;
            EXPECT_EQ(crossfader(), group ? 0.5 : 0.49);
            EXPECT_EQ(decks[1]->IsCued, group);
            if (group) {
                EXPECT_TRUE(settle([&] { return decks[1]->Position(0) < 1e-3; })) << "cued at its entry's start";
            } else {
                EXPECT_NEAR(decks[1]->Position(0), 4.0, 1e-3);
            }
            EXPECT_FALSE(decks[1]->IsPlaying());
            EXPECT_FALSE(decks[1]->BypassLock);
            ASSERT_TRUE(amo::IsCloseToTransition(nullptr));
        }
    }
    // At the middle already, or with the other deck cued, nothing is
    // written.
    Globals::MixModeValue = 2;
    main->slowpass.cfticks = 3;
    mixer->crossfaderslider->value(0.5);
    decks[1]->Position(true, false, 0, 4.0);
    ASSERT_TRUE(settle([&] { return std::abs(decks[1]->Position(0) - 4.0) < 1e-3; }));
    decks[1]->IsCued = true;
    passAfter(20);
    EXPECT_EQ(crossfader(), 0.5);
    render();
    EXPECT_NEAR(decks[1]->Position(0), 4.0, 1e-3);
}

TEST_F(FourthPass, TheTransitionSampleViewHearsOfStartChangesWithTheSettingAt1)
{
    ASSERT_TRUE(smpmod::smpPlayViewp);
    for (const std::int64_t value : {0, 1, 2}) {
        Globals::Prefs->SetInt(QStringLiteral("transition sample"), value);
        main->slowpass.cfticks = 0;
        const std::int64_t before = smpmod::smpPlayViewp->startChecks;
        for (int pass = 0; pass < 8; ++pass)
            passAfter(20);
        EXPECT_EQ(smpmod::smpPlayViewp->startChecks - before, value == 1 ? 2 : 0) << "setting " << value;
    }
    Globals::Prefs->SetInt(QStringLiteral("transition sample"), 0);
}

// The transition view whose preview has played to its end when the test
// says.
class PreviewView : public transViewsc {
public:
    bool CheckTransitionPreviewFinished() override
    {
        ++asked;
        return finished;
    }
    bool finished = false;
    int asked = 0;
};

TEST_F(FourthPass, AFinishedTransitionPreviewIsStopped)
{
    const std::array<Ref<playerstest::Deck>, 2> previews{deck(10, false), deck(11, false)};
    const auto savedPreviews = mawra::transitionpreview;
    mawra::transitionpreview = {previews[0], previews[1]};
    const Ref<PreviewView> view = New<PreviewView>();
    const Ref<transViewsc> savedView = mawra::fadeview;
    mawra::fadeview = view;
    OffsetPlaysc& panel = *main->OffsetPlay;
    const auto savedOffset0 = panel.Offset0;
    const auto savedDuration = panel.NowPlayingDuration;
    const auto savedPreview = panel.UpdatePreviewPosition;
    std::int64_t followed = 1;
    int handedBack = 0;
    panel.Offset0 = [&] { return followed; };
    panel.NowPlayingDuration = [](std::int64_t) { return 10.0; };
    panel.UpdatePreviewPosition = [&](double, double, double) { ++handedBack; };
    panel.Offsetval = {0, 0};
    transitioneditormaw& editor = *mawra::transitioneditormawp;
    // The panel's reset after the decks' content state changed hands its
    // preview back too; that happens on the first pass.
    passAfter(20);

    struct Case {
        const char* what;
        std::int64_t mode;
        std::array<int, 2> plays;
        bool transition;
        bool viewFinished;
        double position; // of the player the offset panel follows
        bool stopped;
        int handed;
    };
    const Case cases[] = {
        {"auto, finished", 2, {1, 0}, true, true, 0, true, 0},
        {"semi, no transition on player 0", 1, {1, 0}, false, true, 0, false, 0},
        {"auto, only player 1 plays", 2, {0, 1}, true, true, 0, false, 0},
        {"auto, not finished", 2, {1, 0}, true, false, 0, false, 0},
        {"manual, player 1 at offset + length + 6 s", 0, {0, 1}, false, false, 16.0, false, 0},
        {"manual, player 1 past it", 0, {0, 1}, false, false, 16.01, true, 1},
        {"manual, player 0 is not followed", 0, {1, 0}, false, false, 16.01, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mode;
        for (std::size_t i = 0; i < 2; ++i) {
            previews[i]->playing = c.plays[i];
            previews[i]->position = c.position;
        }
        previews[0]->hastransition = c.transition;
        view->finished = c.viewFinished;
        // A stopped preview lets go of the transition it started with.
        editor.LastTransitionPreviewtransi = New<ttransi>();
        handedBack = 0;
        passAfter(20);
        EXPECT_EQ(!editor.LastTransitionPreviewtransi, c.stopped);
        EXPECT_EQ(handedBack, c.handed);
    }
    panel.Offset0 = savedOffset0;
    panel.NowPlayingDuration = savedDuration;
    panel.UpdatePreviewPosition = savedPreview;
    mawra::fadeview = savedView;
    mawra::transitionpreview = savedPreviews;
}

} // namespace
