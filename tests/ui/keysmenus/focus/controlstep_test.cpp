// "selectedup" and "selecteddown" pressed on the offscreen main window step
// the focused control: a knob of its own value by 0.025, a mixer knob at its
// end stays there, and the left deck's tempo slider takes its own steps,
// "selectedup" as a step down the slider, at once and then, with the key
// held and the poller run every tick, 15 ticks later and every 4 ticks.
#include "tests/ui/commands/dispatch/keystest.h"

#include "base/common/module1.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/knobs/knob28sc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/mixer/cfmixersc.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

class ControlStep : public keystest::Fixture {
protected:
    void SetUp() override
    {
        keystest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        Module1::pitchcticks_keyb = 0;
        assign(QStringLiteral("selectedup"), QStringLiteral("u"));
        assign(QStringLiteral("selecteddown"), QStringLiteral("d"));
    }
    void TearDown() override
    {
        Module1::pitchcticks_keyb = 0;
        keystest::Fixture::TearDown();
    }
};

TEST_F(ControlStep, AKnobStepsByAFortiethAndAMixerKnobAtItsEndStays)
{
    auto knob = New<knob28sc>();
    main->interf->adder(0, knob, 900, 0, false, false);
    const Ref<knob38RA> gain = platform::Cast<cfmixersc>(mawra::cfmixerp)->gainknob[0];
    ASSERT_TRUE(gain);
    struct Case {
        const char* what;
        Ref<sc> control;
        std::function<double()> value;
        double at;
        Qt::Key key;
        double expected;
    };
    const Case cases[] = {
        {"knob up", knob, [&] { return knob->value(); }, 0.5, Qt::Key_U, 0.525},
        {"knob down", knob, [&] { return knob->value(); }, 0.5, Qt::Key_D, 0.475},
        {"mixer knob at the top", gain, [&] { return gain->value(); }, 1.0, Qt::Key_U, 1.0},
        {"mixer knob down", gain, [&] { return gain->value(); }, 1.0, Qt::Key_D, 0.975},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.control == knob)
            knob->value(c.at);
        else
            gain->value(c.at);
        c.control->SetFocus();
        ASSERT_EQ(main->interf->focusedcontrol(), c.control);
        tap(c.key);
        EXPECT_NEAR(c.value(), c.expected, 1e-9);
    }
    // No step without the focus.
    main->interf->Removefocus();
    knob->value(0.5);
    tap(Qt::Key_U);
    EXPECT_EQ(knob->value(), 0.5);
}

TEST_F(ControlStep, AHeldKeyStepsTheTempoSliderAtOnceThen15TicksLaterThenEvery4)
{
    const Ref<pitchslidersc> slider = mawra::plaview[0]->pitchslider;
    ASSERT_TRUE(slider && slider->pla1);
    // What one step down the slider gives, undone.
    const double start = slider->getvaluet();
    slider->ADjust(-1);
    const double oneDown = slider->getvaluet();
    slider->ADjust(1);
    ASSERT_NE(oneDown, start);
    ASSERT_EQ(slider->getvaluet(), start);

    slider->SetFocus();
    press(Qt::Key_U);
    std::vector<int> steps;
    std::vector<double> values;
    double last = start;
    for (int tick = 0; tick <= 24; ++tick) {
        main->KeyInput->DoAction();
        if (slider->getvaluet() != last) {
            steps.push_back(tick);
            last = slider->getvaluet();
            values.push_back(last);
        }
        clock->advanceTicks(1);
    }
    release(Qt::Key_U);
    poll();
    EXPECT_EQ(steps, (std::vector<int>{0, 15, 19, 23}));
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0], oneDown) << "selectedup is a step down the slider, unscaled";
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-keys-menus"), QStringLiteral("tempo-slider-stepped"),
                                    main->window->grab().toImage()));
}

} // namespace
