// The LED spectrum bar: the smoothing steps as tables, levels outside 0..1
// kept inside the strip, and the columns as the host canvas draws them
// from the owner's levels. Grabs to build/screens/ui-widgets/.
#include "tests/ui/kit/values/knobtest.h"

#include "ui/kit/widgets/bars/vertminiledslidersc.h"

using namespace knobtest;
using platform::New;
using platform::Ref;

namespace {

class Fed : public VertMiniLedSlidersc {
public:
    void GetSpectrum(std::vector<double>& values) override { values = levels; }
    std::vector<double> levels = std::vector<double>(Bands, 0.0);
};

class LedBar : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeCanvas(520, 60);
    }
};

// The lit height of column i as drawn at (left, top): 42 less the first
// row that is not the ground, within the column's 16 pixels.
int drawnHeight(const QImage& image, int left, int top, int i, QRgb ground)
{
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 16; ++x)
            if (image.pixel(left + 26 * i + x, top + y) != ground)
                return 42 - y;
    return 0;
}

} // namespace

TEST_F(LedBar, EachStepHalvesTheDistanceToTheTarget)
{
    struct Case {
        const char* what;
        double from, to;
        std::vector<std::int64_t> heights;
    };
    const Case cases[] = {
        {"rising 0 to 1", 0, 1, {21, 31, 36, 39, 40, 41}},
        {"falling 1 to 0", 1, 0, {21, 10, 5, 2, 1, 0}},
        {"past the top stays in the strip", 0, 5, {42, 42, 42}},
        {"below 0 stays dark", 0.5, -3, {0, 0, 0}},
        {"not a number stays dark", 0, std::nan(""), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VertMiniLedSlidersc bar;
        std::fill(bar.Values.begin(), bar.Values.end(), c.from);
        bar.NewValues[7] = c.to;
        std::vector<std::int64_t> got;
        for (std::size_t step = 0; step < c.heights.size(); ++step) {
            bar.ContentChanged();
            got.push_back(bar.ValuePixel[7]);
        }
        EXPECT_EQ(got, c.heights);
    }
}

TEST_F(LedBar, TheColumnsShowTheOwnersLevelsAndAnUnchangedBarIsNotDrawnAgain)
{
    auto bar = New<Fed>();
    bar->wid = 484;
    bar->hei = 42;
    canvas->adder(0, bar, 10, 10, false, false);
    for (int i = 0; i < VertMiniLedSlidersc::Bands; ++i)
        bar->levels[i] = double(i) / 18;
    bar->levels[3] = 7; // a level past the top fills the column and no more
    for (int step = 0; step < 12; ++step)
        bar->ProcessSpectrum();
    const QImage image = canvas->dbpv->pv->image();
    guitest::saveScreen("ui-widgets", "led-bar", image.copy(0, 0, 510, 60).scaled(1020, 120));
    const QRgb ground = image.pixel(5, 5);
    for (int i = 0; i < VertMiniLedSlidersc::Bands; ++i) {
        SCOPED_TRACE(i);
        const std::int64_t h = bar->ValuePixel[i];
        EXPECT_EQ(bar->LastValuePixel[i], h);
        // The strip's rows have gaps: the top lit row is within two of 42 - h.
        const int drawn = drawnHeight(image, 10, 10, i, ground);
        EXPECT_LE(drawn, h);
        EXPECT_GE(drawn, h - 2);
        // Nothing between the columns.
        for (int x = 16; x < 26 && i < 18; ++x)
            EXPECT_EQ(image.pixel(10 + 26 * i + x, 10 + 41), ground);
    }
    EXPECT_EQ(bar->ValuePixel[3], 42);
    EXPECT_EQ(bar->ValuePixel[0], 0);
    EXPECT_GT(drawnHeight(image, 10, 10, 18, ground), 38);
    // Settled levels: the redraw test answers false.
    EXPECT_FALSE(bar->ContentChanged());
}

TEST_F(LedBar, WithoutAnOwnerTheTargetsStay)
{
    auto bar = New<VertMiniLedSlidersc>();
    bar->wid = 484;
    bar->hei = 42;
    canvas->adder(0, bar, 10, 10, false, false);
    screen(); // the first drawing is forced and takes no step
    bar->NewValues[0] = 1;
    bar->ProcessSpectrum();
    EXPECT_EQ(bar->NewValues[0], 1);
    EXPECT_EQ(bar->ValuePixel[0], 21);
}
