// The value control base: clamping, MIDI knob input, the Option-key
// temporary value and its fade menu, the fades served by the fader list on
// the manual clock, the wait for a deck to play, the container path and the
// Shift + secondary click that offers the control for a temporary MIDI knob.
#include "valuestest.h"

#include "ui/kit/controls/tempknobs.h"
#include "ui/kit/menus/dmenu.h"

using namespace valuestest;
using platform::New;
using platform::Ref;

namespace {

// A probe whose drag moves the value one hundredth per pixel down.
class Dragged : public Probe {
public:
    // Takes y in the control's own coordinates, so y 60 gives 0.6. It goes through valuet rather
    // than writing v, and so during an Option press the drag lands in the temporary value.
    void MouseDrag(std::int64_t, std::int64_t y) override { valuet(double(y) / 100.0); }
};

class ValueBase : public Fixture {
protected:
    // A dragged probe of 40 x 100 at (10, 10) on the main canvas, at v.
    Ref<Dragged> onCanvas(double v)
    {
        // Tests that loop over cases call this once per case, so the canvas of the case before is
        // destructed before mainCanvas makes the next one and hands it to the main window.
        if (canvas) {
            canvas->Destruct(0);
            canvas = nullptr;
        }
        mainCanvas(300, 200);
        auto p = New<Dragged>();
        p->s_name = QStringLiteral("probe");
        p->bounder(10, 10, 40, 100);
        canvas->adder(0, p, 10, 10, false, false);
        // Written straight into the field, past the clamping and the events. The log is cleared
        // last, so it holds only what the test itself causes.
        p->v = v;
        log.clear();
        return p;
    }
    void optionPress(const Ref<sc>& control, int y)
    {
        // The injected Option state goes up before the press and comes down in release() only
        // after the mouse button is up, so both handlers run with the key held. The control is
        // found by position: x 20 lies within its 10 to 50, and y counts from its top at 10.
        keys.option = true;
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 10 + y));
        (void)control;
    }
    void drag(int y) { QTest::mouseMove(canvas->canvas(), QPoint(20, 10 + y)); }
    void release(int y)
    {
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 10 + y));
        keys.option = false;
    }
    // An Option press and release at the control's top: the fade menu
    // opens with the control's value as the start of every fade.
    void openMenu(int y = 20)
    {
        // Press and release share one y with no drag between them, so the temporary value stays at
        // its start and the menu has no "Value" entry.
        optionPress(nullptr, y);
        release(y);
    }
};

} // namespace

TEST_F(ValueBase, SettersClampToZeroToOneUnlessNotBoundsAndOnlyValueReportsAChange)
{
    struct Case {
        bool notbounds;
        double in;
        double stored;
    };
    // Each case goes through the same three setters. With the bounds on, 1.7 is stored as 1 and
    // -0.2 as 0; with notbounds01 both are stored as given; 0.4 lies inside the range and passes
    // unchanged.
    for (const Case& c : {Case{false, 1.7, 1}, Case{false, -0.2, 0}, Case{true, 1.7, 1.7}, Case{true, -0.2, -0.2},
                          Case{false, 0.4, 0.4}}) {
        SCOPED_TRACE(std::to_string(c.in) + (c.notbounds ? " notbounds01" : ""));
        auto p = New<Probe>();
        p->notbounds01 = c.notbounds;
        log.clear();
        p->value(c.in);
        EXPECT_EQ(log, QStringList({"set:" + QString::number(c.stored), "changed:" + QString::number(c.stored)}));
        log.clear();
        // The value is already c.stored from the call before, yet the set event still comes:
        // valuet does not skip a set that changes nothing.
        p->valuet(c.in);
        EXPECT_EQ(log, QStringList({"set:" + QString::number(c.stored)})) << "valuet set reports no change";
        EXPECT_DOUBLE_EQ(p->valuet(), c.stored);
        // An absolute MIDI position is a valuet set.
        p->eMidiKnob(c.in);
        EXPECT_DOUBLE_EQ(p->v, c.stored);
    }
    // A relative MIDI step is clamped even with notbounds01.
    auto p = New<Probe>();
    p->notbounds01 = true;
    p->v = 0.9;
    // 0.9 + 0.5 would be 1.4 and stops at 1, then 1 - 3 would be -2 and stops at 0. The absolute
    // setters above let such values through under the same flag.
    p->eMidiKnobAdd(0.5);
    EXPECT_DOUBLE_EQ(p->v, 1);
    p->eMidiKnobAdd(-3);
    EXPECT_DOUBLE_EQ(p->v, 0);
    EXPECT_TRUE(p->eMidiKnobSet());
}

TEST_F(ValueBase, AnOptionDragChangesOnlyTheTemporaryValueAndAMenuClosedWithoutChoiceKeepsTheRealOne)
{
    auto p = onCanvas(0.3);
    optionPress(p, 20);
    EXPECT_EQ(p->altmode1, 1);
    // The press keeps the real value as the start of the temporary one; the menu later compares
    // against it to decide whether to offer "Value".
    EXPECT_DOUBLE_EQ(p->valuetemp1st, 0.3);
    // Canvas y 70 is y 60 in the control, which Dragged turns into 0.6. While altmode1 is 1,
    // valuet() answers with the temporary value and value() with the real one.
    drag(60);
    EXPECT_DOUBLE_EQ(p->valuet(), 0.6) << "the control shows the temporary value";
    EXPECT_DOUBLE_EQ(p->value(), 0.3);
    // MIDI during the press moves the temporary value too.
    p->eMidiKnob(0.7);
    EXPECT_DOUBLE_EQ(p->valuetemp1, 0.7);
    EXPECT_DOUBLE_EQ(p->v, 0.3);
    release(60);
    EXPECT_EQ(p->altmode1, 0);
    EXPECT_DOUBLE_EQ(p->valuet(), 0.3) << "the display is back at the real value";
    // "Value" is offered because the temporary value ended at 0.7, away from the 0.3 it started
    // from. No deck is set, so there is no "Wait Fade-In".
    EXPECT_EQ(entries(fadeMenu()), QStringList({"Value", "Full", "Middle", "Minim"}));
    EXPECT_EQ(fadeMenu()->name, "tempsetsec");
    EXPECT_EQ(entries(fadeMenu()->Items[0]->SubMenu),
              QStringList({"2 sec", "3 sec", "5 sec", "10 sec", "15 sec", "20 sec", "30 sec", "40 sec", "60 sec",
                           "80 sec"}));
    // Closes the menu with no item selected; choose() selects an entry first and passes false as
    // the second argument instead.
    canvas->StopMenu(false, true);
    EXPECT_DOUBLE_EQ(p->v, 0.3);
    // The log has been running since onCanvas, so this covers the press, the drag, the MIDI input
    // and the closing of the menu: none of them wrote the real value.
    EXPECT_TRUE(log.filter("set:").isEmpty()) << log.join(' ').toStdString();
    EXPECT_TRUE(log.contains("mousedown:10,20")) << "the Option press still reaches the subclass";
    EXPECT_TRUE(log.contains("mouseup:10,60"));
    EXPECT_TRUE(keybmod::destsc.empty());
}

TEST_F(ValueBase, TheMenuOffersValueOnlyAfterAMoveAndWaitFadeInOnlyWithADeck)
{
    struct Case {
        std::vector<int> drags;
        bool deck;
        QStringList menu;
    };
    // The start is 0.2 and the press is at y 20, so a drag to 50 leaves 0.5 and earns the "Value"
    // entry, while a drag to 50 and back to 20 ends at exactly 0.2 and loses it again. The deck
    // only has to be set, not playing, for the last entry.
    const Case cases[] = {
        {{}, false, {"Full", "Middle", "Minim"}},
        {{50, 20}, false, {"Full", "Middle", "Minim"}}, // back exactly at the start
        {{50}, true, {"Value", "Full", "Middle", "Minim", "Wait Fade-In"}},
        {{}, true, {"Full", "Middle", "Minim", "Wait Fade-In"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu.join(',').toStdString());
        auto p = onCanvas(0.2);
        const auto deck = c.deck ? makeDeck() : nullptr;
        p->pla1 = deck;
        optionPress(p, 20);
        for (int y : c.drags)
            drag(y);
        // Releases where the last drag ended, so the release position agrees with the value the
        // drags left behind.
        release(c.drags.empty() ? 20 : c.drags.back());
        EXPECT_EQ(entries(fadeMenu()), c.menu);
        canvas->StopMenu(false, true);
    }

    // An Option right-click opens the menu at once; the release opens no
    // second one.
    auto p = onCanvas(0.2);
    keys.option = true;
    QTest::mousePress(canvas->canvas(), Qt::RightButton, Qt::AltModifier, QPoint(20, 40));
    // Kept to compare by identity after the release: a second menu with the same entries would be
    // a different object.
    const Ref<DMenu> first = fadeMenu();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->left, 20) << "at the press, in the main canvas";
    EXPECT_EQ(first->top, 40);
    EXPECT_EQ(p->altmode1, 0);
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, Qt::AltModifier, QPoint(20, 40));
    keys.option = false;
    EXPECT_EQ(fadeMenu(), first);
    // Unlike the left Option press, which still reaches the subclass, the right one is used up by
    // the menu and logs no mousedown.
    EXPECT_TRUE(log.filter("mousedown").isEmpty());
    canvas->StopMenu(false, true);

    // A control in another window opens its menu on the main canvas too.
    auto window = New<inputtest::Canvas>();
    window->canvas()->resize(100, 100);
    window->Construct();
    window->unlock();
    auto elsewhere = New<Dragged>();
    window->adder(0, elsewhere, 5, 5, false, false);
    keys.option = true;
    // The handlers are called directly, with coordinates inside the control, since the mouse
    // helpers of this fixture aim at the main canvas.
    elsewhere->MouseDownAction(3, 3);
    elsewhere->MouseUpAction(3, 3);
    keys.option = false;
    EXPECT_TRUE(fadeMenu());
    EXPECT_FALSE(window->CurrentMenu);
    window->Destruct(0);
}

TEST_F(ValueBase, FadesFollowTheClockLinearlyAndLeaveTheListAtTheirTarget)
{
    struct Step {
        double after;
        double value;
    };
    struct Case {
        double start;
        QString target;
        QString length;
        std::vector<Step> steps;
    };
    // Each step's time counts from the step before. From 0.2 to "Middle" at 0.5 in 10 seconds, 5
    // seconds cover half of 0.3 and give 0.35. The "Minim" case runs to 3.5 seconds of a 3 second
    // fade, which must stop at 0 and not pass it.
    const Case cases[] = {
        {0.2, "Middle", "10 sec", {{5, 0.35}, {5, 0.5}}},
        {0.4, "Full", "2 sec", {{1, 0.7}, {1, 1.0}}},
        {0.8, "Minim", "3 sec", {{1.5, 0.4}, {2, 0.0}}},
        {0.2, "Value", "2 sec", {{1, 0.4}, {1, 0.6}}}, // the dragged-to 0.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString() + " " + c.length.toStdString());
        auto p = onCanvas(c.start);
        optionPress(p, 20);
        if (c.target == "Value")
            drag(60);
        // Only the "Value" case drags, to y 60, which makes 0.6 the target; the fade still starts
        // from the real 0.2, as the temporary value never replaced it.
        release(c.target == "Value" ? 60 : 20);
        choose(c.target, c.length);
        ASSERT_EQ(keybmod::destsc.size(), 1u);
        for (const Step& s : c.steps) {
            // Moves the manual clock and then runs one pass over the fader list. Values change
            // only in such a pass, so the results do not depend on real time.
            passAfter(s.after);
            EXPECT_NEAR(p->v, s.value, 1e-9);
        }
        EXPECT_TRUE(keybmod::destsc.empty()) << "a fade leaves the list at its target";
        // A desttime of 0 means that no fade is running. Together with the empty list it lets the
        // direct write below survive the next pass.
        EXPECT_EQ(p->desttime, 0);
        // Later program changes are no longer overridden.
        p->v = 0.1;
        passAfter(1);
        EXPECT_DOUBLE_EQ(p->v, 0.1);
    }
}

TEST_F(ValueBase, APlainPressDuringAFadeStopsItWhereItIs)
{
    auto p = onCanvas(0.2);
    openMenu();
    choose("Middle", "10 sec");
    passAfter(5);
    ASSERT_NEAR(p->v, 0.35, 1e-9);
    // No Option here, neither in the event nor in the injected keys. The click is at y 40 of the
    // control, so a value taken from the position would be 0.4 and not the 0.35 the fade had
    // reached.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 50));
    EXPECT_EQ(p->desttime, 0);
    passAfter(1);
    // The press itself ends the fade by clearing desttime; the list is looked at only after a
    // further pass, which drops the entry without moving the value.
    EXPECT_TRUE(keybmod::destsc.empty());
    EXPECT_NEAR(p->v, 0.35, 1e-9);
}

TEST_F(ValueBase, WaitFadeInHoldsZeroUntilTheDeckPlaysAndHoldsBackTheEntriesBeforeIt)
{
    // An ordinary fade started first stands before the waiting one.
    auto other = onCanvas(0.4);
    openMenu();
    choose("Full", "2 sec");

    auto deck = makeDeck();
    // Built by hand because onCanvas would destruct the canvas and the first control with it. At x
    // 60 it stands clear of the other one, so the press at x 70 reaches only this control.
    auto p = New<Dragged>();
    p->bounder(60, 10, 40, 100);
    canvas->adder(0, p, 60, 10, false, false);
    p->pla1 = deck;
    p->v = 0.6;
    keys.option = true;
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(70, 30));
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(70, 30));
    keys.option = false;
    log.clear();
    choose("Wait Fade-In", "10 sec");
    EXPECT_EQ(log, QStringList({"set:0", "changed:0"})) << "the value drops to 0 at once";
    ASSERT_EQ(keybmod::destsc.size(), 2u);

    // The pass runs from the end of the list to its start. The waiting control was added last, so
    // it is met first and the pass stops there, before the ordinary fade is reached.
    passAfter(1);
    EXPECT_DOUBLE_EQ(p->v, 0);
    EXPECT_DOUBLE_EQ(other->v, 0.4) << "the waiting entry ends the pass";
    passAfter(20);
    EXPECT_DOUBLE_EQ(p->v, 0);
    EXPECT_EQ(keybmod::destsc.size(), 2u);

    // With the deck playing, the wait turns into a fade timed from this pass, not from the menu
    // choice 21 seconds ago; otherwise the value would jump straight to its end.
    deck->playing = true;
    passAfter(0);
    EXPECT_DOUBLE_EQ(p->v, 0) << "the fade starts from 0 when the deck plays";
    EXPECT_DOUBLE_EQ(other->v, 1) << "the entry before it is served again, its time long over";
    EXPECT_EQ(keybmod::destsc.size(), 1u);
    passAfter(5);
    // Half of 10 seconds gives 0.5, so the fade runs to 1 and not back to the 0.6 the control had
    // before the wait.
    EXPECT_NEAR(p->v, 0.5, 1e-9);
    passAfter(5);
    EXPECT_DOUBLE_EQ(p->v, 1);
    EXPECT_TRUE(keybmod::destsc.empty());
}

TEST_F(ValueBase, AWaitWithoutADeckEndsAndLeavesTheValueAsItIs)
{
    // The keyboard's fader can leave a control waiting without a deck.
    auto p = New<Probe>();
    p->v = 0.3;
    p->destwait = 1;
    // Fade lengths are in microseconds, so this is 10 seconds; the pass one second later is well
    // inside it and cannot end the entry by time.
    p->desttime = 10e6;
    p->deststarttime = platform::Microseconds();
    p->destvalue = 1;
    p->ADdtofaders();
    auto before = New<Probe>();
    before->v = 0.5;
    // An entry with no fade running, put at the front and so served after the waiting one. An
    // empty list afterwards proves that the pass got past the wait.
    before->desttime = 0;
    keybmod::destsc.insert(keybmod::destsc.begin(), before);
    log.clear();
    ASSERT_NO_THROW(passAfter(1));
    EXPECT_TRUE(keybmod::destsc.empty()) << "the ended wait does not hold back the pass";
    EXPECT_EQ(p->destwait, 0);
    EXPECT_EQ(p->desttime, 0);
    EXPECT_DOUBLE_EQ(p->v, 0.3);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
}

TEST_F(ValueBase, WithNoEventsTheValueGoesThroughTheContainerByName)
{
    makeCanvas(200, 100);
    auto panel = New<Panel>();
    panel->bounder(0, 0, 200, 100);
    canvas->adder(0, panel, 0, 0, false, false);
    auto p = New<Probe>();
    p->s_name = QStringLiteral("depth");
    p->noevents = true;
    panel->adder(0, p, 10, 10, false);
    panel->value = 0.25;
    p->v = 0.9;
    // The panel's 0.25 comes back and not the control's own 0.9: with noevents the getter asks the
    // container for code 0.
    EXPECT_DOUBLE_EQ(p->valuet(), 0.25);
    log.clear();
    p->valuet(1.4);
    p->valuet_user(0.6);
    // valuet clamps 1.4 to 1 and sends code 2 alone. valuet_user sends code 2 and then code 41,
    // which carries 0.9 because v was never touched. Code 0 questions are answered by the panel
    // without being written down.
    EXPECT_EQ(panel->reports, QStringList({"depth:2:1", "depth:2:0.6", "depth:41:0.9"}))
        << "code 41 carries value, which stays with the subclass";
    EXPECT_TRUE(log.isEmpty()) << "no value events on the container path";
    // value set keeps to the events.
    p->value(0.5);
    EXPECT_EQ(log, QStringList({"set:0.5", "changed:0.5"}));
}

TEST_F(ValueBase, ShiftAndASecondaryClickOfferTheControlForATempKnobInsteadOfPressingIt)
{
    auto p = onCanvas(0.2);
    // The slots are static and outlive a test, so they are emptied before use and again at the
    // end.
    midiMod::tempKnobList.fill(nullptr);
    canvas->CurrentMenu = nullptr;
    QTest::keyPress(canvas->canvas(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, Qt::ShiftModifier, QPoint(20, 40));
    QTest::keyRelease(canvas->canvas(), Qt::Key_Shift, {});
    EXPECT_TRUE(log.filter("mousedown").isEmpty()) << log.join(' ').toStdString();
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu) << "the slot menu opens";
    EXPECT_EQ(menu->name, QStringLiteral("tempknobAssign"));
    ASSERT_EQ(menu->Items.size(), 30u);
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("--Temp Knob 1"));
    // The menu carries the control in extra, which is how tempKnobAssignB, given nothing but the
    // menu, knows what to bind to the selected slot.
    EXPECT_EQ(menu->extra.ObjectValue(), p);
    // The fourth item binds slot 3; the knob's input then reaches the
    // control.
    menu->SelectedItem(3);
    midiMod::tempKnobAssignB(menu);
    midiMod::tempKnob(3, 0.75);
    EXPECT_DOUBLE_EQ(p->v, 0.75);
    // The step is added to the 0.75 of the absolute input before it, giving 0.85.
    midiMod::tempKnobadd(3, 0.1);
    EXPECT_DOUBLE_EQ(p->v, 0.85);
    midiMod::tempKnob(4, 0.1);
    EXPECT_DOUBLE_EQ(p->v, 0.85) << "another slot drives nothing";
    midiMod::tempKnobList.fill(nullptr);
}

TEST_F(ValueBase, ATempKnobSlotHoldsOneControlAndAControlOneSlot)
{
    midiMod::tempKnobList.fill(nullptr);
    auto k = New<Dragged>();
    auto l = New<Dragged>();
    // Lists the row numbers of the ticked items; rows and slots share the same count from 0, while
    // the captions count from 1.
    const auto checked = [](const Ref<DMenu>& menu) {
        QList<int> rows;
        for (std::size_t i = 0; i < menu->Items.size(); ++i)
            if (menu->Items[i]->Checked)
                rows.append(int(i));
        return rows;
    };
    EXPECT_TRUE(checked(midiMod::tempKnobMenu(k)).isEmpty());
    // Binding the same control to slot 3 right after slot 7 must move it, not add a second slot.
    midiMod::setTempKnob(7, k);
    midiMod::setTempKnob(3, k);
    const Ref<DMenu> menu = midiMod::tempKnobMenu(k);
    EXPECT_EQ(checked(menu), QList<int>{3}) << "the fourth item";
    EXPECT_EQ(menu->Items[7]->text, QStringLiteral("--Temp Knob 8")) << "slot 7 gave K up";
    EXPECT_EQ(menu->Items[3]->text, QStringLiteral("Temp Knob 4"));
    // Another control takes the slot over; slots 20 to 29 can be bound.
    midiMod::setTempKnob(3, l);
    midiMod::setTempKnob(29, k);
    midiMod::tempKnob(3, 0.4);
    midiMod::tempKnob(29, 0.6);
    EXPECT_DOUBLE_EQ(l->v, 0.4);
    EXPECT_DOUBLE_EQ(k->v, 0.6);
    // K lost slot 3 to L before it was bound to 29, so exactly one row is ticked.
    EXPECT_EQ(checked(midiMod::tempKnobMenu(k)), QList<int>{29});
    // A freed control leaves its slot empty; slots past 29 take nothing.
    l = nullptr;
    // Nothing else holds L once the local reference is dropped, as the list does not keep its
    // controls alive. Input for the slot must then find nobody to drive, and the caption gets its
    // "--" back.
    midiMod::tempKnob(3, 0.9);
    EXPECT_TRUE(midiMod::tempKnobMenu(k)->Items[3]->text.startsWith(QLatin1String("--")));
    midiMod::setTempKnob(30, k);
    midiMod::tempKnob(30, 0.1);
    // Still the 0.6 from slot 29: neither the binding to slot 30 nor its input had an effect.
    EXPECT_DOUBLE_EQ(k->v, 0.6);
    midiMod::tempKnobList.fill(nullptr);
}
