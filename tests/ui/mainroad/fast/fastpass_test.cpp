// The fast pass on the constructed window: the song sampler's move on in
// automatic mode, the transport lamps, the preview playing flags, the
// playheads, the limiter, compressor and master meters, and a failing step
// that ends the pass there.
#include "tests/ui/mainroad/fast/fasttest.h"

#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/meters/vumeterhorizontalsc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/library/librarycontainer.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/transitioneditormaw.h"

#include "platform/exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fasttest::FakeDeck;
using fasttest::Fixture;
using platform::New;
using platform::Ref;

// Runs FastTimer_Action on a constructed main window and checks what a pass leaves behind: moves
// asked for, lamp values, playing flags, playhead positions and meter levels. The tests set shared
// globals and fake decks or players, run a pass and read the controls; the fixture's moves list
// collects what the song sampler asks for. songSampler prepares a state in which only the position
// of deck 0 is still missing for a move, and the sampler tests vary it from there. Players, views
// and tab contents that a test replaces are put back at its end.
class FastPassTest : public Fixture {
protected:
    // Deck 0 plays its entry, which starts at 5 s, in the automatic mix with
    // the song sampler on at 10 s a song; deck 1 is silent.
    void songSampler()
    {
        // Comes first, because the lines below set up the fake decks.
        useFakeDecks();
        Globals::MixModeValue = 2;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        // The first slot switches the sampler on and the second picks the delayed-play variant, as
        // the case table further down fills them.
        amixModule::sSampleMode = {1, 0, 0, 0};
        amixModule::SongSamplerLength = 10;
        Globals::ssampleflag1 = 0;
        fakes[0]->TheItem = New<plit>();
        // The limit counts from this start: 5 + 10 = 15 s.
        fakes[0]->TheItem->pstarttime = 5;
        fakes[0]->playing = true;
        fakes[1]->content = false;
    }
};

TEST_F(FastPassTest, SongSamplerMovesOnOnceTheSampledLengthHasPlayed)
{
    songSampler();
    fire();
    // 12.0 is past the length of 10 but not past 5 + 10, so a limit counted from zero would move
    // too early here. 14.99 stays just below the limit and 15.0 meets it exactly, which shows that
    // the limit itself already moves on.
    for (const double position : {5.0, 12.0, 14.99}) {
        fakes[0]->position = position;
        fireAfter(3);
    }
    EXPECT_TRUE(moves.empty()) << "not before start + length";
    fakes[0]->position = 15.0;
    fireAfter(3);
    EXPECT_EQ(moves, std::vector<std::int64_t>{6});
}

TEST_F(FastPassTest, SongSamplerHoldsWhereItsRulesSaySo)
{
    // One row of sampler state with the moves it should lead to; an empty expected list means that
    // the sampler holds.
    struct Case {
        const char* what;
        std::int64_t mode;
        bool samplerOn, playing, otherPlaying, delayedVariant;
        std::int64_t flag;
        std::vector<std::int64_t> expected;
    };
    // Each row after the first changes one thing from it, except the last, which changes two, so a
    // failure points at the rule named in what. The plain sampler records 6; the delayed-play
    // variant records 5 while the flag is 0 and 6 once it is 1.
    const Case cases[] = {
        {"automatic, past the limit", 2, true, true, false, false, 0, {6}},
        {"manual mode", 0, true, true, false, false, 0, {}},
        {"semi-automatic mode", 1, true, true, false, false, 0, {}},
        {"sampler off", 2, false, true, false, false, 0, {}},
        {"deck paused", 2, true, false, false, false, 0, {}},
        {"other deck playing", 2, true, true, true, false, 0, {}},
        {"delayed-play variant, first move", 2, true, true, false, true, 0, {5}},
        {"delayed-play variant, copy already left", 2, true, true, false, true, 1, {6}},
    };
    songSampler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list grows from pass to pass, so without this a case would also see the moves of
        // those before it.
        moves.clear();
        Globals::MixModeValue = c.mode;
        amixModule::sSampleMode = {c.samplerOn ? 1 : 0, c.delayedVariant ? 1 : 0, 0, 0};
        Globals::ssampleflag1 = c.flag;
        fakes[0]->playing = c.playing;
        // Content goes together with playing, so the other deck is either empty or playing, not
        // loaded and paused.
        fakes[1]->content = c.otherPlaying;
        fakes[1]->playing = c.otherPlaying;
        // 40 s is well past the limit of 15 s, so the position is never the reason for a case to
        // hold.
        fakes[0]->position = 40;
        main->FastTimer_Action();
        EXPECT_EQ(moves, c.expected);
    }
}

TEST_F(FastPassTest, LampsFollowTheDeckAndWriteTheWaveDeckTwinWithThePanel)
{
    useFakeDecks();
    advancedbuttonra& cue = *mawra::plaview[0]->cuebutton;
    advancedbuttonra& cueTwin = *mawra::wavedeckbottom[0]->cuebuttonwd;
    advancedbuttonra& play = *mawra::plaview[1]->playbutton;
    advancedbuttonra& playTwin = *mawra::wavedeckbottom[1]->playbuttonWD;
    fakes[0]->IsCued = true;
    fakes[1]->playing = true;
    main->FastTimer_Action();
    EXPECT_TRUE(cue.Value());
    EXPECT_TRUE(cueTwin.Value());
    EXPECT_TRUE(play.Value());
    EXPECT_TRUE(playTwin.Value());
    // Deck 0 is cued but not playing and deck 1 plays but is not cued, so a lamp taken from the
    // wrong deck or the wrong state would show here.
    EXPECT_FALSE(mawra::plaview[0]->playbutton->Value());
    EXPECT_FALSE(mawra::plaview[1]->cuebutton->Value());

    fakes[0]->IsCued = false;
    main->FastTimer_Action();
    EXPECT_FALSE(cue.Value());
    EXPECT_FALSE(cueTwin.Value());

    // The twin changed by something else stays until the panel's own button
    // and the deck disagree.
    playTwin.Value(false);
    // The panel's button is still on and deck 1 still plays, so they agree and the pass leaves the
    // twin off.
    main->FastTimer_Action();
    EXPECT_FALSE(playTwin.Value());
    // Now the panel's button and the deck disagree and the lamp is written again. The twin was
    // already off, so only the panel's button can show the change.
    fakes[1]->playing = false;
    main->FastTimer_Action();
    EXPECT_FALSE(play.Value());
}

TEST_F(FastPassTest, PreviewPlayingFlagsFollowThePreviewOfTheMode)
{
    const auto savedPreviews = mawra::transitionpreview;
    std::array<Ref<FakeDeck>, 2> previews{New<FakeDeck>(), New<FakeDeck>()};
    mawra::transitionpreview = {previews[0], previews[1]};
    struct Case {
        std::int64_t mode;
        bool first, second;
        bool editor, offset;
    };
    // The rows run on the same window with no reset between them, so they also show flags being
    // cleared: the first sets the offset flag and the second must drop it, and the last drops the
    // editor flag set by the two before it.
    const Case cases[] = {
        {0, true, false, false, true},   // manual: the offset view's first offset, 0
        {0, false, true, false, false},  // manual: preview 1 is not the one followed
        {2, true, false, true, false},   // automatic: the editor follows preview 0
        {1, true, true, true, false},    // semi-automatic likewise
        {2, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.first << c.second);
        Globals::MixModeValue = c.mode;
        previews[0]->playing = c.first;
        previews[1]->playing = c.second;
        main->FastTimer_Action();
        EXPECT_EQ(mawra::transitionbackground()->isPlaying, c.editor);
        EXPECT_EQ(main->OffsetPlayBackground->isplaying, c.offset);
    }
    // A failed EXPECT does not leave the test, so this is reached after a wrong flag too.
    mawra::transitionpreview = savedPreviews;
}

TEST_F(FastPassTest, PlayheadsFollowThePlayersUnlessTheEditorDisplayIsHeld)
{
    const Ref<ppla> savedEditor = mawra::editorplayer;
    const Ref<ppla> savedPreview = maw::PreviewPlayer;
    const Ref<FakeDeck> editor = New<FakeDeck>();
    const Ref<FakeDeck> preview = New<FakeDeck>();
    mawra::editorplayer = editor;
    maw::PreviewPlayer = preview;
    // The two positions differ, so a playhead fed from the wrong player would be noticed.
    editor->position = 3.5;
    preview->position = 12.25;
    main->FastTimer_Action();
    EXPECT_DOUBLE_EQ(main->EditorDisplay->lastinput, 3.5);
    EXPECT_DOUBLE_EQ(main->EditorWave->positionval, 3.5);
    EXPECT_DOUBLE_EQ(mawra::libraryarea->waver->positionval, 12.25);

    // Holding the display freezes both editor playheads: they stay at 3.5 while the player has
    // gone on to 7.
    main->EditorDisplay->isDown = true;
    editor->position = 7;
    preview->position = 20;
    main->FastTimer_Action();
    EXPECT_DOUBLE_EQ(main->EditorDisplay->lastinput, 3.5);
    EXPECT_DOUBLE_EQ(main->EditorWave->positionval, 3.5);
    EXPECT_DOUBLE_EQ(mawra::libraryarea->waver->positionval, 20) << "the library waveform still follows";
    main->EditorDisplay->isDown = false;
    mawra::editorplayer = savedEditor;
    maw::PreviewPlayer = savedPreview;
}

TEST_F(FastPassTest, MetersMoveOnlyBehindTheirGates)
{
    // Without a sound system the engine reads 0 for every value, so a meter
    // that was written shows 0 and one left alone keeps the 0.5 put there.
    cfmixersc& mixer = dynamic_cast<cfmixersc&>(*mawra::cfmixerp);
    // A cast to a reference throws if the object is of another type, so a wrong one ends the test
    // here and not at a null pointer later.
    mainadjust& adjust = dynamic_cast<mainadjust&>(*mawra::mainadjustp);
    limiterminivumetersc& bandMeter = *effm::pMainmband->view->limitermeter;
    // Has to run before each pass, or a 0 written by the first pass would count as written by the
    // second.
    const auto preset = [&] {
        for (auto* meter : {mixer.limitervu[0].get(), mixer.limitervu[1].get(), &bandMeter, adjust.compressorvu.get()})
            meter->valueval = 0.5;
        mixer.mainmeter->valueval = 0.5;
        adjust.masterminivu->valueval = 0.5;
    };
    const Ref<TabClass> tab = Globals::ctab;
    const QList<QString> shown = tab->Shown;

    preset();
    Globals::limitervalue = false;
    // With limitervalue off and nothing shown on the tab, both gates are shut in this pass. The
    // two master meters have no gate and drop to 0 all the same.
    tab->Shown = {};
    main->FastTimer_Action();
    EXPECT_EQ(mixer.limitervu[0]->valueval, 0.5);
    EXPECT_EQ(mixer.limitervu[1]->valueval, 0.5);
    EXPECT_EQ(bandMeter.valueval, 0.5);
    EXPECT_EQ(adjust.compressorvu->valueval, 0.5) << "no small mixer on the tab";
    EXPECT_EQ(mixer.mainmeter->valueval, 0) << "the master level moves in every pass";
    EXPECT_EQ(adjust.masterminivu->valueval, 0);

    preset();
    Globals::limitervalue = true;
    // Both gates are open now, so the four meters that kept 0.5 before must all be overwritten
    // with 0.
    tab->Shown = {QStringLiteral("Main Adjust")};
    main->FastTimer_Action();
    EXPECT_EQ(mixer.limitervu[0]->valueval, 0);
    EXPECT_EQ(mixer.limitervu[1]->valueval, 0);
    EXPECT_EQ(bandMeter.valueval, 0);
    EXPECT_EQ(adjust.compressorvu->valueval, 0);
    tab->Shown = shown;
}

TEST_F(FastPassTest, FailingStepEndsThePassAndTheNextStartsAgain)
{
    songSampler();
    // With the set-up above this position would record a 6, so an empty list after the failing
    // pass means that the sampler step was not reached.
    fakes[0]->position = 40;
    const Ref<Loopsc> loop = playbackOptions::deckloopview[1];
    // The missing loop view of deck 1 is what makes a step throw. The Ref in loop keeps the view
    // alive until it is put back.
    playbackOptions::deckloopview[1] = nullptr;
    // A complete pass changes offbb, as the last part of this test shows, so an unchanged value
    // tells that the pass broke off before that point.
    const bool flag = main->offbb;
    EXPECT_THROW(main->FastTimer_Action(), platform::MissingObjectException);
    EXPECT_EQ(main->offbb, flag) << "the pass ended before the transition-view block";
    EXPECT_TRUE(moves.empty()) << "later steps do not run";
    playbackOptions::deckloopview[1] = loop;
    // Only the view has been put back. The same state now gives the full result, so the failed
    // pass left nothing behind that blocks the next.
    main->FastTimer_Action();
    EXPECT_NE(main->offbb, flag);
    EXPECT_EQ(moves, std::vector<std::int64_t>{6});
}

} // namespace
