// The loop panel on the main window's offscreen canvas with the generated
// skin: its thirteen controls, the snap and step buttons, the part-length
// and step menus, the display drags, the crossfade knob and the loop as
// sample, the cue-edit button, "go", the hover flag and the length and
// shift operations, all driven by QTest presses, drags and menu clicks.
#include "looptest.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "platform/clock.h"
#include "ui/registry/mawra.h"

#include <cmath>
#include <limits>

using looptest::PanelLeft;
using looptest::PanelTop;
using platform::Ref;

namespace {

class LoopPanel : public looptest::Fixture {
protected:
    // The button's face at its left edge, where no caption is drawn.
    QImage edge(const QImage& image, const Ref<sc>& button) const
    {
        // Starts two pixels inside the button and is four pixels wide. Two buttons of equal height
        // give strips of equal size, so their images can be compared directly.
        return image.copy(int(PanelLeft + button->lef + 2), int(PanelTop + button->topp + 2), 4,
                          int(button->hei - 4));
    }
    // Drags the display by dx pixels to the right, Shift held when asked.
    void drag(const Ref<sc>& display, int dx, bool shift)
    {
        const QPoint from = centre(display);
        clock.advanceTicks(30);
        // Shift goes in as key events of its own, since the mouse events below carry no modifier.
        // It has to be released at the end or it would still be held in the next drag.
        if (shift)
            QTest::keyPress(view(), Qt::Key_Shift, Qt::ShiftModifier);
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        // Two moves, half the way and then all of it, so the result must depend on the whole
        // distance and not on the number of moves.
        QTest::mouseMove(view(), from + QPoint(dx / 2, 0));
        QTest::mouseMove(view(), from + QPoint(dx, 0));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, from + QPoint(dx, 0));
        if (shift)
            QTest::keyRelease(view(), Qt::Key_Shift, {});
    }
};

TEST_F(LoopPanel, ThirteenControlsStandInOneRowAsTheMainWindowBuildsThem)
{
    EXPECT_EQ(panel->wid, 512);
    EXPECT_EQ(panel->hei, 29);
    struct Place {
        const char* name;
        std::int64_t left, top, width, height;
    };
    // In creation order, which the loop below relies on to match a row of the table with a
    // control. The last one ends at 481 + 28 = 509, inside the panel's 512.
    const Place places[] = {
        {"bpb", 4, 4, 42, 21},        {"loopin", 48, 4, 42, 21},   {"loopout", 91, 4, 42, 21},
        {"loopcue", 134, 4, 32, 21},  {"digitsst", 169, 6, 60, 16}, {"digits", 230, 6, 47, 16},
        {"go", 278, 4, 32, 21},       {"bpbm0", 311, 4, 42, 21},   {"loopleft", 355, 4, 30, 21},
        {"loopright", 386, 4, 30, 21}, {"loopminus", 419, 4, 30, 21}, {"loopplus", 450, 4, 30, 21},
        {"loopcrossfade", 481, 1, 28, 28},
    };
    // Must stop the test on a mismatch, because the loop indexes the controls by the table's size.
    ASSERT_EQ(panel->Controls.size(), std::size(places));
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Place& p = places[i];
        const Ref<sc>& c = panel->Controls[i];
        EXPECT_EQ(c->s_name, p.name) << "creation order";
        EXPECT_EQ((std::array{c->lef, c->topp, c->wid, c->hei}), (std::array{p.left, p.top, p.width, p.height}))
            << p.name;
    }
    EXPECT_EQ(Ref<sc>(panel->bpb), child("bpb"));
    EXPECT_EQ(Ref<sc>(panel->bpbm[0]), child("bpbm0"));
    // There is room for two step buttons, but the main window's panel has one, so the second slot
    // stays null.
    EXPECT_FALSE(panel->bpbm[1]);
    EXPECT_EQ(panel->knob, panel->cf);
    EXPECT_EQ(Ref<sc>(panel->disp), child("digits"));
    EXPECT_EQ(Ref<sc>(panel->dispst), child("digitsst"));
    EXPECT_TRUE(panel->disp->iconcolorb && panel->dispst->iconcolorb);
    EXPECT_TRUE(panel->bpb->labelChanges && panel->bpbm[0]->labelChanges);
    EXPECT_EQ(panel->LoopIn->label, "In");
    EXPECT_EQ(panel->loopgo->label, "( )");

    // A track with a stored start and length gives the two displays something to show in the
    // picture.
    deck->load(120);
    deck->memory()->p = 12.5;
    deck->memory()->l = 1.25;
    const QImage image = screen().copy(PanelLeft, PanelTop, 512, 29);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("loop-panel"), image));
    // Counts colour changes between neighbours along pixel row 14, halfway down the panel. A blank
    // or plain background would stay far below the limit, which is a rough one and not tied to
    // exact pixels.
    int changes = 0;
    for (int x = 1; x < 512; ++x)
        changes += image.pixel(x, 14) != image.pixel(x - 1, 14);
    EXPECT_GT(changes, 60) << "the row of controls is drawn";
}

TEST_F(LoopPanel, TheSnapAndStepButtonsCycleTheirLabelsLitExceptAtOff)
{
    deck->load(120);
    // "loopin" stays unlit throughout: the reference for an unlit face.
    const Ref<sc> unlit = child("loopin");
    struct Case {
        const char* button;
        // A pointer to the setting lets one loop drive both buttons, though they keep their values
        // in different fields.
        std::int64_t* setting;
        std::int64_t from;
        std::vector<const char*> labels;
    };
    pplaSettings& settings = *deck->Settingsp;
    // The first case starts at "1/2" (0) and four clicks bring it round again: 1 is "1/4", 2 is
    // "1/8" and 3 is "Off". The second starts at "Off" (5) and goes through six values, with 0 as
    // "1/2" and 4 as "1/16".
    for (const Case& c : {Case{"bpb", &settings.loopsync, 0, {"1/4", "1/8", "Off", "1/2"}},
                          Case{"bpbm0", &settings.loopsyncm[0], 5, {"1/2", "1/4", "1/8", "1/12", "1/16", "Off", "1/2"}}}) {
        *c.setting = c.from;
        // The setting was written behind the panel's back, so the controls are drawn anew before
        // the first click.
        panel->DrawAllControls2();
        const Ref<sc> button = child(c.button);
        for (const char* label : c.labels) {
            click(button);
            const QImage image = screen();
            // Query 30 gives the button's caption and query 0 whether it is lit.
            EXPECT_EQ(asked(c.button, 30).StringValue(), label) << c.button;
            const bool lit = QString::fromLatin1(label) != "Off";
            // The face is compared with that of the unlit "loopin" in the same picture, so no
            // colour of the skin is written into the test.
            EXPECT_EQ(edge(image, button) != edge(image, unlit), lit) << c.button << " at " << label;
            EXPECT_EQ(asked(c.button, 0).BooleanValue(), lit) << c.button << " at " << label;
        }
    }
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("loop-panel-steps"),
                                    screen().copy(PanelLeft, PanelTop, 512, 29)));
}

TEST_F(LoopPanel, ThePartLengthMenuSetsNoteValuesOfTheDecksBeat)
{
    struct Case {
        double bpm;
        const char* item;
        double length; // 0: nothing set
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // "1/4" is one beat, 60 / BPM seconds. At 120 BPM that is 0.5 s, so "4/1" is 16 beats or 8 s
    // and "1/6" two thirds of a beat or 0.333 s. A tempo of zero, below zero or not a number must
    // leave the length at 0.
    for (const Case& c : {Case{120, "4/1", 8}, Case{120, "2/1", 4}, Case{120, "1/1", 2}, Case{120, "1/2", 1},
                          Case{120, "1/4", 0.5}, Case{120, "1/6", 1.0 / 3}, Case{120, "1/8", 0.25},
                          Case{120, "1/12", 1.0 / 6}, Case{120, "1/16", 0.125}, Case{90, "1/4", 60.0 / 90},
                          Case{0, "4/1", 0}, Case{-120, "1/4", 0}, Case{nan, "1/4", 0}}) {
        deck->load(c.bpm);
        deck->position = 3;
        click(child("loopin"), Qt::RightButton);
        ASSERT_TRUE(open()) << "a right click on In opens the menu";
        EXPECT_EQ(open()->name, "loopin");
        EXPECT_EQ(menurows::texts(open()),
                  QStringList({"4/1", "2/1", "1/1", "1/2", "1/4", "1/6", "1/8", "1/12", "1/16"}))
            << "no part items without a composition";
        if (c.bpm == 120 && c.length == 8)
            EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("loop-part-length"),
                                            screen()));
        choose(c.item);
        // loopout holds the loop's length in seconds, not its end: with the start at 3 and "4/1"
        // chosen it is 8, not 11. The deck's memory gets the same length.
        EXPECT_NEAR(deck->LoopInstance->loopout, c.length, 1e-9) << c.bpm << " BPM, " << c.item;
        EXPECT_NEAR(deck->memory()->l, c.length, 1e-9) << c.bpm << " BPM, " << c.item;
        EXPECT_TRUE(std::isfinite(deck->memory()->l));
        // The start is checked just where a length was set; without a usable tempo there is no
        // loop to measure from.
        if (c.length != 0)
            EXPECT_NEAR(deck->LoopInstance->loopin, 3, 1e-9) << "from the play position";
    }

    // A plain click starts the loop at the play position and opens nothing.
    deck->load(120);
    deck->position = 4;
    click(child("loopin"));
    EXPECT_FALSE(open());
    EXPECT_NEAR(deck->LoopInstance->loopin, 4, 1e-9);
    // Zero length means the loop has a start but is not closed yet.
    EXPECT_EQ(deck->LoopInstance->loopout, 0);
}

TEST_F(LoopPanel, OutClosesTheLoopAtThePlayPositionOrFromTheCuePointOnASecondaryClick)
{
    struct Case {
        Qt::MouseButton mouse;
        std::int64_t loopsync;
        double in, position;
        double loopin, loopout;
    };
    // One beat is 0.5 s at 120 BPM; 1.3 s are 2.6 beats.
    for (const Case& c : {Case{Qt::LeftButton, 1, 10, 11.3, 10, 1.5}, Case{Qt::LeftButton, 0, 10, 11.3, 10, 1},
                          Case{Qt::LeftButton, 3, 10, 11.3, 10, 1.3}, Case{Qt::RightButton, 1, 10, 6, 0.001, 6}}) {
        deck->load(120);
        deck->Settingsp->loopsync = c.loopsync;
        deck->LoopInstance->loopin = c.in;
        deck->position = c.position;
        // With a start and no length, In is lit and Out is not. The second check also shows that
        // load() cleared the length left by the case before.
        EXPECT_TRUE(asked("loopin", 0).BooleanValue());
        EXPECT_FALSE(asked("loopout", 0).BooleanValue());
        click(child("loopout"), c.mouse);
        EXPECT_NEAR(deck->LoopInstance->loopin, c.loopin, 1e-9);
        EXPECT_NEAR(deck->LoopInstance->loopout, c.loopout, 1e-9) << "snap " << c.loopsync;
        EXPECT_TRUE(asked("loopout", 0).BooleanValue());
    }
}

TEST_F(LoopPanel, OnACompositionDeckThePartItemsComeFirstAndMeasureTheCurrentPart)
{
    auto composition = platform::New<compLayer>();
    auto part = platform::New<compLayerPart>();
    part->lenv = 7.5;
    composition->CurFold()->part.push_back(part);
    // This is what makes the deck a composition deck for the menu. It is set once and has to
    // survive the load() in every case.
    deck->clp = composition;
    struct Case {
        const char* item;
        bool selected;
        double bpm;
        double length; // 0: nothing set
    };
    // The part's 7.5 s are doubled, taken as they are or halved, whatever the tempo, so "Part Len"
    // works even at 0 BPM. With no part selected it sets nothing, while the note values still
    // follow the beat.
    for (const Case& c : {Case{"Part Len 2X", true, 120, 15}, Case{"Part Len", true, 0, 7.5},
                          Case{"Part Len Half", true, 90, 3.75}, Case{"Part Len", false, 120, 0},
                          Case{"1/4", false, 120, 0.5}}) {
        part->selected = c.selected;
        // The part list follows the selection, as the editor's list does.
        composition->list(0)->Update(1);
        // Loading clears the loop, so a length of 0 below means nothing was set and not that an
        // old value was kept.
        deck->load(c.bpm);
        click(child("loopin"), Qt::RightButton);
        ASSERT_TRUE(open());
        EXPECT_EQ(menurows::texts(open()).mid(0, 4), QStringList({"Part Len Half", "Part Len", "Part Len 2X", "4/1"}));
        choose(c.item);
        EXPECT_NEAR(deck->LoopInstance->loopout, c.length, 1e-9) << c.item << (c.selected ? "" : " without a part");
    }
}

TEST_F(LoopPanel, DraggingADisplayMovesItsValueAThousandthOfASecondAPixel)
{
    deck->load(120);
    struct Case {
        const char* display;
        double from;
        int dx;
        bool shift;
        double to;
    };
    // 250 pixels are 0.25 s, so 2 becomes 2.25. Shift makes it ten times as much: 2 + 2.5 = 4.5.
    // Where the result would fall below zero, as in 2 - 4 or 0.2 - 0.3, the value stops at 0.001.
    for (const Case& c : {Case{"digits", 2, 250, false, 2.25}, Case{"digits", 2, 250, true, 4.5},
                          Case{"digits", 2, -400, true, 0.001}, Case{"digitsst", 10, -250, false, 9.75},
                          Case{"digitsst", 0.2, -300, false, 0.001}}) {
        // "digits" edits the stored length and "digitsst" the stored start; the same choice is
        // used to set and to read the value.
        const bool length = QString::fromLatin1(c.display) == "digits";
        const Ref<bookmarkpl> memory = deck->memory();
        (length ? memory->l : memory->p) = c.from;
        // Cleared first, so the time checked below can only come from this drag.
        deck->Settingsp->loopviewtimer = 0;
        drag(child(c.display), c.dx, c.shift);
        EXPECT_NEAR(length ? memory->l : memory->p, c.to, 1e-9) << c.display << " " << c.dx;
        EXPECT_EQ(deck->Settingsp->loopviewtimer, platform::Ticks() + 160) << "the loop view stays shown";
        EXPECT_FALSE(open());
    }

    // The texts: "#.##", empty where that writes no digit.
    struct Shown {
        double seconds;
        const char* text;
    };
    // The format rounds to two places and writes no leading zero: 0.005 reads ".01", while 0.001
    // rounds to nothing and leaves the text empty, like 0.
    for (const Shown& s : {Shown{1.25, "1.25"}, Shown{2, "2"}, Shown{0, ""}, Shown{0.001, ""}, Shown{0.005, ".01"}}) {
        deck->memory()->l = s.seconds;
        EXPECT_EQ(panel->disp->GetValue(), s.text) << s.seconds;
    }

    // Without a track: nothing to show, and no drag starts.
    deck->TheItem = nullptr;
    EXPECT_EQ(panel->disp->GetValue(), "");
    drag(child("digits"), 250, false);
    // The press itself is refused, so no drag is left pending on a deck without a track.
    EXPECT_FALSE(panel->disp->pressTaken);
}

TEST_F(LoopPanel, LengthAndShiftOperationsStopAtAThousandthOfASecond)
{
    deck->load(120);
    const Ref<bookmarkpl> memory = deck->memory();
    memory->p = 10;
    memory->l = 4;
    // The first argument is the direction and the second the amount in seconds. 4 - 10 would be
    // negative, so the length stops at 0.001, and the next call adds 0.5 to that, not to the 4.
    panel->Looplenadj(-1, 10);
    EXPECT_EQ(memory->l, 0.001);
    panel->Looplenadj(1, 0.5);
    EXPECT_NEAR(memory->l, 0.501, 1e-12);
    panel->Loopshift(1, 0.5);
    EXPECT_EQ(memory->p, 10.5);
    // The buttons' operations keep the loop view up for 100 ticks, less than the 160 after a drag.
    EXPECT_EQ(deck->Settingsp->loopviewtimer, platform::Ticks() + 100);
    panel->Loopshift(-1, 20);
    EXPECT_EQ(memory->p, 0.001);

    // The memory was fetched before the track is taken away, so it can still be read to show that
    // nothing changed.
    deck->TheItem = nullptr;
    panel->Looplenadj(1, 1);
    panel->Loopshift(1, 1);
    EXPECT_EQ(memory->l, 0.501) << "no entry: nothing changes";
}

TEST_F(LoopPanel, TheKnobSetsTheCrossfadeAndItsSecondaryClickTheLoopAsSample)
{
    const auto turn = [&](double value) { panel->cf->setvaluet(value); };
    // Without a track the setting still takes the value.
    turn(0.5);
    EXPECT_EQ(Globals::loopcrossfade, 0.5);
    EXPECT_EQ(Globals::Prefs->Float(QStringLiteral("last loop crossfade"), 0), 0.5);
    EXPECT_EQ(mawra::ViewValueLabel, "Crossfade");
    // The text shows half the knob's value as a percentage: 0.5 reads "25%" and 0.3 below reads
    // "15%".
    EXPECT_EQ(mawra::ViewValueText, "25%");
    EXPECT_TRUE(asked("loopcrossfade", 0).IsNull()) << "no value without a track";

    deck->load(120);
    turn(0.3);
    // With a track the value goes both to the running loop and to the deck's memory, which must
    // agree.
    EXPECT_EQ(deck->LoopInstance->cr, 0.3);
    EXPECT_EQ(deck->memory()->cr, 0.3);
    EXPECT_EQ(asked("loopcrossfade", 0).DoubleValue(), 0.3);
    EXPECT_EQ(mawra::ViewValueText, "15%");

    // A secondary click toggles the flag, turns the snap off when set, and
    // leaves the crossfade alone.
    deck->Settingsp->loopsync = 1;
    click(child("loopcrossfade"), Qt::RightButton);
    // The flag is kept in three places: the memory, the running loop and the preferences. The
    // default of -1 in the preference check would give away a value that was not written.
    EXPECT_EQ(deck->memory()->val[0], 1);
    EXPECT_EQ(deck->LoopInstance->val[0], 1);
    EXPECT_EQ(Globals::Prefs->Float(QStringLiteral("prev loop as sample"), -1), 1);
    // 3 is the snap button's "Off".
    EXPECT_EQ(deck->Settingsp->loopsync, 3);
    EXPECT_EQ(deck->memory()->cr, 0.3);
    EXPECT_TRUE(asked("loopcrossfade", 7).BooleanValue()) << "the centre mark shows the flag";
    const QImage marked = screen();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("loop-as-sample"),
                                    marked.copy(PanelLeft, PanelTop, 512, 29)));

    // The snap is turned on again by hand, because setting the flag had switched it off and the
    // next click has to show that clearing leaves it alone.
    deck->Settingsp->loopsync = 1;
    click(child("loopcrossfade"), Qt::RightButton);
    EXPECT_EQ(deck->memory()->val[0], 0);
    EXPECT_EQ(Globals::Prefs->Float(QStringLiteral("prev loop as sample"), -1), 0);
    EXPECT_EQ(deck->Settingsp->loopsync, 1) << "clearing the flag keeps the snap";
    EXPECT_EQ(deck->memory()->cr, 0.3);
    EXPECT_FALSE(asked("loopcrossfade", 7).BooleanValue());
    // Compares just the knob's own 28 by 28 pixels, so a change elsewhere on the panel cannot make
    // this pass.
    EXPECT_NE(screen().copy(PanelLeft + 481, PanelTop + 1, 28, 28), marked.copy(PanelLeft + 481, PanelTop + 1, 28, 28))
        << "the knob is redrawn without the mark";

    // Setting the flag turns the snap off and clearing it does not bring the old snap back, so the
    // value ends at 3 although it was 1 before.
    panel->Loopsampleswit(1);
    panel->Loopsampleswit(0);
    EXPECT_EQ(deck->memory()->val[0], 0);
    EXPECT_EQ(deck->Settingsp->loopsync, 3);
}

TEST_F(LoopPanel, TheStepMenuMovesTheLoopOnceByTheChosenStep)
{
    deck->load(120);
    // The running loop and the memory start out equal, and the deck's own step is 1, "1/4", which
    // is one beat.
    deck->LoopInstance->loopin = 10;
    deck->LoopInstance->loopout = 2;
    const Ref<bookmarkpl> memory = deck->memory();
    memory->p = 10;
    memory->l = 2;
    deck->Settingsp->loopsyncm[0] = 1;
    // One beat is 0.5 s at 120 BPM.
    struct Case {
        const char* button;
        Qt::MouseButton mouse;
        const char* step;
        double p, l;
    };
    // Each case goes on from the one before: 10 - 0.5 = 9.5, then 0.125, 1 and 2 s less, down to
    // 6.375. Plus and minus take the length from 2 to 4 and back to 2, not by the 0.5 s step. The
    // order of the rows therefore matters.
    for (const Case& c : {Case{"loopleft", Qt::LeftButton, nullptr, 9.5, 2},
                          Case{"loopleft", Qt::RightButton, "1/16", 9.375, 2},
                          Case{"loopleft", Qt::RightButton, "1/2", 8.375, 2},
                          Case{"loopleft", Qt::RightButton, "f", 6.375, 2},
                          Case{"loopplus", Qt::LeftButton, nullptr, 6.375, 4},
                          Case{"loopminus", Qt::RightButton, "1/4", 6.375, 2}}) {
        deck->Settingsp->loopviewtimer = 0;
        click(child(c.button), c.mouse);
        if (c.step) {
            ASSERT_TRUE(open()) << c.button;
            EXPECT_EQ(open()->name, "modifym");
            EXPECT_EQ(menurows::texts(open()), QStringList({"1/2", "1/4", "1/8", "1/12", "1/16", "f"}));
            EXPECT_EQ(deck->Settingsp->loopviewtimer, platform::Ticks() + 160);
            choose(c.step);
        }
        EXPECT_FALSE(open());
        EXPECT_NEAR(memory->p, c.p, 1e-9) << c.button << " " << (c.step ? c.step : "");
        EXPECT_NEAR(memory->l, c.l, 1e-9) << c.button << " " << (c.step ? c.step : "");
        // -1 stands for no one-time step. If the choice stayed behind, the next plain click would
        // use it instead of the deck's own step.
        EXPECT_EQ(deck->Settingsp->loopsyncmb, (std::array<std::int64_t, 2>{-1, -1})) << "the choice lasts once";
    }
    EXPECT_EQ(deck->Settingsp->loopsyncm[0], 1) << "the deck's own step is kept";

    // No control: no menu, the deck's step at once.
    panel->Setloopmodify(0, true, nullptr);
    EXPECT_FALSE(open());
    EXPECT_NEAR(memory->p, 5.875, 1e-9);
}

TEST_F(LoopPanel, TheCueEditButtonRecuesAStoppedDeckOnlyWhenLeavingTheModeAfterAnEdit)
{
    deck->load(120);
    struct Case {
        std::int64_t mode;
        std::int64_t edited;
        bool playing;
        int cues;
    };
    // The first case is the one that cues. The others each change one condition: the deck plays,
    // nothing was edited, or the click enters the mode instead of leaving it.
    for (const Case& c : {Case{1, 1, false, 1}, Case{1, 1, true, 0}, Case{1, 0, false, 0}, Case{0, 1, false, 0}}) {
        deck->loopcuemode = c.mode;
        panel->ppla_endedited = c.edited;
        deck->playing = c.playing;
        deck->cues = 0;
        EXPECT_EQ(asked("loopcue", 0).BooleanValue(), c.mode == 1);
        click(child("loopcue"));
        EXPECT_EQ(deck->loopcuemode, 1 - c.mode);
        EXPECT_EQ(deck->cues, c.cues) << c.mode << c.edited << c.playing;
        EXPECT_EQ(panel->ppla_endedited, 0) << "every press clears the flag";
    }
}

TEST_F(LoopPanel, GoAppliesTheStoredLoopOrStoresTheActiveOne)
{
    EXPECT_FALSE(asked("go", 0).BooleanValue()) << "unlit without a track";
    click(child("go"));
    click(child("go"), Qt::RightButton);
    EXPECT_FALSE(open()) << "no track: nothing happens";

    deck->load(120);
    const Ref<bookmarkpl> memory = deck->memory();
    memory->p = 20;
    memory->l = 2;
    deck->LoopInstance->loopin = 10;
    deck->LoopInstance->loopout = 1;
    // The button is lit as a sign that pressing it would change something.
    EXPECT_TRUE(asked("go", 0).BooleanValue()) << "the active loop differs from the memory";

    // A secondary click copies the running loop into the memory. The two are then equal, so the
    // light goes out.
    click(child("go"), Qt::RightButton);
    EXPECT_EQ(memory->p, 10);
    EXPECT_EQ(memory->l, 1);
    EXPECT_FALSE(asked("go", 0).BooleanValue());

    // The memory is made different again, so that the plain click can be seen to copy the other
    // way and switch the loop on.
    memory->p = 30;
    memory->l = 4;
    click(child("go"));
    EXPECT_EQ(deck->LoopInstance->loopin, 30);
    EXPECT_EQ(deck->LoopInstance->loopout, 4);
    EXPECT_TRUE(deck->pst()->loopActive);
}

TEST_F(LoopPanel, ThePointerOverTheRightPartShowsTheLoopView)
{
    deck->load(120);
    const int y = PanelTop + 14;
    // Starts left of the panel, so the first step below is a real entry of the pointer.
    QTest::mouseMove(view(), QPoint(PanelLeft - 10, y));
    struct Step {
        int x;
        std::int64_t loopview;
    };
    // The view begins at panel x 126: 125 does not show it and 126 does. Going back to 100 hides
    // it again, and 540 lies beyond the panel's width of 512, so leaving hides it too.
    for (const Step& s : {Step{PanelLeft + 60, 0}, Step{PanelLeft + 125, 0}, Step{PanelLeft + 126, 1},
                          Step{PanelLeft + 100, 0}, Step{PanelLeft + 300, 1}, Step{PanelLeft + 540, 0}}) {
        QTest::mouseMove(view(), QPoint(s.x, y));
        EXPECT_EQ(deck->Settingsp->loopview, s.loopview) << "at panel x " << s.x - PanelLeft;
    }
    // Called directly while the pointer is still at 540, outside the panel, to show that the
    // position is not looked at here.
    panel->MouseEnter();
    EXPECT_EQ(deck->Settingsp->loopview, 1) << "entering counts wherever the pointer is";
}

} // namespace
