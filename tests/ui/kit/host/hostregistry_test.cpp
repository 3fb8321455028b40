// The host canvas's registry: placement by anchors and the running
// position, registration lists, the main container, groups and teardown.
#include "hosttest.h"

#include "ui/kit/platform/pguitimer.h"

using namespace hosttest;
using platform::New;
using platform::Ref;

namespace {

// Checks how the host canvas places and registers controls, first by adding them straight to it
// and then through a main container. Negative positions given to adder stand for places worked out
// from earlier controls, so the order of the adder calls decides every expected number. The second
// test ends in Destruct, which must undo the links between canvas, container, control and timer.
class HostRegistry : public Fixture {};

Ref<sc> sized(std::int64_t w, std::int64_t h)
{
    auto control = New<sc>();
    control->wid = w;
    control->hei = h;
    return control;
}

} // namespace

TEST_F(HostRegistry, AddingPlacesByAnchorsAndTheRunningPosition)
{
    makeHost(300, 200);
    auto first = sized(90, 37);
    host->adder(0, first, 10, -408, false, false); // the running position starts at 0
    EXPECT_EQ(first->topp, 0);
    // The control is 37 high and starts at 0, so the next running position of 40 leaves 3 pixels
    // below it.
    EXPECT_EQ(host->addHeiPos, 40);
    auto anchor = sized(20, 10);
    host->adder(0, anchor, 80, 30, false, false); // right edge 100, bottom 40
    auto beside = sized(15, 5);
    host->adder(0, beside, -8, -8, true, false);
    EXPECT_EQ(beside->lef, 108);
    EXPECT_EQ(beside->topp, 48);
    EXPECT_EQ(host->lastleftwidth, 123);
    EXPECT_EQ(host->lasttophei, 40); // kept in a row
    // The control ends at 48 + 5 = 53, and 8 more pixels give 61.
    EXPECT_EQ(host->addHeiPos, 40 + 13 + 8);

    // Registration: index, parent, visible, drawn; the lists by the flags.
    EXPECT_EQ(beside->parentIndex, 2);
    EXPECT_EQ(beside->parentPGUi(), host);
    EXPECT_TRUE(beside->s_Visibleget());
    EXPECT_EQ(beside->s_manualdraw, 1);
    auto box = New<scContainer>();
    auto wheel = sized(5, 5);
    wheel->AccepMouseWheel = true;
    wheel->s_AcceptDragAndDrop = true;
    box->adder(0, wheel, 3, 4, false);
    host->adder(0, box, 100, 100, false, false);
    EXPECT_EQ(wheel->parentPGUi(), host);
    EXPECT_EQ(wheel->RealLeft(), 103);
    EXPECT_EQ(wheel->s_manualdraw, 1);
    EXPECT_TRUE(wheel->dragdropSub);
    EXPECT_EQ(host->MouseWheelControls.size(), 1u);
    EXPECT_EQ(host->AcceptDropControls.size(), 1u);
    // The four are first, anchor, beside and box. The wheel control sits in the box, so it is in
    // the wheel and drop lists without being counted here.
    EXPECT_EQ(host->ControlCount(), 4);

    host->RemovescItem(anchor);
    EXPECT_EQ(host->ControlCount(), 3);
    EXPECT_EQ(beside->parentIndex, 2); // not renumbered
}

TEST_F(HostRegistry, AMainContainerTakesTheControlsAndHoldsThePage)
{
    makeHost(300, 200);
    auto main = New<scContainer>();
    host->setMainSCContainer(main);
    EXPECT_EQ(main->wid, 300);
    auto a = sized(10, 10);
    host->adder(2, a, 5, 5, false, false);
    EXPECT_EQ(host->ControlCount(), 0);
    EXPECT_EQ(a->parentcontainer(), main);
    // Until this call the count stays 0, because the added control went into the container;
    // afterwards the container itself is the one control.
    host->setMainSCContainer_finish();
    EXPECT_EQ(host->ControlCount(), 1);
    host->Currentgroup(2);
    EXPECT_EQ(host->Currentgroup(), 0);
    EXPECT_EQ(host->CurrentgroupB(), 2);

    // The fixture's TearDown calls Destruct on the same host again, so a second call has to be
    // harmless.
    host->Destruct(0);
    EXPECT_FALSE(host->Constructed);
    EXPECT_EQ(host->ControlCount(), 0);
    EXPECT_FALSE(main->parentp());
    EXPECT_TRUE(main->Controls.empty());
    EXPECT_FALSE(a->parentp());
    EXPECT_EQ(host->pguitimerp->pg, nullptr);
}
