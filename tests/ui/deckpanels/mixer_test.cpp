// The mixer panel on an offscreen canvas with the generated skin: its
// controls' names and places, the three- and four-band equaliser switch,
// the crossfader's levels and headphone cues, the information display, the
// linked equalisers, the brake button and its menu, the cue buttons, the
// limiter and the spot that opens the application launch menu.
#include "tests/support/deckslots.h"
#include "mixertest.h"

#include "app/appobject.h"
#include "base/settings/prefmo.h"
#include "platform/clock.h"
#include "platform/dictionary.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"

#include <algorithm>
#include <cstdlib>

using mixertest::label;
using mixertest::texts;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

using Mixer = mixertest::Fixture;

// The argument i of the stand-in's calls of that export, in order.
std::vector<long> framesOf(const std::string& player)
{
    // Matches the recorded text of each call against "player_brake(<player>, ", so calls for the
    // other player drop out, and strtol reads the number straight after that prefix, stopping at
    // the first character that is not a digit. The frame counts keep the order of the calls, and
    // the result is empty when that player got none.
    std::vector<long> frames;
    const std::string prefix = "player_brake(" + player + ", ";
    for (const std::string& line : VortaStandin::calls({"player_brake"}))
        if (line.starts_with(prefix))
            frames.push_back(std::strtol(line.c_str() + prefix.size(), nullptr, 10));
    return frames;
}

} // namespace

TEST_F(Mixer, EveryControlIsNamedWithItsDeckDigitAndStandsAtItsPlace)
{
    EXPECT_EQ(mixer->s_name, "advancedmixer");
    EXPECT_EQ(mixer->wid, 1024);
    EXPECT_EQ(mixer->hei, 150);
    // One row pairs a control with the name and box it must have. A deck digit is appended to a
    // base name, so eqknob[1][1] is "midlowknob4" plus "1". The first index of eqknob is the deck
    // and the second the band, counted up from the lowest.
    struct Case {
        Ref<sc> control;
        const char* name;
        std::int64_t left, top, width, height;
    };
    const Case cases[] = {
        {mixer->mixercuebutton[0], "mixer cue button0", 268, 12, 64, 34},
        {mixer->mixercuebutton[1], "mixer cue button1", 477, 12, 64, 34},
        {mixer->crossfaderfiltermodecontrol[1], "crossfaderfiltermodecontrol1", 751, 97, 21, 18},
        {mixer->crossfaderslider, "crossfaderslider", 279, 78, 257, 56},
        {mixer->brakebutton[1], "brakebutton1", 491, 48, 45, 24},
        {mixer->controlnamefield, "controlnamefield", 346, 42, 118, 15},
        {mixer->deckbpm[0], "deckBPM0", 338, 18, 66, 19},
        {mixer->limiterbutton, "limiterbutton", 853, 26, 37, 21},
        {mixer->limitervu[1], "limitervu1", 853, 48, 32, 8},
        {mixer->masterslider, "masterslider", 936, 5, 62, 144},
        {mixer->panknob[0], "panknob0", 815, 42, 38, 38},
        {mixer->panknob[1], "panknob1", 815, 94, 38, 38},
        {mixer->gainknob[1], "gainknob1", 706, 30, 38, 38},
        {mixer->filterslider[1], "filterslider1", 776, 16, 21, 119},
        {mixer->eqknob[0][3], "hiknob40", 143, 13, 28, 28},
        {mixer->eqknob[0][0], "lowknob40", 143, 109, 28, 28},
        {mixer->eqknob[1][3], "hiknob41", 638, 13, 28, 28},
        {mixer->eqknob[1][1], "midlowknob41", 638, 77, 28, 28},
        {mixer->bassknob[1], "bassknob1", 635, 97, 38, 38},
        {mixer->volumeslider[1], "volumeslider1", 563, 5, 62, 144},
        {mixer->levelmeter[0], "levelmeter0", 256, 14, 10, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A control that was never created ends the test here, before the lines below read through
        // its reference.
        ASSERT_TRUE(c.control);
        EXPECT_EQ(c.control->s_name, c.name);
        EXPECT_EQ(c.control->lef, c.left);
        EXPECT_EQ(c.control->topp, c.top);
        EXPECT_EQ(c.control->wid, c.width);
        EXPECT_EQ(c.control->hei, c.height);
    }
    EXPECT_EQ(mixer->crossfaderfiltermodecontrol[0]->pic,
              imageModul::giffe(QStringLiteral("cleftcfbutton"), QStringLiteral("cleftcfbuttonmask")));
    EXPECT_EQ(mixer->crossfaderfiltermodecontrol[1]->pic,
              imageModul::giffe(QStringLiteral("crightcfbutton"), QStringLiteral("crightcfbuttonmask")));
    EXPECT_FALSE(mixer->deckbpm[0]->alignRight);
    EXPECT_TRUE(mixer->deckbpm[1]->alignRight) << "the right deck's digits are right-aligned";
    // 39 placed controls; the first limiter meter is left to the master
    // adjust panel.
    EXPECT_EQ(mixer->Controls.size(), 39u + 6u);
    // The meter has to exist and carry its name without being among the mixer's own controls;
    // adding it here as well would also change the size checked above.
    EXPECT_EQ(std::count(mixer->Controls.begin(), mixer->Controls.end(), Ref<sc>(mixer->limitervu[0])), 0);
    ASSERT_TRUE(mixer->limitervu[0]);
    EXPECT_EQ(mixer->limitervu[0]->s_name, "limitervu0");
}

TEST_F(Mixer, ResettingAKnobOrSliderRestoresItsOwnValue)
{
    // Each row joins a control's Reset() with a function that reads the value back from the engine
    // state or the deck state, not from the control, so a reset that only moved the picture would
    // fail.
    struct Case {
        const char* what;
        std::function<void()> reset;
        std::function<double()> read;
        double expected;
    };
    const Case cases[] = {
        {"headphones", [&] { mixer->cueslider->Reset(); }, [] { return AudioModule::HeadphoneLevel(); }, 0.5},
        {"mix", [&] { mixer->mixslider->Reset(); }, [] { return AudioModule::HeadphoneMix(); }, 0},
        {"pan", [&] { mixer->panknob[0]->Reset(); }, [&] { return stateA().panval; }, 0.5},
        {"resonance", [&] { mixer->filterresknob[1]->Reset(); }, [&] { return stateB().filterqval; }, 0},
        {"gain", [&] { mixer->gainknob[1]->Reset(); }, [&] { return stateB().gainval; }, 0.5},
        {"four-band high", [&] { mixer->eqknob[0][3]->Reset(); }, [&] { return stateA().hival; }, 0.5},
        {"master", [&] { mixer->masterslider->Reset(); }, [] { return AudioModule::SystemLevel(); }, 0.5},
        {"volume", [&] { mixer->volumeslider[0]->Reset(); }, [&] { return stateA().volumeval; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the values the table reads are moved off their reset values before each row, on both
        // decks. Volume goes to 0.3 because it resets to 1, the others to 0.9 because they reset
        // to 0 or 0.5. Without this a Reset() that did nothing could pass on a value that already
        // stood right.
        AudioModule::HeadphoneLevel(0.9);
        AudioModule::HeadphoneMix(0.9);
        AudioModule::SystemLevel(0.9);
        for (pplastate* s : {&stateA(), &stateB()}) {
            s->Pan(0.9);
            s->FilterQ(0.9);
            s->gain(0.9);
            s->hi(0.9);
            s->volume(0.3);
        }
        c.reset();
        EXPECT_NEAR(c.read(), c.expected, 1e-9);
    }
}

TEST_F(Mixer, TheBandCountShowsOneEqualiserSetOverItsBackground)
{
    // Right after construction: the set of the count shows, over no
    // background until the skin manager supplies one.
    Globals::Prefs->SetInt(QStringLiteral("equalizer count"), 3);
    // A second mixer is built because the fixture's one already has its backgrounds. The count
    // must be in the settings before Construct(), which picks the visible set from it and
    // remembers it in previous_equalizercount.
    auto fresh = New<cfmixersc>();
    fresh->Construct();
    EXPECT_EQ(fresh->previous_equalizercount, 3);
    EXPECT_TRUE(fresh->bassknob[1]->s_Visibleget());
    EXPECT_FALSE(fresh->eqknob[1][2]->s_Visibleget());
    EXPECT_FALSE(fresh->BD());

    const auto threeShown = [&](std::size_t i) {
        return mixer->bassknob[i]->s_Visibleget() && mixer->midknob[i]->s_Visibleget() &&
               mixer->trebleknob[i]->s_Visibleget();
    };
    // Takes the wanted state instead of returning whether the set shows, so a set with some knobs
    // shown and some hidden fails for both answers. A plain "all shown" would report such a mixed
    // set as hidden.
    const auto fourShown = [&](std::size_t i, bool shown) {
        return std::all_of(mixer->eqknob[i].begin(), mixer->eqknob[i].end(),
                           [&](const Ref<knob28RA>& k) { return k->s_Visibleget() == shown; });
    };
    struct Case {
        std::int64_t count;
        bool three;
        const char* grab;
    };
    // A count of 5 is expected to act like 4: the four-band knobs over bkB. It has no picture
    // name, so the drawing part is skipped for it, and it leaves the mixer at 5 for the force
    // check after the loop.
    for (const Case& c : {Case{3, true, "mixer-eq3"}, Case{4, false, "mixer-eq4"}, Case{5, false, nullptr}}) {
        SCOPED_TRACE(c.count);
        bands(c.count);
        EXPECT_EQ(mixer->previous_equalizercount, c.count);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(threeShown(i), c.three);
            EXPECT_TRUE(fourShown(i, !c.three));
        }
        EXPECT_EQ(mixer->BD(), c.three ? mixer->bkA : mixer->bkB);
        if (c.grab) {
            // The picture is compared with the bare background at the same coordinates, along
            // column x = 139 and rows 97 to 134, the 38 rows a bass knob covers. The four-band
            // knobs of that deck begin at x = 143, so they cannot touch the column. Up to 4
            // differing pixels still count as no knob.
            const QImage shot = grab();
            guitest::saveScreen(label, QString::fromLatin1(c.grab), shot);
            // The bass knob's column, left of the four-band knobs, shows a
            // knob face only with three bands.
            const QImage ground = mixer->BD()->pv()->pv->image();
            int differing = 0;
            for (int y = 97; y < 135; ++y)
                differing += shot.pixel(139, y) != ground.pixel(139, y);
            EXPECT_EQ(differing > 4, c.three) << "pixels of the three-band bass knob";
        }
    }

    // An unchanged count switches nothing without force, and again with it.
    mixer->bassknob[0]->s_visible(true, true);
    bands(5);
    EXPECT_TRUE(mixer->bassknob[0]->s_Visibleget()) << "nothing switched";
    bands(5, 1);
    EXPECT_FALSE(mixer->bassknob[0]->s_Visibleget());
}

TEST_F(Mixer, ANewBandCountReachesTheMixerOnceTheWindowIsShown)
{
    // Starting from four bands makes the change to three visible in both the knobs and the
    // background. The setting alone does not move the mixer; UpdateBandEQPreferences() carries it
    // over, and only while launcheddone is true.
    bands(4);
    const bool saved = app().launcheddone;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        app().launcheddone = shown;
        Globals::Prefs->SetInt(QStringLiteral("equalizer count"), 3);
        amo::UpdateBandEQPreferences();
        EXPECT_EQ(mixer->bassknob[0]->s_Visibleget(), shown);
        EXPECT_EQ(mixer->BD(), shown ? mixer->bkA : mixer->bkB);
        // Back to four bands, so the second round starts from the same state as the first whether
        // or not the mixer had switched.
        bands(4);
    }
    // launcheddone belongs to the application object shared by the tests, so it is put back by
    // hand.
    app().launcheddone = saved;
}

TEST_F(Mixer, TheCrossfaderOpensEachSideUpToTheMiddleAndCuesTheClosedDeck)
{
    struct Case {
        double x, left, right;
    };
    // Each side stays fully open on its own half and falls in a straight line over the other: left
    // is min(1, 2 * (1 - x)) and right is min(1, 2 * x). At x = 0.75 that gives left 0.5 and right
    // 1; at the middle both are 1.
    const Case levels[] = {{0, 1, 0}, {0.25, 1, 0.5}, {0.5, 1, 1}, {0.75, 0.5, 1}, {1, 0, 1}};
    struct Cue {
        const char* what;
        bool mixerShown;
        std::int64_t mode;
        bool cues; // the closed deck goes to the headphones
    };
    // The closed deck is cued if the mixer is not shown or the mix mode is automatic. Only the
    // last row, with the mixer shown and mode 0, leaves the headphones to the user, so there
    // neither end of the crossfader may cue a deck.
    const Cue cues[] = {{"mixer not shown", false, 0, true},
                        {"automatic mode", true, 2, true},
                        {"mixer shown, manual", true, 0, false}};
    for (const Cue& cue : cues) {
        SCOPED_TRACE(cue.what);
        if (cue.mixerShown)
            Globals::ctab->Shown.append(QStringLiteral("Mixer"));
        else
            Globals::ctab->Shown.removeAll(QStringLiteral("Mixer"));
        Globals::SetMixMode(true, cue.mode);
        for (const Case& c : levels) {
            SCOPED_TRACE(c.x);
            mixer->crossfaderslider->value(c.x);
            EXPECT_DOUBLE_EQ(mawra::crossfaderslider_value, c.x);
            EXPECT_DOUBLE_EQ(AudioModule::crossfaderval[0], c.left);
            EXPECT_DOUBLE_EQ(AudioModule::crossfaderval[1], c.right);
            EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), c.x);
            // At x = 1 the left level is 0, so deck A is the closed one; at x = 0 it is deck B. A
            // deck that is merely lowered, as at 0.25 or 0.75, is not cued.
            EXPECT_EQ(deckA->IsHeadphones(), cue.cues && c.x == 1);
            EXPECT_EQ(deckB->IsHeadphones(), cue.cues && c.x == 0);
            EXPECT_EQ(mixer->mixercuebutton[0]->Value(), deckA->IsHeadphones()) << "the cue button follows";
        }
        // The table ends at x = 1 with deck A possibly cued. Going back to the middle under the
        // same settings opens both decks again, so the next row does not inherit that cue.
        mixer->crossfaderslider->value(0.5);
    }
}

TEST_F(Mixer, ADeckInCrossfaderFilterModeKeepsItsLevelAndMovesItsFilter)
{
    // At 0.75 the left side's level would be 0.5. Once the deck is in filter mode that 0.5 goes to
    // its filter and its level returns to 1. The crossfader has to stand off the middle
    // beforehand, or both results would be 1 and the modes could not be told apart.
    mixer->crossfaderslider->value(0.75);
    // The mode button's press switches the mode and applies the crossfader.
    click(mixertest::Fixture::middle(mixer->crossfaderfiltermodecontrol[0]));
    EXPECT_TRUE(deckA->crossfaderfiltermode);
    EXPECT_DOUBLE_EQ(AudioModule::crossfaderval[0], 1);
    EXPECT_DOUBLE_EQ(stateA().filterfval, 0.5) << "the left filter follows the left level";
    EXPECT_DOUBLE_EQ(AudioModule::crossfaderval[1], 1);

    // In an automatic mode the press changes nothing.
    Globals::SetMixMode(true, 1);
    // The mode is already on from the first press, so a press that still worked would switch it
    // off and show up in the checks below.
    click(mixertest::Fixture::middle(mixer->crossfaderfiltermodecontrol[0]));
    EXPECT_TRUE(deckA->crossfaderfiltermode);
    EXPECT_TRUE(mixer->crossfaderfiltermodecontrol[0]->Value()) << "the button shows the deck's mode";
    EXPECT_FALSE(mixer->crossfaderfiltermodecontrol[1]->Value());
}

TEST_F(Mixer, TheInformationDisplayShowsTheMovedControlsNameAndValue)
{
    Globals::Prefs->SetFloat(QStringLiteral("gain gain"), 2);
    struct Case {
        Ref<sc> control;
        double v;
        const char* name;
        const char* value;
    };
    // The numbers are cut off toward zero, not rounded: pan 0.2551 gives (2 * 0.2551 - 1) * 100 =
    // -48.98, shown as "-48", and resonance 0.999 gives 99.9, shown as "99". Gain is scaled by the
    // "gain gain" setting, so 0.5 * 2 reads "100%".
    const Case cases[] = {
        {mixer->panknob[0], 0.2551, "Pan", "-48"},
        {mixer->panknob[1], 0, "Pan", "-100"},
        {mixer->panknob[1], 1, "Pan", "100"},
        {mixer->filterresknob[0], 0.999, "Filter Resonance", "99"},
        {mixer->cueslider, 0.5, "Headphones", "100%"},
        {mixer->gainknob[1], 0.5, "Gain", "100%"},
        {mixer->filterslider[1], 0.3, "Filter Freq", "30%"},
        {mixer->volumeslider[0], 0.8, "Volume", "80%"},
        {mixer->crossfaderslider, 0.25, "Crossfader", "25%"},
        {mixer->masterslider, 0.5, "Main", "75%"},
    };
    // The main level's text is multiplied by this factor, so a slider at 0.5 reads 0.5 * 1.5 =
    // "75%". It is shared state and is set back to 1 after the loop.
    prefmo::masterlevelamp = 1.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event handler is called directly, without a pointer action, so the exact value of
        // the row reaches it. The result must appear both in the shared strings of mawra and in
        // the mixer's two text fields.
        mixer->interfacEvents(c.control->s_name, Variant(c.v), 41, 0, c.control, false, false);
        EXPECT_EQ(mawra::ViewValueLabel, c.name);
        EXPECT_EQ(mawra::ViewValueText, c.value);
        EXPECT_EQ(mixer->controlnamefield->TextValue, c.name);
        EXPECT_EQ(mixer->valuefield->TextValue, c.value);
    }
    prefmo::masterlevelamp = 1;

    // The filter type shows its name on every set and applies the crossfader
    // again; taking hold of a volume slider ends the deck's shortcut fade.
    AudioModule::crossfaderval = {-1, -1, -1};
    mixer->interfacEvents({}, Variant(std::int64_t(1)), 2, 0, mixer->filtermodecontrol[1], false, true);
    EXPECT_EQ(stateB().filtertypeval, 1);
    EXPECT_EQ(mawra::ViewValueText, "High pass");
    EXPECT_DOUBLE_EQ(AudioModule::crossfaderval[1], 1);
    mixer->interfacEvents({}, Variant(std::int64_t(0)), 2, 0, mixer->filtermodecontrol[1], false, true);
    EXPECT_EQ(mawra::ViewValueText, "Low pass");
    // Decks 0 and 1 both have a fade running. Only the entry of the slider that was taken hold of
    // may become 0; the fade of deck 0 goes on.
    mawra::FadeDirection = {1, -1, 0};
    mixer->interfacEvents({}, Variant(0.5), 42, 0, mixer->volumeslider[1], false, false);
    EXPECT_EQ(mawra::FadeDirection, (std::array<std::int64_t, 3>{1, 0, 0}));

    // Without a headphone output or with an external mixer the value is "x".
    ASSERT_FALSE(amo::HeadphonesOK());
    mixer->interfacEvents({}, Variant(0.4), 41, 0, mixer->mixslider, false, false);
    EXPECT_EQ(mawra::ViewValueText, "x");
    amo::UseExternalMixer = true;
    // One held key is entered so that a count of 0 afterwards shows the handler removed it. The
    // dictionary is shared state and is dropped again at the end.
    Globals::SimulateKeyDict = New<platform::Dictionary>();
    Globals::SimulateKeyDict->SetValue(Variant(QStringLiteral("crossfadetoleft")), Variant(true));
    mixer->interfacEvents({}, Variant(0.4), 41, 0, mixer->crossfaderslider, false, false);
    amo::UseExternalMixer = false;
    EXPECT_EQ(mawra::ViewValueText, "x");
    EXPECT_EQ(Globals::SimulateKeyDict->Count(), 0) << "the crossfader keys are let go";
    Globals::SimulateKeyDict = nullptr;
}

TEST_F(Mixer, DraggingAKnobShowsItsValueAndStampsTheDisplay)
{
    // The clock is moved on and the stamp zeroed, so a stamp equal to the current tick can only
    // have been written during the drag.
    clock.advanceTicks(500);
    mawra::ViewValueTicks = 0;
    const QPoint from = mixertest::Fixture::middle(mixer->panknob[0]);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from);
    // Five moves of 6 pixels each go 30 pixels up, and the release comes at the last of these
    // points, so letting go adds no further movement.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(canvas->canvas(), from - QPoint(0, 6 * step));
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, from - QPoint(0, 30));
    EXPECT_GT(stateA().panval, 0.5) << "an upward drag turns the knob up";
    EXPECT_EQ(mawra::ViewValueLabel, "Pan");
    EXPECT_EQ(mawra::ViewValueTicks, platform::Ticks());
    EXPECT_EQ(mixer->valuefield->TextValue, mawra::ViewValueText);
    const QImage shot = grab();
    guitest::saveScreen(label, QStringLiteral("mixer-pan-drag"), shot);
}

TEST_F(Mixer, TheInformationDisplayStaysAsItIsWhileTheSettingsHideIt)
{
    struct Case {
        const char* what;
        std::int64_t mixerInfo;
        std::int64_t timesHidden;
        bool shown;
    };
    const Case cases[] = {
        {"shown", 0, 0, true},
        {"\"Mixer display info\" 1", 1, 0, false},
        {"the fourth deck time display hidden", 0, 1, false},
    };
    const auto savedPrefs = Globals::Prefs;
    const auto savedHidden = prefmo::decktimeshide;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets fresh settings, so "Mixer display info" from one row cannot reach the
        // next. The hidden flag is written in every row for the same reason, with 0 where the
        // display should show.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        Globals::Prefs->SetInt(QStringLiteral("Mixer display info"), c.mixerInfo);
        prefmo::decktimeshide[4] = c.timesHidden;
        clock.advanceTicks(7);
        mawra::ViewValueTicks = 0;
        // "before" stands for an untouched field. When the display is hidden, ViewValue() must
        // leave both this text and the zeroed time stamp as they are.
        mixer->valuefield->Text(QStringLiteral("before"));
        mawra::ViewValue(QStringLiteral("Pan"), QStringLiteral("-48"));
        EXPECT_EQ(mawra::ViewValueTicks != 0, c.shown);
        EXPECT_EQ(mixer->valuefield->TextValue, c.shown ? "-48" : "before");
    }
    prefmo::decktimeshide = savedHidden;
    Globals::Prefs = savedPrefs;
}

TEST_F(Mixer, LinkedEqualisersCarryAKnobsValueToTheOtherDeckOnce)
{
    bands(3);
    // Starts at -1, which no count of calls can equal, so the comparison at the end fails if the
    // linked round never stored its number.
    int linkedCalls = -1;
    struct Case {
        bool linked;
        double right; // deck B's bass after the drag
    };
    for (const Case& c : {Case{false, 0.5}, Case{true, -1}}) {
        SCOPED_TRACE(c.linked);
        Globals::SetSyncEQs(true, c.linked);
        // Both basses are set to the same start before the log is cleared, so these sets are not
        // counted as results of the drag.
        stateA().low(0.5);
        stateB().low(0.5);
        int rightSets = 0;
        // Each set of deck B's bass reaches its engine player once.
        VortaStandin::clear();
        const QPoint from = mixertest::Fixture::middle(mixer->bassknob[0]);
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from);
        // A single move is made, and the release is at the same point, so the drag changes the
        // value once and the calls can be compared with those of one plain set.
        QTest::mouseMove(canvas->canvas(), from - QPoint(0, 20));
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, from - QPoint(0, 20));
        for (const std::string& line : VortaStandin::calls())
            rightSets += line.find(player(deckB)) != std::string::npos;
        EXPECT_GT(stateA().lowval, 0.5);
        if (c.linked) {
            EXPECT_DOUBLE_EQ(stateB().lowval, stateA().lowval);
            // Both knobs' blockme flags must be down again after the drag; one left up would
            // outlast this change of value.
            EXPECT_EQ(mixer->bassknob[0]->blockme, false);
            EXPECT_EQ(mixer->bassknob[1]->blockme, false);
            EXPECT_GT(rightSets, 0);
            linkedCalls = rightSets;
        } else {
            EXPECT_DOUBLE_EQ(stateB().lowval, c.right);
            EXPECT_EQ(rightSets, 0);
        }
    }
    // One drag step sets deck B's bass once: as many engine calls as a
    // single set of that band makes.
    VortaStandin::clear();
    // The link is switched off so that setting deck B's knob counts that deck's own calls alone.
    // If linked knobs passed the value back and forth, the drag would have logged more calls than
    // this single set.
    Globals::SetSyncEQs(true, false);
    mixer->bassknob[1]->value(0.8);
    int single = 0;
    for (const std::string& line : VortaStandin::calls())
        single += line.find(player(deckB)) != std::string::npos;
    EXPECT_EQ(linkedCalls, single);
}

TEST_F(Mixer, ThePrimaryClickBrakesOverOnePointSixSecondsTheSecondaryOffersTimes)
{
    const Ref<basicbuttonscra>& brake = mixer->brakebutton[1];
    click(mixertest::Fixture::middle(brake));
    // The expected length is worked out by the deck's own toFrames(), so the check holds for
    // whatever frame rate the deck uses.
    EXPECT_EQ(framesOf(player(deckB)), std::vector<long>{long(deckB->toFrames(1.6))});
    EXPECT_TRUE(framesOf(player(deckA)).empty());
    EXPECT_FALSE(openMenu());

    VortaStandin::clear();
    click(mixertest::Fixture::middle(brake), Qt::RightButton);
    const Ref<DMenu> menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(texts(menu), (QStringList{"1 second", "2 seconds", "4 seconds", "10 seconds", "15 seconds",
                                        "30 seconds"}));
    EXPECT_TRUE(framesOf(player(deckB)).empty()) << "the menu instead of a brake";
    // The menu carries two links: the mixer, which receives the choice, and the brake button it
    // was opened from, which tells MenuSelectionev() the side. The reference is kept after the
    // menu closes, so choices can still be made on it below.
    EXPECT_EQ(menu->returnto(), Ref<sc>(mixer));
    EXPECT_EQ(menu->returnto_idv, Ref<sc>(brake));
    guitest::saveScreen(label, QStringLiteral("mixer-brakemenu"), grab());
    closeMenu();

    // The choice brakes the deck of the button's side, each time chosen;
    // the primary click keeps its 1.6 s. On-screen deck 1 shows player 0
    // here.
    const guitest::SwappedDecks swapped;
    // Items count from 0, so 2 is "4 seconds". The same item is chosen twice and must brake twice,
    // which a handler reacting only to a changed selection would not do.
    menu->SelectedItem(2);
    mixer->MenuSelectionev(menu);
    menu->SelectedItem(2);
    mixer->MenuSelectionev(menu);
    const long four = long(deckA->toFrames(4));
    EXPECT_EQ(framesOf(player(deckA)), (std::vector<long>{four, four}));
    VortaStandin::clear();
    click(mixertest::Fixture::middle(brake));
    EXPECT_EQ(framesOf(player(deckA)), std::vector<long>{long(deckA->toFrames(1.6))});
    // A menu of some other control is ignored.
    VortaStandin::clear();
    menu->returnto_id(mixer->limiterbutton);
    mixer->MenuSelectionev(menu);
    EXPECT_TRUE(VortaStandin::calls({"player_brake"}).empty());
}

TEST_F(Mixer, TheCueButtonTogglesTheHeadphonesOfItsDecksPlayer)
{
    // On-screen deck 0 shows player 1.
    const guitest::SwappedDecks swapped;
    click(mixertest::Fixture::middle(mixer->mixercuebutton[0]));
    EXPECT_TRUE(deckB->IsHeadphones());
    EXPECT_FALSE(deckA->IsHeadphones());
    EXPECT_TRUE(mixer->mixercuebutton[0]->Value());
    guitest::saveScreen(label, QStringLiteral("mixer-cue"), grab());
    click(mixertest::Fixture::middle(mixer->mixercuebutton[0]));
    EXPECT_FALSE(deckB->IsHeadphones());
    EXPECT_FALSE(mixer->mixercuebutton[0]->Value());
}

TEST_F(Mixer, TheLimiterTogglesOnReleaseAndTheSharedControlsRedrawTheirMasterTwins)
{
    // A control of the master adjust panel that writes down its redraws.
    class Twin : public fourmodebuttonRA {
    public:
        // Counts the call instead of drawing, so the number of redraws can be checked exactly.
        void Refresh(bool) override { ++redraws; }
        int redraws = 0;
    };
    auto twin = New<Twin>();
    twin->s_name = QStringLiteral("MasterLimiterButton");
    master->adder(0, twin, 0, 0, true);

    // The headphone and master levels redraw their twins.
    struct Level {
        Ref<sc> control;
        const char* twin;
    };
    for (const Level& l : {Level{mixer->cueslider, "mastercueslider"}, Level{mixer->masterslider, "masterslider"},
                           Level{mixer->mixslider, "mastermixslider"}}) {
        SCOPED_TRACE(l.twin);
        auto other = New<Twin>();
        // Each round adds a counter under the master panel's name for that control and then sends
        // the mixer's control a value. Exactly one redraw there, and none on the limiter's
        // counter, shows that only the matching twin is addressed.
        other->s_name = QString::fromLatin1(l.twin);
        master->adder(0, other, 0, 0, true);
        mixer->interfacEvents({}, Variant(0.3), 2, 0, l.control, false, true);
        EXPECT_EQ(other->redraws, 1);
        EXPECT_EQ(twin->redraws, 0);
    }
    EXPECT_DOUBLE_EQ(AudioModule::HeadphoneLevel(), 0.3);
    EXPECT_DOUBLE_EQ(AudioModule::SystemLevel(), 0.3);
    EXPECT_DOUBLE_EQ(AudioModule::HeadphoneMix(), 0.3);

    Globals::SetLimiter(true, false);
    const QPoint at = mixertest::Fixture::middle(mixer->limiterbutton);
    // The cut-out is the limiter button's box from the table of places, taken while the limiter is
    // off, as the picture to compare with later.
    const QImage off = grab().copy(853, 26, 37, 21);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(Globals::Limiter()) << "not on the press";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(Globals::Limiter());

    // Set quietly elsewhere: the reaction redraws the mixer's button and
    // the master panel's twin.
    Globals::SetLimiter(true, false);
    // The button is drawn once with the limiter off, so the canvas holds the off picture when the
    // value changes. The counter is then zeroed, because the click above may already have redrawn
    // the twin.
    mixer->DrawAll(nullptr, false);
    canvas->DrawAll(nullptr, false, 0);
    Globals::SetLimiter(true, true);
    twin->redraws = 0;
    LimiterControls();
    EXPECT_EQ(twin->redraws, 1);
    // Read straight from the canvas picture with no full drawing in between, so a changed button
    // can only come from LimiterControls().
    const QImage on = canvas->dbpv->pv->image().copy(853, 26, 37, 21);
    EXPECT_NE(on, off) << "the button shows the limiter on";
    guitest::saveScreen(label, QStringLiteral("mixer-limiter-on"), grab());
}

TEST_F(Mixer, OnlyTheLaunchSpotOpensTheApplicationLaunchMenu)
{
    struct Case {
        QPoint at;
        bool opens;
    };
    // The first point is the spot's top left corner. The others lie one pixel outside it: left of
    // x = 900, above y = 25, and right of x = 925.
    const Case cases[] = {{{900, 25}, true}, {{899, 30}, false}, {{900, 24}, false}, {{926, 30}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x() * 1000 + c.at.y());
        // Closes a menu left by the row before, which would otherwise be taken for one this click
        // opened.
        closeMenu();
        click(c.at);
        const Ref<DMenu> menu = openMenu();
        EXPECT_EQ(bool(menu), c.opens);
        if (menu) {
            EXPECT_EQ(menu->name, "applaunch");
            // Only the last three entries are compared; whatever the menu lists before them is
            // left open.
            EXPECT_EQ(texts(menu).mid(texts(menu).size() - 3),
                      (QStringList{"-", "Add Folder...", "Clear List..."}));
        }
    }
    // The spot's far corner lies under the headphone knob's box, which takes
    // presses there; the panel's own handler still opens the menu for it.
    closeMenu();
    mixer->mouseDown(925, 47);
    EXPECT_TRUE(openMenu());
    closeMenu();
    // One pixel further right in the same row must do nothing, which fixes x = 925 as the last
    // column of the spot.
    mixer->mouseDown(926, 47);
    EXPECT_FALSE(openMenu());
    click({900, 25});
    guitest::saveScreen(label, QStringLiteral("mixer-launchmenu"), grab());
}
