// The draggable value field in a panel on an offscreen main canvas, driven
// by QTest presses and moves with injected modifier keys: steps along the
// dominant axis with Shift and Option, fractional steps, the percentage
// modes and plain bounds, the default restored by a secondary click, the
// inverted value, the texts and colours drawn; and the composition's
// deck-view options.
#include "tests/ui/kit/values/valuestest.h"

#include "tests/support/guiapp.h"
#include "tests/ui/libraryextras/extrasscreens.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/decks/wave/clpopts.h"
#include "ui/main/controls/valuefielddrag.h"

#include <cmath>

using namespace valuestest;
using platform::New;
using platform::Ref;

namespace {

// The field stands at (20, 30) on the canvas, 120 x 20.
constexpr int Left = 20;
constexpr int Top = 30;

// Where a press starts, in field coordinates.
constexpr int PressX = 40;
constexpr int PressY = 10;

// Each test places a new field in a new panel and drags it with real mouse events. The panel is
// the field's container and holds the value, so tests set panel->value directly and read back
// either that or field->valuer(), which can differ under Option or when the field is inverted.
class DragField : public Fixture {
protected:
    // Builds canvas, panel and field from scratch, so a test may call it once per case and nothing
    // set on an earlier field carries over. The field is named before it joins the panel; that
    // name is the prefix of the reports the tests look for, as in "delay:8:0".
    Ref<valueFieldDrag> place(double value)
    {
        // A second call in the same test still has the previous canvas, which is torn down before
        // mainCanvas makes the next one.
        if (canvas) {
            canvas->Destruct(0);
            canvas = nullptr;
        }
        mainCanvas(200, 80);
        panel = New<Panel>();
        panel->bounder(0, 0, 200, 80);
        canvas->adder(0, panel, 0, 0, false, false);
        auto field = New<valueFieldDrag>();
        field->Constructor(QStringLiteral("Delay"), 120, 20);
        field->s_name = QStringLiteral("delay");
        panel->adder(0, field, Left, Top, false);
        panel->value = value;
        return field;
    }
    QPoint point(int x, int y) const { return QPoint(Left + x, Top + y); }
    // Turns the injected keys into Qt modifiers, so that press and release events agree with what
    // the keys object says is held.
    Qt::KeyboardModifiers held() const
    {
        Qt::KeyboardModifiers m;
        if (keys.shift)
            m |= Qt::ShiftModifier;
        if (keys.option)
            m |= Qt::AltModifier;
        return m;
    }
    void press(Qt::MouseButton button = Qt::LeftButton)
    {
        // Moves the injected clock on, so that presses of successive gestures never share a tick.
        clock.advanceTicks(60);
        QTest::mousePress(canvas->canvas(), button, held(), point(PressX, PressY));
    }
    // Offsets count from the press point, not from the last move. They may lead far off the
    // 200-wide canvas: dx 400 lands at x 460. The event takes no modifier argument, so keys has to
    // stay set during the move.
    void moveBy(int dx, int dy) { QTest::mouseMove(canvas->canvas(), point(PressX + dx, PressY + dy)); }
    // Callers pass the offsets of their last move, so the release adds no motion, and the same
    // button they pressed.
    void release(int dx, int dy, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), button, held(), point(PressX + dx, PressY + dy));
        // An Option gesture ends in the fade menu; nothing is chosen.
        if (canvas->CurrentMenu)
            canvas->StopMenu(false, true);
    }
    // The field drawn alone, with every text it draws written down.
    std::vector<gfxtest::DrawnText> texts(const Ref<valueFieldDrag>& field)
    {
        const Ref<Pocture> picture = Globals::DNewPocture(field->wid, field->hei);
        auto recording = New<gfxtest::RecordingGrophics>(picture);
        field->DrawContent(New<GrophicsCustom>(Ref<Grophics>(recording)), false, 0);
        // The texts come in drawing order; the tests rely on the caption at index 0 and the value
        // at index 1.
        return recording->texts;
    }
    Ref<Panel> panel;
};

TEST_F(DragField, ADragFollowsItsDominantAxisWithShiftCoarseAndOptionFine)
{
    struct Case {
        const char* what;
        bool shift, option;
        std::int64_t isfloat;
        // Units per pixel for whole steps: 0.5 over 10 pixels adds 5.
        double accur;
        int dx, dy;
        double added;
    };
    // Per pixel, a plain drag adds 1, Shift 15 and Option 0.1; with both held Shift's step wins,
    // so 10 pixels give 150. A fractional field moves 1/400 per pixel, so 40 pixels give 0.1. The
    // longer axis alone counts, with right and down positive: (3, 10) adds 10, not 13.
    const Case cases[] = {
        {"right 10", false, false, 0, 1, 10, 0, 10},
        {"Shift", true, false, 0, 1, 10, 0, 150},
        {"Option", false, true, 0, 1, 10, 0, 1},
        {"Shift and Option", true, true, 0, 1, 10, 0, 150},
        {"fractional 40", false, false, 1, 1, 40, 0, 0.1},
        {"down beats a smaller right", false, false, 0, 1, 3, 10, 10},
        {"left beats a smaller down", false, false, 0, 1, -12, 5, -12},
        {"up", false, false, 0, 1, 0, -7, -7},
        {"half a unit per pixel", false, false, 0, 0.5, 10, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto field = place(5);
        field->isfloat = c.isfloat;
        field->accur = c.accur;
        keys.shift = c.shift;
        keys.option = c.option;
        press();
        // The press must have reached the container before the move is worth checking, hence an
        // assertion that ends the test.
        ASSERT_TRUE(panel->reports.contains("delay:8:0")) << panel->reports.join(' ').toStdString();
        EXPECT_DOUBLE_EQ(field->initval, 5);
        moveBy(c.dx, c.dy);
        EXPECT_NEAR(field->valuer(), 5 + c.added, 1e-9);
        // With Option the temporary value moves; the container keeps its own.
        EXPECT_NEAR(panel->value, c.option ? 5 : 5 + c.added, 1e-9);
        release(c.dx, c.dy);
        // Cleared only after the release, which still sends the held modifiers.
        keys = {};
    }
}

TEST_F(DragField, PercentageModesAndPlainBoundsLimitTheDraggedValue)
{
    struct Case {
        const char* what;
        // Mode 0 uses minf and maxf, 1 keeps the value within 0 to 1, 2 has only the floor at 0,
        // and 3 writes nothing.
        std::int64_t aHundred;
        // A bound of -1 means none, while 0 is a real bound. With minf -1 the value 5 dragged by
        // -20 reaches -15.
        double minf, maxf;
        double start;
        int dx;
        double result;
    };
    // Modes 1 and 2 step by 1/400 per pixel without isfloat: 0.98 + 20/400 = 1.03 stops at 1, and
    // 0.5 + 400/400 = 1.5 passes in mode 2.
    const Case cases[] = {
        {"percent 1 stops at 1", 1, -1, -1, 0.98, 20, 1.0},
        {"percent 1 stops at 0", 1, -1, -1, 0.02, -20, 0.0},
        {"percent 1 inside", 1, -1, -1, 0.5, 20, 0.55},
        {"percent 2 stops at 0", 2, -1, -1, 0.1, -200, 0.0},
        {"percent 2 has no top", 2, -1, -1, 0.5, 400, 1.5},
        {"percent 3 changes nothing", 3, -1, -1, 0.5, 40, 0.5},
        {"upper bound only, above", 0, -1, 10, 5, 20, 10},
        {"upper bound only, below", 0, -1, 10, 5, -20, -15},
        {"lower bound only, below", 0, 0, -1, 5, -20, 0},
        {"lower bound only, above", 0, 0, -1, 5, 20, 25},
        {"both bounds", 0, 0, 8, 5, 20, 8},
        {"unbounded", 0, -1, -1, 5, -200, -195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto field = place(c.start);
        field->aHundred = c.aHundred;
        field->minf = c.minf;
        field->maxf = c.maxf;
        press();
        // Drops the press's own reports, so that the check below sees only what the move causes.
        panel->reports.clear();
        moveBy(c.dx, 0);
        EXPECT_NEAR(panel->value, c.result, 1e-9);
        if (c.aHundred > 2) {
            EXPECT_TRUE(panel->reports.isEmpty()) << "nothing is written: " << panel->reports.join(' ').toStdString();
        }
        release(c.dx, 0);
    }
}

TEST_F(DragField, ASecondaryClickRestoresTheDefaultAndTheDragStartsThere)
{
    auto field = place(3);
    field->setdefaultv(7);
    EXPECT_TRUE(field->hasdefaultv);
    press(Qt::RightButton);
    EXPECT_DOUBLE_EQ(panel->value, 7);
    // The start value is taken after the default is restored, so 10 pixels lead to 7 + 10 = 17 and
    // not to 13.
    EXPECT_DOUBLE_EQ(field->initval, 7);
    moveBy(10, 0);
    EXPECT_DOUBLE_EQ(panel->value, 17);
    release(10, 0, Qt::RightButton);

    // Without a default the secondary click is not taken: no report, and
    // no drag follows.
    field = place(3);
    press(Qt::RightButton);
    moveBy(10, 0);
    release(10, 0, Qt::RightButton);
    EXPECT_DOUBLE_EQ(panel->value, 3);
    EXPECT_FALSE(panel->reports.contains("delay:8:0")) << panel->reports.join(' ').toStdString();
}

TEST_F(DragField, AnInvertedFieldShowsAndDragsTheNegativeOfTheHeldValue)
{
    auto field = place(-3);
    field->inverted = true;
    EXPECT_DOUBLE_EQ(field->valuer(), 3);
    const auto shown = texts(field);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "3");
    press();
    // The shown value goes from 3 to 3 - 10 = -7, which is stored negated as 7.
    moveBy(0, -10);
    EXPECT_DOUBLE_EQ(field->valuer(), -7) << "upwards lowers the shown value";
    EXPECT_DOUBLE_EQ(panel->value, 7) << "and raises the held one";
    release(0, -10);
}

TEST_F(DragField, WithoutAContainerTheValueReadsZeroAndWritesAreLost)
{
    auto field = New<valueFieldDrag>();
    field->Constructor(QStringLiteral("Gap"), 80, 20);
    EXPECT_TRUE(field->notbounds01);
    EXPECT_TRUE(field->noevents);
    EXPECT_EQ(field->label, "Gap");
    EXPECT_EQ(field->wid, 80);
    EXPECT_EQ(field->hei, 20);
    // The write raises no error and is not kept: the read below gives 0, not 5.
    field->valuer(5);
    EXPECT_DOUBLE_EQ(field->valuer(), 0);
}

TEST_F(DragField, DrawsTheCaptionAndTheValueOnTheDisplayColour)
{
    struct Case {
        std::int64_t aHundred, isfloat;
        double value;
        const char* text;
    };
    // Whole fields round (2.6 gives 3); fractional ones show at most two decimals without trailing
    // zeros. Mode 1 shows the value times 100 and keeps a decimal even with isfloat 0: 0.987 gives
    // 98.7.
    const Case cases[] = {
        {0, 0, 42, "42"},      {0, 0, -7, "-7"},      {0, 0, 0, "0"},       {0, 0, 2.6, "3"},
        {0, 1, 2.5, "2.5"},    {0, 1, 1.234, "1.23"}, {0, 1, 0.5, "0.5"},   {0, 1, -0.25, "-0.25"},
        {1, 0, 0.5, "50"},     {1, 0, 0.987, "98.7"}, {2, 1, 0, "0"},
    };
    auto field = place(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        field->aHundred = c.aHundred;
        field->isfloat = c.isfloat;
        panel->value = c.value;
        const auto shown = texts(field);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, "Delay");
        EXPECT_EQ(shown[0].x, 2);
        EXPECT_EQ(shown[1].text, c.text);
        EXPECT_GT(shown[1].x, 20) << "after the caption";
        EXPECT_EQ(shown[0].size, 11);
        EXPECT_EQ(shown[0].y, shown[1].y);
    }

    // As drawn: the display colour inside an outline of the middle colour,
    // the caption in the middle colour and the value in the selection
    // colour right of it.
    panel->value = 125;
    // The last case left mode 2 and isfloat 1 behind; both are reset so that 125 is drawn as a
    // plain whole number.
    field->aHundred = 0;
    field->isfloat = 0;
    const QImage image = drawn(*field);
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("valuefielddrag"), image));
    const auto shown = texts(field);
    const int valueX = int(shown[1].x);
    // Two opposite corners stand for the outline, and (115, 3) for the ground right of the text.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, rgb(Colormods::getdisplaycolormid) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(119, 19) & 0xFFFFFF, rgb(Colormods::getdisplaycolormid) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(115, 3) & 0xFFFFFF, rgb(Colormods::getdisplaycolor) & 0xFFFFFF);
    // Each pixel counts for the nearest of the three colours.
    const auto distance = [](QRgb pixel, platform::Color c) {
        return std::abs(qRed(pixel) - c.red) + std::abs(qGreen(pixel) - c.green) + std::abs(qBlue(pixel) - c.blue);
    };
    int caption = 0, value = 0, stray = 0;
    // The outermost rows and columns are skipped, since the outline has the caption's colour and
    // would be counted as caption.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 119; ++x) {
            const QRgb p = image.pixel(x, y);
            const int ground = distance(p, Colormods::getdisplaycolor);
            const int mid = distance(p, Colormods::getdisplaycolormid);
            const int select = distance(p, Colormods::getdisplaycolorselect);
            // Strict comparisons: a pixel equally near to two colours counts for neither text.
            const bool isSelect = select < mid && select < ground;
            const bool isMid = mid < select && mid < ground;
            if (x < valueX) {
                caption += isMid;
                stray += isSelect;
            } else {
                value += isSelect;
            }
        }
    EXPECT_GT(caption, 15);
    EXPECT_GT(value, 10);
    EXPECT_EQ(stray, 0) << "the caption is not in the value's colour";
}

TEST(CompositionViewOptions, OnlyModeOneTurnsTheSilenceMarksOn)
{
    struct Case {
        std::int64_t mode;
        bool on;
    };
    // 2 and -1 show that the mode is compared with 1 and not merely tested for being non-zero or
    // positive.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        auto options = New<clpopts>();
        options->Constructor(c.mode);
        EXPECT_EQ(options->showsilentabonmainfilewave, c.on) << c.mode;
    }
}

} // namespace
