// The deck strip's children at work: the marker buttons and label of the
// splitter and cue-point strips, the split-step menu and its duration
// dialog, the lit states of play/pause and cue, the headphones switch and
// the two sliders of a deck-view strip. Presses are QTest clicks on the
// main window's canvas; grabs to build/screens/ui-deck-extras/.
#include "stripstest.h"

#include "base/common/timetext.h"
#include "base/globals/globalsettings.h"
#include "model/transitions/mixsettings.h"
#include "platform/format.h"
#include "ui/decks/altview/deckaltviewb.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/transitions/transviewsc.h"

#include <gtest/gtest.h>

using namespace stripstest;
using platform::New;
using platform::Ref;

namespace {

// Adds nothing to Fixture; it gives these tests a suite name of their own while each still starts
// from a freshly built deck and canvas.
class StripEvents : public Fixture {};

} // namespace

// Every row runs on one strip and one deck, so a row sets the markers, the index and the play
// state itself and zeroes the counters before it presses.
TEST_F(StripEvents, TheSplitterStripsMarkerButtonsAndLabel)
{
    const Ref<splitterViewsc> s = strip(0);
    const QList<double> three{30, 105, 180};
    struct Case {
        const char* button; // nothing: the label only
        QList<double> markers;
        // 0 stands for the stretch before part selection, shown as "Cue"; 1 to the marker count
        // selects the part that ends at that marker, so index 2 belongs to markers[1].
        std::int64_t index;
        bool plays;
        QList<double> markersAfter;
        std::int64_t indexAfter;
        int cues;
        // Pauses apart from those that come with a cue; the check below adds the cue count, so a
        // cue row leaves this at 0.
        int pauses;
        QString label;
    };
    const QString title = "  Title";
    // The time in the label is the length of the selected part, measured from the marker before it
    // or from 0. With 30, 105, 180, index 2 gives 105 - 30 = 75 and index 1 gives 30. Deleting
    // marker 1 leaves 105, 180, so index 1 now reads 105. Deleting the last marker moves the index
    // down with it, from 3 to 2. An arrow at either end keeps the index and still cues, while
    // minus at index 0 does neither.
    const std::vector<Case> cases{
        {"", {}, 0, false, {}, 0, 0, 0, "Cue" + title},
        {"", three, 2, false, three, 2, 0, 0, "2 / 3  " + Globals::FormTimeH(75, 1) + title},
        {"", three, 0, false, three, 0, 0, 0, "Cue / 3" + title},
        {"", three, 1, false, three, 1, 0, 0, "1 / 3  " + Globals::FormTimeH(30, 1) + title},
        {"m", three, 0, false, three, 0, 0, 0, "Cue / 3" + title},
        {"m", {}, 0, false, {}, 0, 0, 0, "Cue" + title},
        {"m", three, 3, false, {30, 105}, 2, 1, 0, "2 / 2  " + Globals::FormTimeH(75, 1) + title},
        {"m", three, 1, false, {105, 180}, 1, 1, 0, "1 / 2  " + Globals::FormTimeH(105, 1) + title},
        {"r", three, 3, false, three, 3, 1, 0, "3 / 3  " + Globals::FormTimeH(75, 1) + title},
        {"r", three, 1, false, three, 2, 1, 0, "2 / 3  " + Globals::FormTimeH(75, 1) + title},
        {"l", three, 0, false, three, 0, 1, 0, "Cue / 3" + title},
        {"l", {}, 0, false, {}, 0, 1, 0, "Cue" + title},
        {"r", {}, 0, false, {}, 0, 1, 0, "Cue" + title},
        // A plain press on plus adds a marker at the deck's position (45 s)
        // and selects the part it ends.
        {"p", {30, 90}, 0, false, {30, 45, 90}, 2, 1, 0, "2 / 3  " + Globals::FormTimeH(15, 1) + title},
        {"cue", three, 2, false, three, 2, 1, 0, "2 / 3  " + Globals::FormTimeH(75, 1) + title},
        {"pp", three, 2, true, three, 2, 0, 1, "2 / 3  " + Globals::FormTimeH(75, 1) + title},
    };
    // Set once for the whole table. The plus row depends on it: 45 falls between 30 and 90, so the
    // new marker lands in the middle and its part is 45 - 30 = 15 long.
    deck->position = 45;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.index));
        const Ref<plit>& e = deck->TheItem;
        e->spPre = c.markers;
        e->spIndex = c.index;
        deck->cues = deck->pauses = 0;
        // Must come before the press, since the "pp" row expects a pause from a deck that is
        // already playing.
        playing(c.plays);
        if (*c.button)
            click(s, c.button);
        EXPECT_EQ(e->spPre, c.markersAfter);
        EXPECT_EQ(e->spIndex, c.indexAfter);
        EXPECT_EQ(deck->cues, c.cues);
        EXPECT_EQ(deck->pauses, c.pauses + c.cues) << "a cue pauses the deck too";
        EXPECT_EQ(label(s), c.label);
    }
    EXPECT_FALSE(open()) << "no press opened a menu";

    // Fixes the state for the picture, so that it doesn't hang on whichever row the table ends
    // with.
    deck->TheItem->spPre = three;
    deck->TheItem->spIndex = 2;
    const QImage image = grab(s);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-splitter-part", image.scaled(image.size() * 2)));
    // The label draws its text: more than one colour across it.
    const Ref<sc> labelChild = child(s, "labeli");
    // Taken from the unscaled grab, so the child's left edge and width apply as they are. Row 11
    // of this 23-pixel cut runs through the middle of the label.
    const QImage labelArea = image.copy(int(labelChild->lef), 2, int(labelChild->wid), 23);
    QSet<QRgb> colours;
    for (int x = 0; x < labelArea.width(); ++x)
        colours.insert(labelArea.pixel(x, 11));
    EXPECT_GT(colours.size(), 2);

    // "set" makes the deck's position the entry's start.
    const Ref<plit> e = deck->TheItem;
    // With no markers and index 0, the start read back below is the entry's own and not that of a
    // part.
    e->spPre.clear();
    e->spIndex = 0;
    deck->position = 45;
    click(s, "set");
    // The start reads back with the link adjustment taken off, so a bare 45 would match only where
    // that adjustment is 0.
    EXPECT_DOUBLE_EQ(e->StartTime(0, false), 45 - e->linkAdjustSecs());

    // Without an entry: no label, and no button changes anything.
    deck->TheItem = nullptr;
    EXPECT_EQ(label(s), "");
    for (const char* button : {"m", "l", "r", "p", "set"})
        click(s, button);
    // The counter was last zeroed for the table's final row, so this also requires the "set" press
    // above not to have cued the deck.
    EXPECT_EQ(deck->cues, 0);
}

TEST_F(StripEvents, TheSplitStepMenuAndItsDurationDialog)
{
    const Ref<splitterViewsc> s = strip(0);
    click(s, "p", Qt::RightButton);
    ASSERT_TRUE(open());
    EXPECT_EQ(open()->name, "split plus right");
    EXPECT_EQ(texts(open()), QStringList({"Move Forward by...", "Set Duration (60)"})) << "the step unset: 60";
    // The menu names the strip as its receiver, which is how a choice gets back to the code that
    // opened it.
    EXPECT_EQ(open()->returnto(), Ref<sc>(s));
    EXPECT_TRUE(deck->TheItem->spPre.isEmpty()) << "a right click adds no marker";
    EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-split-step-menu", screen()));
    // Closes the menu without a choice, so that the first row below opens its own.
    canvas->StopMenu(true, false);

    // Typed with a comma, a point, a negative number, no number; or
    // cancelled, which keeps the step.
    struct Case {
        double step;
        QString shown;
        ScriptedWindows::Reply reply;
        double stored;
    };
    // A comma counts as a decimal point. A negative number and text that is no number are both
    // stored as 0, whereas cancelling leaves 2.5 in place. The caption drops needless decimals
    // (60) but keeps the two of 2.05.
    const std::vector<Case> cases{
        {2.5, "Set Duration (2.5)", ScriptedWindows::Type("1,5"), 1.5},
        {60, "Set Duration (60)", ScriptedWindows::Type("7.25"), 7.25},
        {2.05, "Set Duration (2.05)", ScriptedWindows::Type("-3"), 0},
        {2.5, "Set Duration (2.5)", ScriptedWindows::Type("soon"), 0},
        {2.5, "Set Duration (2.5)", ScriptedWindows::Cancel(), 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // Set before the click because the caption is built from the stored step when the menu
        // opens.
        Globals::Prefs->SetFloat("split move forward sec", c.step);
        // The reply has to be waiting before the choice is made, as the choice is what brings up
        // the dialog.
        windows.Script(c.reply);
        click(s, "p", Qt::RightButton);
        ASSERT_TRUE(open());
        EXPECT_EQ(texts(open()).value(1), c.shown);
        choose(c.shown);
        // The fallback of -1 matches no row, so a missing preference can't pass for a stored 0.
        EXPECT_DOUBLE_EQ(Globals::Prefs->Float("split move forward sec", -1), c.stored);
    }

    // "Move Forward by..." adds a marker the step after the deck's start.
    Globals::Prefs->SetFloat("split move forward sec", 1.5);
    // Read before the choice, which adds a marker and moves the index from 0 to 1; the expected
    // marker is counted from the start as it stood at the press.
    const double start = deck->StartTime(0);
    deck->cues = 0;
    click(s, "p", Qt::RightButton);
    choose("Move Forward by...");
    EXPECT_EQ(deck->TheItem->spPre, QList<double>({start + 1.5}));
    EXPECT_EQ(deck->TheItem->spIndex, 1);
    EXPECT_EQ(deck->cues, 1);
}

TEST_F(StripEvents, TheCuePointStripsButtonsAndLabel)
{
    const Ref<splitterViewsc> s = strip(1);
    // Rebuilds the song's list with an empty slot at index 0, which stands for the entry's own
    // start. Named points therefore begin at index 1: Intro is 1 and Chorus is 2.
    const auto song = [&](std::initializer_list<std::pair<double, const char*>> points) {
        QList<Ref<bookmarkp>>& list = deck->TheItem->Song()->pstarttime.edit();
        list = {nullptr};
        for (const auto& [at, name] : points)
            list.append(New<bookmarkp>(at, QString::fromLatin1(name)));
    };
    const auto names = [&] {
        QStringList out;
        for (const Ref<bookmarkp>& point : deck->TheItem->Song()->pstarttime)
            out.append(point ? point->s : "-");
        return out;
    };
    struct Case {
        const char* button;
        int points; // 1: index 0 alone; 3: also Intro at 10 s, Chorus at 20 s
        std::int64_t index;
        std::int64_t indexAfter;
        QStringList namesAfter;
        int cues;
        QString label;
    };
    const QStringList all{"-", "Intro", "Chorus"};
    // Unlike the splitter's, this label counts the start slot: index 2 of three slots reads "3 /
    // 3". The right arrow on the last point doesn't cue, though the left arrow at index 0 does.
    // Plus selects the new point without cueing, and since that point has no name its label ends
    // in a space.
    const std::vector<Case> cases{
        {"", 1, 0, 0, {"-"}, 0, "Cue"},
        {"", 3, 0, 0, all, 0, "Cue / 3"},
        {"", 3, 2, 2, all, 0, "3 / 3 Chorus"},
        {"m", 3, 2, 1, {"-", "Intro"}, 1, "2 / 2 Intro"},
        {"m", 3, 0, 0, all, 1, "Cue / 3"},
        {"m", 1, 0, 0, {"-"}, 1, "Cue"},
        {"r", 3, 2, 2, all, 0, "3 / 3 Chorus"},
        {"r", 3, 0, 1, all, 1, "2 / 3 Intro"},
        {"l", 3, 0, 0, all, 1, "Cue / 3"},
        {"l", 3, 2, 1, all, 1, "2 / 3 Intro"},
        // Plus adds a cue point at the deck's position and selects it.
        {"p", 3, 0, 3, {"-", "Intro", "Chorus", ""}, 0, "4 / 4 "},
        {"cue", 3, 1, 1, all, 1, "2 / 3 Intro"},
    };
    // Later than Chorus at 20 s, so the added point is the last one, at index 3.
    deck->position = 33;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.index));
        if (c.points == 1)
            song({});
        else
            song({{10, "Intro"}, {20, "Chorus"}});
        deck->TheItem->pind = c.index;
        deck->cues = 0;
        if (*c.button)
            click(s, c.button);
        EXPECT_EQ(deck->TheItem->pind, c.indexAfter);
        EXPECT_EQ(names(), c.namesAfter);
        EXPECT_EQ(deck->cues, c.cues);
        EXPECT_EQ(label(s), c.label);
        // Wrapped in std::string so that the characters are compared and not the pointers.
        if (c.button == std::string("p"))
            EXPECT_EQ(deck->TheItem->Song()->pstarttime[3]->p, 33) << "the new cue point is at the deck's position";
    }

    // "set" moves the current cue point to the deck's position.
    song({{10, "Intro"}, {20, "Chorus"}});
    deck->TheItem->pind = 1;
    // Moves Intro from 10 s to 12 s, still ahead of Chorus at 20 s, so index 1 names the same
    // point afterwards.
    deck->position = 12;
    click(s, "set");
    EXPECT_EQ(deck->TheItem->Song()->pstarttime[1]->p, 12);

    // A double click on the label renames the current cue point through the
    // name window; at the entry's own start it opens none.
    deck->TheItem->pind = 0;
    doubleClick(s, "labeli");
    EXPECT_TRUE(windows.nameWindows.isEmpty());
    deck->TheItem->pind = 2;
    doubleClick(s, "labeli");
    ASSERT_EQ(windows.nameWindows.size(), 1);
    const Ref<NameWindow> asked = windows.nameWindows.back();
    EXPECT_EQ(asked->text, "Chorus");
    EXPECT_EQ(asked->action, "labelre");
    // The new name goes in before the answer, because answering is what hands the text to the
    // strip.
    asked->text = "Bridge";
    asked->Answer(true);
    EXPECT_EQ(names(), QStringList({"-", "Intro", "Bridge"}));
    EXPECT_EQ(label(s), "3 / 3 Bridge");
    const QImage image = grab(s);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-cuepoints-renamed", image.scaled(image.size() * 2)));

    // An answer of another kind or request changes nothing.
    s->action(2, QStringLiteral("labelre"), QStringLiteral("X"), QString(), 0);
    // Here the kind is the one a rename uses but the request differs; the call before has the
    // right request with another kind. Both must match for a rename.
    s->action(1, QStringLiteral("other"), QStringLiteral("X"), QString(), 0);
    EXPECT_EQ(names(), QStringList({"-", "Intro", "Bridge"}));
}

TEST_F(StripEvents, ThePlayAndCueButtonsFollowTheDeckAndTheHeldWaveform)
{
    const Ref<splitterViewsc> cuePoints = strip(1);
    const Ref<splitterViewsc> loops = strip(2, 0, 80);
    auto wave = New<wavec>();
    deck->wave = wave;
    struct Case {
        const char* what;
        bool plays, cued, held, pausedAtPress, cuedAtPress;
        bool pp, cue;
    };
    // While the waveform is held, the buttons show the state at the press: play is lit unless it
    // was paused then, and cue if it was cued then. Otherwise play follows the deck, and cue is
    // lit for a cued deck that isn't playing. The last row has a stopped, cued deck, yet lights
    // play because it was playing when grabbed.
    const std::vector<Case> cases{
        {"stopped", false, false, false, false, false, false, false},
        {"cued", false, true, false, false, false, false, true},
        {"playing, still marked cued", true, true, false, false, false, true, false},
        {"held on the wave, paused at the press", true, false, true, true, true, false, true},
        {"held on the wave, playing at the press", false, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playing(c.plays);
        deck->IsCued = c.cued;
        wave->isDown = c.held;
        wave->pwaspaused = c.pausedAtPress;
        wave->wascued = c.cuedAtPress;
        // Both strips must agree, as these two buttons don't depend on the marker mode.
        for (const Ref<splitterViewsc>& s : {cuePoints, loops}) {
            EXPECT_EQ(ask(s, "pp", 0).BooleanValue(), c.pp);
            EXPECT_EQ(ask(s, "cue", 0).BooleanValue(), c.cue);
        }
    }
    // A strip of no known marker mode answers only those two.
    loops->ttmode = 3;
    deck->TheItem->Song()->pstarttime = {nullptr};
    EXPECT_TRUE(ask(loops, "labeli", 1).IsNull());
    click(loops, "p");
    // Still the single slot a song begins with, so plus added no memory.
    EXPECT_EQ(deck->TheItem->Song()->loopp.size(), 1);
    EXPECT_FALSE(ask(loops, "pp", 0).IsNull());
    // Unbound, nothing is answered.
    cuePoints->p = nullptr;
    EXPECT_TRUE(ask(cuePoints, "pp", 0).IsNull());
    EXPECT_TRUE(ask(cuePoints, "labeli", 1).IsNull());
}

TEST_F(StripEvents, TheHeadphonesSwitchReachesTheEngine)
{
    const Ref<splitterViewsc> s = strip(1, 1);
    pplaSettings& settings = *deck->Settingsp;
    settings.headf = 0.75;
    // Parameter 1 carries the headphone level; the slider test below finds the crossfader at 0.
    // The value is narrowed to float, as the engine call takes it.
    const auto feed = [&](double level) {
        return VortaStandin::line("pplaSetting_setfval", settings.p, 1, float(level));
    };
    // The order matters: the switch starts off, so the first press turns it on and sends 0.75, and
    // the second turns it off and sends 0. The level kept in headf isn't what is switched.
    for (const auto& [on, level] : {std::pair{1, 0.75}, std::pair{0, 0.0}}) {
        // Emptied before each press, so the count of two calls belongs to that press alone.
        VortaStandin::clear();
        click(s, "headphones");
        EXPECT_EQ(settings.swit[0], on);
        EXPECT_EQ(ask(s, "headphones", 0).BooleanValue(), on == 1);
        const Log sent = VortaStandin::calls({"pplaSetting_setfval"});
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1], feed(level));
        if (on == 1) {
            const QImage image = grab(s);
            EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-deckview-headphones-on", image));
        }
    }
    // Only exactly 1 lights it.
    settings.swit[0] = 2;
    EXPECT_FALSE(ask(s, "headphones", 0).BooleanValue());
}

TEST_F(StripEvents, TheSlidersEditTheDeckOrTheTransitionSamplesFades)
{
    const Ref<splitterViewsc> s = strip(1, 1);
    const Ref<sc> s1 = child(s, "s1");
    const Ref<sc> s2 = child(s, "s2");
    pplaSettings& settings = *deck->Settingsp;
    // Sets the hover flag by hand instead of moving the mouse, then asks for the caption. An
    // unhovered slider shows its name, a hovered one its value.
    const auto caption = [&](const Ref<sc>& slider, bool hovered) {
        slider->mentered = hovered ? 1 : 0;
        return ask(s, slider->s_name, 31).StringValue();
    };
    // Hands the value straight to the strip's handler, so no drag position has to be turned into a
    // number.
    const auto set = [&](const Ref<sc>& slider, double value) {
        s->interfaceEventsme(slider, platform::Variant(value), 2);
    };

    // The deck's crossfader and headphone level, as percentages.
    settings.crossf = 0.5;
    settings.headf = 0.25;
    EXPECT_EQ(caption(s1, false), "Crossfader");
    EXPECT_EQ(caption(s2, false), "headph");
    EXPECT_EQ(caption(s1, true), platform::Format(50, "#.#"));
    EXPECT_EQ(caption(s2, true), platform::Format(25, "#.#"));
    EXPECT_EQ(ask(s, "s2", 0).DoubleValue(), 0.25);
    VortaStandin::clear();
    set(s1, 0.8);
    EXPECT_EQ(settings.crossf, 0.8);
    // The setting keeps the double 0.8 while the engine receives it as a float, hence 0.8f in the
    // expected line.
    EXPECT_EQ(VortaStandin::calls({"pplaSetting_setfval"}).front(),
              VortaStandin::line("pplaSetting_setfval", settings.p, 0, 0.8f));

    // With a transition view attached, in automatic mix mode, the fades of
    // the view's first entry's sample; the deck is the deck view's.
    auto owner = New<deckaltviewsc>();
    owner->pla = deck;
    s->deckalt = owner;
    s->trv = New<transViewsc>();
    s->trvsind = 1;
    // The mix mode is global and outlasts this test, so it is put back at the end.
    const std::int64_t savedMode = Globals::MixModeValue;
    Globals::MixModeValue = 2;
    // The engine's transition samples follow the now-playing deck, here one
    // without a track.
    mawra::pla = {New<ppla>()};
    // Without automatic mode the sliders would go on editing the deck, and the checks below would
    // be testing the wrong branch.
    ASSERT_TRUE(Globals::mmoAuto());
    EXPECT_EQ(ask(s, "s1", 0).IntegerValue(), 0) << "no entry in the view";
    EXPECT_EQ(caption(s1, true), "");
    EXPECT_EQ(caption(s1, false), "");
    set(s1, 0.5);

    const Ref<plit> shown = entry("Next");
    s->trv->item[0] = shown;
    // With trvsind at 1 the sliders work on smpPlay[1]: slot 2 is the fade in, on s1, and slot 3
    // the fade out, on s2.
    shown->smpPlay[1][2] = 1.0;
    shown->smpPlay[1][3] = 1.4;
    EXPECT_EQ(caption(s1, false), "Fade In");
    EXPECT_EQ(caption(s2, false), "Fade Out");
    EXPECT_EQ(caption(s1, true), platform::Format(30, "#.#") + "s");
    EXPECT_EQ(ask(s, "s2", 0).DoubleValue(), 1.0) << "a stored 1.4 reads as 1";
    set(s1, 0.5);
    EXPECT_EQ(shown->smpPlay[1][2], 0.5);
    // The slider value is raised to 1.66 and scaled to 30 s, which gives short fades more of the
    // travel: 1.0 is 30 s, but 0.5 is about 9.5 s and not 15.
    EXPECT_EQ(caption(s1, true), platform::Format(std::pow(0.5, 1.66) * 30, "#.#") + "s");
    // Covers both earlier moves to 0.5, the one with no entry in the view as well as the one that
    // changed the fade.
    EXPECT_EQ(settings.crossf, 0.8) << "the deck's crossfader stays";

    // In any other mix mode the same sliders edit the deck again.
    Globals::MixModeValue = 0;
    // The transition view is still attached here, so it is the mode that decides what the sliders
    // edit.
    EXPECT_EQ(caption(s1, false), "Crossfader");
    set(s1, 0.3);
    EXPECT_EQ(settings.crossf, 0.3);
    Globals::MixModeValue = savedMode;
}
