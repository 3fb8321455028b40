// The live controls' value base, whose value lives with the container that
// holds the control: reading and writing through the container by name, the
// Option gesture that moves only a temporary value and its timed-set menu,
// the timed sets on the manual clock, MIDI steps, the Valuev setters of the
// live control with their ValueChanged reports, the focus taken at a press
// and the main window's keyboard nudge. Driven by QTest through the canvas.
#include "../kit/values/valuestest.h"

#include "ui/kit/values/base/livecontrolra.h"

using namespace valuestest;
using platform::New;
using platform::Ref;

namespace {

// A live control that logs its events; its drag moves valuet one hundredth
// per pixel down from its top.
class LiveProbe : public LiveControlra {
public:
    // Both flags are written as 0 or 1, so "ValueChanged(1,0)" is a first report that may trigger
    // actions.
    void ValueChanged(bool first, bool noAction) override
    {
        note(QStringLiteral("ValueChanged(%1,%2)").arg(first).arg(noAction));
    }
    // Writes down whether the focus is already held at this moment, which lets a test prove that
    // it was taken before the subclass heard of the press.
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool) override
    {
        note(QStringLiteral("MouseDown:%1 focus:%2").arg(inputtest::xy(x, y)).arg(HasFocus));
        return true;
    }
    // Goes through valuet, so a drag is limited like any other setting and moves just the
    // temporary value during an Option gesture. A drag to y 60 gives 0.6.
    void MouseDrag(std::int64_t, std::int64_t y) override { valuet(double(y) / 100.0); }
    void mouseup(std::int64_t x, std::int64_t y) override { note("mouseup:" + inputtest::xy(x, y)); }
    void physicalchangeM() override { note("physicalchangeM"); }
    // Overriding this overload hides the base's other ones. The using declaration after it brings
    // back the form without arguments, which the setter test calls.
    void valuetempchanged(double x) override { note("temp:" + QString::number(x)); }
    using LiveControlra::valuetempchanged;
    void Draw(const Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        // Only a call without a context is noted, as the request to redraw; a call that brings a
        // context to paint on leaves no trace in the log.
        if (!context)
            note("redraw");
        LiveControlra::Draw(context, a, b);
    }
};

// Places one probe in a panel that owns the value and records each report as name, code and value.
// Tests act through the canvas or the control's setters, then compare the panel's value, its
// reports and the probe's log. Time is moved by hand through the fixture's clock.
class TimedValue : public Fixture {
protected:
    // A probe named "fader" of 40 x 100 at (10, 10) in a panel that fills
    // the main canvas and holds the value v.
    Ref<LiveProbe> placed(double v)
    {
        mainCanvas(300, 200);
        panel = New<Panel>();
        panel->bounder(0, 0, 300, 200);
        canvas->adder(0, panel, 0, 0, false, false);
        auto p = New<LiveProbe>();
        // The panel knows the control by this name alone; it is the first part of each report.
        p->s_name = QStringLiteral("fader");
        p->s_AcceptFocus = true;
        p->bounder(10, 10, 40, 100);
        panel->adder(0, p, 10, 10, false);
        panel->value = v;
        // Placing the control may already have logged something, so tests start from an empty log.
        log.clear();
        return p;
    }
    // Press, drags and release at the control's point (20, y + 10) with
    // Option held from the press to the release.
    void optionGesture(int y, std::vector<int> drags = {})
    {
        // The gesture is recognised from the key state and not from the modifier sent with the
        // mouse event, so both have to be set.
        keys.option = true;
        // The control begins at (10, 10), so canvas point (20, 10 + y) is (10, y) inside it. The
        // release leaves the timed-set menu open, and callers choose from it or stop it.
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 10 + y));
        for (int d : drags)
            QTest::mouseMove(canvas->canvas(), QPoint(20, 10 + d));
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, Qt::AltModifier,
                            QPoint(20, 10 + (drags.empty() ? y : drags.back())));
        keys.option = false;
    }
    Ref<Panel> panel;
};

} // namespace

TEST_F(TimedValue, TheValueIsTheContainersAndEverySetterReportsByName)
{
    auto p = placed(0.25);
    EXPECT_DOUBLE_EQ(p->value(), 0.25) << "code 0 to the container";
    EXPECT_DOUBLE_EQ(p->valuet(), 0.25);

    struct Case {
        const char* what;
        bool notBounds;
        double in;
        double stored;
        QStringList reports;
    };
    // Code 2 stores a value, 41 reports a change by the user, 43 one of the temporary value.
    // Storing limits to 0 to 1, so 1.4 arrives as 1 unless notbounds01 is set. valuet_user stores
    // before it reports. The last two setters take no argument and report the value already held.
    const Case cases[] = {
        {"value", false, 1.4, 1, {"fader:2:1"}},
        {"value unbounded", true, 1.4, 1.4, {"fader:2:1.4"}},
        {"valuet", false, -0.5, 0, {"fader:2:0"}},
        {"valuet_user", false, 0.6, 0.6, {"fader:2:0.6", "fader:41:0.6"}},
        {"valuetempchanged", false, 0.6, 0.6, {"fader:43:0.6"}},
        {"changedbyusermouse", false, 0.6, 0.6, {"fader:41:0.6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->notbounds01 = c.notBounds;
        // The two setters without an argument report this value, so it has to equal the 0.6 in
        // their cases.
        panel->value = 0.6;
        panel->reports.clear();
        log.clear();
        const QString s = c.what;
        if (s.startsWith("value unbounded") || s == "value")
            p->value(c.in);
        else if (s == "valuet")
            p->valuet(c.in);
        else if (s == "valuet_user")
            p->valuet_user(c.in);
        else if (s == "valuetempchanged")
            p->valuetempchanged();
        else
            p->changedbyusermouse();
        EXPECT_DOUBLE_EQ(panel->value, c.stored);
        EXPECT_EQ(panel->reports, c.reports);
        EXPECT_TRUE(log.filter("ValueChanged").isEmpty()) << "the base's setters raise no ValueChanged";
    }

    // Without a container the control reads 0 and hands its values to nobody.
    auto loose = New<LiveProbe>();
    // There is no container to store the 0.7, and the control keeps no copy, so both getters read
    // 0 afterwards.
    loose->valuet(0.7);
    EXPECT_DOUBLE_EQ(loose->value(), 0);
    EXPECT_DOUBLE_EQ(loose->valuet(), 0);
}

TEST_F(TimedValue, AnOptionGestureMovesOnlyTheTemporaryValueAndOffersTheTimedSets)
{
    // A drag with Option held: the bound value stays, each step reports the
    // unchanged real value (41) and the temporary one to the subclass. The
    // Option key comes from the application's key-state table, fed by the
    // canvas's key events.
    auto p = placed(0.2);
    // Takes the injected key state away, so that the key press below goes the real way through the
    // canvas's events.
    Keyboard::SetInjectedModifiers(nullptr);
    QTest::keyPress(canvas->canvas(), Qt::Key_Alt);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 30));
    // Option is let go while the mouse button is still down. The gesture was decided at the press
    // and goes on.
    QTest::keyRelease(canvas->canvas(), Qt::Key_Alt);
    Keyboard::SetInjectedModifiers(&keys);
    EXPECT_EQ(p->altmode1, 1);
    EXPECT_DOUBLE_EQ(p->valuetemp1st, 0.2);
    panel->reports.clear();
    // Canvas y 70 is y 60 in the control, hence a temporary value of 0.6 beside the real 0.2.
    QTest::mouseMove(canvas->canvas(), QPoint(20, 70));
    EXPECT_DOUBLE_EQ(panel->value, 0.2);
    EXPECT_DOUBLE_EQ(p->valuet(), 0.6);
    EXPECT_EQ(panel->reports, QStringList{"fader:41:0.2"});
    EXPECT_EQ(log.filter("temp:"), QStringList{"temp:0.6"});
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 70));
    // The "Value" item is offered because the drag gave a temporary value to aim for. A release
    // without a move, further down, leaves it out.
    EXPECT_EQ(entries(fadeMenu()), QStringList({"Value", "Full", "Middle", "Minim"}))
        << "no deck: no Wait Fade-In";
    EXPECT_EQ(p->altmode1, 0);
    EXPECT_DOUBLE_EQ(p->valuet(), 0.2) << "back to the real value";
    EXPECT_EQ(log.filter("mouseup"), QStringList{"mouseup:10,60"});
    ASSERT_TRUE(fadeMenu()->Items[1]->SubMenu);
    EXPECT_EQ(entries(fadeMenu()->Items[1]->SubMenu),
              QStringList({"2 sec", "3 sec", "5 sec", "10 sec", "15 sec", "20 sec", "30 sec", "40 sec", "60 sec",
                           "80 sec"}));
    canvas->StopMenu(false, true);

    // Released without a move, with a deck: no "Value", but "Wait Fade-In".
    const auto deck = makeDeck();
    // Having a deck to wait for is what adds the "Wait Fade-In" item.
    p->pla1 = deck;
    optionGesture(20);
    EXPECT_EQ(entries(fadeMenu()), QStringList({"Full", "Middle", "Minim", "Wait Fade-In"}));
    canvas->StopMenu(false, true);

    // An Option secondary click shows the menu at once and is not captured.
    log.clear();
    keys.option = true;
    QTest::mousePress(canvas->canvas(), Qt::RightButton, Qt::AltModifier, QPoint(20, 40));
    EXPECT_TRUE(fadeMenu());
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, Qt::AltModifier, QPoint(20, 40));
    keys.option = false;
    EXPECT_TRUE(log.filter("mouseup").isEmpty());
    EXPECT_TRUE(log.filter("MouseDown").isEmpty());
    canvas->StopMenu(false, true);
}

TEST_F(TimedValue, WaitFadeInSetsZeroAndRunsOnceTheDeckPlays)
{
    auto p = placed(0.8);
    auto deck = makeDeck();
    p->pla1 = deck;
    // A start time other than 0 shows that the start is read from the clock when the item is
    // chosen.
    clock.set(3e9);
    optionGesture(20);
    choose("Wait Fade-In", "10 sec");
    EXPECT_DOUBLE_EQ(panel->value, 0) << "set to 0 at once";
    EXPECT_EQ(p->destwait, 1);
    EXPECT_DOUBLE_EQ(p->destvalue, 1);
    // Ten seconds are 10,000,000 here, so the clock and the durations count in microseconds.
    EXPECT_DOUBLE_EQ(p->desttime, 10'000'000);
    EXPECT_DOUBLE_EQ(p->deststarttime, 3e9);
    EXPECT_DOUBLE_EQ(p->Fadeval(), 0) << "0 while it waits";

    // Twice the chosen duration goes by. The value must not move, because the duration does not
    // run while the control waits for the deck.
    passAfter(20);
    EXPECT_DOUBLE_EQ(panel->value, 0) << "the deck has not started";
    deck->playing = true;
    // This pass finds the deck playing, ends the waiting and starts the run. The ten seconds count
    // from here: five give 0.5, five more give 1.
    passAfter(1);
    EXPECT_EQ(p->destwait, 0);
    passAfter(5);
    EXPECT_NEAR(panel->value, 0.5, 1e-9) << "from 0, where the choice put it, not from 0.8";
    passAfter(5);
    EXPECT_DOUBLE_EQ(panel->value, 1);
    // A finished run has to take its control off the list of pending ones.
    EXPECT_TRUE(keybmod::destsc.empty());
}

TEST_F(TimedValue, FadevalIsALineFromTheStartToTheTargetOverTheDuration)
{
    struct Case {
        const char* target;
        double start, destination;
    };
    const Case cases[] = {{"Full", 0.2, 1}, {"Middle", 0.9, 0.5}, {"Minim", 0.6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto p = placed(c.start);
        optionGesture(20);
        choose(c.target, "20 sec");
        EXPECT_DOUBLE_EQ(p->desttime, 20'000'000);
        EXPECT_DOUBLE_EQ(p->Fadeval(), c.start);
        // Half of the 20 seconds. From 0.2 to 1 this gives 0.6, from 0.9 to 0.5 it gives 0.7, and
        // from 0.6 to 0 it gives 0.3.
        clock.advance(10e6);
        EXPECT_NEAR(p->Fadeval(), (c.start + c.destination) / 2, 1e-12) << "the midpoint at half time";
        EXPECT_DOUBLE_EQ(panel->value, c.start) << "Fadeval only reads";
        clock.advance(10e6);
        EXPECT_DOUBLE_EQ(p->Fadeval(), c.destination);
        // Far past the end the value stays at the target. Carried on, the line from 0.2 to 1 would
        // be at 2.2 by now.
        clock.advance(30e6);
        EXPECT_DOUBLE_EQ(p->Fadeval(), c.destination);
        p->APplyfadeval();
        EXPECT_DOUBLE_EQ(panel->value, c.destination);
        // The clock was moved without running the passes, so the control may still be pending. It
        // is taken off the list before its canvas goes, and the next case builds a new one.
        keybmod::destsc.clear();
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(TimedValue, APlainPressDropsAPendingTimedSetAndReachesTheControl)
{
    auto p = placed(0.3);
    optionGesture(20);
    choose("Full", "60 sec");
    ASSERT_GT(p->desttime, 0);
    log.clear();
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 50));
    // A duration of 0 means that no timed set is pending. The press clears it and is then handed
    // on as usual.
    EXPECT_EQ(p->desttime, 0);
    EXPECT_EQ(log.filter("MouseDown"), QStringList{"MouseDown:10,40 focus:1"});
    // Half of the 60 seconds. Had the set survived the press, the value would be at 0.65.
    passAfter(30);
    EXPECT_DOUBLE_EQ(panel->value, 0.3);
}

TEST_F(TimedValue, MidiStepsClampAndAbsolutePositionsFollowTheGesture)
{
    struct Case {
        double at, step, expected;
        bool notBounds;
    };
    // 0.98 + 0.05 is 1.03 and ends at 1; 0.1 - 0.2 is -0.1 and ends at 0.
    const Case cases[] = {
        {0.98, 0.05, 1.0, false},
        {0.1, -0.2, 0.0, false},
        {0.98, 0.05, 1.0, true}, // the relative step is clamped regardless
        {0.5, 0.1, 0.6, false},
    };
    auto p = placed(0);
    EXPECT_TRUE(p->eMidiKnobSet());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        p->notbounds01 = c.notBounds;
        panel->value = c.at;
        p->eMidiKnobAdd(c.step);
        EXPECT_NEAR(panel->value, c.expected, 1e-12);
    }
    p->notbounds01 = false;
    // No Option gesture is running, so the absolute position goes straight to the container.
    p->eMidiKnob(0.4);
    EXPECT_DOUBLE_EQ(panel->value, 0.4);
}

TEST_F(TimedValue, TheValuevSettersClampHandOnAndReportTheirFlags)
{
    auto p = placed(0.5);
    struct Case {
        const char* setter;
        double in;
        double handed;
        double actual;
        QStringList reports;
    };
    // Valuev hands on the limited value but keeps the given one as ActualValue: 1.7 stores 1 and
    // remembers 1.7. ValuevNoAction remembers the limited 1 and reports twice, both times with the
    // no-action flag. A true as first argument turns the first flag of the report off. ValuevUser
    // adds the report of a physical change.
    const Case cases[] = {
        {"Valuev", 1.7, 1, 1.7, {"ValueChanged(1,0)"}},
        {"Valuev", -0.2, 0, -0.2, {"ValueChanged(1,0)"}},
        {"Valuev(true)", 0.4, 0.4, 0.4, {"ValueChanged(0,0)"}},
        {"Valuev(false,true)", 0.3, 0.3, 0.3, {"ValueChanged(1,1)"}},
        {"ValuevNoAction", 0.5, 0.5, 0.5, {"ValueChanged(0,1)", "ValueChanged(1,1)"}},
        {"ValuevNoAction", 1.7, 1, 1, {"ValueChanged(0,1)", "ValueChanged(1,1)"}},
        {"ValuevUser", 2, 1, 2, {"ValueChanged(1,0)", "physicalchangeM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setter) + " " + std::to_string(c.in));
        log.clear();
        panel->reports.clear();
        const QString s = c.setter;
        if (s == "Valuev")
            p->Valuev(c.in);
        else if (s == "Valuev(true)")
            p->Valuev(true, c.in);
        else if (s == "Valuev(false,true)")
            p->Valuev(false, true, c.in);
        else if (s == "ValuevNoAction")
            p->ValuevNoAction(c.in);
        else
            p->ValuevUser(c.in);
        EXPECT_DOUBLE_EQ(panel->value, c.handed) << "handed to the container";
        EXPECT_DOUBLE_EQ(p->Valuev(), c.handed);
        EXPECT_DOUBLE_EQ(p->ActualValue(), c.actual);
        // The two filtered logs are joined, so this checks which reports came and not the order
        // between the two kinds.
        EXPECT_EQ(log.filter("ValueChanged") + log.filter("physicalchangeM"), c.reports);
    }

    // During an Option gesture the setters move only the temporary value.
    panel->value = 0.2;
    keys.option = true;
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 30));
    // Set between press and release, while the gesture is open: the getter gives the temporary
    // 0.9, the container keeps 0.2.
    p->Valuev(0.9);
    EXPECT_DOUBLE_EQ(panel->value, 0.2);
    EXPECT_DOUBLE_EQ(p->Valuev(), 0.9);
    // Ending the gesture opens the timed-set menu even though nothing was dragged, so it has to be
    // stopped afterwards.
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 30));
    keys.option = false;
    canvas->StopMenu(false, true);
}

TEST_F(TimedValue, APressTakesTheFocusFirstAndTheKeyboardNudgesTheFocusedControl)
{
    auto p = placed(0.99);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 25));
    ASSERT_TRUE(log.contains("MouseDown:10,15 focus:1")) << log.join(' ').toStdString();
    EXPECT_LT(log.indexOf("redraw"), log.indexOf("MouseDown:10,15 focus:1")) << "redrawn before the subclass";
    // The control keeps the focus from the first click, so the second press must be the very first
    // thing logged, with no redraw ahead of it.
    log.clear();
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 25));
    EXPECT_EQ(log.first(), "MouseDown:10,15 focus:1") << "a focused control goes straight on";

    struct Case {
        double at, step, expected;
    };
    // One step is 0.025: 0.5 becomes 0.525, while 0.99 and 0.01 would leave the range and stop at
    // 1 and 0.
    for (const Case& c : {Case{0.99, 1, 1.0}, Case{0.01, -1, 0.0}, Case{0.5, 1, 0.525}}) {
        SCOPED_TRACE(c.at);
        panel->value = c.at;
        log.clear();
        // The main window is not told which control to move; it reaches the one that took the
        // focus in the clicks above. The reports are those of ValuevUser, so a nudge counts as a
        // change by the user.
        Globals::mainWindow->SetControlValue(c.step);
        EXPECT_NEAR(panel->value, c.expected, 1e-12);
        EXPECT_EQ(log.filter("ValueChanged") + log.filter("physicalchangeM"),
                  QStringList({"ValueChanged(1,0)", "physicalchangeM"}));
    }
}
