// Both rotary knobs driven through the host canvas with QTest: drags along
// either axis from the reference point, the turn of axis, the Shift fine
// mode, resets by secondary click, the container codes, MIDI and the main
// window's relative controller step for the focused knob.
#include "knobtest.h"

#include "input/zembriomidi.h"
#include "ui/main/maw.h"

using namespace knobtest;
using platform::Ref;

namespace {

// Runs the knobs on the shared fixture's owner and host canvas. The values live in the owner, not
// in the knob, so tests set and read owner->values under the knob's name and use mouse or key
// events in between.
class Knobs : public Fixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it builds the skin and the owner. The canvas is wide
        // enough for the longest drag: a large knob at x 100, pressed at its centre 19 and moved
        // 300 right, ends at 419 of 600.
        Fixture::SetUp();
        makeCanvas(600, 400);
    }
    void TearDown() override
    {
        // One test points this global at a window of its own. It is cleared after each test,
        // before the canvas goes, so that no later test finds a window left over from an earlier
        // one.
        Globals::mainWindow = nullptr;
        Fixture::TearDown();
    }
    template <class Knob> void runDrags(const Ref<Knob>& knob);
};

// A drag: a press at the knob's centre, moves relative to it, and the value
// expected after each move.
struct Move {
    // Offsets from the press point, not from the move before.
    int dx, dy;
    double expected;
};
struct Drag {
    const char* what;
    double start;
    std::vector<Move> moves;
};

const Drag drags[] = {
    {"130 right, 300 right, back to 130", 0.2, {{130, 0, 0.7}, {300, 0, 1}, {130, 0, 0.7}}},
    {"26 up", 0.5, {{0, -26, 0.6}}},
    {"26 down", 0.5, {{0, 26, 0.4}}},
    // Turning from horizontal to vertical: the first vertical step only moves
    // the reference point, later steps count from it.
    {"right 20, then turning up", 0.5, {{20, 0, 0.5 + 20.0 / 260}, {20, -26, 0.5 + 20.0 / 260},
                                        {20, -52, 0.5 + 20.0 / 260 + 26.0 / 260}}},
};

// Each drag starts as a knob's first: LastMode, which a drag leaves for the
// next, is set back to none.
template <class Knob> void Knobs::runDrags(const Ref<Knob>& knob)
{
    // 19 for the large knob and 14 for the small one, so the same table serves both.
    const int c = int(knob->wid / 2);
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.what);
        knob->LastMode = 0;
        owner->values[knob->s_name] = d.start;
        press(knob, c, c);
        // Kept outside the inner loop so that the button is released where the last move ended.
        int x = c, y = c;
        for (const Move& m : d.moves) {
            x = c + m.dx;
            y = c + m.dy;
            moveTo(knob, x, y);
            // Checked after each move, since the clamped drag and the turn of axis both depend on
            // the steps in between.
            EXPECT_NEAR(owner->values[knob->s_name], m.expected, 1e-9) << m.dx << "," << m.dy;
        }
        release(knob, x, y);
    }
}

} // namespace

TEST_F(Knobs, DraggingTurnsBothKnobsFromTheReferencePointAndKeepsOneStepAtATurnOfAxis)
{
    {
        SCOPED_TRACE("large knob");
        auto knob = large(QStringLiteral("big"), 100, 150, 0);
        runDrags(knob);
        EXPECT_FALSE(knob->changes.empty()) << "each step reports a user change";
        EXPECT_TRUE(knob->HasFocus);
    }
    {
        SCOPED_TRACE("small knob");
        auto knob = small(QStringLiteral("small"), 100, 250, 0);
        runDrags(knob);
        EXPECT_TRUE(knob->HasFocus);
    }
}

TEST_F(Knobs, ShiftHeldNowMakesTheSmallKnobTenTimesFiner)
{
    auto knob = small(QStringLiteral("fine"), 100, 150, 0.5);
    press(knob, 14, 14);
    // Shift goes down after the press, so the fine mode has to be picked up during the drag. 26
    // pixels then count 26/260/10 = 0.01.
    shift(true);
    moveTo(knob, 14, 14 - 26);
    EXPECT_NEAR(owner->values["fine"], 0.51, 1e-9);
    // Letting Shift go rescales the whole distance from the reference point.
    shift(false);
    // One pixel further brings a new move. Had only that last pixel been counted at full speed,
    // the result would be 0.51 + 1/260, about 0.514; the whole 27 pixels give about 0.604.
    moveTo(knob, 14, 14 - 27);
    EXPECT_NEAR(owner->values["fine"], 0.5 + 27.0 / 260, 1e-9);
    release(knob, 14, 14 - 27);
}

TEST_F(Knobs, APressOnTheSmallKnobSendsCode8FirstAndASecondaryClickResets)
{
    struct Case {
        const char* what;
        double resetval;
        std::int64_t norightclick;
        bool asks;       // code 13 is asked
        double after;    // the value after the click
    };
    const Case cases[] = {
        {"no reset value: the container names it", -1, 0, true, 0.8},
        {"a reset value of its own", 0.3, 0, false, 0.3},
        {"secondary clicks taken as presses", 0.3, 1, false, 0.6},
    };
    std::int64_t x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the first entry belongs to this case's knob and not to an
        // earlier one.
        owner->asked.clear();
        owner->resetTo = 0.8;
        const QString name = QStringLiteral("r%1").arg(x);
        auto knob = small(name, x, 150, 0.6);
        x += 60;
        knob->resetval_ = c.resetval;
        knob->norightclick = c.norightclick;
        press(knob, 14, 14, Qt::RightButton);
        // Stops the test here on an empty list, because front() needs an entry.
        ASSERT_FALSE(owner->asked.isEmpty());
        EXPECT_EQ(owner->asked.front(), name + ":8:0") << "the press is announced first";
        EXPECT_EQ(owner->asked.contains(name + ":13"), c.asks);
        EXPECT_NEAR(owner->values[name], c.after, 1e-9);
        // A press that started a drag receives the drag.
        moveTo(knob, 14 + 26, 14);
        // 26 pixels are worth 0.1, so the press taken as a drag goes from 0.6 to 0.7, while the
        // two reset values stay at 0.8 and 0.3 although the mouse moves with the button down.
        EXPECT_NEAR(owner->values[name], c.norightclick ? c.after + 0.1 : c.after, 1e-9);
        release(knob, 14 + 26, 14, Qt::RightButton);
    }
}

TEST_F(Knobs, TheLetterConstructorMakesAMiddlePointKnobThatResetsToTheMiddle)
{
    // Built by hand because the fixture's small() uses the constructor without a letter; the owner
    // and the canvas are then attached as small() does.
    auto knob = platform::New<knob28RA>();
    knob->Constructor(QStringLiteral("e-knob"), QStringLiteral("e"), true);
    EXPECT_EQ(knob->wid, 28);
    EXPECT_EQ(knob->hei, 28);
    EXPECT_EQ(knob->scid, 0) << "no control id drawn";
    EXPECT_TRUE(knob->MiddlePoint);
    EXPECT_EQ(knob->resetval_, 0.5);
    knob->parentInv = owner;
    owner->values["e-knob"] = 0.9;
    canvas->adder(0, knob, 100, 150, false, false);
    press(knob, 14, 14, Qt::RightButton);
    release(knob, 14, 14, Qt::RightButton);
    EXPECT_EQ(owner->values["e-knob"], 0.5);

    // The letter sits in the middle in the icon colour, over the lit right
    // side of a middle-point face.
    owner->values["e-knob"] = 0.75;
    // The centre dot has the same icon colour as the letter and would be counted as part of it
    // below.
    owner->dot = false;
    const QImage image = screen();
    guitest::saveScreen("ui-values", "knob-letter", image.copy(96, 146, 36, 36).scaled(216, 216));
    const platform::Color icon = MoreGlobals::ListColors[15];
    int letter = 0;
    for (int y = 9; y < 20; ++y)
        for (int x = 9; x < 20; ++x) {
            const QColor p(image.pixel(100 + x, 150 + y));
            // Adds up the differences of the three channels, so that pixels slightly blended with
            // the face still count as letter.
            letter += std::abs(p.red() - icon.red) + std::abs(p.green() - icon.green) + std::abs(p.blue() - icon.blue) < 60;
        }
    EXPECT_GT(letter, 3);
    EXPECT_EQ(litIn(image, {100, 150}, 28, 0.5, 0.75).outside, 0);
}

TEST_F(Knobs, TheContainerDecidesTheCentreDotAndWithAskingTheMiddlePointMode)
{
    auto knob = small(QStringLiteral("m"), 100, 150, 0.25);
    knob->ask_if_middlepoint = true;
    // A value that neither mode uses, so the checks below show that drawing replaced it: 0.5 in
    // middle-point mode, 0 in normal mode.
    knob->Resetvalue(0.3);
    owner->middle = true;
    owner->dot = true;
    const QImage middle = screen();
    EXPECT_TRUE(knob->MiddlePoint);
    EXPECT_EQ(knob->resetval_, 0.5) << "the drawing sets the reset value with the mode";
    // The same value 0.25 lights opposite sides of its direction: from there up to the top in
    // middle-point mode, from the bottom up to it in normal mode.
    EXPECT_EQ(litIn(middle, {100, 150}, 28, 0.25, 0.5).outside, 0);
    const platform::Color icon = MoreGlobals::ListColors[15];
    EXPECT_EQ(middle.pixel(100 + 14, 150 + 14), qRgb(icon.red, icon.green, icon.blue)) << "the centre dot";

    owner->middle = false;
    owner->dot = false;
    const QImage normal = screen();
    EXPECT_FALSE(knob->MiddlePoint);
    EXPECT_EQ(knob->resetval_, 0);
    EXPECT_EQ(litIn(normal, {100, 150}, 28, 0, 0.25).outside, 0);
    EXPECT_NE(normal.pixel(100 + 14, 150 + 14), qRgb(icon.red, icon.green, icon.blue));
}

TEST_F(Knobs, TheLargeKnobClampsWhatItHandsOnAndResetsThroughItsOwner)
{
    auto knob = large(QStringLiteral("big"), 100, 150, 0.5);
    knob->Value(1.7);
    EXPECT_EQ(owner->values["big"], 1);
    knob->Value(-0.3);
    EXPECT_EQ(owner->values["big"], 0);
    EXPECT_TRUE(knob->changes.empty()) << "a program change is no user change";

    // Absolute MIDI sets; relative MIDI steps leave this knob alone.
    knob->MidiKnob(0.4);
    EXPECT_NEAR(owner->values["big"], 0.4, 1e-9);
    knob->MidiKnobAdd(0.2);
    EXPECT_NEAR(owner->values["big"], 0.4, 1e-9);
    EXPECT_TRUE(knob->changes.empty());

    // A secondary click resets to the owner's value, or 0 without an answer.
    owner->resetTo = 0.65;
    press(knob, 19, 19, Qt::RightButton);
    release(knob, 19, 19, Qt::RightButton);
    EXPECT_NEAR(owner->values["big"], 0.65, 1e-9);
    EXPECT_TRUE(owner->asked.contains("big:13"));
    // The owner now returns an empty variant for code 13, which the knob takes as 0.
    owner->answerReset = false;
    press(knob, 19, 19, Qt::RightButton);
    release(knob, 19, 19, Qt::RightButton);
    EXPECT_EQ(owner->values["big"], 0);
    EXPECT_TRUE(knob->changes.empty());
}

TEST_F(Knobs, ShiftWithASecondaryClickOffersTheKnobToAMidiKnobInsteadOfResetting)
{
    auto big = large(QStringLiteral("big"), 100, 150, 0.5);
    auto knob = small(QStringLiteral("small"), 200, 150, 0.5);
    // Differs from the knobs' 0.5, so a reset by the owner's value would show.
    owner->resetTo = 0.1;
    shift(true);
    press(big, 19, 19, Qt::RightButton);
    release(big, 19, 19, Qt::RightButton);
    press(knob, 14, 14, Qt::RightButton);
    release(knob, 14, 14, Qt::RightButton);
    shift(false);
    EXPECT_EQ(owner->values["big"], 0.5);
    EXPECT_EQ(owner->values["small"], 0.5);
    EXPECT_FALSE(owner->asked.contains("small:8:0")) << "the press never reaches the knob";
}

TEST_F(Knobs, TheMainWindowsControllerStepMovesTheFocusedKnob)
{
    auto window = platform::New<maw>();
    window->interf = canvas;
    Globals::mainWindow = window;
    auto big = large(QStringLiteral("big"), 100, 150, 0.5);
    auto knob = small(QStringLiteral("small"), 200, 150, 0.5);

    big->SetFocus();
    // One step is worth 1/40 of the range: 4 add 0.1, and 28 would bring 0.6 to 1.3, which is held
    // at 1. Likewise -8 takes 0.5 to 0.3, and -40 stops at 0.
    window->SetControlValue(4);
    EXPECT_NEAR(owner->values["big"], 0.6, 1e-9);
    ASSERT_EQ(big->changes.size(), 1u);
    EXPECT_NEAR(big->changes[0], 0.6, 1e-9) << "a user change, read back";
    window->SetControlValue(28);
    EXPECT_EQ(owner->values["big"], 1);

    knob->SetFocus();
    window->SetControlValue(-8);
    EXPECT_NEAR(owner->values["small"], 0.3, 1e-9);
    EXPECT_EQ(owner->values["big"], 1);
    window->SetControlValue(-40);
    EXPECT_EQ(owner->values["small"], 0);
}

TEST_F(Knobs, WithOptionHeldTheSmallKnobShowsItsTemporaryValueAndLeavesTheRealOne)
{
    auto knob = small(QStringLiteral("opt"), 100, 150, 0);
    QTest::keyPress(canvas->canvas(), Qt::Key_Alt);
    press(knob, 14, 14);
    // Option is let go before the first move, so the temporary mode has to be settled at the press
    // and last for the whole drag. 65 of 260 pixels then give 0.25.
    QTest::keyRelease(canvas->canvas(), Qt::Key_Alt);
    moveTo(knob, 14 + 65, 14);
    EXPECT_EQ(owner->values["opt"], 0) << "the real value stays";
    EXPECT_NEAR(knob->valuet(), 0.25, 1e-9);
    const QImage during = screen();
    const Wedge w = litIn(during, {100, 150}, 28, 0, 0.25);
    EXPECT_EQ(w.outside, 0);
    EXPECT_GT(w.inside, 10) << "the face shows the temporary value";
    release(knob, 14 + 65, 14);
    EXPECT_EQ(owner->values["opt"], 0);
    // With the wedge set to the full turn each lit pixel counts as inside or edge, so a sum of 0
    // means that nothing on the face is lit.
    const Wedge after = litIn(screen(), {100, 150}, 28, 0, 1);
    EXPECT_EQ(after.inside + after.edge, 0) << "and shows the real one again";
}
