// The control base: the interface zoom of its geometry from the stored
// design, rows of buttons laid edge to edge again, and the sizes on
// interface devices.
#include "platform/exceptions.h"
#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/skin/progrophics.h"

#include <gtest/gtest.h>

#include <array>

using platform::New;
using platform::Ref;

namespace {

// Both zoom factors are static and shared by all controls, so they are saved before and restored
// after each test here.
class Zoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = ProGrophics::guizoom2;
        savedOut = ProGrophics::GUIzoom;
    }
    void TearDown() override
    {
        ProGrophics::guizoom2 = saved;
        ProGrophics::GUIzoom = savedOut;
    }
    static std::array<std::int64_t, 4> rect(const sc& c) { return {c.lef, c.topp, c.wid, c.hei}; }
    double saved = 1;
    double savedOut = 1;
};

} // namespace

TEST_F(Zoom, TheRectangleFollowsTheFactorFromTheDesign)
{
    auto plain = New<sc>();
    plain->bounder(10, 7, 100, 21);
    // The two controls are marked in different ways and scale differently: `plain` has its
    // position and size zoomed, `box` its size alone, staying at (10, 7).
    plain->isUIDevice(1, true);
    auto box = New<scContainer>();
    box->bounder(10, 7, 100, 21);
    box->isUIDevice2 = true;

    struct Step {
        double z;
        bool clear;
        std::array<std::int64_t, 4> plainRect;
        std::array<std::int64_t, 4> boxRect;
    };
    // Results are cut to whole numbers: at 1.5, top 7 gives 10.5 and so 10, and height 21 gives
    // 31.5 and so 31. At 2.0 the top is 14, from the design's 7; working from the zoomed 10 would
    // give 20.
    const Step steps[] = {
        {1.5, false, {15, 10, 150, 31}, {10, 7, 150, 31}},
        {1.5, false, {15, 10, 150, 31}, {10, 7, 150, 31}}, // again: unchanged
        {2.0, false, {20, 14, 200, 42}, {10, 7, 200, 42}}, // from the design, not the zoomed values
        {2.0, true, {10, 7, 100, 21}, {10, 7, 100, 21}},
    };
    for (const Step& step : steps) {
        // In the last step the factor is still 2.0, so clearing brings back the stored design
        // whatever the factor is.
        ProGrophics::guizoom2 = step.z;
        if (step.clear) {
            plain->guizoom2_clear();
            box->guizoom2_clear();
        } else {
            plain->guizoom2_apply();
            box->guizoom2_apply();
        }
        EXPECT_EQ(rect(*plain), step.plainRect) << step.z << (step.clear ? " cleared" : "");
        EXPECT_EQ(rect(*box), step.boxRect) << step.z << (step.clear ? " cleared" : "");
    }
    // Clearing also drops the stored design.
    EXPECT_FALSE(plain->originalsp);

    // With 1 and no design stored nothing happens.
    ProGrophics::guizoom2 = 1.0;
    // Moved off the old design value of 10, so a return to that design would show.
    plain->lef = 11;
    plain->guizoom2_apply();
    EXPECT_EQ(plain->lef, 11);
    EXPECT_FALSE(plain->originalsp);
}

TEST_F(Zoom, AButtonRowIsLaidEdgeToEdgeAgain)
{
    ProGrophics::guizoom2 = 1.5;
    auto owner = New<sc>();
    // The owner needs to be an interface device itself for its zoom to run and reach the group.
    owner->isUIDevice2 = true;
    auto row = New<sczoombuttongroup>();
    for (std::int64_t left : {0, 33, 66}) {
        auto button = New<sc>();
        button->bounder(left, 0, 33, 20);
        button->isUIDevice(1, true);
        // Zoomed one by one first, the buttons get lefts 0, 49 and 99, and widths of 49, since 33
        // * 1.5 = 49.5 is cut down. The second ends at 98, one pixel short of the third.
        button->guizoom2_apply();
        row->add(button);
    }
    EXPECT_EQ(row->scitem[2]->lef, 99); // truncation leaves a gap
    owner->originals_buttongroups.push_back(row);
    // The buttons are not children of the owner; it reaches them through the group alone. Each
    // then starts where its left neighbour ends: 0, 49, 98.
    owner->guizoom2_apply();
    EXPECT_EQ(row->scitem[0]->lef, 0);
    EXPECT_EQ(row->scitem[1]->lef, 49);
    EXPECT_EQ(row->scitem[2]->lef, 98);
    EXPECT_EQ(row->scitem[1]->wid, 49);
}

TEST_F(Zoom, DeviceSizesScaleWithTheOutputZoom)
{
    ProGrophics::GUIzoom = 1.25;
    auto plain = New<sc>();
    plain->bounder(10, 0, 101, 20);
    EXPECT_EQ(plain->widout(), 101);
    plain->isUidevice_Onopt = true;
    // 101 * 1.25 = 126.25, cut to 126. The right edge adds the unscaled left, 10 + 126 = 136, as
    // the position itself is not zoomed.
    EXPECT_EQ(plain->widout(), 126);
    EXPECT_EQ(plain->leftwidthout(), 136);
    EXPECT_EQ(plain->lefout(), 10);
}

namespace {

// A container that records the named events its children send.
class Collecting : public scContainer {
public:
    // Hands the value back unchanged, so a child that reads its value through the container gets
    // what it passed in.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t, const Ref<sc>& control, bool read, bool write) override
    {
        events.push_back({name, kind, read, write, control.get()});
        return value;
    }
    struct Event {
        QString name;
        std::int64_t kind;
        bool read;
        bool write;
        // Held for comparing identities only; the event does not keep the sender alive.
        sc* sender;
    };
    std::vector<Event> events;
};

class Focusing : public sc {
public:
    void GotFocus() override { ++gotFocus; }
    int gotFocus = 0;
};

} // namespace

TEST(ControlBase, TheResizeEdgeTestTakesFourPixelsOutsideTheEdge)
{
    auto control = New<sc>();
    control->bounder(100, 10, 50, 20);
    auto other = New<sc>();
    // Reaches from y 0 to 100, well past the control's 10 to 30, so it can stretch the range of y
    // that counts.
    other->bounder(0, 0, 10, 100);
    struct Case {
        std::int64_t x, y, side;
        bool withOther;
        bool expected;
    };
    // Side 1 is the right edge at 150: x 150 to 154 count, 149 and 155 do not. Side 0 is the left
    // edge at 100, where 96 counts and 95 does not. y 60 is below the control and counts only once
    // `other` is shown.
    for (const Case& c : {Case{150, 15, 1, false, true}, Case{154, 15, 1, false, true}, Case{149, 15, 1, false, false},
                          Case{155, 15, 1, false, false}, Case{96, 10, 0, false, true}, Case{95, 10, 0, false, false},
                          Case{150, 15, 2, false, false}, Case{150, 60, 1, false, false},
                          Case{150, 60, 1, true, true}}) {
        other->s_Visibleget(c.withOther);
        EXPECT_EQ(control->CloseTo(c.x, c.y, c.side, other), c.expected) << c.x << "," << c.y << " side " << c.side;
    }
}

TEST(ControlBase, NamedEventsGoToTheCollectingContainerOnly)
{
    auto box = New<Collecting>();
    auto child = New<sc>();
    child->ssname("level");
    // The child has to be in the container before it sends anything, as its events go to its
    // parent.
    box->adder(0, child, 0, 0, true);
    EXPECT_EQ(child->getvaluevariant(platform::Variant(std::int64_t(4))).IntegerValue(), 4);
    child->setvaluevariant(platform::Variant(std::int64_t(5)));
    child->MouseEnterAction();
    ASSERT_EQ(box->events.size(), 3u);
    // The events come in call order: the read, the write, then the mouse entering as kind 51,
    // which is neither read nor write.
    EXPECT_EQ(box->events[0].kind, 0);
    EXPECT_TRUE(box->events[0].read);
    EXPECT_TRUE(box->events[1].write);
    EXPECT_EQ(box->events[2].kind, 51);
    EXPECT_FALSE(box->events[2].read || box->events[2].write);
    EXPECT_EQ(box->events[2].sender, child.get());
    EXPECT_EQ(box->events[2].name, QStringLiteral("level"));

    auto alone = New<sc>();
    // With no container to ask, the result is null and not the value passed in.
    EXPECT_TRUE(alone->interfaceEvents(platform::Variant(std::int64_t(1)), 2).IsNull());
}

TEST(ControlBase, FocusIsRaisedOnceAndADisabledControlTakesNoPress)
{
    auto box = New<Collecting>();
    auto control = New<Focusing>();
    box->adder(0, control, 0, 0, true);
    EXPECT_THROW(control->SetFocus(), platform::MissingObjectException); // no host above the container
    // HasFocus is set before the call fails, so the next SetFocus finds the control focused and
    // does not throw. Over both calls GotFocus is raised once.
    EXPECT_TRUE(control->HasFocus);
    control->SetFocus();
    EXPECT_EQ(control->gotFocus, 1);
    control->LoseFocus();
    EXPECT_FALSE(control->HasFocus);

    // A press on a control in a container without a holder cannot ask
    // for the click kind.
    EXPECT_THROW(control->MouseDownAction(1, 1), platform::MissingObjectException);

    auto free = New<sc>();
    free->scdisabled(true);
    // A marker that shows whether the press was recorded: it survives the disabled press and
    // becomes (10, 10) after the enabled one.
    free->_mousxy = {3, 3};
    EXPECT_FALSE(free->MouseDownAction(10, 10));
    EXPECT_EQ(free->_mousxy, (std::vector<std::int64_t>{3, 3}));
    free->scdisabled(false);
    // This control has no container at all, so unlike the one above it takes the press without an
    // exception.
    free->MouseDownAction(10, 10);
    EXPECT_EQ(free->_mousxy, (std::vector<std::int64_t>{10, 10}));
    EXPECT_EQ(free->refreshRatemdown, 1);
}

TEST(Container, ChildrenAreStackedAndPlacedAfterTheLastOne)
{
    auto box = New<scContainer>();
    std::vector<Ref<sc>> column;
    for (std::int64_t h : {20, 10, 15}) {
        auto child = New<sc>();
        child->hei = h;
        child->wid = 30;
        // A top of -408 asks for the place below the last child. The gap is 3: 0 + 20 + 3 = 23,
        // then 23 + 10 + 3 = 36, and the next free top is 36 + 15 + 3 = 54.
        box->adder(0, child, 10, -408, true);
        column.push_back(child);
    }
    EXPECT_EQ(column[0]->topp, 0);
    EXPECT_EQ(column[1]->topp, 23);
    EXPECT_EQ(column[2]->topp, 36);
    EXPECT_EQ(box->addheipos, 54);
    // Widens the gap for the child placed to the right: 40 + 3 + 5 = 48.
    box->AddWidthPlus(5);
    auto next = New<sc>();
    box->adder(0, next, -409, 0, true); // right of the last child (edge 40), after the gap
    EXPECT_EQ(next->lef, 48);
    auto after = New<sc>();
    // The first argument is the page, kept as parentIndex, and the child belongs to that page
    // alone of the two asked about.
    box->adder(4, after, -12, 0, true); // 12 right of the last edge, without the extra width
    EXPECT_EQ(after->lef, next->lef + next->wid + 12);
    EXPECT_TRUE(after->isOnContainerPage(4));
    EXPECT_FALSE(after->isOnContainerPage(0));
    EXPECT_EQ(after->parentcontainer(), box);
    EXPECT_EQ(after->parentIndex, 4);

    box->adder(0, next, 0, 0, true); // twice: both entries go on removal
    box->removescItem(next);
    // Three in the column, `next` twice and `after` make six entries; removing both of `next`
    // leaves four.
    EXPECT_EQ(box->Controls.size(), 4u);
}
