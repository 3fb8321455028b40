// The digit displays: the large time display, the small value display with
// its formatting of tempo, rate and pitch values and its drag edit of a
// deck, and the BPM display with its drag, its value dialog and its
// secondary press, driven by QTest through a host canvas on the generated
// skin; grabs of each.
#include "widgetstest.h"

#include "../values/pitchslidertest.h"

#include "platform/clock.h"
#include "ui/decks/deckviews.h"
#include "input/keys/keybmod.h"
#include "ui/kit/widgets/displays/bpmdisplayscra.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"

#include <optional>

using namespace widgetstest;
using platform::New;
using platform::Ref;

namespace {

class Digits : public Fixture {};

// Writes down what its drag edits end at.
class SmallDisplay : public smalltimedisplaysc {
public:
    // Receives the value at which a drag ended; the tests read both how often this came and with
    // what.
    void BPMDragUp(double v) override { ups.push_back(v); }
    std::vector<double> ups;
};

class BpmDisplay : public bpmdisplayscra {
public:
    void BPMDragUp(double v) override { ups.push_back(v); }
    std::vector<double> ups;
};

Ref<SmallDisplay> smallDisplay()
{
    auto d = New<SmallDisplay>();
    d->Constructor();
    d->s_name = QStringLiteral("percent");
    d->wid = 60;
    d->hei = 16;
    return d;
}

Ref<BpmDisplay> bpmDisplay(const Ref<Owner>& owner)
{
    auto d = New<BpmDisplay>();
    d->Constructor();
    d->s_name = QStringLiteral("bpm");
    d->wid = 70;
    d->hei = 19;
    // The display keeps no BPM of its own at rest: it asks this owner, and it reports a new value
    // to it under the name "bpm".
    d->parentInv = owner;
    return d;
}

} // namespace

TEST_F(Digits, TheSmallDisplayFormatsTempoRateAndPitchValues)
{
    // The defaults are what a plain tempo display uses, so a case names only the settings it
    // changes from them.
    struct Case {
        const char* what;
        double value;
        QString shown;
        QString edit; // editdigitstext
        std::int64_t decimals = 1;
        std::int64_t mode = 0;
        bool pitch = false;
        std::int64_t padded = 0;
        std::int64_t prefselect = -1;
    };
    // Values are fractions: 0.0525 is 5.25 percent and shows as +5.2 with one decimal, the rest
    // being cut off. Decimals that are all zero become blanks, which keeps the width, and the edit
    // text leaves them out. Mode 1 shows the whole tempo, 1.05 as 105, but a pitch ignores the
    // mode. With prefselect 100 the number of decimals comes from the settings, except for a
    // pitch, which keeps one.
    const Case cases[] = {
        {"a rise", 0.0525, "+5.2", "+5.2"},
        {"a fall", -0.0525, "-5.2", "-5.2"},
        {"blank decimals", 0.05, "+5.  ", "+5"},
        {"no change", 0, "  .  ", "  "},
        {"too small to show is no change", 0.0004, "  .  ", "  "},
        {"two decimals", 0.0525, "+5.25", "+5.25", 2},
        {"a leading zero in the decimals", 0.050625, "+5.06", "+5.06", 2},
        {"no decimals: no point", 0.0525, "+5", "+5", 0},
        {"under half a percent", 0.001, "+.1", "+.1"},
        {"padded to three", 0.0525, "  +5.2", "+5.2", 1, 0, false, 3},
        {"a percentage of the tempo", 1.05, "105.  ", "105", 1, 1},
        {"the unchanged tempo as a percentage", 1, "  .  ", "  ", 1, 1},
        {"an inverse percentage", 0.95238, "95.2", "95.2", 1, 2},
        {"a pitch is signed in every style", 0.015, "+1.5", "+1.5", 1, 1, true},
        {"decimals from the settings", 0.0525, "+5.25", "+5.25", 1, 0, false, 0, 100},
        {"a pitch has one decimal", 0.0525, "+5.2", "+5.2", 2, 0, true, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = smallDisplay();
        EXPECT_EQ(d->numdecimalsv, 1);
        d->numdecimals(c.decimals);
        d->ispitch = c.pitch;
        d->numwholenumbers_padded = c.padded;
        d->numdecimals_prefselect = c.prefselect;
        // A static setting shared by all displays, so each case has to set it, also when it wants
        // the default 0.
        prefmo::tempopercentdisplaymode = c.mode;
        d->Digits_f(c.value);
        EXPECT_EQ(d->Digits(), c.shown);
        EXPECT_EQ(d->editdigitstext, c.edit);
    }

    // The drag step stays with the first decimals set after construction.
    auto d = smallDisplay();
    EXPECT_EQ(d->numdecimals_multip_oninit, 0);
    d->numdecimals(2);
    d->numdecimals(0);
    // The factor is 100 for no decimals and 10000 for two, ten times more for each decimal. Only
    // numdecimals_multip follows the second call; the value from the first one stays.
    EXPECT_EQ(d->numdecimals_multip, 100);
    EXPECT_EQ(d->numdecimals_multip_oninit, 10000);

    // Below -999 the display blanks, whatever it showed.
    d->Digits_f(0.0525);
    EXPECT_EQ(d->Digits(), "+5");
    d->Digits_f(-1000);
    EXPECT_EQ(d->Digits(), "");
    // The text is blank but the number is kept as it was given.
    EXPECT_EQ(d->Digits_f(), -1000);

    // The decimals that follow the settings come from "tempopercentwithdecimals".
    prefmo::tempopercentwithdecimals = 1;
    // Reads the settings anew, which replaces the 1 just written with the default.
    prefmo::UpdateValues(0);
    EXPECT_EQ(prefmo::tempopercentwithdecimals, 2) << "2 when not stored";
    Globals::Prefs->SetInt(QStringLiteral("tempopercentwithdecimals"), 0);
    prefmo::UpdateValues(0);
    prefmo::tempopercentdisplaymode = 0; // the settings made it 1
    d->numdecimals_prefselect = 100;
    d->Digits_f(0.0525);
    EXPECT_EQ(d->Digits(), "+5");
}

TEST_F(Digits, DisplaysRedrawOnlyWhatChangedAndDrawTheirDigits)
{
    auto time = New<timedisplaysc>();
    time->wid = 80;
    time->hei = 19;
    // A display counts as changed from a new text until it is drawn. Each drawing below therefore
    // clears the flag, and the next change has to raise it again.
    time->Digits(QStringLiteral("12:34"));
    EXPECT_TRUE(time->ContentChanged());
    const QImage large = drawn(*time, 80, 19);
    EXPECT_FALSE(time->ContentChanged());
    time->Digits(QStringLiteral("12:35"));
    EXPECT_TRUE(time->ContentChanged());
    // Four cells of 10 and a colon of 4 lie within 4 x 12 + 5 pixels.
    int right = 0;
    // With x in the outer loop the last hit is the rightmost column of the text; the loops after
    // it run y outside to find the lowest row.
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 19; ++y)
            if (is(large, x, y, textColour))
                right = x;
    EXPECT_GT(right, 40);
    EXPECT_LT(right, 53);
    int lowest = 0;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 80; ++x)
            if (is(large, x, y, textColour))
                lowest = y;
    EXPECT_GT(lowest, 15) << "large digits reach below the small ones";

    auto small = smallDisplay();
    small->Digits(QStringLiteral("+5.2"));
    EXPECT_TRUE(small->ContentChanged());
    const QImage signedText = drawn(*small, 60, 16);
    EXPECT_FALSE(small->ContentChanged());
    small->OffMode(true);
    EXPECT_TRUE(small->ContentChanged());
    small->Digits(QStringLiteral("5.2"));
    // Equal to the image of "+5.2" pixel for pixel, although OffMode was switched on in between.
    EXPECT_EQ(drawn(*small, 60, 16), signedText) << "a \"+\" takes no room";

    small->align = 2;
    const QImage right2 = drawn(*small, 60, 16);
    // The outer loop ends as soon as a column holds a text pixel, so this is the left edge of the
    // text, or -1 if nothing was drawn.
    int first = -1;
    for (int x = 0; x < 60 && first < 0; ++x)
        for (int y = 0; y < 16; ++y)
            if (is(right2, x, y, textColour)) {
                first = x;
                break;
            }
    EXPECT_GT(first, 60 - 24) << "right-aligned: three cells end at the width";

    small->addBK = true;
    const QImage filled = drawn(*small, 60, 16);
    // Two opposite corners, which no digit reaches, show that the fill covers the whole 60 x 16.
    EXPECT_TRUE(is(filled, 0, 0, displayColour));
    EXPECT_TRUE(is(filled, 59, 15, displayColour));
}

// A display bound to a deck: each drag step sets the deck's value afresh
// from its value at the press, and the deck's pitch slider passes the new
// value back to the display.
TEST_F(Digits, DraggingTheSmallDisplayStepsItsDecksTempoOrPitch)
{
    makeCanvas(200, 80);
    const pitchslidertest::Bound b = pitchslidertest::bound();
    auto d = smallDisplay();
    // The way back for a new value: the deck knows its slider and its panel, and the panel's
    // percent is this display, so a change made on the deck can arrive here.
    b.deck->cont_pitch = b.slider;
    const auto panel = New<PlayerContainer>();
    b.deck->cont_bk = panel;
    panel->percent = d;
    canvas->adder(0, d, 20, 20, false, false);
    auto owner = New<Owner>();
    d->parentInv = owner;

    // Without a deck the press is not taken.
    EXPECT_FALSE(d->MouseDownAction(5, 5));
    // Lets enough time pass that the next press cannot count as the second of a double click; the
    // same gap stands before each later drag.
    clock.advanceTicks(60);
    d->pla = b.deck;

    press(30, 28);
    EXPECT_TRUE(d->dragging1);
    EXPECT_EQ(d->startbpm, 1.0);
    // A drag begins to count only from the second pixel, so a slightly shaky click does not alter
    // the tempo. The first pixel is not lost, as the second move applies both: 1 + 2 x 0.0005 =
    // 1.001.
    move(31, 28);
    EXPECT_DOUBLE_EQ(b.deck->OutputTempo(), 1.0) << "one pixel changes nothing";
    move(32, 28);
    EXPECT_NEAR(b.deck->OutputTempo(), 1.001, 1e-12) << "the second pixel applies two steps of 0.0005";
    EXPECT_NEAR(d->Digits_f(), 0.001, 1e-9) << "passed back through the pitch slider";
    move(22, 28);
    // 1 - 8 x 0.0005 = 0.996, counted from startbpm. Were the steps added to the running value,
    // the earlier 1.001 would show in the result.
    EXPECT_NEAR(d->tempbpm, 0.996, 1e-12) << "8 pixels left of the press";
    release(22, 28);
    EXPECT_FALSE(d->dragging1);
    // The moves changed the deck's tempo without a call to the engine; the single rate comes from
    // the release.
    EXPECT_EQ(b.deck->rates.size(), 1u) << "the release applies the tempo to the engine";
    ASSERT_EQ(d->ups.size(), 1u);
    EXPECT_NEAR(d->ups[0], 0.996, 1e-12);
    EXPECT_NEAR(b.deck->OutputTempo(), 0.996, 1e-12);

    // In pitch view the press starts from the pitch, 15 times the step.
    clock.advanceTicks(60);
    b.state().viewmodev = 2;
    b.state().pitchv = 15;
    press(30, 28);
    // A pitchv of 15 stands for 1.5, so the drag works on a tenth of the stored number.
    EXPECT_DOUBLE_EQ(d->startbpm, 1.5);
    move(30, 26);
    release(30, 26);
    // Vertical movement counts too, and upwards lowers the value: two pixels at 0.0075 take 1.5 to
    // 1.485. Back in tenths that is 14.85, stored as 14.
    EXPECT_NEAR(d->ups.back(), 1.5 - 2 * 0.0005 * 15, 1e-12);
    EXPECT_EQ(b.state().pitchv, 14);

    // Shift scales the step by the display's factor.
    clock.advanceTicks(60);
    b.state().viewmodev = 0;
    d->shiftkey_morelessprecise = 0.1;
    keys.shift = true;
    // Earlier drags have moved the tempo, so the expected result is built on what it is now: ten
    // pixels at a tenth of 0.0005 add 0.0005.
    const double before = b.deck->OutputTempo();
    press(30, 28);
    move(40, 28);
    release(40, 28);
    keys.shift = false;
    EXPECT_NEAR(b.deck->OutputTempo(), before + 10 * 0.0005 * 0.1, 1e-12);

    // Two presses within the double-click time ask the owner.
    clock.advanceTicks(60);
    owner->takesDoubleClick = true;
    press(30, 28);
    release(30, 28);
    // Much shorter than the 60 ticks used between separate presses, so this press completes a
    // double click and the owner gets code 9, once.
    clock.advanceTicks(16);
    press(30, 28);
    release(30, 28);
    EXPECT_EQ(owner->reports, QStringList({"percent:9:0"}));

    // The deck holds its slider and its panel's display, which hold the deck:
    // tearing the deck down and dropping the panel lets them all go.
    b.deck->Destruct();
    b.deck->cont_bk = nullptr;
}

TEST_F(Digits, TheBpmDisplayShowsTheOwnersBpmWithOneDecimal)
{
    auto owner = New<Owner>();
    auto d = bpmDisplay(owner);
    struct Case {
        double bpm;
        QString shown;
    };
    // One decimal always shows and the whole part has at least two digits, filled with a blank to
    // three places: 5 becomes " 05.0". Here the value is rounded, 127.96 to 128.0, while the small
    // display cuts digits off.
    for (const Case& c : {Case{95.5, " 95.5"}, Case{5, " 05.0"}, Case{128, "128.0"}, Case{0, " 00.0"},
                          Case{127.96, "128.0"}}) {
        owner->value = c.bpm;
        EXPECT_EQ(d->bpmvalue(), c.shown) << c.bpm;
    }

    owner->value = 120;
    EXPECT_TRUE(d->ContentChanged());
    drawn(*d, 70, 19);
    EXPECT_FALSE(d->ContentChanged());
    // Only the owner's number changes; nobody tells the display. ContentChanged must notice it by
    // asking the owner again.
    owner->value = 121;
    EXPECT_TRUE(d->ContentChanged());
    drawn(*d, 70, 19);
    d->ProgressMode = true;
    EXPECT_TRUE(d->ContentChanged());
    drawn(*d, 70, 19);
    d->UpdateProgress(0.505);
    // Progress is kept in whole percent, so 0.505 gives 50.
    EXPECT_EQ(d->Progress, 50);
    EXPECT_TRUE(d->ContentChanged());

    // Icon-coloured digits come in the small size only.
    d->iconcolorb = true;
    // In the large size the flag is ignored and not a single pixel has the icon colour; setting
    // smaller is what brings it out.
    EXPECT_EQ(countOf(drawn(*d, 70, 19), iconColour), 0);
    d->smaller = true;
    EXPECT_GT(countOf(drawn(*d, 70, 19), iconColour), 20);
}

TEST_F(Digits, DraggingTheBpmDisplayShowsTheValueAndAppliesItOnRelease)
{
    makeCanvas(200, 80);
    auto owner = New<Owner>();
    auto d = bpmDisplay(owner);
    canvas->adder(0, d, 20, 20, false, false);

    struct Case {
        const char* what;
        double start;
        std::int64_t decimals;
        bool shift;
        int dx;
        double dragged;     // shown while dragging, before the 0 limit
        QString shown;
        double applied;
    };
    // The step depends on the decimals and on Shift: with decimals Shift makes it finer, 10 pixels
    // moving 120 by 0.1; without decimals it triples 0.125 to 0.375, so 2 pixels give 120.75. The
    // text is rounded but the applied value is not: 119.96 shows as 120.0 and is applied as
    // 119.96.
    const Case cases[] = {
        {"one decimal: 0.05 a pixel", 120, 1, false, 2, 120.1, "120.1", 120.1},
        {"two decimals: 0.01", 120, 2, false, -4, 119.96, "120.0", 119.96},
        {"no decimals: 0.125", 120, 0, false, 4, 120.5, "120.5", 120.5},
        {"Shift with decimals is finer", 120, 1, true, 10, 120.1, "120.1", 120.1},
        {"Shift without decimals is coarser", 120, 0, true, 2, 120.75, "120.8", 120.75},
        {"below zero shows and applies 0", 0.05, 2, false, -10, -0.05, " 00.0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->value = c.start;
        owner->reports.clear();
        d->ups.clear();
        Globals::BPMDetectionDecimal = c.decimals;
        keys.shift = c.shift;
        clock.advanceTicks(60);
        press(30, 28);
        EXPECT_TRUE(d->dragging1);
        // The first pixel goes the same way as the drag that follows, and must be held back until
        // the second one arrives.
        move(c.dx > 0 ? 31 : 29, 28);
        EXPECT_EQ(d->tempbpm, c.start) << "one pixel changes nothing";
        move(30 + c.dx, 28);
        EXPECT_NEAR(d->tempbpm, c.dragged, 1e-9);
        // During the drag the display shows tempbpm, not the owner's BPM, which still stands at
        // the start value.
        EXPECT_EQ(d->bpmvalue(), c.shown);
        EXPECT_TRUE(owner->reports.isEmpty()) << "the owner hears of it at the release";
        release(30 + c.dx, 28);
        EXPECT_FALSE(d->dragging1);
        EXPECT_NEAR(owner->value, c.applied, 1e-9);
        EXPECT_EQ(owner->reports.size(), 1);
        ASSERT_EQ(d->ups.size(), 1u);
        // In the last case this is -0.05 while the owner gets 0: the limit is applied to the
        // report alone.
        EXPECT_NEAR(d->ups[0], c.dragged, 1e-9) << "the event carries the value before the limit";
    }
    keys.shift = false;
}

// A double click opens the value dialog with the shown BPM; what is typed
// there comes back through the dialog's confirmation.
TEST_F(Digits, ABpmTypedIntoTheValueDialogIsAppliedWhenItIsANumber)
{
    makeCanvas(200, 80);
    auto owner = New<Owner>();
    auto d = bpmDisplay(owner);
    canvas->adder(0, d, 20, 20, false, false);

    struct Case {
        QString typed;
        std::optional<double> applied; // none: the BPM is left as it was
    };
    // Both comma and point are taken as the decimal sign, and a leading blank does no harm. A
    // typed 0 is a real value and has to be applied, which is why "nothing applied" is an empty
    // optional and not 0.
    const Case cases[] = {
        {"128,5", 128.5}, {"95.25", 95.25}, {" 7", 7}, {"0", 0}, {"abc", std::nullopt},
        {"", std::nullopt}, {"abc,5", std::nullopt}, {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        owner->value = 95.5;
        owner->reports.clear();
        // Separates this case from the double click of the case before, whose last press would
        // otherwise count as the first one here.
        clock.advanceTicks(60);
        press(30, 28);
        release(30, 28);
        clock.advanceTicks(10);
        press(30, 28);
        release(30, 28);
        EXPECT_FALSE(d->dragging1) << "the second press is not taken";
        // The count starts over after a double click, so a third press would not open the dialog
        // again.
        EXPECT_EQ(d->lclic, 0);
        ASSERT_TRUE(valuewin::exists());
        const Ref<valuewin> dialog = valuewin::instance();
        EXPECT_TRUE(dialog->IsVisible());
        // The dialog remembers which display opened it, and that is where the confirmed number
        // goes.
        EXPECT_EQ(dialog->returnTo.Get().get(), d.get());
        // The field opens with the display's own text, including the blank that fills the third
        // place.
        EXPECT_EQ(dialog->NameField->Text(), " 95.5");
        EXPECT_EQ(dialog->action1, "");
        owner->reports.clear(); // the first press's release applied 95.5 again

        dialog->NameField->Text(c.typed);
        dialog->Save(true);
        EXPECT_FALSE(valuewin::exists()) << "confirming closes the dialog";
        // The time of the confirmation is recorded from the same manual clock the test advances,
        // so the two can be compared exactly.
        EXPECT_EQ(keybmod::valuesetticks, platform::Ticks());
        if (c.applied) {
            EXPECT_EQ(owner->reports.size(), 1);
            EXPECT_DOUBLE_EQ(owner->value, *c.applied);
        } else {
            // Text that is no number is dropped without a report, so the owner is not even told
            // the old value again.
            EXPECT_TRUE(owner->reports.isEmpty());
            EXPECT_DOUBLE_EQ(owner->value, 95.5);
        }
    }
}

TEST_F(Digits, ASecondaryPressTheOwnerTakesStartsNothing)
{
    makeCanvas(200, 80);
    auto owner = New<Owner>();
    auto d = bpmDisplay(owner);
    canvas->adder(0, d, 20, 20, false, false);
    owner->value = 120;

    owner->takesSecondary = true;
    press(30, 28, Qt::RightButton);
    release(30, 28, Qt::RightButton);
    // Code 35 asks the owner whether it wants the press. As it does, the release adds no code 2
    // report either.
    EXPECT_EQ(owner->reports, QStringList({"bpm:35:0"}));
    EXPECT_FALSE(d->dragging1);
    EXPECT_EQ(d->lclic, 0) << "it does not count towards a double click";
    // Five ticks are well within the double-click time, so if the secondary press had been
    // counted, this one would open the dialog instead of starting a drag.
    clock.advanceTicks(5);
    press(30, 28);
    EXPECT_TRUE(d->dragging1) << "the next left press starts a drag";
    release(30, 28);
    EXPECT_FALSE(valuewin::exists());

    // Not taken by the owner, it acts as a left press.
    owner->takesSecondary = false;
    owner->reports.clear();
    clock.advanceTicks(60);
    press(30, 28, Qt::RightButton);
    EXPECT_TRUE(d->dragging1);
    release(30, 28, Qt::RightButton);
    // The owner is asked first and declines, so the press runs as a drag. Its release reports the
    // BPM with code 2 even though nothing moved.
    EXPECT_EQ(owner->reports, QStringList({"bpm:35:0", "bpm:2:120"}));
}

TEST_F(Digits, TheDisplaysAsDrawn)
{
    makeCanvas(220, 90);
    auto time = New<timedisplaysc>();
    time->wid = 80;
    time->hei = 19;
    canvas->adder(0, time, 10, 8, false, false);
    time->Digits(QStringLiteral("12:34"));

    auto percent = smallDisplay();
    percent->addBK = true;
    canvas->adder(0, percent, 110, 10, false, false);
    percent->Digits_f(0.0525);

    auto owner = New<Owner>();
    // All three BPM displays share this owner and so show the same 95.5, which leaves size and
    // colour as the only differences between them.
    owner->value = 95.5;
    auto large = bpmDisplay(owner);
    canvas->adder(0, large, 10, 40, false, false);
    auto small = bpmDisplay(owner);
    small->smaller = true;
    canvas->adder(0, small, 110, 40, false, false);
    auto icon = bpmDisplay(owner);
    icon->smaller = true;
    // Needs smaller as well, since the large digits ignore the icon colour.
    icon->iconcolorb = true;
    canvas->adder(0, icon, 110, 65, false, false);

    // One drawing of the whole canvas serves every check below. The displays do not overlap, so
    // each cut-out counts the pixels of one display only; the limits are lower bounds that show
    // digits or fill are there, not their exact shape.
    const QImage image = canvasImage();
    EXPECT_GT(countOf(image.copy(10, 8, 80, 19), textColour), 40);
    EXPECT_GT(countOf(image.copy(110, 10, 60, 16), displayColour), 200);
    EXPECT_GT(countOf(image.copy(10, 40, 70, 19), textColour), 40);
    EXPECT_GT(countOf(image.copy(110, 40, 70, 16), textColour), 30);
    EXPECT_GT(countOf(image.copy(110, 65, 70, 16), iconColour), 30);
    EXPECT_TRUE(guitest::saveScreen("ui-widgets", "digitdisplays", image));
}
