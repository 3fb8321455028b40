// The artwork browser panel's height: its grip flag and reach, the height it
// takes (never below 32) and keeps as the current tab's stored height, and
// the shrink to a limit given at the interface zoom.
#include "app/globals/globalobjects.h"
#include "pictures/artworkbrowserdev.h"
#include "platform/exceptions.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/library/tabs/tabclass.h"

#include <gtest/gtest.h>

namespace {

class ArtworkBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedTab = Globals::ctab;
        savedZoom = ProGrophics::guizoom2;
        Globals::ctab = platform::New<TabClass>();
        Globals::ctab->deviceheightval = {0, 0};
        panel = platform::New<artworkbrowserdev>();
        panel->hei = 200;
    }
    void TearDown() override
    {
        Globals::ctab = savedTab;
        ProGrophics::guizoom2 = savedZoom;
    }
    platform::Ref<TabClass> savedTab;
    double savedZoom = 0;
    platform::Ref<artworkbrowserdev> panel;
};

TEST_F(ArtworkBrowser, IsAHeightGripWithTheReachOfTheWholeCanvasWidth)
{
    EXPECT_TRUE(panel->resizableheight);
    EXPECT_EQ(panel->resizableheightresizingwidthvalid, 1006);
    ASSERT_TRUE(panel->view);
    EXPECT_NO_THROW(panel->view->timed());
}

TEST_F(ArtworkBrowser, HeightIsNeverBelow32AndIsStoredForTheTab)
{
    struct Case {
        std::int64_t asked, height;
    } cases[] = {{120, 120}, {32, 32}, {10, 32}, {-5, 32}};
    for (const Case& c : cases) {
        panel->setheiart(c.asked);
        EXPECT_EQ(panel->hei, c.height) << c.asked;
        EXPECT_EQ(Globals::ctab->deviceheightval[0], c.asked) << c.asked;
    }
}

TEST_F(ArtworkBrowser, ShrinksOnlyToALowerLimitTakenOutOfTheZoom)
{
    ProGrophics::guizoom2 = 1.5;
    panel->setheilimit(300); // above the height: nothing
    EXPECT_EQ(panel->hei, 200);
    EXPECT_EQ(Globals::ctab->deviceheightval[0], 0);
    panel->setheilimit(200); // not below the height: nothing
    EXPECT_EQ(panel->hei, 200);
    panel->setheilimit(151); // 151 / 1.5 = 100.67, truncated
    EXPECT_EQ(panel->hei, 100);
    EXPECT_EQ(Globals::ctab->deviceheightval[0], 100);
}

TEST_F(ArtworkBrowser, WithoutATabTheHeightFailsAsAMissingObject)
{
    Globals::ctab = nullptr;
    EXPECT_THROW(panel->setheiart(50), platform::MissingObjectException);
}

} // namespace
