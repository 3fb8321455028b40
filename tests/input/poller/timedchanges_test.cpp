// Timed value changes from keys: a fade key moves a deck's value control
// over its seconds (at least half a second) as the fader list's passes
// advance it on the manual clock, waits for a stopped deck, turns a move
// round on the toggle, and the volume keys' step.
#include "tests/ui/kit/values/valuestest.h"

#include "ui/main/keys/timedchanges.h"
#include "base/values/keyshortcutcontainer.h"

using platform::New;
using platform::Ref;

namespace {

class TimedChanges : public valuestest::Fixture {
protected:
    // Advances the clock by the milliseconds, then runs one fader pass.
    void pass(double milliseconds)
    {
        clock.advance(milliseconds * 1000.0);
        keybmod::destsc_upd();
    }
    Ref<valuestest::Probe> control(double v, const Ref<ppla>& deck)
    {
        auto p = New<valuestest::Probe>();
        p->v = v;
        p->pla1 = deck;
        return p;
    }
    bool listed(const Ref<valuestest::Probe>& p) const
    {
        for (const auto& entry : keybmod::destsc)
            if (entry == p)
                return true;
        return false;
    }
};

} // namespace

TEST_F(TimedChanges, AFadeInOfAFifthOfASecondLastsHalfASecond)
{
    auto deck = valuestest::makeDeck();
    deck->playing = true;
    auto slider = control(0, deck);
    keybmod::keybfader(deck, slider, 0.2, 1);
    EXPECT_TRUE(listed(slider));
    pass(250);
    EXPECT_NEAR(slider->v, 0.5, 1e-9) << "halfway after a quarter second";
    pass(200);
    EXPECT_NEAR(slider->v, 0.9, 1e-9);
    EXPECT_TRUE(listed(slider));
    pass(50);
    EXPECT_DOUBLE_EQ(slider->v, 1.0);
    EXPECT_FALSE(listed(slider)) << "arrived at 1, the change leaves the list";
    EXPECT_EQ(slider->desttime, 0);
}

TEST_F(TimedChanges, AStoppedDeckWaitsUntilItStarts)
{
    auto deck = valuestest::makeDeck();
    auto slider = control(0.7, deck);
    keybmod::keybfader(deck, slider, 2, 1);
    EXPECT_DOUBLE_EQ(slider->v, 0) << "silent at once";
    EXPECT_EQ(slider->destwait, 1);
    pass(3000);
    EXPECT_DOUBLE_EQ(slider->v, 0) << "still waiting";
    EXPECT_TRUE(listed(slider));
    deck->playing = true;
    pass(10);
    pass(1000);
    EXPECT_NEAR(slider->v, 0.5, 1e-9) << "rises over its time from the start";
    pass(1000);
    EXPECT_DOUBLE_EQ(slider->v, 1.0);

    // A change to 0 on a stopped deck runs at once.
    deck->playing = false;
    keybmod::keybfader(deck, slider, 1, 0);
    EXPECT_EQ(slider->destwait, 0);
    pass(500);
    EXPECT_NEAR(slider->v, 0.5, 1e-9);
}

TEST_F(TimedChanges, TheToggleChoosesByWhereTheControlStandsAndTurnsAMoveRound)
{
    auto deck = valuestest::makeDeck();
    deck->playing = true;
    struct Case {
        double start;
        double target;
    };
    for (const Case& c : {Case{0.1, 1}, Case{0.2, 0}, Case{0.9, 0}}) {
        auto slider = control(c.start, deck);
        keybmod::keybfader(deck, slider, 1, -1);
        EXPECT_DOUBLE_EQ(slider->destvalue, c.target) << c.start;
        EXPECT_DOUBLE_EQ(slider->valuetemp1st, c.start);
        keybmod::destsc.clear();
    }

    // Halfway up from 0, the toggle freezes the control there and falls to
    // 0 over the whole time.
    auto slider = control(0, deck);
    keybmod::keybfader(deck, slider, 2, 1);
    pass(1000);
    EXPECT_NEAR(slider->v, 0.5, 1e-9);
    clock.advance(10000);
    keybmod::keybfader(deck, slider, 2, -1);
    EXPECT_NEAR(slider->v, 0.505, 1e-9) << "stops where it is";
    EXPECT_DOUBLE_EQ(slider->destvalue, 0);
    pass(1000);
    EXPECT_NEAR(slider->v, 0.2525, 1e-9);
    pass(1000);
    EXPECT_NEAR(slider->v, 0, 1e-9);

    // No control: nothing.
    keybmod::destsc.clear();
    keybmod::keybfader(deck, nullptr, 1, 1);
    EXPECT_TRUE(keybmod::destsc.empty());
}

TEST(VolumeKeys, StepFromTheShortcutsNumber)
{
    const std::pair<double, double> cases[] = {{50, 0.11}, {10, 0.03}, {0, 0.01}, {100, 0.21}, {-40, 0.01}};
    for (const auto& [number, step] : cases) {
        KeyShortcutContainer record;
        record.fval[0] = number;
        EXPECT_NEAR(keybmod::volstep(record), step, 1e-12) << number;
    }
}
