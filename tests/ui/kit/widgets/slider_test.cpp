// The plain horizontal slider: its integer value from the thumb's place as
// a table, equal bounds, the press zone on the thumb, drags through the
// host canvas with QTest (the whole range in wid - 7 pixels, held at the
// ends), MIDI, and the rail and thumb as drawn. Grabs to
// build/screens/ui-widgets/.
#include "tests/ui/kit/values/knobtest.h"

#include "ui/kit/gfx/pocture.h"
#include "ui/kit/widgets/sliders/slidersc.h"

using namespace knobtest;
using platform::New;
using platform::Ref;

namespace {

class LoggedSlider : public Slidersc {
public:
    void ValueChanged(std::int64_t v) override { changes.push_back(v); }
    void valuechangedup(std::int64_t v) override { ups.push_back(v); }
    std::vector<std::int64_t> changes, ups;
};

class Slider : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeCanvas(400, 80);
    }
    Ref<LoggedSlider> place(std::int64_t min, std::int64_t max, double at, std::int64_t width = 200)
    {
        auto s = New<LoggedSlider>();
        s->wid = width;
        s->hei = 16;
        s->MinValue = min;
        s->MaxValue = max;
        s->ValueInternal = at;
        canvas->adder(0, s, 20, 20, false, false);
        screen(); // the drawing records where the thumb is
        return s;
    }
};

} // namespace

TEST_F(Slider, TheValueIsTheThumbsPlaceOnTheRangeTruncatedTowardZero)
{
    struct Case {
        std::int64_t min, max;
        double at;
        std::int64_t value;
    };
    const Case cases[] = {{0, 10, 0.99, 9}, {-10, 10, 0.475, 0}, {-10, 10, 0.4, -2}, {0, 10, 1, 10}, {3, 3, 0.7, 3}};
    for (const Case& c : cases) {
        Slidersc s;
        s.MinValue = c.min;
        s.MaxValue = c.max;
        s.ValueInternal = c.at;
        EXPECT_EQ(s.Value(), c.value) << c.min << ".." << c.max << " at " << c.at;
    }
}

TEST_F(Slider, SettingTheValuePlacesTheThumbUnclampedAndEqualBoundsPutItAtTheLeft)
{
    struct Case {
        std::int64_t min, max, set;
        double at;
        std::int64_t reads;
    };
    // 29 of 0..100 is 0.29, whose product with 100 lands a hair below 29 in
    // doubles: the value set still reads back.
    const Case cases[] = {{0, 10, 5, 0.5, 5}, {0, 10, 15, 1.5, 15}, {0, 0, 7, 0, 0}, {4, 4, -2, 0, 4},
                          {0, 100, 29, 0.29, 29}, {0, 100, 57, 0.57, 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        auto s = place(c.min, c.max, 0.3);
        s->Value(c.set);
        EXPECT_DOUBLE_EQ(s->ValueInternal, c.at);
        EXPECT_EQ(s->Value(), c.reads);
        EXPECT_EQ(s->changes, std::vector<std::int64_t>{c.set}) << "ValueChanged carries the value set";
        EXPECT_TRUE(std::isfinite(double(s->PixelValue())));
        canvas->RemovescItem(s);
    }
}

TEST_F(Slider, OnlyAPressOnTheThumbIsTaken)
{
    // A 200-wide slider at the middle: the thumb was drawn at offset 93.
    struct Case {
        int x;
        bool taken;
    };
    const Case cases[] = {{92, false}, {93, true}, {100, true}, {107, true}, {108, false}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto s = place(0, 100, 0.5);
        ASSERT_EQ(s->lastsliderleft, 93);
        press(s, c.x, 8);
        moveTo(s, c.x + 30, 8);
        release(s, c.x + 30, 8);
        EXPECT_EQ(s->ValueInternal == 0.5, !c.taken) << "the drag moves only a taken thumb";
        EXPECT_EQ(s->ups.size(), c.taken ? 1u : 0u);
        canvas->RemovescItem(s);
    }
}

TEST_F(Slider, DraggingCoversTheRangeInWidthLessSevenPixelsAndHoldsAtTheEnds)
{
    struct Case {
        const char* what;
        double from;
        int dx;
        double at;
        std::int64_t value;
    };
    const Case cases[] = {
        {"193 pixels: the whole range", 0, 193, 1, 100},
        {"96 pixels", 0, 96, 96.0 / 193, 49},
        {"far right holds at MaxValue", 0.5, 300, 1, 100},
        {"far left holds at MinValue", 0.5, -300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = place(0, 100, c.from);
        const int x = int(s->lastsliderleft) + 5;
        press(s, x, 8);
        moveTo(s, x + c.dx / 2, 8);
        moveTo(s, x + c.dx, 8);
        EXPECT_DOUBLE_EQ(s->ValueInternal, c.at);
        ASSERT_EQ(s->changes.size(), 2u) << "ValueChanged at every drag event";
        EXPECT_EQ(s->changes.back(), c.value);
        EXPECT_TRUE(s->ups.empty());
        release(s, x + c.dx, 8);
        EXPECT_EQ(s->ups, std::vector<std::int64_t>{c.value}) << "valuechangedup at the release";
        EXPECT_EQ(s->changes.size(), 2u) << "the release raises no ValueChanged";
        canvas->RemovescItem(s);
    }
}

TEST_F(Slider, AMidiKnobMovesItThroughTheValueSetter)
{
    auto s = place(-10, 10, 0);
    s->MidiKnob(0.75);
    EXPECT_EQ(s->Value(), 5);
    EXPECT_EQ(s->changes, std::vector<std::int64_t>{5});
    EXPECT_TRUE(s->eMidiKnobSet());
}

TEST_F(Slider, TheRailAndThumbAreDrawnAtTheirPlacesAndTheRailFollowsTheWidth)
{
    auto s = place(0, 100, 0.25);
    const QImage image = screen();
    guitest::saveScreen("ui-widgets", "slider", image.copy(10, 10, 220, 30).scaled(880, 120));
    const QRgb ground = image.pixel(5, 5);
    const std::int64_t pv = s->PixelValue();
    ASSERT_EQ(pv, 46);
    // The thumb: 13 x 16 from pv + 1, with its light top part.
    int thumb = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 13; ++x)
            thumb += image.pixel(20 + int(pv) + 1 + x, 20 + y) != ground;
    EXPECT_GT(thumb, 13 * 16 / 2);
    EXPECT_NE(image.pixel(20 + int(pv) + 7, 20 + 2), image.pixel(20 + int(pv) + 7, 20 + 12)) << "highlight";
    // The rail from x 7, rows 5..9, in the icon colour with a dark groove; nothing below it.
    const QRgb icon = qRgb(iconColour.red, iconColour.green, iconColour.blue);
    int rail = 0, groove = 0;
    for (int x = 7 + 6; x < 7 + 186 - 6; ++x) {
        if (x >= pv && x <= pv + 14)
            continue;
        rail += image.pixel(20 + x, 20 + 5) == icon || image.pixel(20 + x, 20 + 9) == icon;
        groove += image.pixel(20 + x, 20 + 7) == qRgb(0x22, 0x22, 0x22);
        EXPECT_EQ(image.pixel(20 + x, 20 + 11), ground) << x;
    }
    EXPECT_GT(rail, 100);
    EXPECT_GT(groove, 100);

    // The redraw test compares the thumb's pixel offset only.
    EXPECT_FALSE(s->ContentChanged());
    s->ValueInternal = 0.252;
    EXPECT_FALSE(s->ContentChanged()) << "the same pixel";
    s->ValueInternal = 0.26;
    EXPECT_TRUE(s->ContentChanged());

    const Ref<Pocture> rail1 = s->Background;
    const Ref<Pocture> thumb1 = s->SliderPic;
    EXPECT_EQ(rail1->width(), 186);
    s->wid = 120;
    screen();
    EXPECT_NE(s->Background, rail1) << "a new rail for the new width";
    EXPECT_EQ(s->Background->width(), 106);
    EXPECT_EQ(s->SliderPic, thumb1) << "the thumb stays";
}
