// Knobs and faders of a MIDI controller on the constructed main window: the
// position (0 to 1) lands on the control the user would otherwise move.
#include "midifixture.h"

#include "base/globals/globalsettings.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"

#include <gtest/gtest.h>

#include <functional>

using platform::Ref;

namespace {

// Most tests set a control to a known value, send a name and a position through the fixture's
// control helper and read the control back. The three globals saved here steer where a position
// lands, so a changed one would leak into later tests.
class MidiAbsolute : public miditest::Fixture {
protected:
    void SetUp() override
    {
        miditest::Fixture::SetUp();
        savedMode = Globals::MixModeValue;
        savedNowPlaying = Globals::NowPlaying;
        savedSelected = mawra::SwitchDeckKeysv;
    }
    void TearDown() override
    {
        Globals::MixModeValue = savedMode;
        Globals::NowPlaying = savedNowPlaying;
        // otherdeck has no saved copy: it is derived as the opposite of the playing deck, the same
        // pairing the crossfader test sets up.
        Globals::otherdeck = 1 - savedNowPlaying;
        mawra::SwitchDeckKeysv = savedSelected;
        miditest::Fixture::TearDown();
    }

    // Looks the mixer up on every call, so no reference to it is held from one test to the next.
    static Ref<cfmixersc> mixer() { return platform::Cast<cfmixersc>(mawra::cfmixerp); }
    static Ref<valuetempsetsc> value(const Ref<sc>& control) { return platform::Cast<valuetempsetsc>(control); }
    static Ref<deckaltviewsc> deckC() { return playbackOptions::deckaltview[0]; }
    // Deck C's knobs and strip sliders keep their values themselves.
    static void keepDeckCValues()
    {
        // The loop variable has to be a reference: the new knob replaces the entry in the deck's
        // own array, where the name lookup will find it.
        for (auto& knob : deckC()->eq)
            knob = platform::New<miditest::Kept<knob38RA>>();
        deckC()->filtq = platform::New<miditest::Kept<knob38RA>>();
        for (auto& slider : deckC()->bm->slid)
            slider = platform::New<miditest::Kept<HorizontalSliderRA>>();
    }

    std::int64_t savedMode = 0;
    std::int64_t savedNowPlaying = 0;
    std::int64_t savedSelected = 0;
};

TEST_F(MidiAbsolute, CrossfaderFollowsTheNowPlayingDeckInTheAutomaticModes)
{
    // Mode 0 takes the position as it is. In modes 1 and 2 it is mirrored while deck 1 is playing:
    // 0.25 becomes 1 - 0.25 = 0.75.
    const struct {
        std::int64_t mode, nowPlaying;
        double expected;
    } cases[] = {{0, 0, 0.25}, {0, 1, 0.25}, {1, 1, 0.75}, {2, 1, 0.75}, {2, 0, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", now playing " << c.nowPlaying);
        Globals::MixModeValue = c.mode;
        Globals::NowPlaying = c.nowPlaying;
        Globals::otherdeck = 1 - c.nowPlaying;
        // Back to the middle before each case, since neighbouring cases expect the same 0.25 and a
        // leftover value would hide a message that did nothing.
        value(mixer()->crossfaderslider)->value(0.5);
        control(QStringLiteral("crossfader"), 0.25);
        EXPECT_DOUBLE_EQ(value(mixer()->crossfaderslider)->value(), c.expected);
    }
}

TEST_F(MidiAbsolute, AFaderMessageReachesItsControlThroughThePoll)
{
    // Control maps data 0..127 onto 0..1, Control Inverted the other way
    // round; of three queued positions of one fader only the last counts.
    map(QStringLiteral("master volume"), MidiType::Control, 7);
    map(QStringLiteral("headphone volume"), MidiType::ControlInverted, 8);
    send(7, 10);
    send(7, 20);
    send(7, 127);
    send(8, 127);
    pass();
    EXPECT_DOUBLE_EQ(value(mixer()->masterslider)->value(), 1.0);
    EXPECT_DOUBLE_EQ(value(mixer()->cueslider)->value(), 0.0);
    // One pass empties the queue, including the fader positions that were skipped.
    EXPECT_TRUE(main->MidiInput->queue.isEmpty());
    // The inverted fader now goes the other way, from 0.0 to 1.0, which shows that the earlier 0.0
    // was not just an untouched slider.
    send(8, 0);
    pass();
    EXPECT_DOUBLE_EQ(value(mixer()->cueslider)->value(), 1.0);
}

TEST_F(MidiAbsolute, DeckSelectedActsOnTheSelectedMainDeckOnly)
{
    // 0 and 1 are the left and right main decks. With 2 or 5 selected, neither main volume may
    // move.
    for (std::int64_t selected : {0, 1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "selected deck " << selected);
        mawra::SwitchDeckKeysv = selected;
        value(mixer()->volumeslider[0])->value(0.1);
        value(mixer()->volumeslider[1])->value(0.1);
        control(QStringLiteral("Deck Selected: volume"), 0.8);
        EXPECT_DOUBLE_EQ(value(mixer()->volumeslider[0])->value(), selected == 0 ? 0.8 : 0.1);
        EXPECT_DOUBLE_EQ(value(mixer()->volumeslider[1])->value(), selected == 1 ? 0.8 : 0.1);
    }
}

TEST_F(MidiAbsolute, NamedControlsOfTheMixerAndTheDecksTakeTheValue)
{
    // Has to run before the targets are looked up, or the test would read the knobs and sliders
    // that were replaced.
    keepDeckCValues();
    const auto m = [] { return mixer(); };
    const struct {
        const char* name;
        // A function rather than a reference, so the control is looked up when its case runs.
        std::function<Ref<sc>()> target;
        double value;
    } cases[] = {
        {"master headphone mix", [&] { return Ref<sc>(m()->mixslider); }, 1.0},
        {"mic volume",
         [] { return Ref<sc>(platform::Cast<maincontrolssc>(mawra::maincontrolsp)->miclevelknob); }, 1.0},
        {"Deck Left: volume", [&] { return Ref<sc>(m()->volumeslider[0]); }, 0.3},
        {"Deck left: VOLUME", [&] { return Ref<sc>(m()->volumeslider[0]); }, 0.4},
        {"DECK RIGHT: volume", [&] { return Ref<sc>(m()->volumeslider[1]); }, 0.6},
        {"Deck Right: high", [&] { return Ref<sc>(m()->trebleknob[1]); }, 0.7},
        {"Deck Left: mid", [&] { return Ref<sc>(m()->midknob[0]); }, 0.2},
        {"Deck Right: low", [&] { return Ref<sc>(m()->bassknob[1]); }, 0.9},
        {"Deck Left: gain", [&] { return Ref<sc>(m()->gainknob[0]); }, 0.35},
        {"Deck Right: filter cutoff", [&] { return Ref<sc>(m()->filterslider[1]); }, 0.65},
        {"Deck Left: filter resonance", [&] { return Ref<sc>(m()->filterresknob[0]); }, 0.45},
        {"Deck C: volume", [] { return Ref<sc>(deckC()->vol); }, 0.3},
        {"Deck C: crossfader", [] { return Ref<sc>(deckC()->bm->slid[0]); }, 0.2},
        {"Deck C: headphone gain", [] { return Ref<sc>(deckC()->bm->slid[1]); }, 0.8},
        {"Deck C: high", [] { return Ref<sc>(deckC()->eq[2]); }, 0.6},
        {"Deck C: mid", [] { return Ref<sc>(deckC()->eq[1]); }, 0.4},
        {"Deck C: low", [] { return Ref<sc>(deckC()->eq[0]); }, 0.7},
        {"Deck C: filter resonance", [] { return Ref<sc>(deckC()->filtq); }, 0.55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<valuetempsetsc> target = value(c.target());
        ASSERT_TRUE(target);
        // The starting value must differ from the expected one, or an ignored message would pass.
        // 0.5 serves unless the case itself expects 0.5, which then starts from 0.1.
        target->value(c.value == 0.5 ? 0.1 : 0.5);
        control(QString::fromLatin1(c.name), c.value);
        EXPECT_NEAR(target->value(), c.value, 1e-9);
    }
}

TEST_F(MidiAbsolute, NamesOfAnotherKindChangeNothing)
{
    // The main decks have no crossfader or headphone gain of their own, the
    // library prelisten has no tempo; the crossfader stays where it is.
    value(mixer()->crossfaderslider)->value(0.5);
    value(mixer()->volumeslider[0])->value(0.5);
    // The player's present rate is the baseline, because the test does not set one itself.
    const double rate = maw::PreviewPlayer->pst()->ratev;
    // The last two names fail on the deck part: one names a deck that does not exist, the other
    // names none and must not fall back to a default deck.
    for (const char* name : {"Deck Left: crossfader", "Deck Left: headphone gain", "Library Prelisten: tempo",
                             "Deck Middle: volume", "volume"}) {
        control(QString::fromLatin1(name), 0.9);
        EXPECT_DOUBLE_EQ(value(mixer()->crossfaderslider)->value(), 0.5) << name;
        EXPECT_DOUBLE_EQ(value(mixer()->volumeslider[0])->value(), 0.5) << name;
        EXPECT_DOUBLE_EQ(maw::PreviewPlayer->pst()->ratev, rate) << name;
    }
}

TEST_F(MidiAbsolute, TheTempoSliderSpansItsTravelOrItsLowerHalf)
{
    const Ref<ppla> left = mawra::GuiPlayer(0);
    const Ref<pitchslidersc> slider = left->cont_pitch;
    ASSERT_TRUE(slider);
    // The slider drives its deck (as the deck panel binds it); the binding
    // is let go at the end, the deck holding its slider.
    slider->pla1 = left;
    // The deleter runs on leaving the scope even though the pointer is null, so the slider is also
    // unbound when an assertion ends the test early.
    const std::shared_ptr<void> unbind(nullptr, [slider](void*) { slider->pla1 = nullptr; });
    const Ref<pplastate> state = left->pst();
    // The pitch moves in whole steps of its range: within a hundredth.
    const struct {
        // shownBefore is the view mode the deck is in when the message comes, movedQuantity the
        // one whose value must change. Tempo moves 0 and pitch moves 2 whatever is shown, while
        // "TRP selected" moves the shown one. A name ending in "down" covers only the lower half:
        // 1.0 lands on 0.5 and 0.6 on 0.3.
        const char* name;
        double value, expected;
        std::int64_t shownBefore, movedQuantity;
    } cases[] = {
        {"Deck Left: tempo", 1.0, 1.0, 0, 0},        {"Deck Left: tempo down", 1.0, 0.5, 2, 0},
        {"Deck Left: tempo down", 0.0, 0.0, 0, 0},   {"Deck Left: pitch", 0.8, 0.8, 0, 2},
        {"Deck Left: TRP selected", 0.7, 0.7, 2, 2}, {"Deck Left: TRP selected down", 0.6, 0.3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.value);
        state->viewMode(c.shownBefore);
        control(QString::fromLatin1(c.name), c.value);
        EXPECT_EQ(state->viewmodev, c.shownBefore) << "the deck shows what it showed";
        // The slider shows the quantity of the current view mode, so the deck is switched to the
        // moved one before reading. This must come after the check that the message left the view
        // mode alone.
        state->viewMode(c.movedQuantity);
        EXPECT_NEAR(slider->value(), c.expected, 0.01);
    }
}

TEST_F(MidiAbsolute, AListKnobSpansTheWholeList)
{
    const Ref<songListsc> library = mawra::tlist;
    // 101 rows give the indexes 0 to 100, so a position times 100 is the row. The fraction is cut
    // off, not rounded: 0.999 gives 99.9 and selects row 99, and only a full 1.0 reaches the last
    // row.
    fill(library, 101);
    const struct {
        const char* name;
        double value;
        std::int64_t row;
    } cases[] = {{"Lists: Library Scroll Entire Knob", 0.5, 50},
                 {"Lists: Library Scroll Entire Knob", 1.0, 100},
                 {"Lists: Library Scroll Entire Knob", 0.999, 99},
                 {"Lists: Library Scroll Entire Knob up", 0.5, 50},
                 {"Lists: Selected List Scroll Entire Knob", 0.0, 0},
                 {"Lists: Library Scroll Entire Knob", 0.25, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.value);
        // The 7 is the mapping's group, which makes the name a list control.
        control(QString::fromLatin1(c.name), c.value, 7);
        EXPECT_EQ(library->listn(), c.row);
    }
    // Without the list group the same name is no list control.
    control(QStringLiteral("Lists: Library Scroll Entire Knob"), 1.0, 0);
    // Still the row of the last case, although the position 1.0 would have selected row 100.
    EXPECT_EQ(library->listn(), 25);
}

TEST_F(MidiAbsolute, TheSelectedListKnobMovesTheFocusedList)
{
    fill(mawra::tlist, 11);
    fill(mawra::sublist, 11);
    mawra::tlist->listn(false, 0);
    mawra::sublist->listn(false, 0);
    // Focus decides what "Selected List" means: the sublist while it has the focus, otherwise the
    // library list. With 11 rows, 0.5 selects row 5 and 1.0 row 10.
    mawra::sublist->HasFocus = true;
    control(QStringLiteral("Lists: Selected List Scroll Entire Knob"), 0.5, 7);
    EXPECT_EQ(mawra::sublist->listn(), 5);
    EXPECT_EQ(mawra::tlist->listn(), 0);
    mawra::sublist->HasFocus = false;
    control(QStringLiteral("Lists: Selected List Scroll Entire Knob"), 1.0, 7);
    EXPECT_EQ(mawra::tlist->listn(), 10);
    EXPECT_EQ(mawra::sublist->listn(), 5);

    // Browser lists are numbered from 1 in the names and from 0 in the array, so "Browser List 2"
    // is entry 1.
    const Ref<BrowserListbox> second = mawra::libraryarea->Browser[0]->List[1];
    ASSERT_TRUE(second);
    second->ListCount(5);
    control(QStringLiteral("Lists: Browser List 2 Scroll Entire Knob"), 1.0, 7);
    EXPECT_EQ(second->listn(), 4);
    // Aimed at another list with position 0.0: if it were taken for list 2, the row would drop
    // from 4 to 0.
    control(QStringLiteral("Lists: Browser List 4 Scroll Entire Knob"), 0.0, 7);
    EXPECT_EQ(second->listn(), 4);
}

TEST_F(MidiAbsolute, ThePrelistenRateSpansHalfToDoubleSpeed)
{
    const Ref<pplastate> state = maw::PreviewPlayer->pst();
    ASSERT_TRUE(state);
    ASSERT_EQ(state->bpm, 0) << "no BPM: the rate is a plain factor";
    // The middle of the knob is normal speed, so the two halves differ in slope: 0 to 0.5 covers
    // 0.5 to 1.0, and 0.5 to 1 covers 1.0 to 2.0. The "down" form halves the resulting rate, not
    // the position: its ends are 0.25 and 1.0.
    const struct {
        const char* name;
        double value, rate;
    } cases[] = {{"Library Prelisten: rate", 0.0, 0.5},      {"Library Prelisten: rate", 0.25, 0.75},
                 {"Library Prelisten: rate", 0.5, 1.0},      {"library prelisten: RATE", 1.0, 2.0},
                 {"Library Prelisten: rate down", 0.0, 0.25}, {"Library Prelisten: rate down", 1.0, 1.0}};
    for (const auto& c : cases) {
        control(QString::fromLatin1(c.name), c.value);
        EXPECT_DOUBLE_EQ(state->ratev, c.rate) << c.name << " " << c.value;
    }
    control(QStringLiteral("Library Prelisten: volume"), 0.4);
    EXPECT_DOUBLE_EQ(state->volumeval, 0.4);
}

TEST_F(MidiAbsolute, ATemporaryKnobSetsOnlyItsBoundControl)
{
    const Ref<valuetempsetsc> bound = value(mixer()->gainknob[1]);
    midiMod::setTempKnob(3, bound);
    bound->value(0.2);
    value(mixer()->crossfaderslider)->value(0.5);
    // This mapping is not entered in the dictionary; the handler is called directly with it. Group
    // 2 marks a temporary knob, and the first index holds the knob's number.
    auto mapping = platform::New<MidiProperty>(platform::New<MidiMessage>(1, 176, 0, 0), MidiType::Control);
    mapping->grouping = 2;
    mapping->ind[0] = 3;
    // The dispatcher sets this before raising an event, so a direct call has to do it by hand.
    main->MidiInput->lprop = mapping;
    // The name is deliberately one that would move the crossfader by itself, so the check below
    // proves that the bound knob takes precedence over the name.
    main->MidiInput_Control(main->MidiInput, QStringLiteral("crossfader"), 0.6, -1, mapping);
    EXPECT_DOUBLE_EQ(bound->value(), 0.6);
    EXPECT_DOUBLE_EQ(value(mixer()->crossfaderslider)->value(), 0.5) << "no later stage runs";

    mapping->ind[0] = 4;
    main->MidiInput_Control(main->MidiInput, QStringLiteral("temp knob/slider (shift-click) 4"), 0.9, -1, mapping);
    EXPECT_DOUBLE_EQ(bound->value(), 0.6) << "knob 4 has no control";
}

TEST_F(MidiAbsolute, ATempoModifierSetsItsParameterOfTheEditedTempoMode)
{
    const Ref<ppla> left = mawra::GuiPlayer(0);
    const Ref<tempoModeSetup> setup = left->pst()->tempomodecc(-1);
    ASSERT_TRUE(setup);
    // A tempo mode with three value parameters.
    const Ref<tempomodedefineParams> parameters = setup->paramsp->params_sb(-1);
    for (int i = 0; i < 3; ++i)
        parameters->item.append(platform::New<tempomodedefineitem>(0));
    // Comes after the items are appended, because the parameters are created from that list.
    parameters->CreateParams_Itemlists_separately();
    // Cleared first, so that the 1 expected below can only come from this message.
    left->updtempomodifier = 0;
    control(QStringLiteral("Deck Left: Tempo Modifier 3"), 0.4, 8);
    EXPECT_EQ(left->updtempomodifier, 1);
    // Modifiers count from 1 and values from 0: modifier 3 is value 2, and its neighbour at 1 must
    // stay untouched.
    EXPECT_DOUBLE_EQ(setup->fval_get(-1, 2), 0.4);
    EXPECT_DOUBLE_EQ(setup->fval_get(-1, 1), 0.0);
    left->updtempomodifier = 0;
    control(QStringLiteral("Deck Left: Tempo Modifier 12"), 0.4, 8);
    EXPECT_EQ(left->updtempomodifier, 0) << "there is no modifier 12";
}

} // namespace

namespace {

TEST_F(MidiAbsolute, WaveformJogNamesPlaceTheSearchLoopAndStampTheDeck)
{
    const Ref<ppla> left = mawra::deckPlayer(0);
    const Ref<ppla> deckCPlayer = deckC()->pt();
    ASSERT_TRUE(deckCPlayer);
    // search is the position times the span in seconds: 0.5 of a minute, all of 30 seconds and
    // 0.25 of 2 minutes each give 30, and 0.75 of a minute gives 45. index is the deck's entry
    // among the exit ticks, 0 for the left deck and 5 for deck C.
    const struct {
        const char* name;
        double value;
        Ref<ppla> deck;
        std::size_t index;
        double search;
    } cases[] = {
        {"Deck Left: scroll jog first minute", 0.5, left, 0, 30},
        {"Deck Left: scroll jog first 30 secs", 1.0, left, 0, 30},
        {"Deck Left: SCROLL JOG FIRST 2 MINUTES", 0.25, left, 0, 30},
        {"Deck C: scroll jog first minute", 0.75, deckCPlayer, 5, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Time moves on between cases, so a stamp left by the previous case on the same deck
        // cannot pass for a new one.
        clock->advanceTicks(7);
        // Three cases expect the same 30, so the old result has to be wiped first.
        c.deck->searchpositionstart = -1;
        control(QString::fromLatin1(c.name), c.value, 4);
        EXPECT_DOUBLE_EQ(c.deck->searchpositionstart, c.search);
        EXPECT_EQ(midiMod::ScrollWaveformExitTicks[c.index], platform::Ticks());
    }
    // A position move ends the wait of the jog.
    control(QStringLiteral("Deck Left: scroll position first minute"), 0.5, 4);
    EXPECT_EQ(midiMod::ScrollWaveformExitTicks[0], 0);
    // Only the left deck's wait ends; deck C keeps its own stamp.
    EXPECT_NE(midiMod::ScrollWaveformExitTicks[5], 0);
}

TEST_F(MidiAbsolute, SamplerNamesReachTheirSamplersPanel)
{
    // The first sampler is "Samples 1" in the names.
    const Ref<SamplerDisplayClass> panel = sampmo::Main[0]->display;
    ASSERT_TRUE(panel && panel->cnt);
    for (auto& knob : panel->gain)
        knob = platform::New<miditest::Kept<knob28RA>>();
    for (auto& slider : panel->cnt->slid)
        slider = platform::New<miditest::Kept<HorizontalSliderRA>>();
    control(QStringLiteral("Samples 1: gain 5"), 0.7);
    control(QStringLiteral("samples 1: MASTER"), 0.4);
    control(QStringLiteral("Samples 1: crossfader"), 0.9);
    control(QStringLiteral("Samples 1: rate"), 0.2);
    control(QStringLiteral("Samples 1: gain 6"), 0.3);
    // Gain 5 is knob 4, and the later message for gain 6 must not have changed it. On the strip,
    // rate is slider 0, master slider 4 and crossfader slider 5.
    EXPECT_DOUBLE_EQ(value(panel->gain[4])->value(), 0.7);
    EXPECT_DOUBLE_EQ(value(panel->gain[0])->value(), 0.0);
    EXPECT_DOUBLE_EQ(value(panel->cnt->slid[4])->value(), 0.4);
    EXPECT_DOUBLE_EQ(value(panel->cnt->slid[5])->value(), 0.9);
    EXPECT_DOUBLE_EQ(value(panel->cnt->slid[0])->value(), 0.2);
    // No sampler panel is visible; a sampler past the count is none.
    ASSERT_FALSE(sampmo::visible());
    control(QStringLiteral("Samples Visible: master"), 0.1);
    control(QStringLiteral("Samples 4: master"), 0.1);
    // Both messages carried 0.1, so 0.4 shows that neither fell back to the first sampler.
    EXPECT_DOUBLE_EQ(value(panel->cnt->slid[4])->value(), 0.4);
}

} // namespace

namespace {

TEST_F(MidiAbsolute, ZoomAndLoopCrossfadeReachTheDecksViews)
{
    const Ref<ppla> left = mawra::GuiPlayer(0);
    // The wave view the deck panel binds the deck to once it is shown.
    const Ref<wavec> wave = platform::New<wavec>();
    left->wave = wave;
    control(QStringLiteral("Deck Left: Zoom"), 0.6);
    EXPECT_DOUBLE_EQ(wave->pzoom(), 0.6);
    // The same name also works with an encoder, which moves the zoom from where it stands: a step
    // of 2.6 adds 0.1, from 0.6 to 0.7.
    step(QStringLiteral("Deck Left: zoom"), 2.6);
    EXPECT_NEAR(wave->pzoom(), 0.7, 1e-9);

    // Deck C's loop panel takes the loop crossfade; the main decks have
    // none until their panels are placed, and nothing happens there.
    ASSERT_TRUE(deckC()->pla->cont_loop);
    const double saved = Globals::loopcrossfade;
    // Differs from both positions sent below, so an unwanted change by the left deck and a missing
    // one by deck C would each show.
    Globals::loopcrossfade = 0.9;
    control(QStringLiteral("Deck Left: Loop Crossf"), 0.5);
    EXPECT_DOUBLE_EQ(Globals::loopcrossfade, 0.9);
    control(QStringLiteral("Deck C: loop crossf"), 0.3);
    EXPECT_DOUBLE_EQ(Globals::loopcrossfade, 0.3);
    Globals::loopcrossfade = saved;
}

} // namespace
