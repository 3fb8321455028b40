// The effect lanes of the transition view: where the effects panel's
// selected parameter is automated, the lane outlined in its entry's strip,
// over the wave in the display-select colour while effects are edited and
// under it in the half mix otherwise; a 2-pixel outline while the envelope
// has no points and nothing is pressed in the point editor; the parameter
// edited before, inset in the other strip; nothing for an empty span.
#include "tests/ui/transitions/transeditfixture.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skinmanager/colormods.h"

using platform::Color;
using platform::Ref;
using transedit::Fixture;

namespace {

class EffectLanes : public Fixture {
protected:
    // The pixel of the held picture after a full drawing pass.
    Color drawnAt(int x, int y)
    {
        view->Draw(nullptr, false, false);
        return view->HoldGrophics->Pixel(x, y);
    }
    static Color half()
    {
        return Colormods::Mix2Colors(Colormods::getdisplaycolorselect, Colormods::getdisplaycolor, 0.5);
    }
};

TEST_F(EffectLanes, TheEditedLaneIsOutlinedOverItsSpanInTheColourOfTheEditingState)
{
    show(30, 0.02);
    // Right of the filter labels, which are drawn over the lanes.
    const Ref<PointArr> envelope = editArea(6, 4);
    ASSERT_NE(Colormods::getdisplaycolorselect, half());
    ASSERT_NE(half(), Colormods::getdisplaycolor);
    const int left = int(view->PositionToPixel(6, 0));
    const int right = left + int(4 / view->SecondsPerPixel(0));
    const int top = int(view->topwavetop(0));
    const int middle = (left + right) / 2;
    ASSERT_EQ(left, 300);
    ASSERT_EQ(right, 500);

    struct Case {
        const char* what;
        bool editing, withPoint, pressed;
        Color edge;
        bool thick;
    };
    const Case cases[] = {
        {"edited, no points", true, false, false, Colormods::getdisplaycolorselect, true},
        {"edited, no points, pressed in the editor", true, false, true, Colormods::getdisplaycolorselect, false},
        {"edited with a point", true, true, false, Colormods::getdisplaycolorselect, false},
        {"selected but not edited, no points", false, false, false, half(), true},
        {"selected but not edited, with a point", false, true, false, half(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->FXMode[3] = c.editing ? 1 : 0;
        envelope->points->Clear();
        if (c.withPoint)
            envelope->Add(0.5, 0.5);
        panel->pxydisp->down = c.pressed;
        EXPECT_EQ(drawnAt(middle, top), c.edge) << "the top edge";
        EXPECT_EQ(drawnAt(left, top + 30), c.edge) << "the left edge";
        EXPECT_EQ(drawnAt(middle, top + 1) == c.edge, c.thick) << "the outline's thickness";
        EXPECT_EQ(drawnAt(left - 3, top + 30), Colormods::getdisplaycolor) << "nothing left of the span";
    }
    panel->pxydisp->down = false;
    envelope->points->Clear();
    view->FXMode[3] = 1;
    view->Draw(nullptr, false, false);
    guitest::saveScreen(QStringLiteral("ui-transition-view"), QStringLiteral("effect-lane"),
                        widget()->grab().toImage().copy(0, 0, 906, 160));

    // An envelope without length draws no lane, not even its outline.
    envelope->lenp = 0;
    EXPECT_EQ(drawnAt(left, top + 30), Colormods::getdisplaycolor);
    EXPECT_EQ(drawnAt(left + 1, top), Colormods::getdisplaycolor);
}

TEST_F(EffectLanes, TheParameterEditedBeforeShowsInsetAndMutedInTheOtherStrip)
{
    show(30, 0.02);
    editArea(6, 4);
    const Ref<pointarrc> set = panel->Curp_();
    ASSERT_TRUE(set);
    const Ref<PointArr>& before = set->params[2];
    before->start = 6;
    before->lenp = 2;
    const int left = int(view->PositionToPixel(6, 0));
    const int top = int(view->topwavetop(1));
    const int bottom = top + int(view->KwaveHeight()) - 1;
    const int middle = left + int(1 / view->SecondsPerPixel(0));

    effect->otherparam_editedPreviously = -1;
    EXPECT_EQ(drawnAt(middle, top + 12), Colormods::getdisplaycolor) << "nothing remembered, no lane";

    effect->otherparam_editedPreviously = 2;
    EXPECT_EQ(drawnAt(middle, top + 12), half()) << "inset by 12";
    EXPECT_EQ(drawnAt(middle, bottom - 12), half());
    EXPECT_EQ(drawnAt(middle, top + 13), Colormods::getdisplaycolor) << "a thin outline";
    EXPECT_EQ(drawnAt(middle, top), Colormods::getdisplaycolor) << "not up to the strip's edge";
    effect->otherparam_editedPreviously = -1;
}

} // namespace
