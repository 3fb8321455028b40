// The live value control: the Valuev setters clamp and report, the no-action
// setter flags both of its reports, an Option press keeps the real value
// while still reporting, and a plain press takes the focus first.
#include "valuestest.h"

#include "ui/kit/values/base/livecontrolsc.h"

using namespace valuestest;
using platform::New;
using platform::Ref;

namespace {

// Overrides the control's hooks to write each call into the fixture's log, so the tests can
// compare which hooks ran, with what arguments and in what order.
class LiveProbe : public LiveControlsc {
public:
    void ValueChanged(bool first, bool second) override
    {
        // The flags print as 1 and 0, which is the form the expected strings use.
        note(QStringLiteral("ValueChanged(%1,%2)").arg(first).arg(second));
    }
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool) override
    {
        // Focus is read at the moment of the call, so the entry shows whether it was taken before
        // the press arrived here.
        note(QStringLiteral("MouseDown:%1 focus:%2").arg(inputtest::xy(x, y)).arg(HasFocus));
        return true;
    }
    void physicalchangeM() override { note("physicalchangeM"); }
    void Draw(const platform::Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        // A Draw without a context is a redraw request; one with a context is the painting itself
        // and leaves no note.
        if (!context)
            note("redraw");
        LiveControlsc::Draw(context, a, b);
    }
};

class LiveControl : public Fixture {};

} // namespace

TEST_F(LiveControl, TheSettersClampWhateverNotBoundsSaysAndAlwaysReport)
{
    struct Case {
        const char* setter;
        double in;
        double stored;
        QStringList reports;
    };
    const Case cases[] = {
        {"Valuev", 1.5, 1, {"ValueChanged(1,0)"}},
        {"Valuev", -3, 0, {"ValueChanged(1,0)"}},
        {"Valuev(true)", 0.4, 0.4, {"ValueChanged(0,0)"}},
        {"Valuev(false,true)", 0.4, 0.4, {"ValueChanged(1,1)"}},
        {"ValuevNoAction", 0.3, 0.3, {"ValueChanged(0,1)", "ValueChanged(1,1)"}},
        {"ValuevUser", 2, 1, {"ValueChanged(1,0)", "physicalchangeM"}},
        {"value", 0.6, 0.6, {"ValueChanged(1,0)"}}, // the base's value set acts too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        auto p = New<LiveProbe>();
        p->notbounds01 = true;
        // The start value differs from every expected stored value, so a setter that stored
        // nothing would fail its case.
        p->Val = 0.5;
        const QString s = c.setter;
        if (s == "Valuev")
            p->Valuev(c.in);
        else if (s == "Valuev(true)")
            p->Valuev(true, c.in);
        else if (s == "Valuev(false,true)")
            p->Valuev(false, true, c.in);
        else if (s == "ValuevNoAction")
            p->ValuevNoAction(c.in);
        else if (s == "ValuevUser")
            p->ValuevUser(c.in);
        else
            p->value(c.in);
        EXPECT_DOUBLE_EQ(p->Val, c.stored);
        EXPECT_DOUBLE_EQ(p->ActualValue(), c.stored) << "the stored value overwrites the argument";
        EXPECT_DOUBLE_EQ(p->Valuev(), c.stored);
        // The reports are joined by kind, so ValuevUser's row lists ValueChanged first whichever
        // of the two came first.
        EXPECT_EQ(log.filter("ValueChanged") + log.filter("physicalchangeM"), c.reports);
        // The log outlives the probe; without this, one case's reports would count towards the
        // next.
        log.clear();
    }
    // The same value again still reports.
    auto p = New<LiveProbe>();
    p->Valuev(0.0);
    EXPECT_EQ(log.filter("ValueChanged"), QStringList{"ValueChanged(1,0)"});
    EXPECT_DOUBLE_EQ(p->lastvl, -1);
    EXPECT_DOUBLE_EQ(p->PreferredStep, 0.01);
}

TEST_F(LiveControl, DuringAnOptionPressValuevMovesOnlyTheTemporaryValueButStillReports)
{
    makeCanvas(100, 100);
    auto p = New<LiveProbe>();
    canvas->adder(0, p, 10, 10, false, false);
    p->Val = 0.2;
    keys.option = true;
    ASSERT_TRUE(p->MouseDownAction(5, 5));
    // The key is up again before the value is set, so the temporary mode must last from the press
    // and not follow the key.
    keys.option = false;
    log.clear();
    p->Valuev(1.5);
    // The argument 1.5 ends up in three states: Val stays 0.2, the temporary value is clamped to
    // 1, and ActualValue keeps the raw 1.5.
    EXPECT_DOUBLE_EQ(p->Val, 0.2);
    EXPECT_DOUBLE_EQ(p->valuetemp1, 1);
    EXPECT_DOUBLE_EQ(p->Valuev(), 1) << "the control shows the temporary value";
    EXPECT_DOUBLE_EQ(p->ActualValue(), 1.5) << "no setvaluet overwrote the argument";
    EXPECT_EQ(log.filter("ValueChanged"), QStringList{"ValueChanged(1,0)"});
}

TEST_F(LiveControl, APlainPressTakesTheFocusAndRedrawsBeforeTheSubclassSeesIt)
{
    makeCanvas(100, 100);
    auto p = New<LiveProbe>();
    p->s_AcceptFocus = true;
    p->bounder(10, 10, 30, 30);
    canvas->adder(0, p, 10, 10, false, false);
    // Drops whatever placing the control logged, so a redraw found below belongs to the click.
    log.clear();
    // With the control at (10, 10), the canvas point (20, 25) reaches it as 10,15.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 25));
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.filter("MouseDown"), QStringList{"MouseDown:10,15 focus:1"});
    EXPECT_LT(log.indexOf("redraw"), log.indexOf("MouseDown:10,15 focus:1"));
    // A focused control goes straight to MouseDown.
    log.clear();
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 25));
    // The focus is left over from the first click; a redraw before the press would now be the
    // first entry.
    EXPECT_EQ(log.first(), "MouseDown:10,15 focus:1");
}
