// The drag axis decider, the digit display driven by QTest through a host
// canvas, the deck timeline with a deck of a chosen duration and the status
// bar, on the generated skin, with grabs of each.
#include "meterstest.h"

#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "ui/kit/controls/xorydrag.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/kit/values/displays/timelinesc.h"

#include <QColor>
#include <QPainter>

#include <utility>
#include <vector>

using namespace meterstest;
using platform::New;
using platform::Ref;

namespace {

class Displays : public Fixture {
protected:
    // These take canvas coordinates: a display placed at (20, 20) sees a press at (30, 28) as (10,
    // 8).
    void press(int x, int y) { QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(x, y)); }
    void move(int x, int y) { QTest::mouseMove(canvas->canvas(), QPoint(x, y)); }
    void releaseAt(int x, int y) { QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(x, y)); }
};

// A decoder reader that has nothing but a length, and no engine reader to
// free.
class FixedLength : public pconv {
public:
    explicit FixedLength(double seconds) : pconv(nullptr, nullptr), length(seconds) { nodelet = 1; }
    double Duration() override { return length; }
    double length;
};

Ref<ppla> deckOf(double seconds)
{
    auto deck = New<ppla>();
    deck->inspconv = New<FixedLength>(seconds);
    return deck;
}

// Changes the length in place, so one deck can pass from unloaded to loaded and back under the
// same timeline. The cast is unchecked: the deck must come from deckOf, which puts a FixedLength
// there.
void setLength(const Ref<ppla>& deck, double seconds)
{
    static_cast<FixedLength&>(*deck->inspconv).length = seconds;
}

// The width of 208 matters to the expected numbers: the tests below count on 194 pixels of travel,
// from x 6 to x 200.
Ref<TimelineSC> timeline(const Ref<ppla>& deck, const Ref<Owner>& owner)
{
    auto t = New<TimelineSC>();
    t->s_name = QStringLiteral("timeline");
    t->wid = 208;
    t->hei = 12;
    t->pla = deck;
    t->parentInv = owner;
    return t;
}

// Whether anything is in the display text colour.
bool anyText(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(image, x, y, textColour))
                return true;
    return false;
}

// Columns of the display text colour in a row.
std::vector<int> textColumns(const QImage& image, int y)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (is(image, x, y, textColour))
            columns.push_back(x);
    return columns;
}

} // namespace

// The result is the start minus the current point on the chosen axis, so down and right are
// negative, up and left positive. Beyond 20 pixels the larger distance from the start chooses the
// axis; nearer, the distance travelled along each axis does, wiggles included.
TEST(XorYdrag, TheAxisFollowsTheLargerMovement)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> points; // after init at (0, 0)
        // What the last Add returns; the results of the earlier ones are not compared.
        double last;
    };
    // Traced: (3, 0), (3, 2), (3, 6) travels 3 sideways and 2 then 6 down, so the answer goes from
    // -3 to -6. In the long case the last twelve steps hold two sideways steps of 4 and ten single
    // ones down, 8 against 10, so down wins with -10. One step earlier it is 12 against 9:
    // sideways still wins, and x is back at its start, which gives 0.
    const Case cases[] = {
        {"the press point again", {{0, 0}}, 0},
        {"30 down, 5 right", {{5, 30}}, -30},
        {"5 down, 30 right", {{30, 5}}, -30},
        {"up and left measure positive", {{-4, -25}}, 25},
        {"past 20 a tie goes down", {{25, 25}}, -25},
        {"within 20 the travelled axis wins", {{3, 0}, {3, 2}}, -3},
        {"until the other axis travels more", {{3, 0}, {3, 2}, {3, 6}}, -6},
        {"a tie in travel goes down", {{2, 2}}, -2},
        // Sixteen pixels of sideways wiggle, then ten single steps down: over
        // the whole drag sideways travelled more, over the last twelve steps
        // downward did.
        {"old steps are forgotten",
         {{4, 0}, {0, 0}, {4, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9},
          {0, 10}},
         -10},
        {"but not before",
         {{4, 0}, {0, 0}, {4, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XorYdrag d;
        d.init(0, 0);
        EXPECT_EQ(d.prevx.size(), 1u);
        EXPECT_EQ(d.startx, 0);
        double last = 0;
        // Every point has to go through Add, since the earlier positions are the history that
        // decides the axis near the start.
        for (const auto& [x, y] : c.points)
            last = d.Add(x, y);
        EXPECT_EQ(last, c.last);
        EXPECT_LE(d.prevx.size(), 13u);
    }

    // A new start forgets the old one.
    XorYdrag d;
    d.init(10, 10);
    d.Add(50, 50);
    d.init(100, 40);
    EXPECT_EQ(d.prevx.size(), 1u);
    // Measured from the second start: 40 - 70 = -30. From the first it would have been 10 - 70 =
    // -60.
    EXPECT_EQ(d.Add(100, 70), -30);
}

TEST(XorYdrag, NearItsStartADragKeepsTwelvePositionsAndAFarOneTakesTheLargerDistance)
{
    XorYdrag d;
    d.init(100, 100);
    EXPECT_EQ(d.Add(103, 100), -3);
    // Travel is now 3 sideways and 5 up, so the axis changes and the result is 100 - 95 = 5. The
    // next point is 30 to the right, beyond 20, and the larger distance takes over.
    EXPECT_EQ(d.Add(103, 95), 5);
    EXPECT_EQ(d.Add(130, 95), -30);
    d.init(100, 100);
    EXPECT_EQ(d.Add(75, 75), 25);
    // Small steps around the start: never more than twelve positions kept.
    d.init(100, 100);
    // x cycles through 100, 101, 102 and y through 100, 99, so the drag never leaves the near
    // range. Thirty positions are more than enough to reach the limit, which the exact check after
    // the loop relies on.
    for (int i = 0; i < 30; ++i) {
        d.Add(100 + i % 3, 100 - i % 2);
        EXPECT_LE(d.prevx.size(), 12u) << i;
    }
    EXPECT_EQ(d.prevx.size(), 12u);
    // Back at the start both axes measure 0, so this holds whichever one is chosen.
    EXPECT_EQ(d.Add(100, 100), 0);
}

TEST_F(Displays, ADigitDisplayReportsDragsAlongTheirAxisThroughTheCanvas)
{
    makeCanvas(200, 120);
    auto owner = New<Owner>();
    owner->text = QStringLiteral("12.5");
    auto display = New<DigitDisplayscRA>();
    display->Constructor();
    display->s_name = QStringLiteral("loop");
    display->wid = 60;
    display->hei = 16;
    display->parentInv = owner;
    canvas->adder(0, display, 20, 20, false, false);
    canvas->DrawAll(nullptr, false, 0);

    // The owner refuses: the press is not taken and no step is reported,
    // neither at the press nor for the drag after it.
    owner->mayDrag = false;
    // This direct call accounts for the first of the two expected reports and the press through
    // the canvas for the second. Code 8 asks the owner whether a drag may begin; code 2, which
    // would report a step, must not appear.
    EXPECT_FALSE(display->MouseDownAction(10, 8));
    display->MouseDragAction(15, 38);
    clock.advanceTicks(60);
    press(30, 28);
    move(35, 58);
    releaseAt(35, 58);
    EXPECT_EQ(owner->reports, QStringList({"loop:8:0", "loop:8:0"}));

    // Accepted: 0 at once, then the whole displacement along the axis.
    owner->mayDrag = true;
    owner->reports.clear();
    // The presses all fall on the same point, so the clock is moved well past the last one to keep
    // them from pairing into a double click.
    clock.advanceTicks(60);
    press(30, 28);
    move(35, 58);
    releaseAt(35, 58);
    // The number of step reports is not fixed, so only the first two and the last are compared.
    ASSERT_GE(owner->reports.size(), 3);
    EXPECT_EQ(owner->reports.mid(0, 2), QStringList({"loop:8:0", "loop:2:0"}));
    EXPECT_EQ(owner->reports.last(), "loop:2:30") << "30 down and 5 right";

    struct Case {
        QPoint to;
        QString last;
    };
    // The signs are opposite to XorYdrag's: down and right are positive here. From the press at
    // (30, 28), (60, 33) is 30 right and 5 down, giving 30; (26, 3) is 4 left and 25 up, giving
    // -25; (3, 26) is 27 left and 2 up, giving -27.
    const Case cases[] = {{{60, 33}, "loop:2:30"}, {{26, 3}, "loop:2:-25"}, {{3, 26}, "loop:2:-27"}};
    for (const Case& c : cases) {
        owner->reports.clear();
        clock.advanceTicks(60);
        press(30, 28);
        move(c.to.x(), c.to.y());
        releaseAt(c.to.x(), c.to.y());
        ASSERT_FALSE(owner->reports.isEmpty());
        EXPECT_EQ(owner->reports.last(), c.last) << c.to.x() << "," << c.to.y();
    }

    // A double click asks the owner; a context click does not.
    owner->reports.clear();
    owner->doubleClickTaken = true;
    EXPECT_TRUE(display->doubleClick(5, 5));
    EXPECT_EQ(owner->reports, QStringList({"loop:9:0"}));
}

TEST_F(Displays, ADigitDisplayDrawsTheOwnersTextAndNoticesItsChange)
{
    auto owner = New<Owner>();
    auto display = New<DigitDisplayscRA>();
    display->wid = 60;
    display->hei = 16;
    display->parentInv = owner;
    owner->text = QStringLiteral("12:34");
    // Nothing has been drawn yet, so lastvalue does not match the owner's text. Drawing stores the
    // text there, and the next question is answered with false.
    EXPECT_TRUE(display->ContentChanged());
    const QImage plain = drawn(*display, 60, 16, qRgb(0, 0, 0));
    EXPECT_EQ(display->lastvalue, "12:34");
    EXPECT_FALSE(display->ContentChanged());
    owner->text = QStringLiteral("12:35");
    EXPECT_TRUE(display->ContentChanged());

    display->iconcolorb = true;
    const QImage icon = drawn(*display, 60, 16, qRgb(0, 0, 0));
    // The text has also gone from 12:34 to 12:35, so the pictures would differ without the colour;
    // the pixel count below is what shows the icon colour.
    EXPECT_NE(plain, icon);
    int iconPixels = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 60; ++x)
            iconPixels += is(icon, x, y, iconColour) ? 1 : 0;
    EXPECT_GT(iconPixels, 20) << "the icon-colour digits";

    QImage both(60, 36, QImage::Format_RGB32);
    both.fill(qRgb(0, 0, 0));
    {
        // The block ends the painter before the image is saved.
        QPainter p(&both);
        p.drawImage(0, 0, plain);
        p.drawImage(0, 20, icon);
    }
    EXPECT_TRUE(guitest::saveScreen("ui-values", "digitdisplay", both));
}

TEST_F(Displays, TheTimelineSeeksAcrossTheRailAndIgnoresTheOwnerWhileDragged)
{
    auto owner = New<Owner>();
    const Ref<ppla> deck = deckOf(100);
    auto t = timeline(deck, owner);
    struct Case {
        std::int64_t x;
        double position;
    };
    // The position is (x - 6) / 194 of the deck's 100 seconds, held between 0 and 100: x 103 gives
    // 97 / 194, which is 50.
    for (const Case& c : {Case{-20, 0}, Case{0, 0}, Case{6, 0}, Case{103, 50}, Case{200, 100}, Case{207, 100},
                          Case{400, 100}})
        EXPECT_DOUBLE_EQ(t->pos(c.x), c.position) << c.x;

    EXPECT_TRUE(t->MouseDownAction(6, 5));
    EXPECT_TRUE(t->IsDown);
    t->MouseDragAction(103, 5);
    t->Position(10);
    EXPECT_DOUBLE_EQ(t->Positionval, 50) << "the owner's position waits for the release";
    t->MouseUpAction(250, 5);
    EXPECT_FALSE(t->IsDown);
    // The release at x 250 first reports its position, held to 100, as a move with code 29, and
    // then the end of the drag with code 33.
    EXPECT_EQ(owner->reports, QStringList({"timeline:29:0", "timeline:29:50", "timeline:29:100", "timeline:33:100"}));
    t->Position(25);
    EXPECT_DOUBLE_EQ(t->Positionval, 25);

    // The marker: at x = p + 2 for position p of 194 pixels, and at 196 for
    // a position beyond the end.
    EXPECT_EQ(t->PixelValue(), 48);
    // Set directly, past the end of the 100-second deck, to show that the marker stops at 194
    // instead of running off the rail.
    t->Positionval = 150;
    EXPECT_EQ(t->PixelValue(), 194);
    EXPECT_TRUE(t->ContentChanged());
    const QImage end = drawn(*t, 208, 12, qRgb(0, 0, 0));
    EXPECT_FALSE(t->ContentChanged());
    const std::vector<int> row = textColumns(end, 9); // below the rail
    ASSERT_FALSE(row.empty());
    // The marker covers x 196 to 206, so the mean of its outermost columns is 201, whatever its
    // width in this row.
    EXPECT_EQ((row.front() + row.back()) / 2, 196 + 5) << "the diamond's middle, 11 wide, drawn at 196";
    EXPECT_LE(row.back(), 207);
    // 12 is one past the last row and means not found, so a missing marker fails the check below.
    int markerTop = 12;
    for (int y = 0; y < 12 && markerTop == 12; ++y)
        if (is(end, 201, y, textColour))
            markerTop = y;
    EXPECT_LE(markerTop, 4) << "the diamond reaches above the rail";

    // Grabs at the start, the middle and the end, one below the other.
    QImage rails(208, 3 * 16, QImage::Format_RGB32);
    rails.fill(qRgb(0, 0, 0));
    {
        QPainter p(&rails);
        int y = 0;
        for (double position : {0.0, 50.0, 150.0}) {
            t->Positionval = position;
            p.drawImage(0, y, drawn(*t, 208, 12, qRgb(0, 0, 0)));
            // Twelve rows of picture and four of gap.
            y += 16;
        }
    }
    EXPECT_TRUE(guitest::saveScreen("ui-values", "timeline", rails));
}

TEST_F(Displays, ATimelineWithoutADeckOrADurationDrawsNothing)
{
    auto owner = New<Owner>();
    auto none = timeline(nullptr, owner);
    EXPECT_FALSE(none->MouseDownAction(50, 5));
    none->MouseDragAction(60, 5);
    none->MouseUpAction(60, 5);
    EXPECT_TRUE(owner->reports.isEmpty()) << "drags and the release after a refused press are ignored";
    EXPECT_FALSE(none->ContentChanged());
    QImage image = drawn(*none, 208, 12, qRgb(0, 0, 0));
    EXPECT_FALSE(anyText(image));

    // A deck with nothing loaded: no rail, no marker, no change to report.
    const Ref<ppla> deck = deckOf(0);
    auto empty = timeline(deck, owner);
    empty->Positionval = 30;
    // With a duration of 0 there is no proportion to take, so the pixel has to be 0 even though
    // Positionval is 30.
    EXPECT_EQ(empty->PixelValue(), 0);
    EXPECT_FALSE(empty->ContentChanged());
    image = drawn(*empty, 208, 12, qRgb(0, 0, 0));
    EXPECT_FALSE(anyText(image));
    EXPECT_FALSE(empty->ContentChanged());

    // Loaded, drawn, then unloaded: one drawing clears the rail, then no
    // more changes.
    setLength(deck, 60);
    EXPECT_TRUE(empty->ContentChanged());
    image = drawn(*empty, 208, 12, qRgb(0, 0, 0));
    EXPECT_TRUE(anyText(image));
    setLength(deck, 0);
    EXPECT_TRUE(empty->ContentChanged());
    // Drawn for its effect only: it records that the rail is gone, which is why the next
    // ContentChanged is false.
    drawn(*empty, 208, 12, qRgb(0, 0, 0));
    EXPECT_FALSE(empty->ContentChanged());
}

TEST_F(Displays, AStatusBarTilesItsBackgroundAndDrawsItsText)
{
    const QRgb magenta = qRgb(255, 0, 255);
    struct Case {
        std::int64_t width;
        int tiles;
    };
    // The tiles are 130 wide and the last one is not cut at the bar's width: 131 takes two and
    // paints up to x 259. The picture is 400 wide so that the pixel after three tiles, x 390,
    // still lies inside it.
    for (const Case& c : {Case{1, 1}, Case{130, 1}, Case{131, 2}, Case{260, 2}, Case{261, 3}}) {
        SCOPED_TRACE(c.width);
        StatusBarsc bar;
        bar.wid = c.width;
        bar.hei = 22;
        const QImage image = drawn(bar, 400, 22, magenta);
        EXPECT_NE(image.pixel(c.tiles * 130 - 1, 11), magenta);
        // Magenta is the fill from before the drawing, so finding it here means that no further
        // tile was painted.
        EXPECT_EQ(image.pixel(c.tiles * 130, 11), magenta);
    }

    auto bar = New<StatusBarsc>();
    bar->wid = 260;
    bar->hei = 22;
    bar->Text(QStringLiteral("1,234 songs, 3.2 days"));
    EXPECT_TRUE(bar->ContentChanged());
    const QImage image = drawn(*bar, 260, 22);
    EXPECT_FALSE(bar->ContentChanged());
    // Starts empty and grows by each matching pixel into the bounds of the text.
    QRect text;
    const int hue = QColor(rgb(iconColour)).hsvHue();
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 260; ++x) {
            const QColor p(image.pixel(x, y));
            // Compared by hue, so that edge pixels blended with the background count as well. The
            // saturation test leaves out greys, which have no usable hue.
            if (p.hsvSaturation() > 60 && std::abs(p.hsvHue() - hue) < 15)
                text |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.left(), 6);
    EXPECT_LE(text.left(), 8);
    EXPECT_GT(text.top(), 2);
    EXPECT_LT(text.bottom(), 19) << "the line sits in the middle of the bar";
    EXPECT_TRUE(guitest::saveScreen("ui-values", "statusbar", image));
}
