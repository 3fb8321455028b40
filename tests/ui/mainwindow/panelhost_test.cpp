// What the panels ask of the main window, as the program installs it: the
// window's own statics, and its canvas only while the window and the canvas
// exist.
#include "platform/exceptions.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"
#include "ui/registry/panelhost.h"

#include <gtest/gtest.h>

#include <optional>

using platform::New;
using platform::Ref;

namespace {

class PanelHostTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Globals::mainWindow = savedWindow;
        maw::pitchdelaytick = savedTick;
    }
    const Ref<maw> savedWindow = Globals::mainWindow;
    const std::int64_t savedTick = maw::pitchdelaytick;
};

// A held pitch button's timing written by a deck panel is the window's.
TEST_F(PanelHostTest, PitchDelayTickIsTheWindowsOwn)
{
    panelhost::Host().pitchdelaytick() = 1234;
    EXPECT_EQ(maw::pitchdelaytick, 1234);
    maw::pitchdelaytick = 55;
    EXPECT_EQ(panelhost::Host().pitchdelaytick(), 55);
}

// The canvas the panels show their menus on: none without the window or
// without its canvas, and then the failure names what is missing.
TEST_F(PanelHostTest, CanvasOnlyWithTheWindowAndItsCanvas)
{
    struct Case {
        bool window, canvas;
        const char* missing; // nullptr: the canvas is there
    };
    for (const Case c : {Case{false, false, "maw"}, Case{true, false, "maw.interf"}, Case{true, true, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "window " << c.window << ", canvas " << c.canvas);
        const Ref<pgui> canvas = c.canvas ? New<pgui>() : nullptr;
        Globals::mainWindow = c.window ? New<maw>() : nullptr;
        if (c.window)
            Globals::mainWindow->interf = canvas;
        PanelHost& host = panelhost::Host();
        EXPECT_EQ(host.HasMainWindow(), c.window);
        EXPECT_EQ(host.Canvas(), canvas);
        std::optional<std::string> raised;
        try {
            EXPECT_EQ(&panelhost::NeedCanvas(), canvas.get());
        } catch (const platform::MissingObjectException& e) {
            raised = e.what();
        }
        EXPECT_EQ(raised, c.missing ? std::optional<std::string>(c.missing) : std::nullopt);
    }
}

} // namespace
