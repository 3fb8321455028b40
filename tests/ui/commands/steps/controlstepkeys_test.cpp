// "selectedup" and "selecteddown" on the focused control of the main
// window's canvas: a tempo slider steps at once on a fresh press, then on a
// held key only 15 ticks later and every 4 ticks after that, on the injected
// tick clock; the mixer's knobs, live controls and equaliser knobs step by
// 0.025 on every event, held or not; no focus and other names do nothing.
#include "tests/ui/deckpanels/mixertest.h"

#include "base/common/module1.h"
#include "base/values/keyshortcutcontainer.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"

using platform::New;
using platform::Ref;

namespace {

// A deck's tempo slider that notes the tick of every step it is given,
// and takes it.
class TempoSlider : public pitchslidersc {
public:
    void ADjust(double steps) override
    {
        taken.push_back({platform::Ticks(), steps});
        pitchslidersc::ADjust(steps);
    }
    struct Step {
        std::int64_t tick;
        double steps;
    };
    std::vector<Step> taken;
};

class ControlStepKeys : public mixertest::Fixture {
protected:
    void SetUp() override
    {
        mixertest::Fixture::SetUp();
        Module1::pitchcticks_keyb = 0;
        slider = New<TempoSlider>();
        slider->pla1 = deckA;
        canvas->adder(0, slider, 900, 0, false, false);
    }
    void TearDown() override
    {
        Module1::pitchcticks_keyb = 0;
        slider = nullptr;
        mixertest::Fixture::TearDown();
    }
    void key(const QString& name, bool held)
    {
        Globals::mainWindow->KeyInput_DeckKeyDown(Globals::mainWindow->KeyInput, name, held, New<KeyShortcutContainer>());
    }
    // The ticks since `start` of the slider's steps, and the steps.
    std::vector<std::int64_t> stepTicks(std::int64_t start) const
    {
        std::vector<std::int64_t> ticks;
        for (const TempoSlider::Step& s : slider->taken)
            ticks.push_back(s.tick - start);
        return ticks;
    }

    Ref<TempoSlider> slider;
};

TEST_F(ControlStepKeys, AHeldKeyStepsATempoSliderAtOnceThen15TicksLaterThenEvery4)
{
    slider->SetFocus();
    const double shownBefore = slider->getvaluet();
    const std::int64_t start = platform::Ticks();
    key(QStringLiteral("selecteddown"), false);
    for (int tick = 1; tick <= 30; ++tick) {
        clock.advanceTicks(1);
        key(QStringLiteral("selecteddown"), true);
    }
    EXPECT_EQ(stepTicks(start), (std::vector<std::int64_t>{0, 15, 19, 23, 27}));
    for (const TempoSlider::Step& s : slider->taken)
        EXPECT_EQ(s.steps, 1) << "down on the keys is a step down the slider, unscaled";
    EXPECT_NE(slider->getvaluet(), shownBefore) << "the deck's value moved";
}

TEST_F(ControlStepKeys, AFreshPressStepsATempoSliderAtOnceWhereAHeldEventWaits)
{
    slider->SetFocus();
    const std::int64_t start = platform::Ticks();
    key(QStringLiteral("selectedup"), false);
    clock.advanceTicks(5);
    key(QStringLiteral("selectedup"), true);
    EXPECT_EQ(stepTicks(start), (std::vector<std::int64_t>{0})) << "held, 5 ticks after the step";
    key(QStringLiteral("SelectedUp"), false);
    EXPECT_EQ(stepTicks(start), (std::vector<std::int64_t>{0, 5})) << "a new press, in any letter case";
    ASSERT_EQ(slider->taken.size(), 2u);
    EXPECT_EQ(slider->taken[1].steps, -1) << "up on the keys is a step up the slider";
}

TEST_F(ControlStepKeys, ValueControlsStepByAFortiethOnEveryEventHeldOrNot)
{
    struct Case {
        const char* what;
        Ref<valuetempsetsc> control;
    };
    const Case cases[] = {
        {"gain knob (a live control)", mixer->gainknob[0]},
        {"volume slider (a live control)", mixer->volumeslider[1]},
        {"equaliser knob", mixer->eqknob[0][1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.control);
        c.control->SetFocus();
        c.control->value(0.5);
        struct Event {
            const char* name;
            bool held;
            double value;
        };
        const Event events[] = {
            {"selectedup", false, 0.525}, {"selectedup", true, 0.55},    {"selectedup", true, 0.575},
            {"SELECTEDDOWN", false, 0.55}, {"selecteddown", true, 0.525},
        };
        for (const Event& e : events) {
            key(QString::fromLatin1(e.name), e.held);
            EXPECT_NEAR(c.control->value(), e.value, 1e-9) << e.name << (e.held ? " held" : "");
        }
    }
    EXPECT_TRUE(slider->taken.empty());
}

TEST_F(ControlStepKeys, NoFocusOrAnotherNameChangesNothing)
{
    const Ref<knob38RA> knob = mixer->gainknob[0];
    knob->value(0.5);
    key(QStringLiteral("selectedup"), false);
    EXPECT_EQ(knob->value(), 0.5) << "no focus";
    knob->SetFocus();
    for (const char* name : {"selectedupp", "selected up", "selectedleft", ""})
        key(QString::fromLatin1(name), false);
    EXPECT_EQ(knob->value(), 0.5);
    slider->SetFocus();
    key(QStringLiteral("crossfadetoleftfast"), false);
    EXPECT_TRUE(slider->taken.empty());
}

} // namespace
