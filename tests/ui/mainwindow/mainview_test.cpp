// What the kit asks of the main window: before a main window is made the
// kit finds none and its requests do nothing; a main window made installs
// the answer, which follows the current main window at every call, as the
// kit's direct look-ups did.
#include "tests/ui/mainwindow/objecttest.h"

#include "input/zembriokeycodeclass.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/mainwindowview.h"

#include <gtest/gtest.h>

namespace {

using MainWindowView = objecttest::Fixture;

TEST_F(MainWindowView, WithoutAnInstalledAnswerTheKitFindsNoMainWindow)
{
    Globals::setMainView(nullptr);
    mainWindowView& view = Globals::mainView();
    EXPECT_FALSE(view.present());
    EXPECT_EQ(view.window(), nullptr);
    EXPECT_EQ(view.canvas(), nullptr);
    EXPECT_EQ(view.keyInput(), nullptr);
    maw::UpdUICount = 0;
    view.UpdUI(false);
    EXPECT_EQ(maw::UpdUICount, 0) << "no main window is asked";
    maw::InstallMainView();
}

TEST_F(MainWindowView, TheAnswerFollowsTheCurrentMainWindow)
{
    Globals::setMainView(nullptr);
    const platform::Ref<maw> other = platform::New<maw>();
    mainWindowView& view = Globals::mainView();
    ASSERT_TRUE(view.present()) << "making a main window installs the answer";
    EXPECT_EQ(view.window(), main->window.get());
    EXPECT_EQ(view.canvas(), main->interf);
    EXPECT_EQ(view.keyInput(), main->KeyInput);

    Globals::mainWindow = nullptr;
    EXPECT_FALSE(view.present());
    EXPECT_EQ(view.window(), nullptr);
    EXPECT_EQ(view.canvas(), nullptr);
    maw::UpdUICount = 0;
    view.UpdUI(false);
    EXPECT_EQ(maw::UpdUICount, 1) << "a layout request is counted with no main window, as before";
    Globals::mainWindow = main;
}

} // namespace
