// The info box on a shown canvas: where it is centred, how it is drawn, and
// when its time is up; grabs to build/screens/ui-input/.
#include "inputtest.h"
#include "tests/support/guiapp.h"

using namespace inputtest;
using hosttest::at;

namespace {

class InfoBox : public Fixture {};

} // namespace

TEST_F(InfoBox, OneLineAtFourteenPointsIsCentredInTheUpperMiddle)
{
    MoreGlobals::ListColors[0] = platform::Color{0xF0, 0xE0, 0x20};
    MoreGlobals::ListColors[1] = platform::Color{0x10, 0x10, 0x10};
    makeCanvas(400, 300);
    canvas->DrawAll(nullptr, false, 0);
    ASSERT_TRUE(canvas->drawallpv);
    canvas->DisplayBoxnm("Deck B", 14, 50, nullptr, 0);
    ASSERT_TRUE(canvas->OverPocture);
    const std::int64_t w = canvas->OverPocture->width();
    const std::int64_t h = canvas->OverPocture->height();
    EXPECT_GT(w, 10);
    EXPECT_GT(h, 10);
    // Centred at (width / 2, height / 4).
    EXPECT_EQ(canvas->OverLastX, 200 - w / 2);
    EXPECT_EQ(canvas->OverLastY, 75 - h / 2);
    const QImage shown = canvas->canvas()->grab().toImage();
    EXPECT_TRUE(guitest::saveScreen("ui-input", "infobox", shown));
    // Framed in skin colour 1, filled with colour 0, drawn over the canvas
    // through its grey mask.
    const platform::Color frame = at(shown, int(canvas->OverLastX), int(canvas->OverLastY + h / 2));
    const platform::Color fill = at(shown, int(canvas->OverLastX + 2), int(canvas->OverLastY + 2));
    EXPECT_NE(frame, hosttest::background);
    EXPECT_NE(fill, frame);
    EXPECT_GT(fill.red, hosttest::background.red);

    // Its time: still there 50 ticks later, gone at 51.
    clock.advanceTicks(50);
    canvas->DisplayBoxUpd();
    EXPECT_TRUE(canvas->OverPocture);
    clock.advanceTicks(1);
    canvas->DisplayBoxUpd();
    EXPECT_FALSE(canvas->OverPocture);
    EXPECT_EQ(canvas->overdelay, 0);
}

TEST_F(InfoBox, SeveralLinesAndModeTwoClosingPress)
{
    makeCanvas(400, 300, false);
    canvas->DrawAll(nullptr, false, 0);
    canvas->lastx = 390;
    canvas->lasty = 290;
    canvas->DisplayBoxnm("one\ntwo\nthree", 14, 100, nullptr, 2);
    ASSERT_TRUE(canvas->OverPocture);
    // Not the upper middle: at the last pointer, pushed inside the canvas
    // (the overlay keeps its own 10-pixel margin from the edges).
    const std::int64_t w = canvas->OverPocture->width();
    const std::int64_t h = canvas->OverPocture->height();
    EXPECT_EQ(canvas->OverLastX + w, 390);
    EXPECT_EQ(canvas->OverLastY + h, 290);
    EXPECT_EQ(canvas->overmodeflag, 2);
    auto under = probe("under", 400, 300);
    canvas->adder(0, under, 0, 0, false, false);
    // The first press only takes the box down.
    EXPECT_FALSE(canvas->Event_DMouseDown(10, 10));
    EXPECT_FALSE(canvas->OverPocture);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(canvas->Event_DMouseDown(10, 10));
    EXPECT_EQ(log, QStringList({"under:down:10,10"}));
}
