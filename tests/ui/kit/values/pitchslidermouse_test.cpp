// The pitch slider on an offscreen host canvas, driven by QTest: the grab
// band, the drag over the travel, the right-click reset, the Shift bend and
// preview, the Option drag of the temporary value, the focus ring, the
// composition's refresh after a tempo change, and the deck's own slider.
#include "pitchslidertest.h"

#include "composition/complayer.h"
#include "tests/ui/kit/buttons/buttontest.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/widgets/focuspics.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"

#include <QPainter>

using namespace pitchslidertest;
using platform::New;
using platform::Ref;

namespace {

// Where the slider stands on the canvas.
constexpr int Left = 20;
constexpr int Top = 10;

const platform::Color ringColour{0x20, 0xE0, 0xF0}; // skin colour 1

class PitchSliderMouse : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        loadSkin(ringColour);
        b = bound();
        // Tempo in range 8 without a BPM: the factor is the position's.
        b.state().viewmodev = 0;
        b.state().temporangev = 8;
        makeCanvas(110, 200);
        canvas->adder(0, b.slider, Left, Top, false, false);
    }
    void TearDown() override
    {
        b = {};
        skintest::freshSkin();
        Fixture::TearDown();
    }

    // The deck's tempo set to the factor at that position, the slider drawn.
    void at(double p)
    {
        b.state().tempov = 1 + (2 * p - 1) * 0.08;
        b.slider->upd();
    }
    QWidget* view() const { return canvas->canvas(); }
    static QPoint point(int x, int y) { return QPoint(Left + x, Top + y); }
    void press(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(view(), button, {}, point(30, y));
    }
    void drag(int y) { QTest::mouseMove(view(), point(30, y)); }
    void release(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(view(), button, {}, point(30, y));
    }
    // The slider as the canvas shows it.
    QImage shown() const { return canvas->dbpv->pv->image().copy(Left, Top, 62, 144); }
    // The box of the knob: the pixels of the slider's column 27 that differ
    // from the canvas behind it, as a top and a height.
    static std::pair<int, int> knobRows(const QImage& image)
    {
        const QRgb behind = image.pixel(60, 1);
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(27, y) != behind) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        return {top, top < 0 ? 0 : bottom - top + 1};
    }

    Bound b;
};

} // namespace

// A press takes hold strictly inside the 40 pixels below the knob's top; a
// press beside it neither moves the value nor lets a drag move it.
TEST_F(PitchSliderMouse, APressTakesHoldOnlyInsideTheGrabBand)
{
    const struct {
        double p;
        int dy; // from the knob's top
        bool takes;
    } cases[] = {{0.0, 0, false}, {0.0, 1, true}, {0.0, 39, true}, {0.0, 40, false},
                 {0.5, 0, false}, {0.5, 1, true}, {1.0, -1, false}, {1.0, 33, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << ", " << c.dy << " below the top");
        at(c.p);
        const std::int64_t top = b.slider->ValueToPixel();
        EXPECT_EQ(top, std::int64_t(c.p * 103 + 7));
        b.deck->rates.clear();
        press(int(top) + c.dy);
        EXPECT_TRUE(b.deck->rates.empty()) << "a press alone sets nothing";
        drag(int(top) + c.dy - 10);
        release(int(top) + c.dy - 10);
        const double expected = c.takes ? std::max(0.0, c.p - 10.0 / 103) : c.p;
        EXPECT_NEAR(b.slider->value(), expected, 1e-6);
    }
}

// 103 pixels of travel span the range; dragging further stays at the end.
TEST_F(PitchSliderMouse, ADragOf103PixelsCrossesTheWholeTravel)
{
    at(0.0);
    ASSERT_EQ(b.slider->ValueToPixel(), 7);
    press(20);
    drag(20 + 52);
    EXPECT_NEAR(b.slider->value(), 52.0 / 103, 1e-6);
    EXPECT_EQ(b.slider->ValueToPixel(), 7 + 52);
    drag(20 + 103);
    EXPECT_NEAR(b.slider->value(), 1.0, 1e-9);
    EXPECT_NEAR(b.state().tempov, 1.08, 1e-9);
    drag(20 + 160);
    EXPECT_NEAR(b.slider->value(), 1.0, 1e-9);
    EXPECT_EQ(b.slider->ValueToPixel(), 110);
    release(20 + 160);
    EXPECT_EQ(knobRows(shown()), std::make_pair(110, 20)) << "the knob drawn at the bottom";
}

// A right-click anywhere on the slider returns the deck to its unchanged
// tempo, rate or pitch.
TEST_F(PitchSliderMouse, ARightClickResetsTheViewModesValue)
{
    b.deck->deckbpmv = 120;
    pplastate& st = b.state();
    st.bpm = 120;
    st.tempob = 130;
    st.raterangev = 50;
    st.rateb = 90;
    st.pitchrangev = 120;
    st.pitchv = -40;
    const struct {
        std::int64_t mode;
        double* field;
        double reset;
    } cases[] = {{0, &st.tempob, 120}, {1, &st.rateb, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        st.viewmodev = c.mode;
        press(140, Qt::RightButton);
        release(140, Qt::RightButton);
        EXPECT_DOUBLE_EQ(*c.field, c.reset);
        EXPECT_DOUBLE_EQ(b.slider->value(), 0.5);
    }
    st.viewmodev = 2;
    press(3, Qt::RightButton);
    EXPECT_EQ(st.pitchv, 0);
    // The press was not taken: no drag reaches the slider.
    drag(100);
    release(100, Qt::RightButton);
    EXPECT_EQ(st.pitchv, 0);
    EXPECT_EQ(st.rateb, 120);
}

// A Shift press bends the speed around the centre while the button is held
// and springs back at the release; the stored tempo stays as it was.
TEST_F(PitchSliderMouse, AShiftPressBendsTheSpeedUntilTheRelease)
{
    at(0.8);
    const double tempo = b.state().tempov;
    keys.shift = true;
    press(80); // on the centred knob, 58 to 98
    EXPECT_TRUE(b.slider->lshift1set);
    EXPECT_EQ(b.slider->ValueToPixel(), 58) << "the knob stands at the centre";
    drag(80 - 52);
    EXPECT_EQ(b.deck->temprateadjust, 0.0) << "0.75 of the speed";
    ASSERT_FALSE(b.deck->rates.empty());
    EXPECT_EQ(b.deck->rates.back(), 0.0) << "the bend is applied";
    EXPECT_EQ(b.state().tempov, tempo);
    release(80 - 52);
    EXPECT_EQ(b.deck->temprateadjust, 0.5);
    EXPECT_EQ(b.deck->rates.back(), 0.5) << "the spring-back is applied";
    EXPECT_EQ(b.state().tempov, tempo);
    EXPECT_FALSE(b.slider->lshift1set);
    keys.shift = false;
    EXPECT_NEAR(b.slider->value(), 0.8, 1e-9);

    // Shift let go during the bend: the next drag writes the position from
    // the bend's start, and the bend ends.
    keys.shift = true;
    press(80);
    drag(70);
    keys.shift = false;
    drag(80 + 26);
    EXPECT_EQ(b.deck->temprateadjust, 0.5);
    EXPECT_NEAR(b.slider->value(), 0.5 + 26.0 / 103, 1e-6);
    release(80 + 26);
}

// With Shift held over the slider the knob is drawn at the centre without
// changing the deck; without Shift it returns on the next move or timer.
TEST_F(PitchSliderMouse, TheShiftPreviewDrawsTheKnobAtTheCentre)
{
    at(1.0);
    const double tempo = b.state().tempov;
    QTest::mouseMove(view(), point(30, 130));
    ASSERT_EQ(b.slider->mentered, 1);
    EXPECT_EQ(knobRows(shown()).first, 110);
    keys.shift = true;
    b.slider->timer();
    const QImage preview = shown();
    EXPECT_EQ(knobRows(preview).first, 58);
    EXPECT_EQ(b.state().tempov, tempo);
    keys.shift = false;
    QTest::mouseMove(view(), point(31, 130));
    EXPECT_EQ(knobRows(shown()).first, 110);
    keys.shift = true;
    b.slider->timer();
    keys.shift = false;
    b.slider->timer();
    EXPECT_EQ(knobRows(shown()).first, 110) << "the timer finds Shift gone";
    guitest::saveScreen("ui-values", "pitchslider-shift-preview", preview.scaled(preview.size() * 3));
}

// An Option press drags only the temporary value: the knob and the readout
// show it, the deck keeps its tempo.
TEST_F(PitchSliderMouse, AnOptionDragMovesOnlyTheTemporaryValue)
{
    at(0.5);
    const auto panel = New<PlayerContainer>();
    b.deck->cont_bk = panel;
    panel->percent = New<smalltimedisplaysc>();
    keys.option = true;
    press(60);
    drag(60 + 40);
    const double temporary = 0.5 + 40.0 / 103;
    EXPECT_EQ(b.slider->altmode1, 1);
    EXPECT_NEAR(b.slider->valuetemp1, temporary, 1e-9);
    EXPECT_EQ(b.slider->ValueToPixel(), std::int64_t(temporary * 103 + 7));
    EXPECT_NEAR(b.deck->cont_bk.Get()->percent->Digits_f(), 1 + 0.08 * (2 * temporary - 1), 1e-6);
    EXPECT_EQ(knobRows(shown()).first, int(temporary * 103 + 7));
    EXPECT_DOUBLE_EQ(b.state().tempov, 1.0);
    EXPECT_TRUE(b.deck->rates.empty());
    release(60 + 40);
    EXPECT_EQ(b.slider->altmode1, 0);
    EXPECT_DOUBLE_EQ(b.state().tempov, 1.0);
    EXPECT_EQ(b.slider->ValueToPixel(), 58);

    // An Option press beside the knob: the drag has no start and moves
    // nothing.
    press(130);
    drag(100);
    EXPECT_EQ(b.slider->ValueToPixel(), 58);
    release(100);
}

// The knob at a few positions, with and without the focus ring.
TEST_F(PitchSliderMouse, TheKnobFollowsThePositionAndTheFocusRingShowsOverIt)
{
    const double positions[] = {0.0, 0.25, 0.5, 1.0};
    QImage record(10 + 5 * 72, 164, QImage::Format_RGB32);
    record.fill(qRgb(0x20, 0x20, 0x28));
    QPainter painter(&record);
    int x = 10;
    for (double p : positions) {
        SCOPED_TRACE(p);
        at(p);
        const QImage image = shown();
        EXPECT_EQ(knobRows(image), std::make_pair(int(p * 103 + 7), 20));
        EXPECT_TRUE(buttontest::boxOf(image, ringColour).isEmpty()) << "no ring without the focus";
        painter.drawImage(x, 10, image);
        x += 72;
    }
    b.slider->s_AcceptFocus = true;
    b.slider->SetFocus();
    ASSERT_TRUE(b.slider->HasFocus);
    at(0.75);
    const QImage focused = shown();
    EXPECT_EQ(buttontest::boxOf(focused, ringColour), QRect(0, 0, 62, 144));
    EXPECT_NE(focused.pixel(27, int(0.75 * 103 + 7) + 10), focused.pixel(60, 1)) << "the knob under the ring";
    painter.drawImage(x, 10, focused);
    painter.end();
    guitest::saveScreen("ui-values", "pitchslider-positions", record.scaled(record.size() * 2));
}

// A tempo change tells the composition the deck plays: at once after a
// finished change, during a drag at most every 41 ticks.
TEST_F(PitchSliderMouse, ATempoChangeRefreshesTheDecksComposition)
{
    const auto composition = New<compLayer>();
    b.deck->clp = composition;
    at(0.5);
    press(60);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, 0);
    drag(62);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, 1);
    clock.advanceTicks(40);
    drag(64);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, 1);
    clock.advanceTicks(1);
    drag(66);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, 2);
    release(66);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, 3) << "the release refreshes at once";
    press(140, Qt::RightButton);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, 4) << "so does the reset";
    release(140, Qt::RightButton);
    // The composition's timer makes one more update once the last is more
    // than 40 ticks old, and then nothing is pending.
    const std::int64_t refreshes = composition->pitchAdjustedRefreshes;
    composition->pitchAdjustedTimer(-1);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, refreshes) << "too soon";
    clock.advanceTicks(41);
    composition->pitchAdjustedTimer(-1);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, refreshes + 1);
    EXPECT_EQ(composition->pitchAdjustedTicks, 0);
    composition->pitchAdjustedTimer(-1);
    EXPECT_EQ(composition->pitchAdjustedRefreshes, refreshes + 1) << "nothing pending";
}

// The deck makes its own slider, bound to it, and lets go of it when torn
// down; the deck commands redraw it and step it.
TEST_F(PitchSliderMouse, TheDeckMakesItsSliderAndLetsGoOfIt)
{
    const Ref<Deck> deck = bound().deck;
    deck->cont_pitchCreate();
    const Ref<pitchslidersc> slider = deck->cont_pitch;
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->wid, 62);
    EXPECT_EQ(slider->hei, 144);
    EXPECT_TRUE(slider->AcceptRepeatMouseDrag);
    EXPECT_NE(slider->scid, 0);
    EXPECT_EQ(slider->pla1.Get().get(), deck.get());
    deck->pst()->tempov = 1.0;
    deck->pst()->temporangev = 15;
    slider->ADjust(1);
    EXPECT_NEAR(deck->pst()->tempov, 1.001, 1e-12);
    deck->Destruct();
    EXPECT_FALSE(slider->pla1);
    EXPECT_NO_THROW(slider->DispString());
}
