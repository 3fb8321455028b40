// The source view worked with the mouse on the offscreen editor panel: the
// clip's handles in the bottom strip, the waveform dragged to scroll, and a
// double click in the strip for the clip start.
#include "tests/ui/sampler/samplertestkit.h"

#include "base/globals/globalobjects.h"

#include <QTest>

namespace {

class SamplerSourceMouse : public samplertest::Fixture {
protected:
    // The clip from frame 8,000 for 40,000 frames at zoom 0, the view at
    // its start: the start handle at column 100, the end handle at 600.
    void placeClip()
    {
        view().ScrollPosition(0);
        view().ClipStart(8000);
        view().ClipLength(40000);
        canvas->DrawAll(nullptr, false, 0);
    }
    QPoint at(std::int64_t x, std::int64_t y)
    {
        return {int(view().RealLeft() + x), int(view().RealTop() + y)};
    }
};

TEST_F(SamplerSourceMouse, HandlesAndTheWaveformFollowTheDrag)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    const std::int64_t strip = view().hei - 5;
    struct Case {
        const char* what;
        std::int64_t x, y, dx;
        std::int64_t start, length, scroll;
    } cases[] = {
        {"start handle", 102, strip, 10, 8800, 40000, 0},
        {"start handle, 9 left of it", 91, strip, 10, 8800, 40000, 0},
        {"end handle, 11 right of it", 611, strip, -100, 8000, 32000, 0},
        {"end handle, at least 20 columns", 605, strip, -600, 8000, 1600, 0},
        {"waveform, to the left shows later frames", 300, 40, -10, 8000, 40000, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeClip();
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, at(c.x, c.y));
        QTest::mouseMove(canvas->canvas(), at(c.x + c.dx, c.y));
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, at(c.x + c.dx, c.y));
        EXPECT_EQ(view().ClipStart(), c.start);
        EXPECT_EQ(view().ClipLength(), c.length);
        EXPECT_EQ(view().ScrollPosition(), c.scroll);
    }
}

TEST_F(SamplerSourceMouse, ADoubleClickInTheStripSetsTheClipStart)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    placeClip();
    const std::int64_t strip = view().hei - 5;
    const std::int64_t savedDoubleClick = Globals::DoubleClickTime;
    Globals::DoubleClickTime = 16;
    // A press 11 right of the start handle is on neither handle: one click
    // changes nothing, the second sets the start there.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(111, strip));
    EXPECT_EQ(view().ClipStart(), 8000);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(111, strip));
    EXPECT_EQ(view().ClipStart(), 111 * 80);
    // And one somewhere else is a single click again.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(800, strip));
    EXPECT_EQ(view().ClipStart(), 111 * 80);
    Globals::DoubleClickTime = savedDoubleClick;
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-sampler"), QStringLiteral("source-clip"), grab()));
}

} // namespace
