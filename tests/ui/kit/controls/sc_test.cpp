// The control base: the interface zoom of its geometry from the stored
// design, rows of buttons laid edge to edge again, and the sizes on
// interface devices.
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/skin/progrophics.h"

#include <gtest/gtest.h>

#include <array>

using platform::New;
using platform::Ref;

namespace {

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
    const Step steps[] = {
        {1.5, false, {15, 10, 150, 31}, {10, 7, 150, 31}},
        {1.5, false, {15, 10, 150, 31}, {10, 7, 150, 31}}, // again: unchanged
        {2.0, false, {20, 14, 200, 42}, {10, 7, 200, 42}}, // from the design, not the zoomed values
        {2.0, true, {10, 7, 100, 21}, {10, 7, 100, 21}},
    };
    for (const Step& step : steps) {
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
    EXPECT_FALSE(plain->originalsp);

    // With 1 and no design stored nothing happens.
    ProGrophics::guizoom2 = 1.0;
    plain->lef = 11;
    plain->guizoom2_apply();
    EXPECT_EQ(plain->lef, 11);
    EXPECT_FALSE(plain->originalsp);
}

TEST_F(Zoom, AButtonRowIsLaidEdgeToEdgeAgain)
{
    ProGrophics::guizoom2 = 1.5;
    auto owner = New<sc>();
    owner->isUIDevice2 = true;
    auto row = New<sczoombuttongroup>();
    for (std::int64_t left : {0, 33, 66}) {
        auto button = New<sc>();
        button->bounder(left, 0, 33, 20);
        button->isUIDevice(1, true);
        button->guizoom2_apply();
        row->add(button);
    }
    EXPECT_EQ(row->scitem[2]->lef, 99); // truncation leaves a gap
    owner->originals_buttongroups.push_back(row);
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
    EXPECT_EQ(plain->widout(), 126);
    EXPECT_EQ(plain->leftwidthout(), 136);
    EXPECT_EQ(plain->lefout(), 10);
}
