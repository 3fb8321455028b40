// Recording the master output against the recording stand-in engine: the
// record toggle and its menu, stopping into the review window or throwing
// the recording away, and the one owner of a finished recording.

#include "tests/model/bridgetest.h"

#include "model/bridge/recdonewin.h"
#include "tests/support/vorta_standin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/host/pgui.h"
#include "model/bridge/recsettings.h"
#include "ui/main/maw.h"

using platform::Cast;
using platform::New;
using platform::Ref;

namespace {

// Keeps the menu the record button asks for instead of drawing it.
class MenuRecordingHost : public pgui {
public:
    using pgui::ShowMenu;
    void ShowMenu(const Ref<DMenu>& menu, const Ref<sc>&) override { shown = menu; }
    Ref<DMenu> shown;
};

class RightClicked : public sc {
public:
    bool RightClick() const override { return true; }
};

class OutputRecording : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        VortaStandin::clear();
        Globals::HoldRec = false;
        Globals::RecAutoMarkersThreshold = 0.5;
        Globals::mainWindow = New<maw>();
        Globals::mainWindow->interf = New<MenuRecordingHost>();
        mawra::ltrecbutton = New<sc>();
    }
    void TearDown() override
    {
        RecDoneWin::openWindows().clear();
        Globals::mainWindow = nullptr;
        mawra::ltrecbutton = nullptr;
        amo::recdonewin1 = nullptr;
        BridgeTest::TearDown();
    }

    static void running()
    {
        amo::syshap[0] = VORTA(SoundSystem_Create)(0, -1, 2, 0, 0, false, false, 0, -1, 1, false, nullptr);
        amo::precsetting = New<recSettings>();
        VortaStandin::clear();
        VortaStandin::result("SoundSystem_RecordStart", 1);
    }
    static SC* main() { return amo::syshap[0]; }

    VortaStandin engine;
};

TEST_F(OutputRecording, TheToggleStartsASeriesOrStopsIntoTheReviewWindow)
{
    amo::RecStart(0, nullptr);
    EXPECT_FALSE(amo::IsRecording) << "no sound system";
    running();
    amo::preventRec = 1;
    amo::RecStart(0, nullptr);
    amo::preventRec = 0;
    VortaStandin::result("SC_IsBouncing", 1);
    amo::RecStart(0, nullptr);
    VortaStandin::result("SC_IsBouncing", 0);
    EXPECT_TRUE(VortaStandin::calls({"SoundSystem_RecordStart"}).empty());

    amo::precsetting->counter = 4;
    amo::precsetting->art = QStringLiteral("Artist");
    Globals::HoldRec = true;
    amo::RecStart(0, nullptr);
    EXPECT_TRUE(amo::IsRecording);
    EXPECT_TRUE(maw::recordButtonLit);
    EXPECT_EQ(amo::precsetting->counter, 0);
    EXPECT_EQ(amo::precsetting->singler, -1);
    EXPECT_TRUE(amo::precsetting->art.isEmpty());
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_RecordStart"}),
              Log{VortaStandin::line("SoundSystem_RecordStart", main(), true, 0.5f)});
    // Pressed again while it waits for audio: it records at once; a series
    // that goes on keeps its settings.
    amo::precsetting->alb = QStringLiteral("Album");
    amo::RecStart(1, nullptr);
    EXPECT_EQ(amo::precsetting->alb, QStringLiteral("Album"));

    // While it records, a right-click shows the record menu and stops
    // nothing; a plain click stops into the review window.
    VortaStandin::result("SoundSystem_RecordStart", 0);
    VortaStandin::result("SoundSystem_GetRecordPosition", 44100);
    amo::RecStart(0, New<RightClicked>());
    EXPECT_TRUE(amo::IsRecording);
    const Ref<DMenu> menu = Cast<MenuRecordingHost>(Globals::mainWindow->interf)->shown;
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->Items.size(), 4u);
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Save as AIFF to..."));
    EXPECT_EQ(menu->Items[3]->text, QStringLiteral("Discard"));
    EXPECT_EQ(menu->returnto(), mawra::ltrecbutton);
    EXPECT_NEAR(amo::GetRecPosition(), 1.0, 1e-12);
    amo::RecStart(0, nullptr);
    EXPECT_FALSE(amo::IsRecording);
    EXPECT_FALSE(maw::recordButtonLit);
    EXPECT_TRUE(amo::IsRecordingEditor);
    ASSERT_TRUE(amo::recdonewin1);
    EXPECT_NE(amo::recdonewin1->handle, nullptr) << "the window took over the recording";
    EXPECT_EQ(amo::recdonewin1->settings, amo::precsetting);
    EXPECT_EQ(amo::GetRecPosition(), 0);

    // A recording while the window is open cannot be stopped.
    VortaStandin::result("SoundSystem_RecordStart", 1);
    amo::RecStart(0, nullptr);
    amo::RecStopOpt(0);
    EXPECT_TRUE(amo::IsRecording);
    // Closing the window frees its recording.
    convs* const reviewed = amo::recdonewin1->handle;
    VortaStandin::clear();
    amo::recdonewin1->Close();
    EXPECT_EQ(VortaStandin::calls({"conv_delete"}), Log{VortaStandin::line("conv_delete", reviewed)});
    EXPECT_FALSE(amo::recdonewin1);
    EXPECT_FALSE(amo::IsRecordingEditor);
}

TEST_F(OutputRecording, DiscardedAndEmptyRecordingsAreFreedWithoutAWindow)
{
    running();
    struct Case {
        const char* what;
        bool discard;
        std::int64_t stopOpt;
        int frames;
    } cases[] = {{"discard", true, 0, 100}, {"the Discard choice", false, 4, 100}, {"nothing recorded", false, 2, 0}};
    for (const Case& c : cases) {
        amo::RecStart(0, nullptr);
        VortaStandin::result("SoundSystem_GetRecordPosition", c.frames);
        VortaStandin::clear();
        VortaStandin::result("SoundSystem_GetRecordPosition", c.frames);
        amo::RecStop(false, c.discard, 0, c.stopOpt);
        EXPECT_EQ(VortaStandin::calls({"conv_delete"}).size(), 1u) << c.what;
        EXPECT_FALSE(amo::IsRecordingEditor) << c.what;
        EXPECT_FALSE(amo::recdonewin1) << c.what;
        VortaStandin::result("SoundSystem_RecordStart", 1);
    }
}

TEST_F(OutputRecording, ARecordingHasOneOwner)
{
    running();
    // A save with a preset format opens the window even for nothing
    // recorded, without making it the window others bring to the front.
    amo::RecStart(0, nullptr);
    amo::RecStopFormatBitRatedestName(2, 3, nullptr, QStringLiteral("take"), QStringLiteral("individualexport"));
    EXPECT_TRUE(amo::IsRecordingEditor);
    EXPECT_FALSE(amo::recdonewin1);
    // A finished render handed over while a review window is open is freed,
    // not lost.
    convs* const render = VORTA(recCreate)(44100, 2);
    VortaStandin::clear();
    amo::RecOpenEditor(render);
    EXPECT_EQ(VortaStandin::calls({"conv_delete"}), Log{VortaStandin::line("conv_delete", render)});
    ASSERT_EQ(RecDoneWin::openWindows().size(), 1);
    RecDoneWin::openWindows().first()->Close();
    EXPECT_FALSE(amo::IsRecordingEditor);
    // The shut-down stops a recording that runs.
    VortaStandin::result("SoundSystem_RecordStart", 1);
    amo::RecStart(0, nullptr);
    VortaStandin::result("SoundSystem_GetRecordPosition", 0);
    VortaStandin::result("SC_notAskingForOutput", 1);
    amo::Shutdown();
    EXPECT_FALSE(amo::IsRecording);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_RecordStop"}).size(), 1u);
}

} // namespace
