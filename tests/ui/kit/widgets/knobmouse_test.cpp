// The three skinned knobs driven through the host canvas with QTest: drags
// along either axis from the anchor with and without Shift, clamping and
// coming back from past the end, the secondary-click reset, the order of
// the owner's events, and the large main-window knob's container codes.
#include "widgetknobtest.h"

#include "base/system/keyboardstate.h"

using namespace knobtest;
using namespace widgetknobtest;
using platform::New;
using platform::Ref;

namespace {

enum class Which { Small, Large, Panel };

// Places knobs of the three kinds on one canvas and reads their values back alike, although the
// panel knob keeps its value with the owner and the other two keep it in Val.
class KnobMouse : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeCanvas(600, 400);
    }

    // A knob of the class at (x, y) holding the value.
    Ref<sc> place(Which which, const QString& name, std::int64_t x, std::int64_t y, double value)
    {
        Ref<sc> knob;
        if (which == Which::Panel) {
            auto k = New<knob38RA>();
            // Constructor gives this knob its 38 by 38 size, so wid and hei are not set here as
            // they are for the other two kinds.
            k->Constructor();
            k->s_name = name;
            k->parentInv = owner;
            // The start value goes into the owner's map under the knob's name, so the name must be
            // set and must differ between panel knobs that are meant to hold different values.
            owner->values[name] = value;
            knob = k;
        } else if (which == Which::Large) {
            auto k = New<Logged38>();
            k->wid = k->hei = 38;
            k->Val = value;
            knob = k;
        } else {
            auto k = New<Logged28>();
            k->wid = k->hei = 28;
            k->Val = value;
            knob = k;
        }
        canvas->adder(0, knob, x, y, false, false);
        return knob;
    }
    double valueOf(Which which, const Ref<sc>& knob)
    {
        if (which == Which::Panel)
            return owner->values.value(knob->s_name);
        // The cast to the common base lets one branch serve both the small and the large knob,
        // whichever of the two enum values is passed.
        return platform::Cast<LiveControlsc>(knob)->Val;
    }
};

// A drag from the knob's centre: the moves (relative to the press) and the
// value after each.
struct Move {
    // Offsets count from the press point, not from the previous move.
    int dx, dy;
    double expected;
};
struct Drag {
    const char* what;
    double start;
    bool shift;
    std::vector<Move> moves;
};

// A full turn takes 260 pixels, so 130 adds 130 / 260 = 0.5; with Shift it takes ten times as far
// and 130 adds 0.05. Going past the end does not shift the anchor: from 0.2 the value reaches 1 at
// 208 pixels, so coming back to 207 is the first step that lowers it. In the last drag 26 down
// takes 0.1 off, the move to -52 only re-anchors, and the next 26 left take off another 0.1.
const Drag drags[] = {
    {"130 right", 0.2, false, {{130, 0, 0.7}}},
    {"130 up", 0.2, false, {{0, -130, 0.7}}},
    {"130 right with Shift", 0.2, true, {{130, 0, 0.25}}},
    {"400 right, back to 300, 208 and 207", 0.2, false,
     {{400, 0, 1}, {300, 0, 1}, {208, 0, 1.0}, {207, 0, 0.2 + 207.0 / 260}}},
    // Turning to the other axis only moves the anchor; later steps count from it.
    {"down, then turning left", 0.5, false, {{0, 26, 0.4}, {-52, 26, 0.4}, {-78, 26, 0.3}}},
};

} // namespace

TEST_F(KnobMouse, DraggingTurnsEachKnobFromItsAnchor)
{
    int y = 40;
    for (Which which : {Which::Small, Which::Large, Which::Panel}) {
        for (const Drag& d : drags) {
            SCOPED_TRACE(testing::Message() << "knob " << int(which) << ": " << d.what);
            // y grows with each drag, so each panel knob gets its own entry in the owner's values.
            const QString name = QStringLiteral("k%1").arg(y);
            const Ref<sc> knob = place(which, name, 100, y, d.start);
            y += 2;
            const int c = int(knob->wid / 2);
            // Shift goes down only after the press and up before the release, so it is held during
            // the moves alone.
            press(knob, c, c);
            if (d.shift)
                shift(true);
            for (const Move& m : d.moves) {
                moveTo(knob, c + m.dx, c + m.dy);
                EXPECT_DOUBLE_EQ(valueOf(which, knob), m.expected) << m.dx << "," << m.dy;
            }
            if (d.shift)
                shift(false);
            // Releasing where the last move ended adds no further distance to the drag.
            release(knob, c + d.moves.back().dx, c + d.moves.back().dy);
            // The next knob is placed only 2 pixels lower and would overlap this one if it stayed
            // on the canvas.
            canvas->RemovescItem(knob);
        }
    }
}

TEST_F(KnobMouse, ASecondaryClickResetsThroughResetValueAndStartsNoDrag)
{
    struct Case {
        const char* what;
        std::optional<double> reset; // ResetValue's answer; none: unhandled
        double after;
    };
    const Case cases[] = {{"the owner names 0.4", 0.4, 0.4}, {"no answer resets to 0", std::nullopt, 0}};
    std::int64_t x = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start value 0.8 differs from both expected results, so a reset that did not happen
        // would be noticed.
        auto small = platform::Cast<Logged28>(place(Which::Small, "s", x, 60, 0.8));
        auto large = platform::Cast<Logged38>(place(Which::Large, "l", x, 160, 0.8));
        x += 80;
        small->reset = large->reset = c.reset;
        for (const Ref<sc>& knob : {Ref<sc>(small), Ref<sc>(large)}) {
            const int m = int(knob->wid / 2);
            press(knob, m, m, Qt::RightButton);
            // In a drag these 100 pixels would add about 0.38, so an unchanged value shows that
            // the secondary press began none.
            moveTo(knob, m + 100, m);
            release(knob, m + 100, m, Qt::RightButton);
            EXPECT_DOUBLE_EQ(valueOf(Which::Small, knob), c.after) << "the move after the click changes nothing";
        }
        EXPECT_FALSE(small->down);
        // Action comes before PhysicalChange; the small knob reports valuet,
        // no Started, no Ended.
        const QString v = QString::number(c.after);
        EXPECT_EQ(small->events, QStringList({"ResetValue", "Action:" + v, "PhysicalChange:" + v}));
        EXPECT_EQ(large->events, QStringList({"ResetValue", "Action:" + v, "PhysicalChange:" + v}));
    }
}

TEST_F(KnobMouse, TheSmallKnobsEventsComeInOrderAndTheOwnersSetRaisesOnlyAction)
{
    auto knob = platform::Cast<Logged28>(place(Which::Small, "s", 100, 100, 0.5));
    press(knob, 14, 14);
    EXPECT_TRUE(knob->down);
    EXPECT_TRUE(knob->HasFocus);
    // 26 pixels are 26 / 260 = 0.1 of the range, which takes 0.5 to 0.6.
    moveTo(knob, 14 + 26, 14);
    release(knob, 14 + 26, 14);
    EXPECT_FALSE(knob->down);
    EXPECT_EQ(knob->events, QStringList({"Started", "Action:0.6", "PhysicalChange:0.6", "Ended"}));

    // A locked press keeps the previous anchor: the drag goes on from it.
    knob->events.clear();
    // The first press anchored at x 14 with 0.5, so moving to x 40 gives 0.6 again. Had the locked
    // press taken a new anchor at the current 0.6, the result would be 0.7.
    knob->lock = true;
    press(knob, 14, 20);
    moveTo(knob, 14 + 26, 20);
    release(knob, 14 + 26, 20);
    EXPECT_DOUBLE_EQ(knob->Val, 0.6);
    EXPECT_EQ(knob->events, QStringList({"Started", "Action:0.6", "PhysicalChange:0.6", "Ended"}));
    knob->lock = false;

    knob->events.clear();
    // Of the three setters only valueuser counts as a change by the user and raises PhysicalChange
    // as well as Action.
    knob->valueuser(0.3);
    knob->value(0.9);
    knob->Valuev(0.2);
    EXPECT_EQ(knob->events, QStringList({"Action:0.3", "PhysicalChange:0.3", "Action:0.9", "Action:0.2"}));
}

TEST_F(KnobMouse, TheLargeKnobReportsTheShownValueAndWithNoActionOnlyRedraws)
{
    auto knob = platform::Cast<Logged38>(place(Which::Large, "l", 100, 100, 0.5));
    knob->NoAction = true;
    press(knob, 19, 19);
    // Counted after the press, so a redraw caused by the press itself cannot satisfy the check
    // below.
    const int before = knob->redraws;
    moveTo(knob, 19, 19 - 26);
    release(knob, 19, 19 - 26);
    EXPECT_DOUBLE_EQ(knob->Val, 0.6);
    EXPECT_GT(knob->redraws, before) << "every change redraws";
    // The exact list also shows that NoAction holds back Action but not PhysicalChange, and that
    // this knob logs no Started or Ended.
    EXPECT_EQ(knob->events, QStringList({"PhysicalChange:0.6"}));

    // ValuevUser reaches the owner through the base's physicalchangeM.
    knob->events.clear();
    knob->NoAction = false;
    knob->ValuevUser(0.25);
    EXPECT_EQ(knob->events, QStringList({"Action:0.25", "PhysicalChange:0.25"}));
}

// A nonzero reset value is used directly; zero makes the knob ask the owner with code 13 and fall
// back to 0 when there is no answer. The start value 0.9 matches none of the results.
TEST_F(KnobMouse, ThePanelKnobTellsItsContainerOfThePressFirstAndResetsToItsOwnValueWithoutAsking)
{
    struct Case {
        const char* what;
        double resetval;
        bool answers;
        bool asks;
        double after;
    };
    const Case cases[] = {
        {"resetval_ 0.5", 0.5, true, false, 0.5},
        {"resetval_ 0 asks code 13", 0, true, true, 0.7},
        {"no answer to code 13 resets to 0", 0, false, true, 0},
    };
    std::int64_t x = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The owner is shared by the cases, so its log is emptied before the knob is placed;
        // front() below then covers everything from placing onwards.
        owner->asked.clear();
        owner->resetTo = 0.7;
        owner->answerReset = c.answers;
        const QString name = QStringLiteral("p%1").arg(x);
        auto knob = platform::Cast<knob38RA>(place(Which::Panel, name, x, 100, 0.9));
        x += 60;
        knob->Resetvalue(c.resetval);
        press(knob, 19, 19, Qt::RightButton);
        moveTo(knob, 19 + 100, 19);
        release(knob, 19 + 100, 19, Qt::RightButton);
        // ASSERT, because front() and back() must not be called on an empty list.
        ASSERT_FALSE(owner->asked.isEmpty());
        EXPECT_EQ(owner->asked.front(), name + ":8:0") << "code 8 before anything else";
        EXPECT_EQ(owner->asked.contains(name + ":13"), c.asks);
        EXPECT_DOUBLE_EQ(owner->values[name], c.after);
        EXPECT_FALSE(knob->down) << "no drag";
        // The reset is a user change: code 41 follows with the new value.
        EXPECT_EQ(owner->asked.back(), name + ":41:" + QString::number(c.after));
    }
}

TEST_F(KnobMouse, ThePanelKnobIsMadeOnlyAtItsSize)
{
    auto knob = New<knob38RA>();
    knob->Constructor();
    EXPECT_EQ(knob->wid, 38);
    EXPECT_EQ(knob->hei, 38);
    EXPECT_EQ(knob->scid, 0) << "no control id";
    EXPECT_TRUE(knob->noevents) << "the value lives with the container";
}

TEST_F(KnobMouse, WithOptionHeldThePanelKnobTurnsATemporaryValueAndTellsItsContainer)
{
    Keyboard::Modifiers keys;
    keys.option = true;
    // The pointer refers to a local, so it has to be withdrawn before the test returns. The checks
    // in between are EXPECTs, which do not leave the function early.
    Keyboard::SetInjectedModifiers(&keys);
    auto knob = platform::Cast<knob38RA>(place(Which::Panel, "t", 100, 100, 0.2));
    press(knob, 19, 19);
    moveTo(knob, 19 + 130, 19);
    EXPECT_DOUBLE_EQ(knob->valuet(), 0.7) << "the temporary value turns";
    EXPECT_DOUBLE_EQ(owner->values["t"], 0.2) << "the stored value stays";
    // Code 41 carries the stored 0.2 here, not the temporary 0.7.
    EXPECT_TRUE(owner->asked.contains("t:41:0.2")) << owner->asked.join(' ').toStdString();
    const QImage image = screen();
    guitest::saveScreen("ui-widgets", "knob-temporary-value", image.copy(96, 96, 46, 46).scaled(184, 184));
    const Wedge w = litIn(image, {100, 100}, 38, 0, 0.7);
    EXPECT_EQ(w.outside, 0);
    // The wedge from 0.3 to 0.7 lies wholly beyond the stored 0.2, so light there can come only
    // from the temporary value.
    EXPECT_GT(litIn(image, {100, 100}, 38, 0.3, 0.7).inside, 0) << "the face shows the temporary value";
    // Option is let go before the button, and valuet falls back to the stored value once the
    // release has been handled.
    keys.option = false;
    release(knob, 19 + 130, 19);
    Keyboard::SetInjectedModifiers(nullptr);
    EXPECT_DOUBLE_EQ(knob->valuet(), 0.2) << "the release ends the temporary setting";
}
