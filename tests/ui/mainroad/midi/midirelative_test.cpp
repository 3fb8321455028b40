// Endless encoders and jog wheels on the constructed main window: each
// message's signed value moves a list, a control or a deck position by a
// step; the controls stop at their ends.
#include "midifixture.h"

#include "base/globals/globalsettings.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/maincontrolssc.h"

#include <gtest/gtest.h>

#include <functional>

using platform::Ref;

namespace {

// Checks how signed steps from endless controls change lists, sliders, knobs, effect parameters
// and deck positions. Most tests call step(), which hands a value straight to the handler; those
// about decoding raw data bytes go through map(), send() and pass() instead, so the message also
// crosses the queue and the dispatcher. The selected deck and the two jog adjustments are static,
// so SetUp() saves them and TearDown() restores them before the base fixture closes the window.
// The adjustments count thousandths of a second for a unit: 400 is 0.4 s while playing, 25 is
// 0.025 s while paused.
class MidiRelative : public miditest::Fixture {
protected:
    void SetUp() override
    {
        miditest::Fixture::SetUp();
        savedSelected = mawra::SwitchDeckKeysv;
        savedPlaying = Globals::MIDIJogWheelAdjustmentPlaying;
        savedPaused = Globals::MIDIJogWheelAdjustmentPaused;
        // The factory adjustments a MIDI set-up puts in.
        Globals::MIDIJogWheelAdjustmentPlaying = 400;
        Globals::MIDIJogWheelAdjustmentPaused = 25;
    }
    void TearDown() override
    {
        mawra::SwitchDeckKeysv = savedSelected;
        Globals::MIDIJogWheelAdjustmentPlaying = savedPlaying;
        Globals::MIDIJogWheelAdjustmentPaused = savedPaused;
        miditest::Fixture::TearDown();
    }

    static Ref<cfmixersc> mixer() { return platform::Cast<cfmixersc>(mawra::cfmixerp); }
    // The sliders and knobs under test share this base, so one helper can set and read them
    // whatever their concrete class.
    static Ref<valuetempsetsc> value(const Ref<sc>& control) { return platform::Cast<valuetempsetsc>(control); }

    std::int64_t savedSelected = 0;
    std::int64_t savedPlaying = 0;
    std::int64_t savedPaused = 0;
};

// The plain name follows the sign of the step, while the " up" and " down" names fix the direction
// and ignore both sign and size: " up" with 5.0 moves one row back, " down" with -3.0 one row on.
// The name is matched without regard to case.
TEST_F(MidiRelative, AListControlMovesByItsDirectionTimesTheScrollFactor)
{
    fill(mawra::tlist, 101);
    // A step smaller than one unit counts as a whole one before the factor applies, so 0.3 at
    // factor 10 gives 10 rows, not 3. A larger step is multiplied first and then cut to whole
    // rows: 2.7 gives 2 at factor 1 and 27, not 20, at factor 10. Zero stays zero.
    const struct {
        const char* name;
        double value;
        std::int64_t factor, rows;
    } cases[] = {
        {"Lists: Library Scroll", 2.7, 1, 2},       {"Lists: Library Scroll", 0.3, 1, 1},
        {"Lists: Library Scroll", -0.3, 1, -1},     {"Lists: Library Scroll", 0.0, 1, 0},
        {"Lists: Library Scroll", 2.7, 10, 27},     {"Lists: Library Scroll", 0.3, 10, 10},
        {"Lists: Library Scroll", -0.3, 10, -10},   {"Lists: Library Scroll", 0.0, 10, 0},
        {"Lists: Library Scroll up", 5.0, 1, -1},   {"Lists: Library Scroll up", 5.0, 10, -10},
        {"Lists: Library Scroll down", -3.0, 1, 1}, {"lists: library scroll DOWN", 0.2, 10, 10},
        {"Lists: Selected List Scroll", 1.0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.value << ", factor " << c.factor);
        midiMod::listsscroll10x = c.factor;
        // Starting again from row 50 of 101 leaves room for the largest move, 27 rows, so the
        // list's ends do not disturb the result.
        mawra::tlist->listn(false, 50);
        step(QString::fromLatin1(c.name), c.value, 7);
        EXPECT_EQ(mawra::tlist->listn(), 50 + c.rows);
    }
}

TEST_F(MidiRelative, AListStopsAtItsEnds)
{
    fill(mawra::tlist, 10);
    mawra::tlist->listn(false, 8);
    // 8 + 5 would be row 13, but the last of ten rows is 9. The later -20 from row 8 is held at
    // row 0 in the same way.
    step(QStringLiteral("Lists: Library Scroll"), 5.0, 7);
    EXPECT_EQ(mawra::tlist->listn(), 9);
    step(QStringLiteral("Lists: Library Scroll up"), 1.0, 7);
    step(QStringLiteral("Lists: Library Scroll"), -20.0, 7);
    EXPECT_EQ(mawra::tlist->listn(), 0);
}

TEST_F(MidiRelative, AnEncoderMessageReachesTheListThroughThePoll)
{
    // Data 1 is one step on, 127 one step back, a value around the middle
    // a fraction that still moves one row; under its " up" name the
    // control moves up whatever the sign of its step.
    fill(mawra::sublist, 20);
    mawra::sublist->listn(false, 10);
    map(QStringLiteral("Lists: Playlist Scroll"), MidiType::InfiniteControl, 40, 7);
    map(QStringLiteral("Lists: Playlist Scroll up"), MidiType::InfiniteControlInverted, 41, 7);
    // One pass takes all five messages. The selection goes from 10 to 11 and 12 on the two single
    // steps, to 13 on data 65, back to 12 on 127 and to 11 on the " up" mapping.
    send(40, 1);
    send(40, 1);
    send(40, 65);
    send(40, 127);
    send(41, 1);
    pass();
    EXPECT_EQ(mawra::sublist->listn(), 11);
}

// The sources list moves by the value cut to whole rows: 0.9 moves nothing, 3.0 moves three rows,
// and its " up" name does not turn the direction. A browser list moves one row by direction, so
// 0.2 is one row on and " up" with 4.0 one row back.
TEST_F(MidiRelative, TheSourcesListFollowsTheValueAndTheBrowserListsTheDirection)
{
    // A browser list's choice reloads the library list, which shows a
    // playlist.
    fill(mawra::tlist, 5);
    const Ref<plister> sources = mawra::playlistmenuc;
    ASSERT_TRUE(sources);
    sources->ListCount(20);
    const Ref<BrowserListbox> second = mawra::libraryarea->Browser[0]->List[1];
    ASSERT_TRUE(second);
    second->ListCount(20);
    // A factor of 10 is set on purpose: the expected rows show that neither kind of list is
    // multiplied by it, unlike the library list.
    midiMod::listsscroll10x = 10;
    const struct {
        const char* name;
        double value;
        Ref<plister> list;
        std::int64_t rows;
    } cases[] = {
        {"Lists: Sources Scroll", 0.9, sources, 0},
        {"Lists: Sources Scroll", 3.0, sources, 3},
        {"Lists: Sources Scroll up", 1.0, sources, 1},
        {"Lists: Browser List 2 Scroll", 0.2, second, 1},
        {"Lists: Browser List 2 Scroll up", 4.0, second, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.value);
        c.list->listn(false, 10);
        step(QString::fromLatin1(c.name), c.value, 7);
        EXPECT_EQ(c.list->listn(), 10 + c.rows);
    }
    second->listn(false, 10);
    // The lists are numbered from 1 in the action names and from 0 in the array, so List[1] is
    // "Browser List 2". A step for list 4 must leave its selection alone.
    step(QStringLiteral("Lists: Browser List 4 Scroll"), 1.0, 7);
    EXPECT_EQ(second->listn(), 10);
}

TEST_F(MidiRelative, ControlsMoveByTheirStepAndStopAtTheirEnds)
{
    // The panel's own sliders do not answer their value yet, so stand-alone ones that keep it take
    // their place. This has to happen before the loop, where the cases look up their targets.
    for (auto& slider : playbackOptions::deckaltview[0]->bm->slid)
        slider = platform::New<miditest::Kept<HorizontalSliderRA>>();
    const auto m = [] { return mixer(); };
    // The mixer's crossfader, master and headphone sliders take the value as it is: 0.5 + 0.3 =
    // 0.8. The volume and tone controls listed take 1/26 of their range for a unit, as does deck
    // C's crossfader, and the filter 1/74. Results are held between 0 and 1, so 0.2 + 1.0 ends at
    // 1.0 and 0.1 - 1.0 at 0.0.
    const struct {
        const char* name;
        std::function<Ref<sc>()> target;
        double start, value, expected;
    } cases[] = {
        {"crossfader", [&] { return Ref<sc>(m()->crossfaderslider); }, 0.5, 0.3, 0.8},
        {"crossfader", [&] { return Ref<sc>(m()->crossfaderslider); }, 0.2, 1.0, 1.0},
        {"master volume", [&] { return Ref<sc>(m()->masterslider); }, 0.5, -0.2, 0.3},
        {"headphone volume", [&] { return Ref<sc>(m()->cueslider); }, 0.1, -1.0, 0.0},
        {"mic volume",
         [] { return Ref<sc>(platform::Cast<maincontrolssc>(mawra::maincontrolsp)->miclevelknob); }, 0.5, 1.0,
         0.5 + 1.0 / 26},
        {"Deck Left: high", [&] { return Ref<sc>(m()->trebleknob[0]); }, 0.99, 1.0, 1.0},
        {"Deck Right: volume", [&] { return Ref<sc>(m()->volumeslider[1]); }, 0.5, 2.0, 0.5 + 2.0 / 26},
        {"Deck Left: filter cutoff", [&] { return Ref<sc>(m()->filterslider[0]); }, 0.5, 1.0, 0.5 + 1.0 / 74},
        {"Deck Right: low", [&] { return Ref<sc>(m()->bassknob[1]); }, 0.5, -1.0, 0.5 - 1.0 / 26},
        {"Deck C: volume", [] { return Ref<sc>(playbackOptions::deckaltview[0]->vol); }, 0.5, 1.0, 0.5 + 1.0 / 26},
        {"Deck C: crossfader", [] { return Ref<sc>(playbackOptions::deckaltview[0]->bm->slid[0]); }, 0.5, 1.0,
         0.5 + 1.0 / 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.value);
        const Ref<valuetempsetsc> target = value(c.target());
        ASSERT_TRUE(target);
        target->value(c.start);
        step(QString::fromLatin1(c.name), c.value);
        EXPECT_NEAR(target->value(), c.expected, 1e-9);
    }
}

// "Deck Selected" reaches the left deck for 0 and the right deck for 1. The values 2 and 5 name
// neither, so both volume sliders must stay at 0.5.
TEST_F(MidiRelative, DeckSelectedStepsTheSelectedMainDeckOnly)
{
    for (std::int64_t selected : {0, 1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "selected deck " << selected);
        mawra::SwitchDeckKeysv = selected;
        value(mixer()->volumeslider[0])->value(0.5);
        value(mixer()->volumeslider[1])->value(0.5);
        value(mixer()->crossfaderslider)->value(0.5);
        step(QStringLiteral("Deck Selected: volume"), 1.0);
        step(QStringLiteral("Deck Left: crossfader"), 1.0);
        EXPECT_NEAR(value(mixer()->volumeslider[0])->value(), selected == 0 ? 0.5 + 1.0 / 26 : 0.5, 1e-9);
        EXPECT_NEAR(value(mixer()->volumeslider[1])->value(), selected == 1 ? 0.5 + 1.0 / 26 : 0.5, 1e-9);
        EXPECT_DOUBLE_EQ(value(mixer()->crossfaderslider)->value(), 0.5) << "a main deck has no crossfader";
    }
}

TEST_F(MidiRelative, AJogStartsItsSearchLoopWhereTheDeckStandsAndStampsTheDeck)
{
    // No loop runs on the empty right deck: the first message of a jog
    // takes the shown position and moves nothing.
    const Ref<ppla> right = mawra::deckPlayer(mawra::TrueIndex(1));
    // A marker value: the check below can tell that the jog wrote the field and did not merely
    // leave it.
    right->searchpositionstart = 42;
    clock->advanceTicks(100);
    step(QStringLiteral("Deck Right: scroll jog"), 1.0);
    EXPECT_DOUBLE_EQ(right->searchpositionstart, right->player_state_positiondisplay(0));
    EXPECT_EQ(midiMod::ScrollWaveformExitTicks[std::size_t(mawra::TrueIndex(1))], platform::Ticks());
    // The fixture clears the stamps before the test, so 0 means that no jog touched this deck.
    EXPECT_EQ(midiMod::ScrollWaveformExitTicks[std::size_t(mawra::TrueIndex(0))], 0) << "the left deck rests";
}

TEST_F(MidiRelative, PositionStepsOfARunAddUpBeforeTheDeckReportsThem)
{
    // Steps less than 20 ticks apart continue from the previous target; a
    // later one starts again from the deck's position; nothing goes below
    // the track's start. The empty deck is paused: 25 ms a unit.
    const Ref<ppla> left = mawra::deckPlayer(0);
    const double start = left->Position(0);
    // The second step adds to the first, giving 0.05, and the third adds 2 x 0.025 for 0.1. 19
    // ticks still continue the run while 20 begin a new one, back at start + 0.025. The last step
    // goes 0.1 back from there and is held at 0.
    const struct {
        std::int64_t ticksLater;
        double value, target;
    } cases[] = {{100, 1.0, start + 0.025}, {10, 1.0, start + 0.05}, {19, 2.0, start + 0.1},
                 {20, 1.0, start + 0.025},  {5, -4.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "+" << c.ticksLater << " ticks, " << c.value);
        clock->advanceTicks(c.ticksLater);
        step(QStringLiteral("Deck Left: scroll position"), c.value);
        EXPECT_NEAR(midiMod::scrollpositioninfset[0], c.target, 1e-9);
        // Only a jog stamps the deck; a position step leaves the stamp at 0.
        EXPECT_EQ(midiMod::ScrollWaveformExitTicks[0], 0);
    }
}

TEST_F(MidiRelative, ThePrelistenRateStaysWithinItsBounds)
{
    const Ref<pplastate> state = maw::PreviewPlayer->pst();
    // With this set to 10 a unit is worth 0.01 of rate, which the cases below count on.
    maw::PreviewPlayer->trp10x = 10;
    // The rate is held between 0.5 and 2.0, and a step that would cross 1.0 stops there: 0.995 +
    // 0.01 gives 1.0, not 1.005. A step that starts at 1.0 does leave it, down to 0.98. The "
    // down" name does not reverse the sign, and the tempo action leaves the rate as it was.
    const struct {
        const char* name;
        double start, value, rate;
    } cases[] = {{"Library Prelisten: rate", 1.0, 1.0, 1.01},   {"Library Prelisten: rate", 1.995, 1.0, 2.0},
                 {"Library Prelisten: rate", 0.5, -1.0, 0.5},   {"Library Prelisten: rate down", 0.995, 1.0, 1.0},
                 {"Library Prelisten: rate down", 1.0, -2.0, 0.98}, {"Library Prelisten: tempo", 1.0, 5.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " from " << c.start << " by " << c.value);
        state->ratevset(c.start);
        step(QString::fromLatin1(c.name), c.value);
        EXPECT_NEAR(state->ratev, c.rate, 1e-9);
    }
    maw::PreviewPlayer->trp10x = 1;
    state->volume(0.5);
    step(QStringLiteral("Library Prelisten: volume"), 2.0);
    EXPECT_NEAR(state->volumeval, 0.5 + 2.0 / 26, 1e-9);
}

TEST_F(MidiRelative, ATemporaryKnobTakesTheStepAndNothingElseActs)
{
    const Ref<valuetempsetsc> bound = value(mixer()->gainknob[0]);
    midiMod::setTempKnob(1, bound);
    bound->value(0.5);
    value(mixer()->crossfaderslider)->value(0.5);
    // The mapping is built here because step() has no argument for ind. Its ind[0] matches the
    // number the knob was bound under, and the handler must then move that knob by 2/26 and leave
    // the named crossfader alone.
    auto mapping = platform::New<MidiProperty>(platform::New<MidiMessage>(1, 176, 0, 0), MidiType::InfiniteControl);
    mapping->grouping = 2;
    mapping->ind[0] = 1;
    main->MidiInput->lprop = mapping;
    main->MidiInput_InfiniteControl(main->MidiInput, QStringLiteral("crossfader"), 2.0, mapping);
    EXPECT_NEAR(bound->value(), 0.5 + 2.0 / 26, 1e-9);
    EXPECT_DOUBLE_EQ(value(mixer()->crossfaderslider)->value(), 0.5);
}

TEST_F(MidiRelative, TempoStepsAreWholeStepsOfTheShownQuantity)
{
    const Ref<ppla> left = mawra::GuiPlayer(0);
    const Ref<pitchslidersc> slider = left->cont_pitch;
    slider->pla1 = left;
    // A shared_ptr made from a null pointer and a deleter still runs the deleter, so the slider is
    // unbound on every way out of the test.
    const std::shared_ptr<void> unbind(nullptr, [slider](void*) { slider->pla1 = nullptr; });
    const Ref<pplastate> state = left->pst();
    state->viewMode(0);
    slider->value(0.7);
    const double start = slider->value();
    step(QStringLiteral("Deck Left: tempo"), 0.4);
    EXPECT_DOUBLE_EQ(slider->value(), start) << "0.4 rounds to no step";
    step(QStringLiteral("Deck Left: tempo"), 3.0);
    // The size of three steps is measured, not assumed, and then serves as the expected move for
    // the " down" name.
    const double up = slider->value() - start;
    EXPECT_GT(up, 0);
    slider->value(0.7);
    step(QStringLiteral("Deck Left: tempo down"), 3.0);
    EXPECT_NEAR(slider->value() - start, up, 1e-9) << "the down name steps the same way";
    // A move through the centre stops there once.
    slider->value(0.45);
    // 1000 steps from 0.45 would go far past the centre; the slider must rest at exactly 0.5.
    step(QStringLiteral("Deck Left: tempo"), 1000.0);
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    // A quantity named for the action is shown only while it acts.
    state->viewMode(2);
    step(QStringLiteral("Deck Left: tempo"), 1.0);
    EXPECT_EQ(state->viewmodev, 2);
}

} // namespace


namespace {

TEST_F(MidiRelative, AnEncoderMovesTheEffectParameterBoundToIt)
{
    auto& cell = effm::Container[1][0];
    // cell refers to the container's own slot, so the old chain is kept here and the guard below
    // puts it back when the test ends, however it ends.
    const Ref<effChain> savedChain = cell;
    cell = platform::New<effChain>(0);
    const auto effect = platform::New<effe>(6, 0);
    cell->Eff.push_back(effect);
    const std::shared_ptr<void> restore(nullptr, [&cell, savedChain](void*) { cell = savedChain; });

    // The right deck's first effect, parameter 1, on a jog wheel whose
    // data 38 is a step of -26 and 90 one of +26.
    const Ref<MidiProperty> mapping = map(QStringLiteral("Effects: Deck Right: First p1"), MidiType::JogBCD3000, 50, 1);
    mapping->ind = {1, 701, 0, 1, 0, 0};
    // Starting at 1.0 lets one full step down land on 0.
    effect->fParam(1, 1.0);
    // The data byte counts from 64: 38 - 64 = -26, and at 1/26 for a unit that is -1.0. Further
    // down 65 is a single unit up, giving 1/26.
    send(50, 38);
    pass();
    EXPECT_NEAR(effect->fParam(1), 0.0, 1e-9) << "a step of -1, not a press";
    send(50, 65);
    pass();
    EXPECT_NEAR(effect->fParam(1), 1.0 / 26, 1e-9);
}

} // namespace
