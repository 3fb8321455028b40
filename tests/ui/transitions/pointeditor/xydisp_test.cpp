// The point editor on an offscreen host canvas, hosted by the least effects
// panel: its geometry with a 9-pixel marker, grabbing and placing points by
// their boxes, Option-click deletion, Shift's level, a full envelope, the
// display list with the pending point, the content check and the stepping
// between points.
#include "tests/ui/transitions/transeditfixture.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturecreation.h"

using platform::New;
using platform::Ref;
using transedit::Fixture;

namespace {

class PointEditor : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        show(30, 0.01);
        editor = panel->pxydisp;
        editor->wid = 400;
        editor->hei = 74;
        canvas->adder(0, editor, 0, kTop, false, false);
        editor->init();
        envelope = panel->Curp(1);
    }
    void TearDown() override
    {
        editor = nullptr;
        envelope = nullptr;
        Fixture::TearDown();
    }
    // A click on the editor at its own (x, y).
    void clickAt(int x, int y, QPoint moveBy = {})
    {
        press({x, kTop + y});
        if (!moveBy.isNull())
            moveTo(QPoint(x, kTop + y) + moveBy);
        release(QPoint(x, kTop + y) + moveBy);
    }

    static constexpr int kTop = 180;
    Ref<xydisp> editor;
    Ref<PointArr> envelope;
};

TEST_F(PointEditor, ANinePixelMarkerGivesAnInsetOfFour)
{
    EXPECT_EQ(editor->Filth(), 4);
    EXPECT_EQ(editor->Aw(), 392);
    EXPECT_EQ(editor->Ah(), 66);
    EXPECT_EQ(editor->awpfilthm1(), 395);
    EXPECT_EQ(editor->PosToX(0), 4);
    EXPECT_EQ(editor->PosToX(1), 396);
    EXPECT_EQ(editor->PosToX(-0.01), -1);
    EXPECT_EQ(editor->wtox(4, 392), 0);
    EXPECT_EQ(editor->wtox(396, 392), 1);
    EXPECT_EQ(editor->Htoy(4, 66), 1);
    EXPECT_EQ(editor->Htoy(70, 66), 0);
    ProGrophics::guizoom2 = 2.0;
    EXPECT_EQ(editor->Filth(), 9);
    ProGrophics::guizoom2 = 1.0;
}

TEST_F(PointEditor, APressOnABoxEdgeGrabsThePointAndOnePixelFurtherPlacesANewOne)
{
    // The point (0.5, 0.5): its box spans x 194..206 and y 31..43.
    envelope->Add(0.5, 0.5);
    press({194, kTop + 31});
    EXPECT_EQ(envelope->Count(false), 0) << "grabbed: out of the list while dragged";
    EXPECT_TRUE(envelope->moving);
    release({194, kTop + 31});
    EXPECT_EQ(envelope->Count(false), 1);
    EXPECT_FALSE(envelope->moving);
    EXPECT_EQ(panel->updates, 1);

    envelope->points->Clear();
    envelope->Add(0.5, 0.5);
    clickAt(193, 31);
    EXPECT_EQ(envelope->Count(false), 2) << "a new point";
    EXPECT_EQ(panel->updates, 2);
}

TEST_F(PointEditor, OptionClickDeletesAndTellsThePanelOnce)
{
    envelope->Add(0.25, 0.5);
    envelope->Add(0.75, 0.5);
    keys.option = true;
    clickAt(100, 37);
    keys = {};
    ASSERT_EQ(envelope->Count(false), 1);
    EXPECT_EQ(envelope->points->point(0)->X(), 0.75);
    EXPECT_EQ(panel->updates, 1);
}

TEST_F(PointEditor, ShiftHoldsTheLevelAtOneHalf)
{
    keys.shift = true;
    clickAt(100, 10, {30, 20});
    keys = {};
    ASSERT_EQ(envelope->Count(false), 1);
    EXPECT_EQ(envelope->points->point(0)->y(), 0.5);
    EXPECT_NEAR(envelope->points->point(0)->X(), (130.0 - 4) / 392, 1e-9);
}

TEST_F(PointEditor, AFullEnvelopeRefusesANewPointAndStillTellsThePanel)
{
    for (int i = 0; i < 1000; ++i)
        envelope->points->append(New<PointXY>(0.999, 0.0));
    clickAt(100, 37);
    EXPECT_EQ(envelope->Count(false), 1000);
    EXPECT_EQ(panel->updates, 1);
    EXPECT_FALSE(editor->lastpoint_edited);
}

TEST_F(PointEditor, ThePendingPointTakesItsPlaceInTheDisplayListBetweenEdgePoints)
{
    EXPECT_TRUE(editor->DispArrCreate(-1, -1, 0));
    EXPECT_TRUE(editor->tp->p.empty()) << "no points, no edge points";
    envelope->Add(0.5, 0.2);
    editor->down = true;
    editor->temp = New<PointXY>(0.8, 0.6);
    ASSERT_TRUE(editor->DispArrCreate(-1, -1, 0));
    ASSERT_EQ(editor->tp->p.size(), 4u);
    EXPECT_EQ(editor->tp->point(2), editor->temp);
    EXPECT_TRUE(editor->down_islast);
    EXPECT_FALSE(editor->tp->point(0)->pointvisible);
    EXPECT_EQ(editor->tp->point(0)->y(), 0.2);
    EXPECT_EQ(editor->tp->point(3)->y(), 0.6);
    ASSERT_TRUE(editor->DispArrCreate(-1, -1, 1));
    EXPECT_EQ(editor->tp->p.size(), 3u) << "display only: no pending point";
    editor->down = false;

    view->transiv = nullptr;
    EXPECT_FALSE(editor->Points(-1, -1, 0)) << "no transition shown, no envelope";
}

TEST_F(PointEditor, TheContentCheckSeesEditsAndEndsTheMarkingAfter91Ticks)
{
    envelope->Add(0.5, 0.2);
    effect->fParamVal[0] = 0;
    editor->DrawContent(New<GrophicsCustom>(Globals::DNewPocture(400, 74)), false, 0);
    EXPECT_FALSE(editor->ContentChanged());
    envelope->modified = true;
    EXPECT_TRUE(editor->ContentChanged());
    editor->previous_set();
    EXPECT_FALSE(editor->ContentChanged());

    editor->navigate(1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(0)) << "nothing selected: the first point";
    // The step's redraw recorded the marking; it ends 91 ticks later.
    editor->previous_set();
    clock.advanceTicks(90);
    EXPECT_FALSE(editor->ContentChanged());
    clock.advanceTicks(1);
    EXPECT_TRUE(editor->ContentChanged());
    EXPECT_EQ(editor->showselectedpoint_timer, 0);
}

TEST_F(PointEditor, NavigationStopsAtBothEnds)
{
    envelope->Add(0.2, 0.2);
    envelope->Add(0.6, 0.2);
    editor->navigate(-1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(0));
    editor->navigate(-1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(0));
    editor->navigate(1);
    editor->navigate(1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(1));
}

} // namespace
