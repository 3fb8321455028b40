// Panel groups of a tab: one panel taking the rectangle, a pair side by side
// or stacked with the separator kept clear of the smallest sizes, their
// smallest width and the visibility switch; and a pair laid out on an
// offscreen canvas, grabbed.
#include "panelstest.h"

#include "ui/kit/widgets/panels/sccontainerinvisibleg.h"
#include "ui/kit/widgets/panels/sccontainerinvisible.h"
#include "base/values/tabclass.h"

using namespace panelstest;
using platform::New;
using platform::Ref;

namespace {

// A panel with chosen smallest sizes that counts its layouts and, on a
// canvas, takes its rectangle as its bounds and fills it.
class Panel : public scContainerInvisible {
public:
    Panel(std::int64_t w, std::int64_t h, platform::Color c = {}) : minW(w), minH(h), colour(c) {}
    std::int64_t eMinWidth() override { return minW; }
    std::int64_t eminheight() override { return minH; }
    // A panel that sits on no canvas has no parent, so it just counts the call and keeps the
    // rectangle in its fields. That lets the tests without a canvas read the group's result
    // directly.
    void eSetPositions() override
    {
        ++layouts;
        if (parentp())
            bounder(left, top, width, height);
    }
    void DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t) override
    {
        g->ForeColor(colour);
        g->fillEntire();
    }
    std::int64_t minW, minH;
    platform::Color colour;
    int layouts = 0;
};

struct Rect {
    std::int64_t l, t, w, h;
    // The defaulted comparison lets EXPECT_EQ compare all four numbers at once.
    bool operator==(const Rect&) const = default;
};
Rect rectOf(const Panel& p) { return {p.left, p.top, p.width, p.height}; }

} // namespace

TEST(PanelGroups, APairSharesTheRectangleAroundTheSeparator)
{
    struct Case {
        const char* what;
        bool vertical;
        std::int64_t width, height, sep;
        std::int64_t min1, min2; // widths side by side, heights stacked
        std::int64_t sepc;
        Rect first, second;
    };
    // In each row the two panels and a gap of 3 add up to the divided side. In the first, 300 + 3
    // + 497 = 800, and the second panel starts at 10 + 300 + 3 = 313. Where the asked 700 gives
    // way to 597, the sum is 597 + 3 + 200 = 800.
    const Case cases[] = {
        {"side by side as asked", false, 800, 400, 300, 200, 0, 300, {10, 20, 300, 400}, {313, 20, 497, 400}},
        {"side by side, first too narrow", false, 800, 400, 700, 200, 0, 597, {10, 20, 597, 400}, {610, 20, 200, 400}},
        {"stacked, second too low", true, 500, 600, 560, 30, 80, 520, {10, 20, 500, 520}, {10, 543, 500, 77}},
        {"stacked, first too low", true, 500, 600, 560, 100, 0, 497, {10, 20, 500, 497}, {10, 520, 500, 100}},
        {"stacked as asked", true, 500, 600, 200, 30, 80, 200, {10, 20, 500, 200}, {10, 223, 500, 397}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The smallest size goes on the axis being divided, and the other axis gets 0 so that it
        // sets no limit.
        auto first = c.vertical ? New<Panel>(0, c.min1) : New<Panel>(c.min1, 0);
        auto second = c.vertical ? New<Panel>(0, c.min2) : New<Panel>(c.min2, 0);
        auto group = New<scContainerInvisibleG>(first, second);
        group->left = 10;
        group->top = 20;
        group->width = c.width;
        group->height = c.height;
        group->sep = c.sep;
        group->vertical = c.vertical;
        // Asked before SetPositions, so the corrected separator place must not depend on a layout
        // having run.
        EXPECT_EQ(group->sepc(), c.sepc);
        const auto tab = New<TabClass>();
        group->SetPositions(tab);
        EXPECT_EQ(rectOf(*first), c.first);
        EXPECT_EQ(rectOf(*second), c.second);
        EXPECT_EQ(first->tab, tab);
        // One SetPositions must lay a panel out exactly once.
        EXPECT_EQ(second->layouts, 1);
    }
}

TEST(PanelGroups, OnePanelTakesTheWholeRectangle)
{
    auto only = New<Panel>(900, 900);
    auto group = New<scContainerInvisibleG>(only);
    group->left = 4;
    group->top = 5;
    group->width = 300;
    group->height = 200;
    group->sep = 50;
    group->vertical = true;
    EXPECT_EQ(group->Count(), 1);
    // With one panel the separator place comes back as set, although the panel's smallest sizes of
    // 900 exceed the whole rectangle.
    EXPECT_EQ(group->sepc(), 50);
    group->SetPositions(New<TabClass>());
    // Neither the separator at 50 nor the smallest sizes change the rectangle handed on.
    EXPECT_EQ(rectOf(*only), (Rect{4, 5, 300, 200}));
}

TEST(PanelGroups, SmallestWidthAndVisibility)
{
    auto a = New<Panel>(200, 0);
    auto b = New<Panel>(300, 0);
    auto group = New<scContainerInvisibleG>(a, b);
    EXPECT_EQ(group->Count(), 2);
    // Side by side the widths add up, 200 + 300, with nothing added for the separator; stacked,
    // the expected 300 is the larger of the two.
    EXPECT_EQ(group->MinWidth(), 500);
    group->vertical = true;
    EXPECT_EQ(group->MinWidth(), 300);

    // Before any tab nothing is laid out; with noUpdate neither.
    group->Visible(false, true);
    EXPECT_TRUE(a->isVisible && b->isVisible && group->isVisible);
    EXPECT_EQ(a->layouts, 0);
    // This hands the group its tab, which the later visibility calls need before they can lay
    // anything out.
    group->SetPositions(New<TabClass>());
    EXPECT_EQ(a->layouts, 1);
    // A first argument of true hides. The flags of the group and both panels drop, and no layout
    // runs.
    group->Visible(true, false);
    EXPECT_FALSE(a->isVisible || b->isVisible || group->isVisible);
    EXPECT_EQ(a->layouts, 1);
    // Showing again lays both panels out once more, taking each count from 1 to 2.
    group->Visible(false, false);
    EXPECT_EQ(a->layouts, 2);
    EXPECT_EQ(b->layouts, 2);
}

// A suite of its own, because googletest does not allow TEST and TEST_F under one suite name.
class PanelGroupsOnCanvas : public buttontest::Fixture {};

TEST_F(PanelGroupsOnCanvas, APairDrawsInItsRectangles)
{
    makeCanvas(820, 320);
    const platform::Color red{200, 60, 60}, blue{60, 80, 200};
    auto first = New<Panel>(200, 0, red);
    auto second = New<Panel>(0, 0, blue);
    // The panels must be on the canvas before SetPositions, since eSetPositions passes the
    // rectangle to bounder only when there is a parent. The zeros given here are replaced then.
    canvas->adder(0, first, 0, 0, false, false);
    canvas->adder(0, second, 0, 0, false, false);
    auto group = New<scContainerInvisibleG>(first, second);
    group->left = 10;
    group->top = 10;
    group->width = 800;
    group->height = 300;
    // The asked 700 is pulled back to 597 as in the table above, so red covers columns 10 to 606,
    // the strip 607 to 609, and blue 610 to 809.
    group->sep = 700;
    group->SetPositions(New<TabClass>());
    canvas->DrawAll(nullptr, false, 0);
    const QImage shot = grab(canvas, 0, 0, 820, 320);
    EXPECT_TRUE(save(QStringLiteral("panel-groups"), shot));
    // The points probe the edges: the first and last red columns, the middle of the strip, then
    // the first blue column and the last blue corner.
    EXPECT_EQ(hosttest::at(shot, 10, 10), red);
    EXPECT_EQ(hosttest::at(shot, 606, 300), red);
    EXPECT_NE(hosttest::at(shot, 608, 150), red) << "the separator strip";
    EXPECT_NE(hosttest::at(shot, 608, 150), blue);
    EXPECT_EQ(hosttest::at(shot, 610, 10), blue);
    EXPECT_EQ(hosttest::at(shot, 809, 309), blue);
}
