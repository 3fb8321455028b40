// The render progress window of a bounce: what it shows before the render
// has a speed, that it refuses to be closed while the bounce runs, and that
// the bridge's close takes it away. Grab to build/screens/ui-recording/.
#include "tests/ui/kit/skinmanager/skintest.h"

#include "model/bridge/bouncewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/windows/windowm.h"
#include "ui/recording/bouncewindow.h"
#include "tests/support/guiapp.h"

#include <gtest/gtest.h>

using platform::Ref;

TEST(BounceWindow, ItShowsTheExportAndClosesOnlyWhenTheBounceEnds)
{
    skintest::freshSkin();
    InstallBounceWindow();
    bouncewin::Construct();
    bouncewin::Show();
    const Ref<BounceWindow> window = BounceWindow::current();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->window()->windowTitle(), QStringLiteral("Export"));
    window->Update();
    EXPECT_EQ(window->bouncetext->TextValue, QStringLiteral(".....")) << "no render speed yet";
    EXPECT_TRUE(window->durationtext->TextValue.endsWith(QStringLiteral("0:00")));
    window->Main->DrawAll(nullptr, false, 0);
    const QImage image = window->Main->dbpv->pv->image();
    EXPECT_TRUE(guitest::saveScreen("ui-recording", "progress", image));
    int lit = 0;
    for (int x = 0; x < image.width(); ++x)
        lit += image.pixel(x, 145) != image.pixel(0, 145);
    EXPECT_GT(lit, 20) << "the Stop button is drawn";

    window->window()->close();
    EXPECT_FALSE(window->IsClosed()) << "a close request is refused";
    bouncewin::Closeme();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(BounceWindow::current());
    bouncewin::view() = {};
}
