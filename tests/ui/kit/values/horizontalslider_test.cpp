// The horizontal slider in a panel on an offscreen canvas: the handle's
// place along the travel, the 32-pixel grab zone, dragging with and without
// Shift, a narrowed control range, the container's questions and reports,
// the reset, the value shown in the label area while hovered, the aid line,
// and the slider as drawn.
#include "valuestest.h"

#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"

using namespace valuestest;
using platform::New;
using platform::Ref;

namespace {

// The panel fills the canvas; the slider stands at (10, 10) in it.
constexpr int SliderLeft = 10;
constexpr int SliderTop = 10;

// Counts the calls of Draw without a context, by which the slider asks for its own redraw. Draws
// into a given context, such as those made to take a picture, are passed on uncounted.
class Counting : public HorizontalSliderRA {
public:
    void Draw(const platform::Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        if (!context)
            ++redraws;
        HorizontalSliderRA::Draw(context, a, b);
    }
    int redraws = 0;
};

// The slider does not keep its value: it asks its container and reports changes to it. The tests
// therefore set and read panel->value, and the label comes from the panel too.
class Horizontal : public Fixture {
protected:
    Ref<Counting> place(double value, std::int64_t width = 169)
    {
        // Each call starts with a new canvas, panel and slider, so only the last one placed
        // receives the mouse.
        if (canvas) {
            canvas->Destruct(0);
            canvas = nullptr;
        }
        mainCanvas(200, 60);
        panel = New<Panel>();
        panel->bounder(0, 0, 200, 60);
        canvas->adder(0, panel, 0, 0, false, false);
        auto slider = New<Counting>();
        slider->Constructor();
        // The panel's reports begin with this name, as in "amount:33:0".
        slider->s_name = QStringLiteral("amount");
        slider->s_AcceptFocus = true;
        slider->wid = width;
        panel->adder(0, slider, SliderLeft, SliderTop, false);
        panel->value = value;
        panel->label = QStringLiteral("Amount");
        return slider;
    }
    // x counts from the slider's left edge, label area included, so the handle at 0 is at x = 60.
    void press(int x)
    {
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(SliderLeft + x, SliderTop + 10));
    }
    void dragTo(int x) { QTest::mouseMove(canvas->canvas(), QPoint(SliderLeft + x, SliderTop + 10)); }
    void release(int x)
    {
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(SliderLeft + x, SliderTop + 10));
    }
    // The slider drawn alone at the value.
    QImage drawnAt(const Ref<Counting>& slider, double value)
    {
        // Setting the panel's value is enough, since the slider asks for it when it draws.
        panel->value = value;
        return drawn(*slider);
    }
    Ref<Panel> panel;
};

} // namespace

TEST_F(Horizontal, TheHandleSitsAlongTheTravelAndIsDrawnThere)
{
    auto s = place(0);
    EXPECT_EQ(s->hei, 22);
    EXPECT_EQ(s->lefw, 60);
    // The travel is the width less the label area and 26 more: 169 - 60 - 26 = 83.
    EXPECT_EQ(s->kAreaHeight(), 83);
    struct Case {
        double value;
        std::int64_t handle; // x of the handle's left edge
    };
    // At 0.5 the handle is 41.5 along the travel, cut to 41, so its left edge is at 60 + 41 = 101.
    for (const Case& c : {Case{0, 60}, Case{1, 143}, Case{0.5, 101}}) {
        SCOPED_TRACE(c.value);
        panel->value = c.value;
        EXPECT_EQ(s->lefw + s->ValueToPixel(), c.handle);
    }
    // Drawn: the pixels that change between two values are the handle at
    // both places, 14 pixels wide each.
    const QImage at0 = drawnAt(s, 0), at1 = drawnAt(s, 1), atHalf = drawnAt(s, 0.5);
    const auto changed = [](const QImage& a, const QImage& b) {
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    // The box around all differing pixels runs from the left edge of the one handle to the right
    // edge of the other, so each comparison gives the place of both. The right edge is inclusive,
    // hence 13 and not 14.
    EXPECT_EQ(changed(at0, at1).left(), 60);
    EXPECT_EQ(changed(at0, at1).right(), 143 + 13);
    EXPECT_EQ(changed(atHalf, at1).left(), 101);
    EXPECT_EQ(changed(atHalf, at0).right(), 101 + 13);
    // A container that does not answer reads as 0; answers are limited.
    panel->value = 1.8;
    EXPECT_DOUBLE_EQ(s->value(), 1);
    panel->value = -4;
    EXPECT_DOUBLE_EQ(s->value(), 0);
}

TEST_F(Horizontal, APressInsideTheGrabZoneDragsAndShiftMakesItTenTimesFiner)
{
    struct Zone {
        int x;
        bool takes;
    };
    // The handle's left edge is at 101 and both ends of the zone count, 101 and 133. The zone goes
    // well past the drawn handle, whose last column is 114.
    for (const Zone& z : {Zone{100, false}, Zone{101, true}, Zone{133, true}, Zone{134, false}}) {
        SCOPED_TRACE(z.x);
        auto s = place(0.5);
        EXPECT_EQ(s->MouseDownAction(z.x, 10), z.takes);
    }

    auto s = place(0.5);
    press(105);
    dragTo(105 + 41);
    // 41 pixels of the 83 pixel travel, added to the 0.5 held at the press.
    EXPECT_NEAR(panel->value, 0.5 + 41.0 / 83, 1e-9);
    // Shift is pressed in mid-drag and applies to the whole distance from the press, not only to
    // the pixels after it: the value falls from about 0.99 to 0.6.
    keys.shift = true;
    dragTo(105 + 83);
    EXPECT_NEAR(panel->value, 0.6, 1e-9) << "83 pixels with Shift are 0.1";
    keys.shift = false;
    dragTo(105 - 41);
    EXPECT_NEAR(panel->value, 0.5 - 41.0 / 83, 1e-9) << "always measured from the press";
    // 105 pixels left of the press would give less than 0, so the value stops there.
    dragTo(0);
    EXPECT_DOUBLE_EQ(panel->value, 0);
    // Cleared so that the one report left is the release's own.
    panel->reports.clear();
    release(0);
    EXPECT_EQ(panel->reports, QStringList{"amount:33:0"});

    // A narrowed range: 0.4 stands mid-travel, and the whole travel covers
    // 0.2 to 0.6 only.
    s = place(0.4);
    s->minf = 0.2;
    s->maxf = 0.6;
    // (0.4 - 0.2) / (0.6 - 0.2) is one half, and half of 83 is cut to 41.
    EXPECT_EQ(s->ValueToPixel(), 41);
    press(101 + 5);
    // 200 pixels is more than the whole travel, so the value stops at maxf, not at 1; the drag to
    // the other side stops at minf.
    dragTo(101 + 5 + 200);
    EXPECT_NEAR(panel->value, 0.6, 1e-9);
    dragTo(101 + 5 - 200);
    EXPECT_NEAR(panel->value, 0.2, 1e-9);
    release(0);
}

TEST_F(Horizontal, TheContainerHearsOfDoubleClicksAndAResetTakesTheValueItNames)
{
    auto s = place(0.3);
    panel->reports.clear();
    // The double click answers false and still reaches the container, together with the present
    // value.
    EXPECT_FALSE(s->doubleClick(5, 5));
    EXPECT_EQ(panel->reports, QStringList{"amount:9:0.3"});

    struct Case {
        std::int64_t resetInt;
        double resetval;
        double expected;
    };
    // With resetval_int at -1 the reset takes resetval as it is. Any other number here is in
    // display units and wins over resetval: on a display range of 0 to 10, 2 gives 0.2 although
    // resetval is 0.5.
    for (const Case& c : {Case{-1, 0.5, 0.5}, Case{-1, 0.25, 0.25}, Case{5, 0.5, 0.5}, Case{2, 0.5, 0.2}}) {
        SCOPED_TRACE(c.resetInt);
        // 0.9 is none of the expected values, so a click that did nothing would fail every case.
        s = place(0.9);
        s->resetval_int = c.resetInt;
        s->resetval = c.resetval;
        s->disp_minvalue = 0;
        s->disp_maxvalue = 10;
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, QPoint(SliderLeft + 150, SliderTop + 10));
        EXPECT_NEAR(panel->value, c.expected, 1e-9);
    }
}

TEST_F(Horizontal, TheLabelAreaShowsTheLabelOrWhileHoveredTheValueInDisplayUnits)
{
    struct Case {
        bool hovered;
        std::int64_t option;
        QString labelv;
        QString text;
    };
    // 0.75 on a display range of -12 to 12 is -12 + 0.75 * 24 = 6, and option 1 puts a plus sign
    // before it. Without hovering, the slider's own labelv goes before the container's label.
    const Case cases[] = {
        {false, 1, "", "Amount"},
        {false, 1, "Fixed", "Fixed"},
        {true, 1, "", "+6"},
        {true, 0, "", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto s = place(0.75);
        s->disp_mode = 1;
        s->disp_minvalue = -12;
        s->disp_maxvalue = 12;
        s->disp_mode_option = c.option;
        s->labelv = c.labelv;
        s->mentered = c.hovered ? 1 : 0;
        const Ref<Pocture> picture = Globals::DNewPocture(s->wid, s->hei);
        // The recorder keeps the texts drawn, so the wording can be compared directly instead of
        // through pixels.
        auto recording = New<gfxtest::RecordingGrophics>(picture);
        s->DrawContent(New<GrophicsCustom>(Ref<Grophics>(recording)), false, 0);
        ASSERT_EQ(recording->texts.size(), 1u);
        EXPECT_EQ(recording->texts[0].text, c.text);
        // Drawing copies the hover state to mentered1.
        EXPECT_EQ(s->mentered1, c.hovered ? 1 : 0);
    }
    // The label area is filled in skin colour 0 with the label in colour 1;
    // without a label it is left alone, and with lefw 0 the track starts at 0.
    auto s = place(0.5);
    const QImage labelled = drawn(*s);
    EXPECT_EQ(labelled.pixel(2, 2) & 0xFFFFFF, rgb(mainColour) & 0xFFFFFF);
    EXPECT_GT(countOf(labelled.copy(0, 0, 60, 22), textColour), 0);
    panel->label.clear();
    EXPECT_EQ(boxNot(drawn(*s).copy(0, 0, 60, 22), qRgb(255, 255, 255)), QRect()) << "no label: untouched";
    s->lefw = 0;
    // The 60 pixels of the label area go to the travel: 169 - 26 = 143.
    EXPECT_EQ(s->kAreaHeight(), 143);
    EXPECT_EQ(boxNot(drawn(*s), qRgb(255, 255, 255)).left(), 0);
}

TEST_F(Horizontal, TheAidLineStandsAtAFixedOffsetAndRedrawsOnlyWhenItMoves)
{
    auto s = place(0.5);
    // Placing the slider may already have asked for redraws, so counting starts here.
    s->redraws = 0;
    s->AidLine(0.5);
    // The handle at 0.5 has its left edge at 101, and the line stands 13 further right, at the
    // handle's last column.
    EXPECT_EQ(s->aidlinev, 114);
    EXPECT_EQ(s->redraws, 1);
    s->AidLine(0.5);
    EXPECT_EQ(s->redraws, 1);
    const QImage withLine = drawn(*s);
    // A negative value takes the line away, and -1 in aidlinev stands for no line. That is a
    // change and costs one redraw; asking for it again below costs none.
    s->AidLine(-1);
    EXPECT_EQ(s->aidlinev, -1);
    EXPECT_EQ(s->redraws, 2);
    const QImage without = drawn(*s);
    int differing = 0;
    // Both pictures were taken at the same value, so in this column only the line can differ.
    for (int y = 0; y < 22; ++y)
        differing += withLine.pixel(114, y) != without.pixel(114, y);
    EXPECT_GE(differing, 20) << "an inverted line down the control";
    s->AidLine(-1);
    EXPECT_EQ(s->redraws, 2);
}

TEST_F(Horizontal, TheSliderAsDrawnOnTheCanvas)
{
    // Three sliders: at 0, focused at 0.5 with an aid line, hovered at 1
    // showing its value.
    mainCanvas(200, 100);
    // Answers for its own value, so the three sliders can stand on the canvas without a panel and
    // each show a different one.
    struct Slider : Counting {
        double v = 0;
        double getvaluet() override { return v; }
    };
    const auto add = [&](double v, int top) {
        auto s = New<Slider>();
        s->Constructor();
        s->wid = 169;
        s->v = v;
        s->labelv = QStringLiteral("Amount");
        canvas->adder(0, s, 15, top, false, false);
        return s;
    };
    add(0, 10);
    auto focused = add(0.5, 40);
    focused->HasFocus = true;
    focused->AidLine(0.25);
    auto hovered = add(1, 70);
    hovered->disp_mode = 1;
    hovered->disp_minvalue = -12;
    hovered->disp_maxvalue = 12;
    hovered->disp_mode_option = 1;
    hovered->mentered = 1;
    const QImage image = canvasImage();
    // The copy starts at 75, where the slider's left edge of 15 and the label area of 60 end,
    // because the label is drawn in the same colour and would be counted as the ring.
    EXPECT_GT(countOf(image.copy(75, 40, 169, 22), textColour), 50) << "the focus ring";
    EXPECT_TRUE(guitest::saveScreen("ui-values", "horizontalslider", image));
}
