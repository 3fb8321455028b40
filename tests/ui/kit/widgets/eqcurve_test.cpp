// The equaliser curve display: where the line lies for the owner's arrays
// (flat, limited at the top and bottom, short arrays and no owner reading
// 0, entries past 99 ignored), and its framed background. Grabs to
// build/screens/ui-widgets/.
#include "tests/ui/kit/values/knobtest.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/widgets/equaliser/equalizermagnitudedisplaysc.h"

#include <optional>

using namespace knobtest;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// The display with its owner replaced by a member: GetArray answers from points and counts the
// requests, so a test can change the array between two drawings of the same control.
class Owned : public EqualizerMagnitudeDisplaysc {
public:
    std::vector<std::int64_t> GetArray() override
    {
        ++asked;
        // An unset points becomes an empty vector, which is how the no-owner case is expressed
        // here.
        return points.value_or(std::vector<std::int64_t>{});
    }
    std::optional<std::vector<std::int64_t>> points;
    int asked = 0;
};

const Color display{10, 30, 60};
const Color line{250, 230, 90};

class EqCurve : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        MoreGlobals::ListColors[0] = display;
        MoreGlobals::ListColors[1] = line;
        Colormods::LoadColors();
        makeCanvas(430, 110);
    }
    // The rows of column x (of the control at (10, 10)) in the line colour.
    static std::vector<int> rowsOf(const QImage& image, int x)
    {
        // Collects every matching row, so comparing with a one-element vector also proves the line
        // is one pixel thick in that column. The match is exact: a blended pixel would not count.
        std::vector<int> rows;
        for (int y = 0; y < 83; ++y)
            if (image.pixel(10 + x, 10 + y) == qRgb(line.red, line.green, line.blue))
                rows.push_back(y);
        return rows;
    }
};

std::vector<std::int64_t> heights(std::size_t n, std::int64_t v) { return std::vector<std::int64_t>(n, v); }

} // namespace

TEST_F(EqCurve, TheLineLiesAtTheBaselineLessEachHeightWithinRows3To80)
{
    // The expected row is 79 less the height, limited to 3..80: 20 gives 59, 76 gives 3, 100 would
    // give -21 and stays at 3, and -5 would give 84 and stays at 80.
    struct Case {
        const char* what;
        std::optional<std::vector<std::int64_t>> points;
        int left, right; // the rows at x 2..197 and at x 203..398
    };
    // Entries 100 to 119 hold 50; if they were drawn, the line would show at row 79 - 50 = 29
    // somewhere.
    std::vector<std::int64_t> longer = heights(120, 0);
    std::fill(longer.begin() + 100, longer.end(), 50);
    const Case cases[] = {
        {"100 zeros", heights(100, 0), 79, 79},
        {"100 is limited to row 3", heights(100, 100), 3, 3},
        {"-5 is limited to row 80", heights(100, -5), 80, 80},
        {"76 is row 3 unchanged", heights(100, 76), 3, 3},
        {"50 entries: flat after entry 49", heights(50, 20), 59, 79},
        {"no owner's answer: flat", std::nullopt, 79, 79},
        {"entries past 99 are ignored", longer, 79, 79},
    };
    auto eq = New<Owned>();
    eq->wid = 401;
    eq->hei = 83;
    canvas->adder(0, eq, 10, 10, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eq->points = c.points;
        const int before = eq->asked;
        const QImage image = screen();
        EXPECT_EQ(eq->asked, before + 1) << "asked once per drawing";
        if (c.left != c.right)
            guitest::saveScreen("ui-widgets", "eq-curve-short-array", image.copy(5, 5, 411, 93).scaled(822, 186));
        for (int x = 2; x <= 398; ++x) {
            // The bounds fit 100 points four columns apart from x 2: entry 49 falls at 198, entry
            // 50 at 202 and entry 99 at 398. The 50-entry case passes from row 59 to row 79 in
            // this gap, so no single row can be expected there.
            if (x >= 198 && x <= 202)
                continue; // the step between the halves
            const int expected = x <= 198 ? c.left : c.right;
            ASSERT_EQ(rowsOf(image, x), std::vector<int>{expected}) << "x " << x;
        }
        EXPECT_TRUE(rowsOf(image, 1).empty()) << "the line starts at x 2";
        EXPECT_TRUE(rowsOf(image, 399).empty()) << "and ends at x 398";
    }
}

TEST_F(EqCurve, TheBackgroundIsFramedInTheMeanColourOverTheDisplayColourWithTheSkinOverlay)
{
    auto eq = New<Owned>();
    eq->wid = 401;
    eq->hei = 83;
    std::vector<std::int64_t> wave(100);
    // Truncated heights run from 8 to 67, so the line keeps to rows 12 to 71 and does not touch
    // the limits.
    for (int k = 0; k < 100; ++k)
        wave[k] = std::int64_t(38 + 30 * std::sin(k / 8.0));
    eq->points = wave;
    canvas->adder(0, eq, 10, 10, false, false);
    const QImage image = screen();
    guitest::saveScreen("ui-widgets", "eq-curve", image.copy(5, 5, 411, 93).scaled(822, 186));
    const Color mean = Colormods::JoinColors(display, line);
    const QRgb frame = qRgb(mean.red, mean.green, mean.blue);
    EXPECT_EQ(image.pixel(10, 10), frame);
    EXPECT_EQ(image.pixel(10 + 400, 10 + 82), frame);
    EXPECT_EQ(image.pixel(10 + 200, 10 + 82), frame);
    // Column 1 lies between the frame at column 0 and the start of the line at column 2, so the
    // bare display colour shows.
    EXPECT_EQ(image.pixel(10 + 1, 10 + 20), qRgb(display.red, display.green, display.blue));
    // The skin's overlay shows between the display colour and the line colour.
    const QColor mark(image.pixel(10 + 50, 10 + 41));
    // At x 50 the wave is near its crest, about row 12, so the pixel sampled at row 41 is
    // background and not the line.
    EXPECT_GT(mark.red(), display.red);
    EXPECT_LT(mark.red(), line.red);
    // SetMode changes nothing.
    eq->SetMode(3);
    EXPECT_EQ(screen(), image);
}
