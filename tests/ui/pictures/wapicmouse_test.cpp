// The picture mouse tools with injected keys: a pan drag stays within the
// picture, an Alt press draws a region into the list the region tool mode
// chooses, a rectangle keeps two points, and the moves after an Alt-drawn
// edit region zoom, turn and mirror it, applying at most every 30 ticks.
#include "tests/ui/pictures/picturetoolstest.h"

#include <QTest>
#include <QWidget>

using platform::New;
using platform::Ref;
using namespace picturetoolstest;

namespace {

// Keys reach the tools in two ways: Alt and Shift through the fixture's injected flags, "m"
// through real key events that the installed key-state table sees. A test works through press,
// drag or move, and release, then reads the region or the scroll position left in Data().
class PictureMouseTools : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        platform::KeyState::Install();
    }
    // A tool object whose displayed thumbnail is w x h, drawn at (0, 0) at
    // scale 1.
    Ref<wapic> shownTool(int w, int h)
    {
        // The display pictures are set by hand, so the mouse code runs without a rendering first.
        // At scale 1 a point in the pane is the same point in the picture.
        const Ref<wapic> object = tool(picture(w, h, qRgb(90, 90, 90)));
        object->thmv = picture(w, h, qRgb(90, 90, 90));
        object->th = picture(w, h, qRgb(90, 90, 90));
        object->curScale = 1.0;
        return object;
    }
    // The "m" key held or let go, through the application's key-state table.
    void holdM(bool down)
    {
        if (down)
            QTest::keyPress(&keyTarget, Qt::Key_M);
        else
            QTest::keyRelease(&keyTarget, Qt::Key_M);
    }
    // Just a receiver for the key events, which need a widget to be sent to; it is not shown.
    QWidget keyTarget;
};

TEST_F(PictureMouseTools, APanDragKeepsThePictureCoveringThePane)
{
    const Ref<CountingPane> shown = pane(400, 300);
    const Ref<wapic> object = shownTool(1000, 800);
    ASSERT_TRUE(object->mouseDown(100, 100, shown));
    EXPECT_EQ(object->shift1, 1);
    // Overshoots in each direction in turn. With 1000 x 800 in a pane of 400 x 300 the left edge
    // may lie from -600 to 0 and the top from -500 to 0.
    const std::pair<int, int> path[] = {{600, 100}, {-2000, 50}, {90, -3000}, {5000, 5000}, {40, 70}};
    for (const auto& [x, y] : path) {
        ticks(4);
        object->mouseDrag(x, y, shown);
        const imgData& data = *object->Data();
        EXPECT_LE(data.posl, 0) << x;
        EXPECT_GE(data.posl, -(1000 - 400)) << x;
        EXPECT_LE(data.post, 0) << y;
        EXPECT_GE(data.post, -(800 - 300)) << y;
    }
    // The position is measured from the press point, not added up over the drags: 40 - 100 = -60
    // and 70 - 100 = -30. The overshoots before it leave no trace.
    EXPECT_EQ(object->Data()->posl, -60);
    EXPECT_EQ(object->Data()->post, -30);
    // The five drags come at 4, 8, 12, 16 and 20 ticks. The one at 12 draws, and the last is then
    // just 8 ticks later.
    EXPECT_EQ(shown->draws, 1) << "a redraw only after more than 10 ticks";
}

TEST_F(PictureMouseTools, AnAltPressFilesARegionByTheRegionToolMode)
{
    struct Case {
        std::int64_t repomode;
        int list;
        // Mode 0 files into the mask list 1; modes 1 and 2 share the edit list 2 and are told
        // apart by prop[9].
        double kind;
    } const cases[] = {{0, 1, 0.0}, {1, 2, 1.0}, {2, 2, 2.0}};
    keys.option = true;
    for (const Case& c : cases) {
        picmod::repomode = c.repomode;
        // These two settings are copied into an edit region at the press, where they are found
        // again in prop[8] and prop[10].
        picmod::repoopt[0] = 1;
        picmod::repoblur = 2;
        const Ref<CountingPane> shown = pane(400, 300);
        const Ref<wapic> object = shownTool(300, 200);
        // One shown pixel stands for 1.5 picture pixels, so the press at 11 falls on 16.5. The
        // outline stores the whole number 16, while prop[0] keeps the fraction.
        object->curScale = 1.5;
        EXPECT_TRUE(object->mouseDown(11, 21, shown));
        ASSERT_EQ(object->Data()->arList[size_t(c.list)]->Count(), 1) << c.repomode;
        const Ref<polyg> region = object->Data()->arList[size_t(c.list)]->item[0];
        EXPECT_EQ(region, object->mpol);
        EXPECT_EQ(region->lastx(), 16);
        EXPECT_EQ(region->prop[9], c.kind);
        if (c.list == 2) {
            EXPECT_EQ(region->prop[0], 16.5) << "the press point before truncation";
            EXPECT_EQ(region->prop[8], 1.0);
            EXPECT_EQ(region->prop[10], 2.0);
        }
        object->mouseUp(shown);
        // After an edit region the tool stays in its adjusting state, in which plain moves change
        // the region; a mask region is finished at the release.
        EXPECT_EQ(object->repoclick, c.repomode > 0 ? 1 : 0);
        EXPECT_EQ(shown->draws, 1) << "an Alt-drawn region is rebuilt and drawn at the release";
    }
}

TEST_F(PictureMouseTools, ARectangleDrawnThroughManyDragsKeepsTwoPoints)
{
    Globals::Prefs->SetInt(QStringLiteral("web img tool"), 1);
    keys.option = true;
    const Ref<CountingPane> shown = pane(400, 300);
    const Ref<wapic> object = shownTool(300, 200);
    ASSERT_TRUE(object->mouseDown(10, 10, shown));
    for (int step = 1; step <= 6; ++step)
        object->mouseDrag(10 + step * 7, 10 + step * 3, shown);
    const Ref<polyg> region = object->Data()->arList[1]->item.value(0);
    ASSERT_TRUE(region);
    // The first point stays at the press and the second is overwritten by each drag, the last
    // being 10 + 6 x 7 = 52 and 10 + 6 x 3 = 28.
    EXPECT_EQ(region->x, (QList<std::int64_t>{10, 52}));
    EXPECT_EQ(region->y, (QList<std::int64_t>{10, 28}));
}

TEST_F(PictureMouseTools, MovesAfterAnEditRegionZoomTurnAndMirrorIt)
{
    picmod::repomode = 1;
    keys.option = true;
    const Ref<CountingPane> shown = pane(400, 300);
    const Ref<wapic> object = shownTool(300, 200);
    ASSERT_TRUE(object->mouseDown(50, 50, shown));
    object->mouseUp(shown);
    ASSERT_EQ(object->repoclick, 1);
    keys.option = false;
    const Ref<polyg> region = object->Data()->arList[2]->lastitem();

    holdM(true);
    object->mousemove(100, 100, shown);
    EXPECT_EQ(region->prop[7], 1.0) << "the first move with \"m\" switches the mirror at once";
    // No ticks have passed since the last move, so without the waiting time this one would switch
    // the mirror back to 0.
    object->mousemove(101, 100, shown);
    EXPECT_EQ(region->prop[7], 1.0) << "not again within 90 ticks";
    holdM(false);

    keys.shift = true;
    struct Step {
        int x, y;
        int prop;
        // The first step sets the reference point. Horizontal distance goes to prop[3], 128 pixels
        // giving 0.25, and vertical distance to prop[2], 22 pixels giving 1. Both are measured
        // from the reference, not added up, so 128 to the left gives -0.25 and not 0. The step of
        // 10 pixels is too small and changes nothing.
        double value;
    } const steps[] = {{100, 100, 3, 0.0}, {228, 100, 3, 0.25}, {-28, 100, 3, -0.25},
                       {110, 100, 3, -0.25}, {100, 122, 2, 1.0}, {100, 78, 2, -1.0}};
    for (const Step& s : steps) {
        object->mousemove(s.x, s.y, shown);
        EXPECT_DOUBLE_EQ(region->prop[size_t(s.prop)], s.value) << s.x << ", " << s.y;
    }
    keys.shift = false;
    object->mousemove(70, 80, shown);
    EXPECT_EQ(region->prop[0], 70.0) << "without keys the centre follows the mouse";
    EXPECT_EQ(region->prop[1], 80.0);

    // Applies at most every 30 ticks; the timer step applies what waits.
    const int drawsBefore = shown->draws;
    ticks(31);
    object->mousemove(71, 80, shown);
    EXPECT_EQ(shown->draws, drawsBefore + 1);
    ticks(10);
    object->mousemove(72, 80, shown);
    EXPECT_EQ(shown->draws, drawsBefore + 1);
    EXPECT_EQ(object->repowait, 1);
    // The timer draws the waiting change although just 10 ticks have passed since the last draw,
    // so the final mouse position isn't lost when the moves stop.
    object->timer(shown);
    EXPECT_EQ(shown->draws, drawsBefore + 2);
    EXPECT_EQ(object->repowait, 0);

    // The press is used up by ending the adjustment: it starts neither a pan nor a new region, and
    // the list still holds one.
    EXPECT_FALSE(object->mouseDown(10, 10, shown)) << "the next press ends the adjustment";
    EXPECT_EQ(object->repoclick, 0);
    EXPECT_EQ(object->Data()->arList[2]->Count(), 1);
}

} // namespace
