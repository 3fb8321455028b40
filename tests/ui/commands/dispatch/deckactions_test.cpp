// The deck key actions on the offscreen main window: the deck lookup of the
// selected and the prelisten index, then tables of actions by kind (one row
// per action: the deck, its state before and after) handed to the key-down
// dispatch as the poller hands them, and the actions a deck lacks the
// object for, which do nothing there and let the other decks act.
#include "tests/ui/commands/dispatch/keystest.h"

#include "input/keys/decknames.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "model/bridge/mainwindowrequests.h"
#include "base/settings/prefmo.h"
#include "input/keys/keybmod.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "tests/support/guiapp.h"

#include <functional>

using platform::Ref;

namespace {

class DeckActions : public keystest::Fixture {
protected:
    // The record of a key of that group, with fval(0) and ind(0..2).
    static Ref<KeyShortcutContainer> record(std::int64_t group, double value = 0,
                                            std::array<std::int64_t, 3> ind = {0, 0, 0})
    {
        auto shortcut = platform::New<KeyShortcutContainer>();
        shortcut->grouping = group;
        shortcut->fval[0] = value;
        for (std::size_t i = 0; i < 3; ++i)
            shortcut->ind[i] = ind[i];
        return shortcut;
    }
    void press(const QString& name, const Ref<KeyShortcutContainer>& shortcut, bool held = false)
    {
        main->KeyInput_DeckKeyDown(main->KeyInput, name, held, shortcut);
    }
    static Ref<deckaltviewsc> view(std::size_t n) { return playbackOptions::deckaltview[n]; }
    static Ref<valuetempsetsc> control(const platform::WeakRef<sc>& weak)
    {
        return platform::Cast<valuetempsetsc>(weak.Get());
    }
};

TEST_F(DeckActions, TheSelectedIndexAndThePrelistenIndexResolveToTheirPlayers)
{
    std::int64_t resolved = -1;
    mawra::SwitchDeckKeysv = 7;
    ASSERT_TRUE(view(2) && view(2)->pla);
    EXPECT_EQ(keybmod::deckbykeyindex(2, resolved), view(2)->pla) << "deck E";
    EXPECT_EQ(resolved, 7);
    EXPECT_FALSE(keybmod::deckbykeyindex(14, resolved));
    EXPECT_EQ(resolved, 14);

    // Index 13 follows the focused list.
    ASSERT_TRUE(mawra::tlistview && mawra::sublistview);
    const Ref<ppla> last = platform::New<ppla>();
    mawra::pLastPreview = last;
    mawra::tlistview->HasFocus = true;
    EXPECT_EQ(keybmod::deckbykeyindex(13, resolved), mainwindow::PreviewPlayer) << "library list focused";
    mawra::tlistview->HasFocus = false;
    mawra::sublistview->HasFocus = true;
    EXPECT_EQ(keybmod::deckbykeyindex(13, resolved), mawra::editorplayer) << "playlist list focused";
    mawra::sublistview->HasFocus = false;
    mawra::tlist->HasFocus = false;
    mawra::sublist->HasFocus = false;
    EXPECT_EQ(keybmod::deckbykeyindex(13, resolved), last) << "neither: the one used last";
    mawra::pLastPreview = nullptr;
}

TEST_F(DeckActions, TheSelectedDeckActsOnceAndTheBendFollowsTheSelection)
{
    mawra::SwitchDeckKeysv = 1;
    const Ref<ppla> left = mawra::GuiPlayer(0);
    const Ref<ppla> right = mawra::GuiPlayer(1);
    press(QStringLiteral("Deck Selected: Controller Scroll 1x/2.5x"), record(-1));
    EXPECT_EQ(right->contscrollv, 25) << "once, not toggled back by a second pass";
    EXPECT_EQ(left->contscrollv, 10);

    right->BendAmountValue = 0.2;
    press(QStringLiteral("Deck Selected: benddown"), record(-1));
    EXPECT_EQ(right->BendDirection, 1);
    EXPECT_EQ(right->BendAmountValue, 0.0);
    EXPECT_EQ(left->BendDirection, -1) << "the right deck only";
    // Held, the fast pass moves the offset by the step down to the limit.
    ASSERT_EQ(keybmod::plal[1], right) << "the right deck is one of the bending decks";
    const auto savedBend = prefmo::pitchbendslowness;
    prefmo::pitchbendslowness = {0.1, 0.25};
    press(QStringLiteral("Deck Selected: benddown"), record(-1), true);
    main->FastTimer_PitchBends();
    EXPECT_NEAR(right->BendAmountValue, -0.1, 1e-12);
    for (int pass = 0; pass < 5; ++pass)
        main->FastTimer_PitchBends();
    EXPECT_NEAR(right->BendAmountValue, -0.25, 1e-12) << "stopped at the limit";
    EXPECT_EQ(left->BendAmountValue, 0.0);
    prefmo::pitchbendslowness = savedBend;
    up(QStringLiteral("Deck Selected: benddown"));
    EXPECT_EQ(right->BendDirection, -1);
    EXPECT_EQ(right->BendAmountValue, 0.0);
    right->contscrollv = 10;
}

// Steps and values on deck C's view: volume and gain through the view's
// controls, the controller scroll factor, the view crossfader and the
// pitch records.
TEST_F(DeckActions, StepsAndValuesActThroughTheDecksControls)
{
    const Ref<deckaltviewsc> deckC = view(0);
    ASSERT_TRUE(deckC && deckC->pla);
    const Ref<ppla> deck = deckC->pla;
    const Ref<valuetempsetsc> volume = control(deck->cont_vol);
    ASSERT_TRUE(volume) << "the view's volume slider";
    struct Row {
        const char* action;
        double fval;
        double before;
        double after;
    };
    const Row rows[] = {
        {"volume up", 10, 0.99, 1.0},
        {"volume down", 10, 0.02, 0.0},
        {"volume down", 100, 0.5, 0.29},
        {"volume up", 0, 0.5, 0.51},
        {"volume full", 0, 0.3, 1.0},
        {"volume 0", 0, 0.3, 0.0},
    };
    for (const Row& row : rows) {
        volume->value(row.before);
        press(QStringLiteral("Deck C: ") + QLatin1String(row.action), record(-1, row.fval));
        EXPECT_NEAR(volume->value(), row.after, 1e-9) << row.action << " from " << row.before;
    }
    if (const Ref<valuetempsetsc> gain = control(deck->cont_gain)) {
        gain->value(0.5);
        press(QStringLiteral("Deck C: gain up"), record(-1, 10));
        EXPECT_NEAR(gain->value(), 0.53, 1e-9);
    }

    const char* scrolls[] = {"Controller Scroll 1x/2.5x", "Controller Scroll 1x/2.5x", "Controller Scroll 1x/2.5x",
                             "Controller Scroll 1x/20x"};
    const std::int64_t expected[] = {25, 10, 25, 200};
    for (int i = 0; i < 4; ++i) {
        press(QStringLiteral("Deck C: ") + QLatin1String(scrolls[i]), record(-1));
        EXPECT_EQ(deck->contscrollv, expected[i]) << scrolls[i] << " press " << i;
    }

    // The crossfader keys of deck D's view; the pitch step multiplier.
    const Ref<deckaltviewsc> deckD = view(1);
    ASSERT_TRUE(deckD && deckD->bm && deckD->bm->slid[0]);
    deckD->bm->slid[0]->value(0.5);
    press(QStringLiteral("Deck D: Crossfader to Right"), record(26, 0, {6, 2, 0}));
    EXPECT_EQ(deckD->bm->slid[0]->value(), 1.0);
    const std::int64_t before = deck->trp10x;
    press(QStringLiteral("Deck C: pitch"), record(9, 0, {5, 0, -13}));
    EXPECT_EQ(deck->trp10x, before == 1 ? 10 : 1);
    press(QStringLiteral("Deck C: pitch"), record(9, 0, {5, 0, -13}));
    EXPECT_EQ(deck->trp10x, before);

    // A pitch record for view 2 (pitch) moves the pitch of a deck shown in
    // the tempo view and leaves it in the tempo view.
    const Ref<pplastate> cState = deck->PlayerState();
    ASSERT_TRUE(cState && deck->cont_pitch);
    cState->viewMode(0);
    const std::int64_t pitch = cState->pitchv;
    press(QStringLiteral("Deck C: pitch up"), record(9, 0.1, {5, 3, 1}));
    EXPECT_NE(cState->pitchv, pitch) << "the pitch moved";
    EXPECT_EQ(cState->viewmodev, 0) << "the tempo view stays";
    const std::int64_t moved = cState->pitchv;
    press(QStringLiteral("Deck C: pitch up"), record(9, 0.1, {6, 3, 1}));
    EXPECT_EQ(cState->pitchv, moved) << "a record of deck D leaves deck C";

    // The fade toggle starts a change of the volume slider.
    keybmod::destsc.clear();
    volume->value(1.0);
    press(QStringLiteral("Deck C: fade in/out med"), record(-1, 6));
    EXPECT_EQ(keybmod::destsc.size(), 1u) << "a fade of the volume slider runs";
    keybmod::destsc.clear();
}

// The main decks' volume keys move the mixer's volume sliders, which the
// on-screen deck binding gives each main deck as its volume control.
TEST_F(DeckActions, TheMainDecksVolumeKeysMoveTheMixersVolumeSliders)
{
    mawra::SetPlayerStateGUI(0);
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    ASSERT_TRUE(mixer);
    const char* sides[] = {"Deck Left: ", "Deck Right: "};
    for (std::size_t s = 0; s < 2; ++s) {
        const Ref<valuetempsetsc> slider = mixer->volumeslider[s];
        ASSERT_TRUE(slider);
        EXPECT_EQ(mawra::GuiPlayer(std::int64_t(s))->cont_vol.Get(), Ref<sc>(slider)) << sides[s];
        slider->value(0.5);
        press(QLatin1String(sides[s]) + QStringLiteral("volume down"), record(-1, 10));
        EXPECT_NEAR(slider->value(), 0.47, 1e-9) << sides[s];
        press(QLatin1String(sides[s]) + QStringLiteral("volume full"), record(-1));
        EXPECT_NEAR(slider->value(), 1.0, 1e-9) << sides[s];
    }
}

TEST_F(DeckActions, LoopNamesActOnlyInTheirGroupAndTheDirectOnesEndTheCall)
{
    const Ref<ppla> deck = view(0)->pla;
    ASSERT_TRUE(deck->Settingsp);
    deck->Settingsp->loopviewtimer = 0;
    press(QStringLiteral("Deck C: loop halve"), record(-1));
    EXPECT_EQ(deck->Settingsp->loopviewtimer, 0) << "a loop name outside group 19 does nothing";
    press(QStringLiteral("Deck C: loop halve"), record(19));
    EXPECT_EQ(deck->Settingsp->loopviewtimer, platform::Ticks() + 40);
    deck->Settingsp->loopviewtimer = 0;
    press(QStringLiteral("Deck C: loop halve direct"), record(19));
    EXPECT_EQ(deck->Settingsp->loopviewtimer, 0) << "the direct halve returns at once";
    press(QStringLiteral("Deck C: no loop name"), record(19));
    EXPECT_EQ(deck->Settingsp->loopviewtimer, platform::Ticks() + 40);

    // The step keys on the loop panel change the stored loop by fval(0).
    ASSERT_TRUE(deck->cont_loop) << "deck C's view has its loop panel";
    deck->TheItem = platform::New<plit>(platform::New<Song>());
    const Ref<bookmarkpl> memory = deck->TheItem->loopMemGet();
    memory->p = 2.0;
    memory->l = 1.0;
    press(QStringLiteral("Deck C: loop + _"), record(19, 0.5));
    EXPECT_DOUBLE_EQ(memory->l, 1.5);
    EXPECT_EQ(deck->Settingsp->loopviewtimer, platform::Ticks() + 40) << "the key's time, not the panel's";
    press(QStringLiteral("Deck C: loop -"), record(19, 0.1));
    EXPECT_DOUBLE_EQ(memory->l, 1.4);
    press(QStringLiteral("Deck C: loop right _"), record(19, 0.5));
    EXPECT_DOUBLE_EQ(memory->p, 2.5);
    press(QStringLiteral("Deck C: loop + _"), record(-1, 0.5));
    EXPECT_DOUBLE_EQ(memory->l, 1.4) << "outside group 19 nothing";
    deck->TheItem = nullptr;
}

// The actions that need an object the deck lacks do nothing there; the
// dispatch goes on with the other decks.
TEST_F(DeckActions, AnActionADeckLacksTheObjectForDoesNothingThereAndTheOthersAct)
{
    // A bare deck as the last prelisten player: no state, wave view,
    // volume or gain control, and no strips.
    const Ref<ppla> bare = platform::New<ppla>();
    ASSERT_FALSE(bare->PlayerState());
    mawra::pLastPreview = bare;
    mawra::tlistview->HasFocus = mawra::sublistview->HasFocus = false;
    mawra::tlist->HasFocus = mawra::sublist->HasFocus = false;
    mawra::SwitchDeckKeysv = 13;
    for (const char* action : {"Ignore File Samplerate", "whole wave", "volume up", "gain down", "add bookmark",
                               "next bookmark", "add loop", "filter lp/hp", "zoomwavein", " tempo preset 1"}) {
        for (const char* prefix : {"Prelisten: ", "Deck Selected: "})
            EXPECT_NO_THROW(press(QLatin1String(prefix) + QLatin1String(action), record(-1))) << prefix << action;
    }
    EXPECT_EQ(bare->wholewave, 0);
    // The dispatch goes on past it: the crossfader record of deck D, served
    // in deck D's pass, still acts after the pass of the selected deck.
    const Ref<deckaltviewsc> deckD = view(1);
    ASSERT_TRUE(deckD && deckD->bm && deckD->bm->slid[0]);
    deckD->bm->slid[0]->value(0.5);
    EXPECT_NO_THROW(press(QStringLiteral("Deck Selected: Ignore File Samplerate"), record(26, 0, {6, 0, 0})));
    EXPECT_EQ(deckD->bm->slid[0]->value(), 0.0);
    mawra::pLastPreview = nullptr;
    EXPECT_NO_THROW(press(QStringLiteral("Deck Editor A: Clear"), record(-1)));

    // Clear under "Deck C" resets view 0: an empty view stays empty, no throw.
    EXPECT_NO_THROW(press(QStringLiteral("Deck C: clear"), record(-1)));
    EXPECT_FALSE(view(0)->pla->HasContent());

    // The filter toggle: high pass, then low pass again.
    const Ref<pplastate> cState = view(0)->pla->PlayerState();
    ASSERT_TRUE(cState);
    cState->Filtertype(0);
    press(QStringLiteral("Deck C: filter lp/hp"), record(-1));
    EXPECT_EQ(cState->filtertypeval, 1);
    press(QStringLiteral("Deck C: filter lp/hp"), record(-1));
    EXPECT_EQ(cState->filtertypeval, 0);
}

// "song info" shows the deck's information box and the next press removes
// it; "filter lp/hp" redraws the mixer's selector of the deck.
TEST_F(DeckActions, SongInfoTogglesTheBoxAndTheFilterKeyRedrawsTheMixerSelector)
{
    const Ref<ppla> left = mawra::GuiPlayer(0);
    auto song = platform::New<Song>();
    song->SetTitle(QStringLiteral("Key Tone"));
    left->TheItem = platform::New<plit>(song);
    ASSERT_FALSE(main->interf->OverPocture);
    press(QStringLiteral("Deck Left: song info"), record(-1));
    ASSERT_TRUE(main->interf->OverPocture) << "the box shows";
    main->interf->RefreshAll();
    QApplication::processEvents();
    guitest::saveScreen(QStringLiteral("input-deck-keys"), QStringLiteral("songinfo"), canvasImage());
    press(QStringLiteral("Deck Right: song info"), record(-1));
    EXPECT_FALSE(main->interf->OverPocture) << "any deck's key removes the box";

    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    ASSERT_TRUE(mixer && mixer->filtermodecontrol[0]);
    const Ref<FilterModeSelectra> selector = mixer->filtermodecontrol[0];
    const QRect at(int(selector->RealLeftout()), int(selector->RealTopout()), int(selector->widout()),
                   int(selector->heiout()));
    const Ref<pplastate> state = left->PlayerState();
    ASSERT_TRUE(state);
    state->Filtertype(0);
    selector->Draw(nullptr, false, false);
    QApplication::processEvents();
    const QImage lowPass = canvasImage().copy(at);
    press(QStringLiteral("Deck Left: filter lp/hp"), record(-1));
    EXPECT_EQ(state->filtertypeval, 1);
    QApplication::processEvents();
    const QImage highPass = canvasImage().copy(at);
    EXPECT_NE(lowPass, highPass) << "the selector shows high pass";
    press(QStringLiteral("Deck Left: filter lp/hp"), record(-1));
    EXPECT_EQ(state->filtertypeval, 0);
    QApplication::processEvents();
    EXPECT_EQ(canvasImage().copy(at), lowPass) << "and low pass again";
    guitest::saveScreen(QStringLiteral("ui-deck-keys"), QStringLiteral("filterkeys"), canvasImage());
    left->TheItem = nullptr;
}

} // namespace
