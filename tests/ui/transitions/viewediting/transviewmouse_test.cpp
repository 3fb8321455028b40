// Editing the hand-over with the mouse on a real offscreen transition view:
// the drags of the fade handles, the intermediate points and the offset
// bar, each raising Changed once at the release; the hit zones of the
// strips, the preview start and the effect area; a press with nothing
// shown; the key steps; the effect area's handles; the wheel's zoom.
// Lane height H 62 and strip height K 9: entry A's lane 9..71, the
// fade-out end strip 71..80, the fade-in end strip 80..89, entry B's lane
// 90..152, the preview strip 151..160.
#include "tests/ui/transitions/transeditfixture.h"

#include <cmath>
#include <functional>

using platform::Ref;
using transedit::Fixture;

namespace {

// Drives a shown transition view through real mouse events and a few direct calls, then checks the
// values written to the transition or the envelope. A test calls show() first, since that builds
// the entries, the transition and the scale that turn pixels into seconds. Presses, moves and
// releases then go through the canvas to the view, which keeps its drag state between them. What
// the view announces collects in changes, and finished envelope edits are counted in
// panel->updates, so the tests can tell a silent step from an announced one.
class TransitionEditing : public Fixture {};

// Rows are built from these two, so H + K is 71 and H + 3 * K is 89. H has to agree with the first
// height the fixture puts in prefmo::transeditwaveheight.
constexpr int H = 62;
constexpr int K = 9;

// Each case builds a fresh transition, drags from one point to the other through the midpoint and
// reads back one value.
TEST_F(TransitionEditing, DragsWriteTheTransitionAndRaiseChangedOnceAtTheRelease)
{
    struct Case {
        const char* what;
        QPoint from, to;
        bool option, shift;
        double lengthA, s0, ratio;
        std::function<void(ttransi&)> setUp;
        std::function<double(const ttransi&)> value;
        double expected;
    };
    // Pixels become seconds through s0, or s0 * ratio in entry B's scale. In the first case x 900
    // at 0.05 is 45 s, past the 30 s entry, so the start stops at 29. With Option, 50 px count
    // 0.01 * 2 each and add 1 s to the offset. The plain offset drag covers 100 px at 0.05, which
    // is 5 s of entry B, but at double speed that is 2.5 s on entry A's time line. The two
    // intermediate amounts run opposite ways: the top row gives 0 for the fade-out and 1 for the
    // fade-in.
    const Case cases[] = {
        {"fade-out start past A's end stops at its length minus adjust", {100, K}, {900, K}, false, false, 30, 0.05, 1,
         [](ttransi& t) { t.adjust = 1; }, [](const ttransi& t) { return t.fadeoutstartA; }, 30 - 1},
        {"Option moves the offset with the fade-out start in B's scale", {100, K}, {150, K}, true, false, 30, 0.01, 2,
         [](ttransi& t) { t.OffsetA = 3; }, [](const ttransi& t) { return t.OffsetA; }, 3 + 50 * 0.02},
        {"an offset drag of 100 px at 0.05 s/px and a speed ratio of 2", {100, 120}, {200, 120}, false, false, 30,
         0.025, 2, [](ttransi& t) { t.OffsetA = 4; }, [](const ttransi& t) { return t.OffsetA; }, 4 + 2.5},
        {"a fade-out end before its start gives length 0", {300, H + K + 4}, {50, H + K + 4}, false, false, 30, 0.01, 1,
         [](ttransi& t) { t.fadeoutstartA = 2; }, [](const ttransi& t) { return t.fadeoutlength; }, 0},
        {"a fade-in end before B's start gives length 0", {400, H + 2 * K + 4}, {10, H + 2 * K + 4}, false, false, 30,
         0.01, 1, [](ttransi& t) { t.OffsetA = 2; }, [](const ttransi& t) { return t.fadeinlength; }, 0},
        {"the fade-out point dragged to the top", {200, 30}, {200, 0}, false, true, 30, 0.01, 1,
         [](ttransi& t) { t.fadeoutlength = 3; }, [](const ttransi& t) { return t.FadeOutIntermedAmount; }, 0},
        {"the fade-out point dragged to the bottom", {200, 30}, {200, 299}, false, true, 30, 0.01, 1,
         [](ttransi& t) { t.fadeoutlength = 3; }, [](const ttransi& t) { return t.FadeOutIntermedAmount; }, 1},
        {"the fade-in point dragged above entry B's lane", {200, 120}, {200, 0}, false, true, 30, 0.01, 1,
         [](ttransi& t) { t.fadeinlength = 3; }, [](const ttransi& t) { return t.FadeInIntermedAmount; }, 1},
        {"the fade-in point dragged below it", {200, 120}, {200, 299}, false, true, 30, 0.01, 1,
         [](ttransi& t) { t.fadeinlength = 3; }, [](const ttransi& t) { return t.FadeInIntermedAmount; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.lengthA, c.s0, 0, c.ratio);
        // Has to follow show(), which replaces the transition.
        c.setUp(*view->transiv);
        changes.clear();
        // The fixture injects a pointer to keys, so the modifiers are in force from the press on;
        // they are cleared after the release so that the next case starts without them.
        keys.option = c.option;
        keys.shift = c.shift;
        press(c.from);
        moveTo((c.from + c.to) / 2);
        moveTo(c.to);
        EXPECT_TRUE(changes.empty()) << "nothing is announced while dragging";
        release(c.to);
        keys = {};
        EXPECT_NEAR(c.value(*view->transiv), c.expected, 1e-9);
        EXPECT_EQ(changes, std::vector<std::int64_t>{0}) << "one change, at the release";
        EXPECT_FALSE(view->isdown);
        EXPECT_EQ(view->FadeEditIndex, -1);
    }
}

// Pins which strip owns a row that two of them share.
TEST_F(TransitionEditing, TheStripsTakeTheirBoundaryRows)
{
    show(30, 0.01);
    struct Case {
        int y;
        std::int64_t handle;
    };
    // A shared row belongs to the upper strip: row 80 still takes the fade-out end (1), and row 81
    // is the first to take the fade-in end (2). Row 9, where entry A's lane begins, still takes
    // the fade-out start (0).
    for (const Case& c : {Case{K, 0}, Case{0, 0}, Case{H + K, 1}, Case{H + 2 * K, 1}, Case{H + 2 * K + 1, 2},
                          Case{H + 3 * K, 2}}) {
        SCOPED_TRACE(c.y);
        press({300, c.y});
        EXPECT_TRUE(view->isdown);
        EXPECT_EQ(view->FadeEditIndex, c.handle);
        release({300, c.y});
    }
    // Below the strips: an offset drag in the lower half, a scroll drag in
    // the upper one.
    press({300, H + 3 * K + 1});
    EXPECT_EQ(view->DragTarget, 1);
    release({300, H + 3 * K + 1});
    press({300, 40});
    EXPECT_EQ(view->DragTarget, 2);
    release({300, 40});
}

// With the view scrolled to 4 s, x 300 at 0.01 lies at 7 s, and taking off the adjust of 5 leaves
// 2. This press announces kind 2 itself, where the drags announce kind 0 at their release.
TEST_F(TransitionEditing, APressInThePreviewStripSetsThePreviewStartAndAnnouncesItAtOnce)
{
    show(30, 0.01, 4);
    view->transiv->adjust = 5;
    // Two lanes and three strips down is row 151, so this is row 155, inside the preview strip.
    const int y = 2 * H + 3 * K + 4;
    press({300, y});
    EXPECT_DOUBLE_EQ(view->transiv->PreviewStartA, (4 + 300 * 0.01) - 5) << "max(0, posA(x)) - adjust";
    EXPECT_EQ(changes, std::vector<std::int64_t>{2});
    EXPECT_FALSE(view->isdown) << "no drag follows";
    release({300, y});
    EXPECT_EQ(changes, std::vector<std::int64_t>{2}) << "the release does not reach the view";
}

TEST_F(TransitionEditing, APressWithNothingShownOrNoEffectsPanelIsRefused)
{
    // No show() has run yet, so the view has no transition. show() leaves ContentOKv at 0 as well,
    // so it is the absent transition that this half tests.
    view->ContentOKv = 0;
    press({300, K});
    release({300, K});
    EXPECT_FALSE(view->isdown);
    EXPECT_EQ(view->FadeEditIndex, -1);
    EXPECT_TRUE(changes.empty());

    show(30, 0.01);
    view->transiv->fadeoutstartA = 7;
    // Now a transition is shown and only the panel is gone; the start of 7 must survive a press on
    // its own strip.
    view->fxmain = nullptr;
    press({300, K});
    release({300, K});
    EXPECT_FALSE(view->isdown);
    EXPECT_EQ(view->transiv->fadeoutstartA, 7);
    EXPECT_TRUE(changes.empty());
}

// A longer fade-out grows backwards: its start moves from 10 to 9.5 while its length goes from 3
// to 3.5, so the end stays at 13.
TEST_F(TransitionEditing, KeyStepsLengthenFadesAtTheirStartAndStopAtZero)
{
    show(30, 0.01);
    ttransi& t = *view->transiv;
    t.fadeinlength = 2;
    t.fadeoutlength = 3;
    t.fadeoutstartA = 10;
    view->FadeAdjust(1, 0.5, 0);
    EXPECT_DOUBLE_EQ(t.fadeinlength, 2.5);
    EXPECT_DOUBLE_EQ(t.fadeoutlength, 3.5);
    EXPECT_DOUBLE_EQ(t.fadeoutstartA, 9.5);

    t.fadeoutlength = 3;
    t.fadeoutstartA = 10;
    // The length can give up only 3 of the 5 seconds and stops at 0, yet the start still moves the
    // full step, from 10 to 15.
    view->FadeAdjust(-1, 5, 1);
    EXPECT_EQ(t.fadeoutlength, 0);
    EXPECT_DOUBLE_EQ(t.fadeoutstartA, 15);
    EXPECT_TRUE(changes.empty()) << "a fade step announces nothing";

    view->Shift(1, 1, 3);
    EXPECT_EQ(changes, std::vector<std::int64_t>{0}) << "a shift announces even when it moves nothing";
}

// The area starts at 3 s, which is pixel 150 at 0.02 s per pixel. Up to 3 pixels left of it a
// press still counts as on the area, from 4 to 24 it takes the left handle, and at 25 it begins a
// new area.
TEST_F(TransitionEditing, TheEffectAreaAndItsHandlesLieWithinTheirTolerances)
{
    show(30, 0.02);
    const Ref<PointArr> envelope = editArea(3, 4);
    const int S = int(view->PositionToPixel(3, 0));
    ASSERT_EQ(S, 150);
    const int upperBand = int(view->topwavetop(0)) + 10;
    struct Case {
        int dx;
        bool area, left, fresh;
    };
    for (const Case& c : {Case{-3, true, false, false}, Case{-4, false, true, false}, Case{-24, false, true, false},
                          Case{-25, false, false, true}}) {
        SCOPED_TRACE(c.dx);
        press({S + c.dx, upperBand});
        EXPECT_EQ(view->tempvalueb[6], c.area) << "on the area";
        EXPECT_EQ(view->tempvalueb[0], c.left) << "on the left handle";
        EXPECT_EQ(view->tempvalueb[1], c.fresh) << "a new area";
        release({S + c.dx, upperBand});
        // A press can place a point or begin another area, so the envelope is put back before the
        // next offset is tried.
        envelope->points->Clear();
        envelope->start = 3;
        envelope->lenp = 4;
    }
}

// The grab is at pixel 140, 10 left of the edge, and ends at 90. The start moves by the 50 pixels
// dragged, 1 s, and not to the pointer's own 1.8 s. The length grows by the same second, so the
// end stays at 7.
TEST_F(TransitionEditing, TheLeftHandleInTheLowerBandMovesTheStartAndKeepsTheEnd)
{
    show(30, 0.02);
    const Ref<PointArr> envelope = editArea(3, 4);
    const int lowerBand = int(view->topwavetop(0) + view->KwaveHeight()) - 10;
    const int handle = int(view->PositionToPixel(3, 0)) - 10;
    press({handle, lowerBand});
    moveTo({handle - 25, lowerBand});
    moveTo({handle - 50, lowerBand});
    release({handle - 50, lowerBand});
    EXPECT_NEAR(envelope->start, 2, 1e-9);
    EXPECT_NEAR(envelope->lenp, 5, 1e-9);
    EXPECT_EQ(panel->updates, 1) << "the panel hears of the area once";
    view->Draw(nullptr, false, false);
    guitest::saveScreen(transedit::kScreens, QStringLiteral("effect-area"),
                        widget()->grab().toImage().copy(0, 0, 906, 160));
}

// The area runs from 3 to 7 s, so 5 s is its middle and the point should land near 0.5. The drag
// of 5 pixels adds 0.1 s, or 0.025 of the area, and the wide bounds leave room for that and for
// the editor's inset.
TEST_F(TransitionEditing, APressOnTheAreaGoesToThePointEditor)
{
    show(30, 0.02);
    const Ref<PointArr> envelope = editArea(3, 4);
    const int middle = int(view->PositionToPixel(5, 0));
    const int y = int(view->topwavetop(0)) + 31;
    press({middle, y});
    moveTo({middle + 5, y});
    release({middle + 5, y});
    ASSERT_EQ(envelope->Count(false), 1) << "the editor placed a point";
    EXPECT_EQ(panel->updates, 1);
    EXPECT_GT(envelope->points->point(0)->X(), 0.4);
    EXPECT_LT(envelope->points->point(0)->X(), 0.6);
}

// The step per notch is (zoom^1.3 * 0.95 + 0.05) * wavescrollzoom. At zoom 1 that is 0.07, so
// three notches back give 0.79; at 0.5 it is about 0.03, so two notches forward give about 0.561.
TEST_F(TransitionEditing, TheWheelZoomsByAStepThatGrowsWithTheZoom)
{
    show(30, 0.01);
    prefmo::wavescrollzoom = 0.07;
    view->zoom(0, 1);
    view->MouseWheel(0, 0, 0, -3);
    EXPECT_NEAR(view->pzoom(), 0.79, 1e-9);
    view->zoom(0, 0.5);
    view->MouseWheel(0, 0, 0, 2);
    EXPECT_NEAR(view->pzoom(), 0.5 + 2 * (std::pow(0.5, 1.3) * 0.95 + 0.05) * 0.07, 1e-9);
    // A hundred notches would overshoot by far; the zoom is held at exactly 1.
    view->MouseWheel(0, 0, 0, 100);
    EXPECT_EQ(view->pzoom(), 1);
    prefmo::wavescrollzoom = 0;
    view->MouseWheel(0, 0, 0, -100);
    EXPECT_EQ(view->pzoom(), 1) << "off at 0";
    prefmo::wavescrollzoom = 0.07;
}

TEST_F(TransitionEditing, ADragIsDrawnWithItsHandles)
{
    show(30, 0.01);
    view->transiv->fadeoutstartA = 2;
    view->transiv->fadeoutlength = 2;
    view->transiv->OffsetA = 3;
    view->transiv->fadeinlength = 2;
    press({100, K});
    moveTo({250, K});
    view->Draw(nullptr, false, false);
    // Grabbed before the release, while the drag is still in force, so that the picture shows the
    // handles as they are during it.
    const QImage grab = widget()->grab().toImage();
    release({250, K});
    guitest::saveScreen(transedit::kScreens, QStringLiteral("view-dragging"), grab.copy(0, 0, 906, 160));
    // The start follows the pointer: 250 px at 0.01 is 2.5 s, not the old 2 s plus the 1.5 s
    // dragged.
    EXPECT_NEAR(view->transiv->fadeoutstartA, 2.5, 1e-9);
}

} // namespace
