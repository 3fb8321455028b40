// The progress bar: its fill width as a table, the frame, inside and fill
// colours from the skin (with the stand-in pair when skin colours 0 and 1
// are equal), the shading of the fill, the marker lines and a bar with no
// maximum. Grabs to build/screens/ui-widgets/.
#include "tests/ui/kit/values/knobtest.h"

#include "platform/gui/colorhsv.h"
#include "recording/recdonemarker.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"

using namespace knobtest;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// Each bar is 100 by 12 and sits at 20, 20 on the canvas. The tests give pixels in the bar's own
// coordinates, columns 0 to 99 and rows 0 to 11.
class ProgressBar : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeCanvas(200, 60);
    }
    // Marker positions are in the units of value and maximum, not in pixels.
    Ref<dtProgressBarsc> place(double value, double maximum, std::vector<double> markers = {})
    {
        auto bar = New<dtProgressBarsc>();
        bar->wid = 100;
        bar->hei = 12;
        bar->value = value;
        bar->maximum = maximum;
        for (double at : markers) {
            auto m = New<RecDoneMarkerClass>();
            m->Position = at;
            bar->Markers.push_back(m);
        }
        canvas->adder(0, bar, 20, 20, false, false);
        return bar;
    }
    Color at(const QImage& image, int x, int y) const
    {
        // The offset of 20 must match the place given to adder above, or every probe misses its
        // pixel.
        const QRgb p = image.pixel(20 + x, 20 + y);
        return Color{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
    }
};

// The expected frame colour mixes 60 % of the first colour with 40 % of the second, separately in
// hue, saturation and value. Hue is mixed as a plain number, without going round the colour
// circle.
Color frameOf(Color b, Color c)
{
    return platform::HSV(0.6 * platform::Hue(b) + 0.4 * platform::Hue(c),
                         0.6 * platform::Saturation(b) + 0.4 * platform::Saturation(c),
                         0.6 * platform::Value(b) + 0.4 * platform::Value(c));
}

// The fill colour darkened by one factor in every channel: that factor.
double shadeOf(Color pixel, Color fill)
{
    // The factor comes from red, so the fill's red must not be 0. For a fill of 230, 200, 120 a
    // red of 115 gives 0.5, and green and blue must then lie near 100 and 60. The tolerance of 2.5
    // leaves room for rounding to whole channel values.
    const double f = double(pixel.red) / fill.red;
    EXPECT_NEAR(pixel.green, fill.green * f, 2.5);
    EXPECT_NEAR(pixel.blue, fill.blue * f, 2.5);
    return f;
}

} // namespace

TEST_F(ProgressBar, TheFillWidthIsValueOverMaximumTimesTheWidthTruncated)
{
    struct Case {
        double value, maximum;
        std::int64_t pixels;
    };
    // 2 of 3 gives 66.67 and must become 66, which tells truncation from rounding. 5 of 3 gives
    // 166, so the width is not held to the bar's 100.
    const Case cases[] = {{1, 3, 33}, {2, 3, 66}, {0, 3, 0}, {5, 3, 166}, {3, 3, 100}};
    for (const Case& c : cases) {
        // The calculation needs no canvas, just the width, value and maximum.
        dtProgressBarsc bar;
        bar.wid = 100;
        bar.value = c.value;
        bar.maximum = c.maximum;
        EXPECT_EQ(bar.ValueToPixelValue(), c.pixels) << c.value << "/" << c.maximum;
    }
}

TEST_F(ProgressBar, TheFillAndInsideTakeTheDisplayColoursOrTheStandInPairWhenTheyAreEqual)
{
    struct Case {
        const char* what;
        Color skin0, skin1;
        Color inside, fill;
    };
    const Color blue{20, 40, 120}, sand{230, 200, 120};
    const Case cases[] = {
        {"different colours", blue, sand, blue, sand},
        {"equal colours", blue, blue, Color{50, 50, 50}, Color{220, 207, 237}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The colours must be in place before screen() is called, as the image is checked against
        // them.
        MoreGlobals::ListColors[0] = c.skin0;
        MoreGlobals::ListColors[1] = c.skin1;
        auto bar = place(1, 3);
        const QImage image = screen();
        // Each case saves under its own name, so the second does not overwrite the first. The cut
        // leaves 5 pixels round the bar and is enlarged four times.
        guitest::saveScreen("ui-widgets", QStringLiteral("progress-bar-%1").arg(c.skin0 == c.skin1 ? "equal" : "skin"),
                            image.copy(15, 15, 110, 22).scaled(440, 88));
        EXPECT_EQ(bar->lastpixval, 33);
        // The frame still follows the skin colours.
        const Color frame = frameOf(c.skin0, c.skin1);
        // These frame points, in the last column, top row and bottom row, lie right of the 33
        // filled columns, where the fill cannot cover them.
        EXPECT_EQ(at(image, 99, 5), frame);
        EXPECT_EQ(at(image, 50, 0), frame);
        EXPECT_EQ(at(image, 50, 11), frame);
        // Inside, past the fill.
        EXPECT_EQ(at(image, 33, 5), c.inside);
        EXPECT_EQ(at(image, 98, 10), c.inside);
        // The fill, columns 0..32 over the frame too, shaded darker downwards.
        const double top = shadeOf(at(image, 16, 0), c.fill);
        const double bottom = shadeOf(at(image, 16, 11), c.fill);
        // The first and last filled columns. The returned factor is dropped because the checks
        // inside shadeOf are what counts.
        shadeOf(at(image, 0, 5), c.fill);
        shadeOf(at(image, 32, 5), c.fill);
        EXPECT_GT(top, 0.5);
        EXPECT_LE(top, 1.0);
        EXPECT_LT(bottom, top);
        // The next case puts its bar at the same place, so this one has to go first.
        canvas->RemovescItem(bar);
    }
}

TEST_F(ProgressBar, MarkersAreInvertedColumnsInsideTheBarOnly)
{
    MoreGlobals::ListColors[0] = Color{20, 40, 120};
    MoreGlobals::ListColors[1] = Color{230, 200, 120};
    // A value of 0 leaves no fill, so the markers cross just frame and inside. Over 100 columns,
    // 1.5 of 3 falls on column 50, while 3 of 3 gives 100, one past the last column.
    auto bar = place(0, 3, {0, 1.5, 3, -1});
    const QImage image = screen();
    guitest::saveScreen("ui-widgets", "progress-bar-markers", image.copy(15, 15, 110, 22).scaled(440, 88));
    const Color inside = MoreGlobals::ListColors[0];
    const Color frame = frameOf(MoreGlobals::ListColors[0], MoreGlobals::ListColors[1]);
    // An inside of 20, 40, 120 becomes 235, 215, 135 under a marker.
    const auto inverse = [](Color c) { return Color{std::uint8_t(255 - c.red), std::uint8_t(255 - c.green), std::uint8_t(255 - c.blue)}; };
    EXPECT_EQ(at(image, 0, 5), inverse(frame)) << "a marker at 0 is drawn in column 0";
    EXPECT_EQ(at(image, 50, 0), inverse(frame));
    EXPECT_EQ(at(image, 50, 5), inverse(inside)) << "a marker at 1.5 of 3";
    EXPECT_EQ(at(image, 50, 11), inverse(frame)) << "down to the last row";
    EXPECT_EQ(at(image, 99, 5), frame) << "a marker at the maximum is not drawn";
    // The column left of the marker keeps its colour, so the line does not spread that way.
    EXPECT_EQ(at(image, 49, 5), inside);
}

TEST_F(ProgressBar, WithNoMaximumOnlyTheFrameAndInsideAreDrawn)
{
    MoreGlobals::ListColors[0] = Color{20, 40, 120};
    MoreGlobals::ListColors[1] = Color{230, 200, 120};
    // With a maximum of 0 there is no ratio to place anything by, so neither the value of 2 nor
    // the two markers may leave a trace.
    place(2, 0, {0, 1});
    const QImage image = screen();
    const Color frame = frameOf(MoreGlobals::ListColors[0], MoreGlobals::ListColors[1]);
    for (int x = 1; x < 99; ++x) {
        // ASSERT stops at the first wrong column instead of reporting up to 98 of them.
        ASSERT_EQ(at(image, x, 5), MoreGlobals::ListColors[0]) << x;
        ASSERT_EQ(at(image, x, 0), frame) << x;
    }
    // Column 0 is where a marker at 0 would show inverted if the bar had a maximum; here it keeps
    // the plain frame colour.
    EXPECT_EQ(at(image, 0, 5), frame);
}
