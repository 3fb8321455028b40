// The deck player panel's control events, driven by QTest through the host
// canvas on decks of the real engine: play and the right-click brake, the
// held pitch buttons' step rate on the manual clock, back and forward
// scanning and their right-click jump, pitch bend, repeat-one, the
// key-select button with the players swapped, the jog wheel's scrub, the
// typed tempo percentage, and the empty answers of the controls the panel
// does not handle.
#include "tests/support/deckslots.h"
#include "deckeventstest.h"

#include "base/settings/prefmo.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodestore.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/decks/panel/repeaticonsc.h"

using namespace deckeventstest;
using platform::Ref;
using platform::Variant;

namespace {

class PlayerPanelEvents : public Fixture {};

TEST_F(PlayerPanelEvents, AClickOnPlayPlaysTheDeckARightClickBrakesItInstead)
{
    ASSERT_NO_FATAL_FAILURE(build());
    const Ref<PlayerContainer>& p = panels[0];
    const QPoint play = at(p->playbutton);

    click(play);
    EXPECT_TRUE(decks[0]->IsPlaying()) << "a click plays the stopped deck";
    EXPECT_FALSE(decks[1]->IsPlaying());
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("deckevents-playing"),
                                    canvas->canvas()->grab().toImage()));

    // A right click brakes instead of stopping: the deck counts as stopped
    // at once (a stop would fade out first) while its sound runs down.
    click(play, Qt::RightButton);
    EXPECT_FALSE(decks[0]->IsPlaying());
    EXPECT_TRUE(decks[0]->player_state_playinga()) << "braking, not stopped";
}

TEST_F(PlayerPanelEvents, AHeldPitchButtonStepsAtOnceThenAtMostOncePerItsGap)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    struct Case {
        const char* button;
        Ref<basicbuttonscra> control;
        std::int64_t perStep; // each step moves the pitch by this
        std::int64_t steps;   // at the press and in the 60 ticks held
    };
    const Case cases[] = {
        // More than 5 ticks since the last step: ticks 6, 12, ... 60.
        {"pitchaddbutton", p->pitchaddbutton, -1, 1 + 10},
        // More than 6: ticks 7, 14, ... 56.
        {"pitchremovebutton", p->pitchremovebutton, 1, 1 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        pplastate& state = *decks[0]->PlayerState();
        state.viewmodev = 2; // the slider shows the pitch: one step is one semitone
        state.pitchv = 0;
        const QPoint centre = at(c.control);
        press(centre);
        EXPECT_EQ(state.pitchv, c.perStep) << "one step at the press";
        EXPECT_EQ(maw::pitchdelaytick, platform::Ticks());
        for (int tick = 1; tick <= 60; ++tick) {
            clock.advanceTicks(1);
            QTest::mouseMove(canvas->canvas(), centre + QPoint(tick % 2, 0));
        }
        release(centre);
        EXPECT_EQ(state.pitchv, c.perStep * c.steps);
    }
    // The other deck's pitch stays where it was.
    EXPECT_EQ(decks[1]->PlayerState()->pitchv, 0);
}

TEST_F(PlayerPanelEvents, BackAndForwardScanWhileHeldAndARightClickJumpsByTheBackStep)
{
    ASSERT_NO_FATAL_FAILURE(build());
    const Ref<PlayerContainer>& p = panels[0];
    const Ref<ppla>& deck = decks[0];

    struct Case {
        const char* button;
        Ref<basicbuttonscra> control;
        std::int64_t direction;
    };
    for (const Case& c : {Case{"back", p->backbutton, -1}, Case{"forward", p->forwardbutton, 1}}) {
        SCOPED_TRACE(c.button);
        const QPoint centre = at(c.control);
        press(centre);
        EXPECT_EQ(deck->forwardbackwarddirection, c.direction) << "the press starts the scan";
        // The scan speed follows the vertical distance from the press.
        struct Drag {
            int dy;
            double rate;
        };
        for (const Drag& d : {Drag{-100, 4.6}, Drag{100, 4.6}, Drag{0, 1.5}, Drag{-10, 1.81}}) {
            QTest::mouseMove(canvas->canvas(), centre + QPoint(1, d.dy));
            EXPECT_NEAR(deck->forbaratev, d.rate, 1e-9) << d.dy;
        }
        // Released away from the button, the scan stops all the same.
        release(centre + QPoint(0, 100));
        EXPECT_EQ(deck->forwardbackwarddirection, 0);
    }

    // A right click jumps by the back-step length, and its announcement is
    // answered as taken; a left press's is not.
    const double savedStep = prefmo::backstepsecs;
    prefmo::backstepsecs = 2;
    struct Jump {
        const char* button;
        Ref<basicbuttonscra> control;
        double from, to;
    };
    for (const Jump& j : {Jump{"back", p->backbutton, 5, 3}, Jump{"forward", p->forwardbutton, 5, 7},
                          Jump{"back at the start", p->backbutton, 1, 0}}) {
        SCOPED_TRACE(j.button);
        deck->Position(true, false, 0, j.from);
        ASSERT_NEAR(deck->Position(0), j.from, 0.01);
        click(at(j.control));
        EXPECT_NEAR(deck->Position(0), j.from, 0.01) << "a left click scans, it does not jump";
        const auto announce = [&] {
            return p->interfacEvents(j.control->s_name, Variant(std::int64_t(0)), 46, 0, j.control, false, false);
        };
        EXPECT_TRUE(announce().IsNull());
        click(at(j.control), Qt::RightButton);
        EXPECT_NEAR(deck->Position(0), j.to, 0.05);
        deck->Position(true, false, 0, j.from);
        EXPECT_TRUE(announce().BooleanValue()) << "after a right press";
        EXPECT_NEAR(deck->Position(0), j.to, 0.05);
    }
    prefmo::backstepsecs = savedStep;
}

TEST_F(PlayerPanelEvents, PitchBendHoldsItsDirectionWhilePressedAndRepeatOneTogglesOnAClickInside)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    const Ref<ppla>& deck = decks[0];
    struct Case {
        const char* button;
        Ref<basicbuttonscra> control;
        std::int64_t held;
        QPoint releaseOffset;
    };
    const Case cases[] = {
        {"up", p->pitchupbutton, 0, {0, 0}},
        {"down", p->pitchdownbutton, 1, {0, 0}},
        {"down, released outside", p->pitchdownbutton, 1, {0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        deck->BendAmountValue = 0.3;
        press(at(c.control));
        EXPECT_EQ(deck->BendDirection, c.held);
        release(at(c.control) + c.releaseOffset);
        EXPECT_EQ(deck->BendDirection, -1);
        EXPECT_EQ(deck->BendAmountValue, 0);
    }

    // Repeat-one belongs to the player the on-screen deck shows.
    const guitest::SwappedDecks swapped;
    const QPoint repeat = at(p->repeatonebutton);
    click(repeat);
    EXPECT_TRUE(decks[1]->IsRepeatOne());
    EXPECT_FALSE(decks[0]->IsRepeatOne());
    press(repeat);
    release(repeat + QPoint(0, 60));
    EXPECT_TRUE(decks[1]->IsRepeatOne()) << "a release outside changes nothing";
    click(repeat);
    EXPECT_FALSE(decks[1]->IsRepeatOne());
}

TEST_F(PlayerPanelEvents, KeybAddressesTheDeckOnScreenInAutomaticModeWithThePlayersSwapped)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    // The automatic mix shows player 1 on the left.
    const guitest::SwappedDecks swapped;
    bindAll();
    keybmod::deckselectkeybactive = 1;
    const Ref<PlayerContainer>& p = panels[0];
    ASSERT_EQ(p->pla, decks[1]);
    // Its default place is below the panel; the skin's placements move it
    // in, here to the first free place of the bottom rows.
    const auto overlaps = [&](std::int64_t x, std::int64_t y) {
        for (const Ref<sc>& other : p->Controls)
            if (other != p->keybsel && other->group != 2 && x <= other->lef + other->wid &&
                other->lef <= x + p->keybsel->wid && y <= other->topp + other->hei &&
                other->topp <= y + p->keybsel->hei)
                return true;
        return false;
    };
    bool placed = false;
    for (std::int64_t y = 100; y + p->keybsel->hei < p->hei && !placed; y += 2)
        for (std::int64_t x = 0; x + p->keybsel->wid < p->wid && !placed; x += 2)
            if (!overlaps(x, y)) {
                p->keybsel->lef = x;
                p->keybsel->topp = y;
                placed = true;
            }
    ASSERT_TRUE(placed);
    const QPoint keyb = at(p->keybsel);

    struct Case {
        std::int64_t before;
        bool lit;
        std::int64_t after;
    };
    const Case cases[] = {
        {3, false, 0}, // from a prelisten player the keys come to the left deck
        {5, false, 0}, // from deck C too
        {0, true, 1},  // addressed: they move to the right deck
        {1, false, 0}, // and back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        mawra::SwitchDeckKeysv = c.before;
        EXPECT_EQ(p->keybsel->Value(), c.lit);
        click(keyb);
        EXPECT_EQ(mawra::SwitchDeckKeysv, c.after);
    }
    // After a click from elsewhere the selected-deck keys act on the deck
    // on screen: player 1.
    mawra::SwitchDeckKeysv = 3;
    click(keyb);
    EXPECT_EQ(mawra::GuiPlayer(mawra::SwitchDeckKeysv), decks[1]);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("deckevents-keyb"),
                                    canvas->canvas()->grab().toImage()));
}

TEST_F(PlayerPanelEvents, TakingTheJogWheelStopsTheDeckAndItsScrubCuesTheNewStart)
{
    ASSERT_NO_FATAL_FAILURE(build());
    const Ref<PlayerContainer>& p = panels[0];
    const Ref<ppla>& deck = decks[0];
    const auto send = [&](std::int64_t kind, double value) {
        return p->interfacEvents(p->jog->s_name, Variant(value), kind, 0, p->jog, kind <= 1, kind == 2);
    };
    deck->Position(true, false, 0, 4.0);
    deck->Play();
    ASSERT_TRUE(deck->IsPlaying());
    clock.advanceTicks(10);
    const Variant start = send(45, 0);
    EXPECT_EQ(deck->LastPlayTicks, platform::Ticks()) << "taking hold stops the deck";
    EXPECT_TRUE(deck->cuemode);
    EXPECT_NEAR(start.DoubleValue(), 4.0, 0.05) << "the wheel starts from the position";
    send(43, 6.5);
    EXPECT_NEAR(deck->Position(0), 6.5, 0.05);
    send(44, 6.5);
    EXPECT_FALSE(deck->cuemode);
    EXPECT_NEAR(deck->TheItem->StartTime(0, false), 6.5, 0.05) << "the scrubbed place is the new start";

    // The wheel's own value: stored by a set, answered to any other question.
    send(2, 1.25);
    EXPECT_EQ(p->jogtempvalue, 1.25);
    EXPECT_EQ(send(1, 0).DoubleValue(), 1.25);
}

TEST_F(PlayerPanelEvents, ATypedPercentageSetsTheTempoWithEitherDecimalSeparator)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    pplastate& state = *decks[0]->PlayerState();
    const auto typed = [&](const char* text) {
        state.resetTempoAndRate();
        p->action(2, Variant(QString()), Variant(QString::fromLatin1(text)), Variant(), Variant());
        return state.tempoOut();
    };
    const double neutral = (state.resetTempoAndRate(), state.tempoOut());
    const double point = typed("1.5");
    EXPECT_NE(point, neutral);
    EXPECT_DOUBLE_EQ(typed("1,5"), point);
    EXPECT_NE(typed("-3"), point);
    // Another action code leaves the tempo alone.
    state.resetTempoAndRate();
    p->action(3, Variant(QString()), Variant(QStringLiteral("7")), Variant(), Variant());
    EXPECT_DOUBLE_EQ(state.tempoOut(), neutral);
}

TEST_F(PlayerPanelEvents, ThePercentDisplayOpensTheValueWindowWhoseTextSetsTheTempo)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    pplastate& state = *decks[0]->PlayerState();
    state.resetTempoAndRate();
    const double neutral = state.tempoOut();
    p->percent->editdigitstext = QStringLiteral("+0.00");
    const Variant answer =
        p->interfacEvents(QStringLiteral("percent"), Variant(std::int64_t(0)), 9, 0, p->percent, false, false);
    EXPECT_TRUE(answer.BooleanValue());
    ASSERT_TRUE(valuewin::exists());
    const Ref<valuewin> dialog = valuewin::instance();
    EXPECT_EQ(dialog->NameField->Text(), "+0.00") << "the window shows the display's text";
    EXPECT_EQ(dialog->returnTo.Get(), p);
    dialog->NameField->Text(QStringLiteral("2,5"));
    dialog->Save(true);
    EXPECT_NE(state.tempoOut(), neutral);
    const double typed = state.tempoOut();
    state.resetTempoAndRate();
    p->action(2, Variant(QString()), Variant(QStringLiteral("2.5")), Variant(), Variant());
    EXPECT_DOUBLE_EQ(state.tempoOut(), typed);
    if (valuewin::exists())
        valuewin::instance()->Closer();
}

TEST_F(PlayerPanelEvents, TheOptionsButtonOpensTheDecksOptionsMenuForThePanel)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[1];
    click(at(p->options, 1));
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(canvas->CurrentMenu->name, "plaopts");
    EXPECT_EQ(canvas->CurrentMenu->returnto(), p);
    canvas->StopMenu(false, true);
}

TEST_F(PlayerPanelEvents, AnUnboundPanelDrawsItsButtonsUnlit)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    p->pla = nullptr;
    p->UpdatePlayer();
    EXPECT_NO_THROW(canvas->DrawAll(nullptr, false, 0));
    for (const Ref<fourmodebuttonRA>& button : {p->zoomshortcutb, p->keybsel, p->reverseb})
        EXPECT_FALSE(button->Value()) << button->s_name.toStdString();
}

TEST_F(PlayerPanelEvents, TheSmallButtonsAndTheElapsedTimeReachTheirDeckAndMenus)
{
    ASSERT_NO_FATAL_FAILURE(build());
    const Ref<PlayerContainer>& p = panels[0];
    const Ref<ppla>& deck = decks[0];

    // Save cue point: the position becomes the entry's start.
    deck->Position(true, false, 0, 3.5);
    click(at(p->savecuepointbutton));
    EXPECT_NEAR(deck->TheItem->StartTime(0, false), 3.5, 0.05);
    EXPECT_NEAR(decks[1]->TheItem->StartTime(0, false), 0, 1e-9);

    // Menus at the buttons: the tempo sync menu on a right click, answered
    // 0, and the tempo menu of the tempo control display (over the tempo
    // mode types).
    const Ref<tempoModeDefine> savedTypes = Module2::tempomodedefinep;
    Module2::tempomodedefinep = platform::New<tempoModeDefine>();
    struct Case {
        const char* button;
        Ref<basicbuttonscra> control;
        Qt::MouseButton mouse;
        const char* menu; // nothing: no menu
    };
    const Case cases[] = {
        {"sync, right", p->temposyncbutton, Qt::RightButton, "synctempo_menu"},
        {"sync, left", p->temposyncbutton, Qt::LeftButton, nullptr},
        {"tempo reset", p->temporesetbutton, Qt::LeftButton, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(at(c.control), c.mouse);
        if (!c.menu) {
            EXPECT_FALSE(canvas->CurrentMenu);
            continue;
        }
        ASSERT_TRUE(canvas->CurrentMenu);
        if (*c.menu) {
            EXPECT_EQ(canvas->CurrentMenu->name, c.menu);
        }
        canvas->StopMenu(false, true);
    }
    EXPECT_EQ(p->interfacEvents(p->temposyncbutton->s_name, Variant(std::int64_t(0)), 10, 0, p->temposyncbutton,
                                false, false)
                  .IsNull(),
              true)
        << "a left press answers nothing";
    Module2::tempomodedefinep = savedTypes;

    // A press on the elapsed time moves the time display mode on.
    Globals::isLongTimeval = -1;
    for (std::int64_t expected : {0, 1, 2, 0}) {
        p->interfacEvents(QStringLiteral("ELAPSED"), Variant(), 8, 0, p->Elapsed, false, false);
        EXPECT_EQ(Globals::isLongTimeval, expected);
    }
}

TEST_F(PlayerPanelEvents, ControlsThePanelDoesNotHandleGetEmptyAnswers)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    const Ref<sc> controls[] = {p->Artist, p->curp, p->RepeatIcon, p->Remaining, p->wavefzoom, p->miniartwork,
                                p->pitchslider};
    for (const Ref<sc>& control : controls) {
        for (std::int64_t kind : {0, 1, 2, 6, 8, 9, 10, 23, 29, 32, 33, 43, 44, 45, 46, 47}) {
            SCOPED_TRACE(control->s_name.toStdString() + " " + std::to_string(kind));
            EXPECT_TRUE(p->interfacEvents(control->s_name, Variant(1.0), kind, 0, control, kind <= 1, kind == 2)
                            .IsNull());
        }
    }
    // The handled controls answer only their own questions.
    EXPECT_TRUE(p->interfacEvents(QStringLiteral("title"), Variant(), 32, 0, p->Title, false, false).IsNull())
        << "a left press on the title";
    EXPECT_TRUE(p->interfacEvents(QStringLiteral("Rev"), Variant(), 1, 0, p->reverseb, true, false).IsNull());
    EXPECT_EQ(p->interfacEvents(QStringLiteral("REV"), Variant(), 0, 0, p->reverseb, true, false).BooleanValue(),
              false);
    p->interfacEvents(QStringLiteral("rev"), Variant(), 2, 0, p->reverseb, false, true);
    EXPECT_EQ(decks[0]->PlayerState()->reverse, 1);
    EXPECT_TRUE(p->interfacEvents(QStringLiteral("Rev"), Variant(), 0, 0, p->reverseb, true, false).BooleanValue());
    EXPECT_EQ(p->interfacEvents(p->tempocontroldisplay->s_name, Variant(), 0, 0, p->tempocontroldisplay, true,
                                false)
                  .IntegerValue(),
              decks[0]->tempoRateRange());
}

} // namespace
