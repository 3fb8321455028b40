// The main-menu commands of the output, reached through the shortcut road
// and checked at the engine's interface (the recording stand-in): recording
// and its stop options, the exports, the effect tails, processing the
// coming songs, and the settings and options the items switch.
#include "mainmenutest.h"

#include "tests/support/guiapp.h"

#include "base/dialogs/scriptedwindows.h"
#include "model/transitions/mixsettings.h"
#include "model/bridge/bouncewin.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "model/bridge/recdonewin.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/labels/labelsc.h"
#include "model/bridge/recsettings.h"

#include <optional>

namespace {

using mainmenutest::New;

class OutputCommands : public mainmenutest::Fixture {
protected:
    void TearDown() override
    {
        // The windows go first, while the main window and the engine still exist; the base
        // TearDown then drops both.
        RecDoneWin::openWindows().clear();
        amo::recdonewin1 = nullptr;
        bouncewin::Closeme();
        // The period is static, so a changed value would carry over into the next test.
        maw::timerPeriod = 39;
        // These windows may still be open when a failed assertion ended the test early.
        if (const platform::Ref<individualexportwin> batch = individualexportwin::current())
            batch->Closer();
        if (waitWin::exists())
            waitWin::instance()->Closer(0);
        mainmenutest::Fixture::TearDown();
    }

    void run(const char* item) { shortcut(QStringLiteral("__Mix Menu: ") + QString::fromLatin1(item)); }

    // The main sound system runs and a recording started by the engine has
    // audio at once.
    static void soundRuns()
    {
        amo::syshap[0] = VORTA(SoundSystem_Create)(0, -1, 2, 0, 0, false, false, 0, -1, 1, false, nullptr);
        amo::precsetting = New<recSettings>();
        // Clearing after the creation keeps that call out of the log, so a test counts only what
        // its own commands send.
        VortaStandin::clear();
        engineRecords(false);
        VortaStandin::result("SoundSystem_GetRecordPosition", 44100);
    }
    // The engine's answer to a start: a new recording begins (true) unless
    // one runs, which the start then stops.
    static void engineRecords(bool running) { VortaStandin::result("SoundSystem_RecordStart", running ? 0 : 1); }
    static SC* main() { return amo::syshap[0]; }
    // Waits until the window is gone or no recording editor is active, for five seconds at most,
    // then closes a window that is still there. The pointer is checked again because a direct save
    // may have cleared it during the wait.
    static void closeReview()
    {
        // A direct save writes its file first and closes its window itself.
        guitest::waitUntil([] { return !amo::recdonewin1 || !amo::IsRecordingEditor; }, 5000);
        if (amo::recdonewin1)
            amo::recdonewin1->Close();
    }
};

TEST_F(OutputCommands, TheRecordingToggleStartsAndStopsIntoTheReviewWindow)
{
    soundRuns();
    run("Start/Stop Recording");
    EXPECT_TRUE(amo::IsRecording);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_RecordStart"}).size(), 1u);
    // The toggle makes the same start call again; the answer 0 now tells it that the running
    // recording was stopped.
    engineRecords(true);
    run("start/stop recording");
    EXPECT_FALSE(amo::IsRecording);
    ASSERT_TRUE(amo::recdonewin1);
    EXPECT_EQ(amo::recdonewin1->stopOpt, 0);
}

TEST_F(OutputCommands, TheStartItemsClearTheRecordingBlockAndStopRecordingStartsWhenNothingRecords)
{
    soundRuns();
    for (const char* item : {"Start Recording", "Start Recording (Waiting...)"}) {
        SCOPED_TRACE(item);
        // Set before each item so that the 0 afterwards is the item's own work.
        amo::preventRec = 1;
        run(item);
        EXPECT_EQ(amo::preventRec, 0);
        EXPECT_TRUE(amo::IsRecording);
        engineRecords(true);
        // Ends the recording with a direct start call answered by 0, then sets the answer back to
        // 1 so that the next item can begin a new one.
        amo::RecStart(0, nullptr);
        engineRecords(false);
        closeReview();
    }
    ASSERT_FALSE(amo::IsRecording);
    // Put out first, so that the lit button comes from the command.
    maw::recordButtonLit = false;
    run("Stop Recording...");
    EXPECT_TRUE(amo::IsRecording);
    EXPECT_TRUE(maw::recordButtonLit);
}

TEST_F(OutputCommands, EachStopItemHandsTheRecordingOverWithItsSaveOption)
{
    soundRuns();
    // The WAV and AIFF items hand over the same option, 2; AAC has 3, and the plain stop has 0,
    // which only opens the review.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"Stop Recording...", 0},
        {"Stop Rec as WAV to Music Folder", 2},
        {"Stop Rec as AIFF to Music Folder", 2},
        {"Stop Rec as AAC to Music Folder", 3},
    };
    for (const auto& [item, option] : cases) {
        SCOPED_TRACE(item);
        // The engine's answer stays at "a new recording begins" throughout, so the stop items end
        // the recording without needing a 0 from a start call.
        amo::RecStart(0, nullptr);
        ASSERT_TRUE(amo::IsRecording);
        run(item);
        EXPECT_FALSE(amo::IsRecording);
        ASSERT_TRUE(amo::recdonewin1);
        EXPECT_EQ(amo::recdonewin1->stopOpt, option);
        // Closed in each pass, so that the next pass finds its own window and not this one.
        closeReview();
    }
}

TEST_F(OutputCommands, TheExportsTheEffectTailsAndProcessingReachTheEngineAndTheirWindows)
{
    soundRuns();
    run("Export as Audio...");
    // Comparing the whole log checks the arguments and also that the call was made exactly once.
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetBounceMode"}),
              Log{VortaStandin::line("SoundSystem_SetBounceMode", main(), true)});
    EXPECT_TRUE(bouncewin::shown);
    // The export's progress window holds the program until the bounce ends.
    bouncewin::Closeme();

    run("Export as Audio Singly...");
    {
        const platform::Ref<individualexportview> batch = individualexportwin::openView();
        ASSERT_TRUE(batch) << "the batch export window opens";
        EXPECT_EQ(batch->playlistMode, 1) << "the main playlist";
        EXPECT_TRUE(individualexportwin::current()->IsVisible());
        individualexportwin::current()->Closer();
    }

    // The log is emptied before each further command, so the comparison sees that command's calls
    // alone.
    VortaStandin::clear();
    run("Stop Effect Tails");
    EXPECT_EQ(VortaStandin::calls({"SC_tailStop"}), Log{VortaStandin::line("SC_tailStop", main())});

    VortaStandin::clear();
    run("Process All Songs on Main Playlist...");
    EXPECT_EQ(VortaStandin::calls({"SC_setInt"}), Log{VortaStandin::line("SC_setInt", main(), 2, 1, 0)});
    ASSERT_TRUE(waitWin::exists());
    const platform::Ref<waitWin> wait = waitWin::instance();
    EXPECT_EQ(wait->mmode, 0) << "the engine's form, which polls it";
    EXPECT_EQ(wait->cc, filemod::returnv);
    EXPECT_EQ(wait->labeli->TextValue, QStringLiteral("Processing..."));
}

TEST_F(OutputCommands, LoopPlaylistSwitchesFromAMissingSettingAndTheFadeNowItemsDifferOnlyInWhatTheyStore)
{
    const QString loop = QStringLiteral("loop playlist");
    // The default of -1 tells a missing setting from a stored 0. A missing one counts as off: the
    // first run stores 1, the second stores 0.
    ASSERT_EQ(Globals::Prefs->Int(loop, -1), -1);
    run("Loop Playlist");
    EXPECT_EQ(Globals::Prefs->Int(loop, -1), 1);
    run("Loop Playlist");
    EXPECT_EQ(Globals::Prefs->Int(loop, -1), 0);

    const QString later = QStringLiteral("fadenow play later");
    // 7 is neither result, so both items must really write their value.
    Globals::Prefs->SetInt(later, 7);
    run("Fade Now Continue Later");
    EXPECT_EQ(Globals::Prefs->Int(later, -1), 1);
    run("Fade Now");
    EXPECT_EQ(Globals::Prefs->Int(later, -1), 0);
}

TEST_F(OutputCommands, TheModeItemsSetTheMixModeAndReducedModeSwitches)
{
    const std::pair<const char*, std::int64_t> modes[] = {
        {"Automix Mode", 2}, {"semi mode", 1}, {"Manual Mode", 0}, {"Mix", 0}};
    // The mode is not reset between items: it goes from 1 to 2, 1, 0 and stays at 0 for "Mix".
    Globals::MixModeValue = 1;
    for (const auto& [item, mode] : modes) {
        SCOPED_TRACE(item);
        run(item);
        EXPECT_EQ(Globals::MixMode(), mode);
    }
    Globals::reducedmode = false;
    run("Reduced Mode");
    EXPECT_TRUE(Globals::reducedmode);
    run("Reduced Mode");
    EXPECT_FALSE(Globals::reducedmode);
}

TEST_F(OutputCommands, RemovingPlayedSongsWorksOnlyOnTheDefaultMainListAndAsksToGoBackToIt)
{
    struct Case {
        const char* name;
        bool defaultList;
        bool before;
        std::optional<ScriptedWindows::Reply> reply; // none: no question
        bool after;
        bool defaultAfter;
    };
    // On the default list the item toggles. On a document, Yes always ends with the option on,
    // even when it was on before, while No leaves both the option and the list as they were.
    const Case cases[] = {
        {"the default list switches it on", true, false, std::nullopt, true, true},
        {"and off", true, true, std::nullopt, false, true},
        {"a document, Yes: back to the default list and on", false, false, ScriptedWindows::PressReturn(), true,
         true},
        {"a document, Yes, already on: stays on", false, true, ScriptedWindows::PressReturn(), true, true},
        {"a document, No: nothing changes", false, false, ScriptedWindows::PressEscape(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Questions add up across cases, so the list is emptied for the count below to be this
        // case's own.
        windows.questions.clear();
        playbackOptions::saveOpts->mainMode = c.defaultList;
        Globals::RealtimeAutolistval = c.before;
        // The reply must be waiting before the command runs, because the question is answered
        // while the command is still at work.
        if (c.reply)
            windows.Script(*c.reply);
        run("Remove Songs After Playing");
        EXPECT_EQ(Globals::RealtimeAutoListT(), c.after);
        EXPECT_EQ(playbackOptions::saveOpts->mainMode, c.defaultAfter);
        // Must hold before the message is read, since entry 0 exists only when a question was
        // asked.
        ASSERT_EQ(windows.questions.size(), c.reply ? 1 : 0);
        if (c.reply)
            EXPECT_EQ(windows.questions[0].message,
                      QStringLiteral("Default (Main Playlist) needs to be selected for this option. Select Default?"));
    }
}

} // namespace
