// The preferences window driven through its canvas with QTest: which page
// the menu opens, how the controls show the settings, what confirming
// stores (clamps and conversions), the audio page's restart of the sound
// system, and that confirming an untouched window keeps every setting.
// Against the recording stand-in engine; grabs to build/screens/app-uicore/.
#include "tests/ui/kit/dialogs/noticestest.h"

#include "app/appobject.h"
#include "base/common/messagetable.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effgrid.h"
#include "model/lists/playlistkinds.h"
#include "model/library/tabmodule.h"
#include "base/globals/globalsettings.h"
#include "base/settings/loggingmodule.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "tests/app/startupstate.h"
#include "tests/support/vorta_standin.h"
#include "model/tempomodes/bpmlib.h"
#include "tools/developer/developerwin.h"
#include "ui/dialogs/prefwin/prefwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/dialogs/prefwin/prefspanel.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "model/transitions/mixsettings.h"
#include "platform/text.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>

using platform::New;
using platform::Ref;

namespace {

// A main deck whose playing state the test sets.
class PlayingDeck : public ppla {
public:
    // Answers from the flag below instead of from any player state, so a test can make a deck
    // count as playing without loading or starting a song.
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

// Every read is one tick later than the one before.
class RunningClock : public platform::ClockSource {
public:
    // The time moves by 1e6 / 60, about 16667 microseconds, at every call, so a loop that polls
    // the clock until some ticks have passed ends after about that many polls, with no real
    // waiting. The first call already returns one tick, not 0.
    double microseconds() const override { return now_ += 1e6 / 60; }

private:
    // Mutable because reading the clock is a const call that still has to advance it.
    mutable double now_ = 0;
};

// Every setting the window edits, read and written as one record, so that a
// round trip can be compared whole.
struct Settings {
    // The order of the fields here must match the order of the values in now(), which fills the
    // record by position. Two fields of the same type swapped in one place still compile, and the
    // whole-record comparison still works, but a check that reads a field by name would then look
    // at another setting.
    bool useITunes, protect, bpmToFile, clock24, autoUpdate, micTalkover, existingBpm, confirmQuit, monoMic,
        bpmToITunes, secondaryScreen, resetTempo, detectDeckBpm, autoStopRec, singleTrack, rememberSearches,
        controlSnap, mono, split, clearLogs, logToDisk, holdRec;
    std::int64_t decimals, bpmMin, bpmMax, waveHeight, zoomMin, zoomMax, bpmAdjust, markSongs, buffer0, buffer1,
        buffer2, logDays, listTextSize, listRowHeight, sourceTextSize, sourceRowHeight, reverseWheel, doubleBuffer;
    // These are compared exactly, with no tolerance, so a setting that comes back from a slider or
    // a field in the last bit different counts as changed.
    double markerThreshold, brake, talkover, logPercent;
    QString font;

    // The defaulted comparison goes through all fields in the order of declaration, so a setting
    // added to the record and to now() is covered without touching this line.
    bool operator==(const Settings&) const = default;

    // Takes a snapshot of the live globals; later changes to them do not reach a record already
    // taken.
    static Settings now()
    {
        // Most values come straight from globals, but the wheel direction and the double buffer
        // are read from the preferences with defaults 0 and 3. A missing key and a key stored with
        // its default therefore give equal records.
        return {Globals::useituneslibrary,
                Globals::ProtectActiveDeck,
                Globals::SaveBPMToAudioFile,
                Globals::clock24hour,
                Globals::IsAutoupdate,
                Globals::LinkMicandTalkover,
                Globals::UseExistingBPM,
                Globals::ConfirmQuit,
                amo::monomicval,
                Globals::SendBPMToiTunes,
                windowmod::useSecondaryScreen,
                Globals::resetdecktempoval,
                Globals::DetectDeckBPM,
                Globals::StopRecordingAutomatically,
                Globals::RecDoneSingleTrack,
                Globals::RememberSearches,
                Globals::ControlKeySnapval,
                amo::sysmonomix,
                Globals::IsSplit,
                LoggingModule::ClearPlayLogsValue,
                LoggingModule::LogToDiskvalue,
                Globals::HoldRec,
                Globals::BPMDetectionDecimal,
                BpmLib::BPMGAPMin,
                BpmLib::BPMGapMax,
                Globals::waveheight,
                Globals::wavezoommin,
                Globals::wavezoommax,
                BpmLib::AutomixMaxBPMAdjustment,
                Globals::MarkSongs,
                Globals::BufferSize[0],
                Globals::BufferSize[1],
                Globals::BufferSize[2],
                LoggingModule::ClearPlaylogsDaysValue,
                Globals::ListTextSize,
                Globals::ListRowHeight,
                Globals::SourceTextSize,
                Globals::SourceRowHeight,
                Globals::Prefs->Int(QStringLiteral("reverse mouse wheel direction"), 0),
                Globals::Prefs->Int(QStringLiteral("audio double buffer"), 3),
                Globals::RecAutoMarkersThreshold,
                Globals::BrakeDuration,
                Globals::TalkoverAmount,
                LoggingModule::LogPercentvalue,
                Globals::ListTextFont};
    }
};

// Builds the surroundings the preferences window reads: start-up settings, a started sound system
// on the recording engine, two outputs and one input, and two main decks. Nearly all of this is
// global and outlives a test, so what SetUp() appends or moves has to be undone in TearDown(). The
// window itself is opened by each test and reached through window().
class Preferences : public noticestest::Fixture {
protected:
    // The order matters: the engine goes in before the base fixture, the start-up settings are
    // read before the sound system starts, and the device lists are written after that start so
    // that they have the last word. A failed ASSERT in here skips the test body, yet TearDown()
    // still runs, so it has to cope with a fixture that is only partly built.
    void SetUp() override
    {
        // Read before the engine is created, since creating it moves this folder; afterwards the
        // bundle's path could no longer be asked for.
        bundle = platform::executableDirectory();
        engine.emplace();
        // The stand-in engine moves the executable's folder; the resources
        // are the bundle's.
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::SetUp();
        // The settings and the library as the start-up leaves them, so that
        // the settings file can be written.
        startupstate::readAsStartUp();
        VortaStandin::clear();
        Globals::MessInit();
        // Stops at once when the message table lacks the restart text, because the restart
        // question in the audio page test needs it.
        ASSERT_FALSE(Globals::messText(Globals::RepeatTexts, QStringLiteral("sysrestart")).isEmpty());
        // A running sound system, then the device lists the window shows.
        engineAnswers();
        // Runs after engineAnswers(), since the start asks the engine for things such as its
        // output rate and needs the prepared replies.
        amo::Startup(true, 0);
        ASSERT_NE(amo::syshap[0], nullptr);
        // Replaces whatever the start found by two known outputs and one input. The names are the
        // ones engineAnswers() gives, so the lists and the engine agree, and row 1 of an output
        // popup is "Out B".
        amo::OutputDevice = {New<Device>(QStringLiteral("Out A"), 0, 0, 2), New<Device>(QStringLiteral("Out B"), 0, 1, 2)};
        amo::InputDevice = {New<Device>(QStringLiteral("In A"), 0, 0, 0)};
        amo::CurrentOutput = amo::OutputDevice[0]->Duplicate();
        amo::CurrentCueOutput = amo::OutputDevice[0]->Duplicate();
        amo::CurrentInput = amo::InputDevice[0]->Duplicate();
        // The indexes have to name the same entries as the three current devices above. If they
        // disagreed, a page that nobody touched could look changed, and the tests that expect no
        // restart would lose their starting point.
        amo::CurrentOutputIndex = amo::CurrentCueOutputIndex = amo::CurrentInputIndex = 0;
        amo::MainChannelAssignment = amo::CueChannelAssignment = 0;
        amo::UseExternalMixer = amo::sysmonomix = false;
        Globals::IsSplit = false;
        // These are slider positions, not sample counts: BufferSlidersShowSamples stores 4 here
        // and reads "1536 samples" on the page.
        Globals::BufferSize = {512, 256, 256};
        amo::preventRec = 0;
        for (std::int64_t deck = 0; deck < 2; ++deck) {
            // The same player is held twice: in decks, where a test reaches its playing flag, and
            // in mawra::pla, where the program finds its decks. Setting the flag through one is
            // seen through the other.
            auto player = New<PlayingDeck>();
            player->indd = deck;
            player->mainpla = 1;
            player->Construct(QStringLiteral("main"), deck);
            decks[std::size_t(deck)] = player;
            mawra::pla.append(player);
        }
        // The application object outlives the test, so a page remembered by an earlier test would
        // otherwise decide which page the first menu call opens.
        app().LastPreferencesTab = 0;
        fonts = QFontDatabase::families();
    }
    // Takes things down from the window inwards: first the window, while the decks and the sound
    // system it may look at still exist, then the globals, then the engine, and the base fixture
    // last.
    void TearDown() override
    {
        // Some tests end with the window open, such as BufferSlidersShowSamples, and a failed
        // ASSERT can leave it open in others. Tests that closed it themselves come through here
        // too.
        app().OpenPreferencesClose();
        // SetUp() appends to this global list, so without the clearing the next test would run
        // with four decks, two of them from this one.
        mawra::pla.clear();
        // Drops the handles that belong to this test's engine. With the slots empty, the check in
        // the next SetUp() that slot 0 is filled proves a new start and not a leftover.
        amo::syshap = {};
        app().LastPreferencesTab = 0;
        engine.reset();
        // Set once the engine is gone, so that the bundle's folder is what stays, whatever the
        // engine's end does to it.
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::TearDown();
    }

    // A typical set of settings, every value on its control's step.
    void typical()
    {
        // Settings not named in this function keep what the start-up or the previous step gave
        // them, so a test that compares whole records has to take its snapshot after this call.
        Globals::useituneslibrary = true;
        Globals::ProtectActiveDeck = true;
        Globals::clock24hour = true;
        Globals::UseExistingBPM = true;
        Globals::ConfirmQuit = true;
        Globals::resetdecktempoval = true;
        Globals::RememberSearches = true;
        Globals::HoldRec = true;
        Globals::BPMDetectionDecimal = 2;
        // Both bounds lie inside the limits of 40 and 300 that saving applies, so an untouched
        // window has nothing to clamp. The same goes for the wave height of 120, within 16 and
        // 400, and for the zoom pair, which is in order and not above 400.
        BpmLib::BPMGAPMin = 75;
        BpmLib::BPMGapMax = 165;
        Globals::waveheight = 120;
        Globals::wavezoommin = 5;
        Globals::wavezoommax = 250;
        BpmLib::AutomixMaxBPMAdjustment = 12;
        Globals::MarkSongs = 7;
        LoggingModule::ClearPlaylogsDaysValue = 30;
        LoggingModule::ClearPlayLogsValue = true;
        Globals::ListTextSize = 11;
        Globals::ListRowHeight = 17;
        Globals::SourceTextSize = 12;
        Globals::SourceRowHeight = 18;
        Globals::Prefs->SetInt(QStringLiteral("reverse mouse wheel direction"), 1);
        Globals::Prefs->SetInt(QStringLiteral("audio double buffer"), 3);
        // Values chosen because they have no exact binary form: 0.29 * 100 gives
        // 28.999999999999996 and 0.57 * 100 gives 56.99999999999999. Cutting instead of rounding
        // would put the sliders at 28 and 56, and each untouched confirmation would then lower the
        // setting by a step. The log percent of 0.58 has the same trait.
        Globals::RecAutoMarkersThreshold = 0.29;
        Globals::TalkoverAmount = 0.57;
        LoggingModule::LogPercentvalue = 0.58;
        // Half a millisecond too fine for the field, which holds whole milliseconds. A test that
        // expects the brake duration to survive confirming has to overwrite it first.
        Globals::BrakeDuration = 1.2345;
        // The last family checks the far end of the font list. On a machine without fonts the list
        // is empty and last() must not be called, hence the empty name.
        Globals::ListTextFont = fonts.isEmpty() ? QString() : fonts.last();
    }

    // Asked for anew at each use, because the tests close and reopen the window and a kept
    // reference would still point at the old one.
    static Ref<PrefWin> window() { return PrefWin::instance(); }
    static QWidget* canvas() { return canvasOf(*window()->window()); }
    // A click on the page list's row, as the user picks a page.
    static void pickPage(std::int64_t row)
    {
        // The y is counted from the top of the list, so the list must not be scrolled. The 3
        // pixels bring the click just inside the row: with rows 20 pixels high, row 2 is hit 43
        // pixels below the top.
        const Ref<plainListsc> list = window()->PrefList;
        QTest::mouseClick(canvas(), Qt::LeftButton, {},
                          QPoint(int(list->lef + 20), int(list->topp + row * list->rowheight + 3)));
    }
    static void click(const Ref<sc>& control)
    {
        // Clicks the middle of the control's rectangle on the canvas without checking that the
        // control shows. On another page the click would land on whatever lies there, so the test
        // must have the control's page open first.
        QTest::mouseClick(canvas(), Qt::LeftButton, {},
                          QPoint(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2)));
    }
    static void grab(const QString& name, windowm& shownWindow)
    {
        // An EXPECT and not an ASSERT: a picture that cannot be written fails the test but lets
        // its remaining checks run.
        EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-uicore"), name, shown(shownWindow)));
    }
    // The key takes the same path as the Done button: the fields are converted, the settings
    // stored and the window closed.
    static void confirmByKey() { QTest::keyClick(canvas(), Qt::Key_Return); }
    // This is the number of the shown group, not the row of the list. PrefWin::groupn() turns a
    // row's text into its group; a test that compares this number with a row directly relies on
    // the two being equal for that row.
    static std::int64_t pageShown() { return window()->Main->Currentgroup(); }
    // "Preferences..." from the main window's menu.
    static void menuPreferences() { New<maw>()->MainMenuSelection(nullptr, QStringLiteral("Preferences...")); }
    // The engine of a machine with two stereo output devices.
    static void engineAnswers()
    {
        // result() gives one reply for a function, while text() and resultAt() give one for each
        // device index, so the two outputs can differ. The replies are set again after each
        // VortaStandin::clear() in these tests, since a restart asks for them afresh.
        VortaStandin::result("System_GetNumDevices", 2);
        VortaStandin::text("System_GetOutputDeviceName", 0, "Out A");
        VortaStandin::text("System_GetOutputDeviceName", 1, "Out B");
        VortaStandin::resultAt("System_GetOutputDeviceChannelCount", 0, 2);
        VortaStandin::resultAt("System_GetOutputDeviceChannelCount", 1, 2);
        VortaStandin::result("SC_getOrate", 44100);
        VortaStandin::result("SC_notAskingForOutput", 1);
        VortaStandin::result("SoundSystem_GetWorks", 1);
    }
    // Starts of the main sound system: each asks the new system's output
    // rate once.
    std::int64_t restarts() const { return std::int64_t(VortaStandin::calls({"SC_getOrate("}).size()); }

    std::filesystem::path bundle;
    // Optional so that SetUp() and TearDown() decide when the engine comes and goes; as a plain
    // member it would already exist before the bundle's folder could be read.
    std::optional<VortaStandin> engine;
    std::array<Ref<PlayingDeck>, 2> decks;
    // In the order Qt lists the families. Row 0 of the window's font list is expected to be the
    // first of these, so rows and indexes can be used for each other.
    QStringList fonts;
};

} // namespace

// The first "Preferences..." opens row 0; confirming on a page makes it the
// one the menu opens next; cancelling leaves that page as it was.
TEST_F(Preferences, TheMenuOpensThePageOfTheLastConfirmedWindow)
{
    // Goes through the main window's menu handler and not through OpenPreferences() with a page
    // number, because it is the menu that has to bring in the remembered page.
    menuPreferences();
    ASSERT_TRUE(PrefWin::exists());
    // The selected row and the shown page are two separate states, so both are checked: the list
    // could mark one row while another page is drawn.
    EXPECT_EQ(window()->PrefList->listn(), 0);
    EXPECT_EQ(pageShown(), 0);

    pickPage(5);
    EXPECT_EQ(pageShown(), 5) << "a click on the list shows the page";
    // Only here is the page remembered. The click on row 5 changed what is shown, and confirming
    // turns it into the page for the next opening.
    click(window()->donebutton);
    EXPECT_FALSE(PrefWin::exists()) << "Done closes the window";
    EXPECT_EQ(app().LastPreferencesTab, 5);

    menuPreferences();
    EXPECT_EQ(window()->PrefList->listn(), 5);
    EXPECT_EQ(pageShown(), 5);
    // Moves to another page before cancelling on purpose: if merely picking a page stored it, the
    // value would now be 2 and the checks below would fail.
    pickPage(2);
    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_FALSE(PrefWin::exists()) << "Escape cancels";
    EXPECT_EQ(app().LastPreferencesTab, 5) << "a cancelled window does not move the page";

    menuPreferences();
    EXPECT_EQ(pageShown(), 5);
    // The Cancel button is the second way out without saving and has to leave the remembered page
    // alone just as Escape does.
    click(window()->cancelbutton);
    EXPECT_FALSE(PrefWin::exists());
    EXPECT_EQ(app().LastPreferencesTab, 5);
}

// Each control shows its setting as the tables give, with the slider values
// at the nearest step; every page is grabbed.
TEST_F(Preferences, OpeningShowsEachSetting)
{
    // The setting is changed before the window opens, because the controls are filled at opening;
    // shows then looks at one control only.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool(PrefWin&)> shows;
    };
    // The brake row shows the cut to milliseconds: 1.2345 s is 1234.5 ms and reads 1234, while
    // 1.234 s must read 1234 and not slip to 1233. Sliders round instead, so 0.999 becomes 100.
    // The tempo box is ticked when the reset is off. The wheel box is ticked for the value 1 and
    // not for 2, and an unknown font or a negative marking falls back to row 0.
    const Case cases[] = {
        {"brake 1.2345 s", [] { Globals::BrakeDuration = 1.2345; },
         [](PrefWin& w) { return w.brakefield->Text() == QStringLiteral("1234"); }},
        {"brake 1.234 s", [] { Globals::BrakeDuration = 1.234; },
         [](PrefWin& w) { return w.brakefield->Text() == QStringLiteral("1234"); }},
        {"negative marking", [] { Globals::MarkSongs = -3; }, [](PrefWin& w) { return w.MarkPop->listn() == 0; }},
        {"marking 7", [] { Globals::MarkSongs = 7; }, [](PrefWin& w) { return w.MarkPop->listn() == 7; }},
        {"unknown font", [] { Globals::ListTextFont = QStringLiteral("No Such Font 123"); },
         [](PrefWin& w) { return w.FontList->listn() == 0; }},
        {"talkover 0.29", [] { Globals::TalkoverAmount = 0.29; },
         [](PrefWin& w) { return w.talkoverslider->Value() == 29; }},
        {"talkover 0.999, nearest step", [] { Globals::TalkoverAmount = 0.999; },
         [](PrefWin& w) { return w.talkoverslider->Value() == 100; }},
        {"log percent 0.29", [] { LoggingModule::LogPercentvalue = 0.29; },
         [](PrefWin& w) { return w.logpercentslider->Value() == 29; }},
        {"marker threshold 0.57", [] { Globals::RecAutoMarkersThreshold = 0.57; },
         [](PrefWin& w) { return w.MarkerThresholdSlider->Value() == 57; }},
        {"tempo reset on", [] { Globals::resetdecktempoval = true; },
         [](PrefWin& w) { return !w.resettempobox->Value(); }},
        {"tempo reset off", [] { Globals::resetdecktempoval = false; },
         [](PrefWin& w) { return w.resettempobox->Value(); }},
        {"reverse wheel 2", [] { Globals::Prefs->SetInt(QStringLiteral("reverse mouse wheel direction"), 2); },
         [](PrefWin& w) { return !w.reversemousewheelbox->Value(); }},
        {"reverse wheel 1", [] { Globals::Prefs->SetInt(QStringLiteral("reverse mouse wheel direction"), 1); },
         [](PrefWin& w) { return w.reversemousewheelbox->Value(); }},
        {"wave zoom", [] { Globals::wavezoommin = 7, Globals::wavezoommax = 91; },
         [](PrefWin& w) {
             return w.wavezoomminfield->Text() == QStringLiteral("7") && w.wavezoommaxfield->Text() == QStringLiteral("91");
         }},
        {"cue on the second device", [] { amo::CurrentCueOutput = amo::OutputDevice[1]->Duplicate(); },
         [](PrefWin& w) {
             // With the main output on row 0 and the cue on row 1 the first channel popup has to
             // be hidden, so its visibility is checked together with the two rows.
             return w.AudioPopup[0]->listn() == 0 && w.AudioPopup[1]->listn() == 1 && !w.ChannelPopup[0]->s_Visibleget();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        app().OpenPreferences(0);
        EXPECT_TRUE(c.shows(*window()));
        // Cancelled so that the window does not write the case's odd value back in converted form.
        // The cases do not restore what they set; that does no harm here, as each one looks only
        // at the control of its own setting.
        app().OpenPreferencesCancel();
    }

    // Replaces the odd values the cases left behind, so that the pictures of the pages show
    // ordinary settings.
    typical();
    app().OpenPreferences(0);
    ASSERT_TRUE(window()->window()->isVisible());
    for (std::int64_t page = 0; page < PrefWin::rowtext().size(); ++page) {
        pickPage(page);
        // An ASSERT, because going on after a wrong page would save pictures under the names of
        // other pages.
        ASSERT_EQ(pageShown(), PrefWin::groupn(PrefWin::rowtext()[page])) << "the page's group shows";
        grab(QStringLiteral("prefwin-page%1").arg(page), *window()->window());
    }
    // Only the chosen page's controls draw: the "Misc" fields are not on the
    // "Audio" page.
    pickPage(1);
    const QImage audio = shown(*window()->window());
    pickPage(4);
    const QImage misc = shown(*window()->window());
    const Ref<editfieldsc> wave = window()->waveheightfield;
    // Compares the same rectangle, the one of the wave height field, in the pictures of both
    // pages. If the field were drawn on the "Audio" page too, the two cuts could come out alike.
    EXPECT_NE(audio.copy(int(wave->lef), int(wave->topp), int(wave->wid), int(wave->hei)),
              misc.copy(int(wave->lef), int(wave->topp), int(wave->wid), int(wave->hei)));
}

// Confirming stores what the fields hold after the clamps and conversions.
TEST_F(Preferences, SavingClampsAndConvertsTheFields)
{
    struct Case {
        const char* what;
        std::function<void(PrefWin&)> edit;
        std::function<bool()> stored;
    };
    // Text() with a value sets the field directly, without focus or keys. The typed way is tried
    // once, after the table.
    const auto text = [](const Ref<editfieldsc>& field, const char* value) { field->Text(QLatin1String(value)); };
    // The zoom limits run in order: with 500 and 400 the minimum is first cut to 400 and the
    // maximum is then held at or above it, giving 400 twice; with 10 and 5 the maximum rises to
    // 10. The BPM bounds are limited one by one to 40 and 300 and not compared, so 170 and 100
    // both stay. Text without a number, such as "abc", ends at the lower limit. The brake has no
    // lower limit: -20 ms is stored as -0.02 s.
    const Case cases[] = {
        {"zoom max below min is raised",
         [&](PrefWin& w) { text(w.wavezoomminfield, "10"), text(w.wavezoommaxfield, "5"); },
         [] { return Globals::wavezoommin == 10 && Globals::wavezoommax == 10; }},
        {"zoom min 500, max 400",
         [&](PrefWin& w) { text(w.wavezoomminfield, "500"), text(w.wavezoommaxfield, "400"); },
         [] { return Globals::wavezoommin == 400 && Globals::wavezoommax == 400; }},
        {"wave height 0", [&](PrefWin& w) { text(w.waveheightfield, "0"); }, [] { return Globals::waveheight == 16; }},
        {"wave height 1000", [&](PrefWin& w) { text(w.waveheightfield, "1000"); },
         [] { return Globals::waveheight == 400; }},
        {"brake 1500 ms", [&](PrefWin& w) { text(w.brakefield, "1500"); },
         [] { return Globals::BrakeDuration == 1.5; }},
        {"brake negative", [&](PrefWin& w) { text(w.brakefield, "-20"); },
         [] { return Globals::BrakeDuration == -0.02; }},
        {"BPM bounds each clamped, max below min kept",
         [&](PrefWin& w) { text(w.BPMMinField, "170"), text(w.BPMMaxField, "100"); },
         [] { return BpmLib::BPMGAPMin == 170 && BpmLib::BPMGapMax == 100; }},
        {"BPM bounds outside", [&](PrefWin& w) { text(w.BPMMinField, "abc"), text(w.BPMMaxField, "900"); },
         [] { return BpmLib::BPMGAPMin == 40 && BpmLib::BPMGapMax == 300; }},
        {"last marking row", [](PrefWin& w) { w.MarkPop->listn(8); }, [] { return Globals::MarkSongs == 7; }},
        {"no marking row", [](PrefWin& w) { w.MarkPop->listn(-1); }, [] { return Globals::MarkSongs == 0; }},
        {"list sizes", [&](PrefWin& w) { text(w.ListTextSizeField, "4"), text(w.SourceRowHeightField, "99.7"); },
         [] { return Globals::ListTextSize == 8 && Globals::SourceRowHeight == 32; }},
        {"play-log days", [&](PrefWin& w) { text(w.logclearfield, "0"); },
         [] { return LoggingModule::ClearPlaylogsDaysValue == 1; }},
        {"ticked tempo box keeps the tempo", [](PrefWin& w) { w.resettempobox->Value(true); },
         [] { return !Globals::resetdecktempoval; }},
        {"the first font row is a font", [](PrefWin& w) { w.FontList->listn(0); },
         [this] { return Globals::ListTextFont == fonts.first(); }},
        {"Return stores the long buffer as Done does", [](PrefWin& w) { w.longbufferpop->listn(3); },
         [] { return Globals::Prefs->Int(QStringLiteral("long buffer"), -1) == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back before each case, so that a value stored by one case is not what makes the next
        // one pass.
        typical();
        app().OpenPreferences(4);
        // The edits go to the control objects themselves, so a case can change a control whichever
        // page is open.
        c.edit(*window());
        confirmByKey();
        EXPECT_FALSE(PrefWin::exists());
        EXPECT_TRUE(c.stored());
    }

    // Typed through the keys into the field the user clicked.
    typical();
    app().OpenPreferences(4);
    // Emptied first, as the field holds the 120 from typical() and the typed digits would
    // otherwise join it. The click then gives the field the focus that the keys need.
    window()->waveheightfield->Text(QString());
    click(window()->waveheightfield);
    QTest::keyClicks(canvas(), QStringLiteral("1000"));
    // The field shows the typed number unchanged; the limit of 400 is applied on confirming and
    // not while typing.
    EXPECT_EQ(window()->waveheightfield->Text(), QStringLiteral("1000"));
    confirmByKey();
    EXPECT_EQ(Globals::waveheight, 400);
}

// The numeric table: the row picked by its label, the text typed into the
// field, Done; what each row stores after its conversion and limits.
TEST_F(Preferences, TheNumericTableStoresEachRowWithItsLimits)
{
    using Stored = std::function<bool()>;
    // The default of -99 is a value that no row here expects, so a key that was never written
    // cannot pass for a stored 0.
    const auto intOf = [](const char* key) { return Globals::Prefs->Int(QLatin1String(key), -99); };
    const auto realOf = [](const char* key) { return Globals::Prefs->Float(QLatin1String(key), -99); };
    struct Case {
        const char* label;
        const char* typed;
        Stored stored;
    };
    // Fractions are cut towards zero, so 12.9 gives 12 and -3.7 gives -3, and empty text counts as
    // 0. Where a row has limits the number is moved to the nearer one: 25 sample players become
    // 10, and a gain of -1 becomes 0. The pitch bend values stop at 0.000001 and so do not reach
    // 0. The interface position is kept as the text it is, even when it holds no numbers.
    const Case cases[] = {
        {"List wave height (pixels)", "12.9", [&] { return intOf("list wave height") == 12; }},
        {"List wave height (pixels)", "-3.7", [&] { return intOf("list wave height") == -3; }},
        {"Num sample players (1-10, after relaunch)", "25", [&] { return intOf("num samplers") == 10; }},
        {"Num sample players (1-10, after relaunch)", "", [&] { return intOf("num samplers") == 0; }},
        {"Gain knob amp (0.0-10.0, 2.0=default)", "12.5", [&] { return realOf("gain gain") == 10; }},
        {"Gain knob amp (0.0-10.0, 2.0=default)", "-1", [&] { return realOf("gain gain") == 0; }},
        {"Graphics Line Mode: 0-10,-150-150 (after relaunch)", "5,-300",
         [] { return imageModul::rhlinestep == 5 && imageModul::rhlineam == -250; }},
        {"Graphics Line Mode: 0-10,-150-150 (after relaunch)", "100",
         [] { return imageModul::rhlinestep == 90 && imageModul::rhlineam == 0; }},
        {"Maximum Default Playlist 'Remove Songs After Playing' Past", "12345",
         [&] { return intOf("max default restore") == 9999; }},
        {"Maximum Default Playlist 'Remove Songs After Playing' Past", "-5",
         [&] { return intOf("max default restore") == 0; }},
        {"UI Mouse: 0 or 1, X (pixels), Y, PX (pixels),PY,Magn", "2,10,20",
         [&] {
             // One field feeds six keys, split at the commas. The leading 2 is limited to 1, and
             // the three parts that were not typed are stored as 0, so a short text does not leave
             // old values behind.
             return intOf("ui mouse") == 1 && intOf("ui mouse x") == 10 && intOf("ui mouse y") == 20 &&
                    intOf("ui mouse px") == 0 && intOf("ui mouse py") == 0 && intOf("ui mouse magn") == 0;
         }},
        {"Pitch Bend Slowness, Amount (default is 0.0075 secs, 0.3 secs)", "5,5",
         [&] { return realOf("pitch bend slowness") == 2 && realOf("pitch bend amount") == 3; }},
        {"Pitch Bend Slowness, Amount (default is 0.0075 secs, 0.3 secs)", "0,0",
         [&] { return realOf("pitch bend slowness") == 0.000001 && realOf("pitch bend amount") == 0.000001; }},
        {"Disable UI Elements (Meters,Eff Meters,Milliseconds)", "5",
         [&] { return intOf("no meters") == 1 && intOf("no eff meters") == 0 && intOf("no ms") == 0; }},
        {"Interface position: left/right/width/height pixels (-1 is center)", "left of centre",
         [] { return Globals::Prefs->Str(QStringLiteral("interface pos"), {}) == QStringLiteral("left of centre"); }},
        {"Player buffer length, min 0.1sec, max 120sec, default 3sec", "500",
         [&] { return realOf("player buffering") == 500; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " <- " + c.typed);
        app().OpenPreferences(4);
        const Ref<PrefWin> w = window();
        const qsizetype row = PrefWin::valueSetterLabels().indexOf(QLatin1String(c.label));
        // indexOf() gives -1 when a label in the table does not match the window's list letter for
        // letter; stopping here keeps that from turning into a confusing failure further on.
        ASSERT_GE(row, 0);
        // The row has to be picked before the text is set, since picking a row loads its stored
        // value into the field and would overwrite what was typed.
        w->valuesetterpop->listn(row);
        EXPECT_EQ(PrefWin::valueSettern(w->valuesetterpop->Text()), PrefWin::valueSettern(QLatin1String(c.label)))
            << "the title-cased row finds its setting";
        w->valuesetterfield->Text(QLatin1String(c.typed));
        click(w->donebutton);
        ASSERT_FALSE(PrefWin::exists());
        EXPECT_TRUE(c.stored());
    }

    // A stored text that holds no numbers shows four zeros; what the field
    // shows reads back as the value shown.
    Globals::Prefs->SetStr(QStringLiteral("interface pos"), QStringLiteral("left of centre"));
    // Chosen because the field shows it differently, as 0.1. That makes the last check meaningful:
    // a Cancel that saved what the field shows would leave 0.1, not 0.07.
    Globals::Prefs->SetFloat(QStringLiteral("wave scroll zoom"), 0.07);
    app().OpenPreferences(4);
    const Ref<PrefWin> w = window();
    w->valuesetterpop->listn(PrefWin::valueSetterLabels().indexOf(
        QStringLiteral("Interface position: left/right/width/height pixels (-1 is center)")));
    EXPECT_EQ(w->valuesetterfield->Text(), QStringLiteral("0,0,0,0"));
    w->valuesetterpop->listn(PrefWin::valueSetterLabels().indexOf(QStringLiteral("Wave zoom scroll wheel (0-1.0)")));
    EXPECT_DOUBLE_EQ(platform::CDbl(w->valuesetterfield->Text()), 0.1);
    click(w->cancelbutton);
    EXPECT_EQ(Globals::Prefs->Float(QStringLiteral("wave scroll zoom"), -1), 0.07) << "Cancel runs no table save";
}

// The choice and on/off tables: each title-cased label finds its row and
// shows its choices with the stored (or default) one selected; Done stores
// the position shown; the two global flags go to their globals.
TEST_F(Preferences, TheChoiceTablesShowAndStorePositions)
{
    // shownUnset is the choice that appears while the key is not stored, so these rows also pin
    // the default of each setting. choices is the number of entries the second popup must offer
    // for the label.
    struct Case {
        bool onOff;
        const char* label;
        const char* key; // empty for the global flag
        const char* shownUnset;
        std::int64_t choices;
    };
    const Case cases[] = {
        {false, "Art browse arrows (if disabled, use mouse scroll wheel)", "artpagemode", "Page", 3},
        {false, "Hide deck times", "hidedecktimes", "Show all", 7},
        {false, "Default search type", "default search pre", "Every word (or type E. to search)", 10},
        {false, "Decks AB Hi,Mid,Low Knobs Adjusts Both", "", "No", 2},
        {true, "Less Common Confirms", "areyousures", "Main", 2},
        {true, "Calculate Gap Fades To More Silent Offset", "gap fades behaviour",
         "If No Transition Sample Or No Effects", 4},
        {true, "Mixer display info", "Mixer display info", "Slider/Knob value", 2},
        {true, "Send Track Info to Nicecast", "", "No", 2},
    };
    // The two global flags have no key whose absence would give a default, so both are brought to
    // the state that shows "No". The true expected after Done then has to come from the choice
    // made in the window.
    Globals::SetSyncEQs(true, false);
    Globals::SendTrackInfoToNicecast = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        app().OpenPreferences(4);
        const Ref<PrefWin> w = window();
        // The two tables have their own pair of popups, one for the label and one for its choices;
        // onOff selects the pair and the matching list of labels.
        const Ref<Popupsc> labels = c.onOff ? w->valuesetterpop3 : w->valuesetterpop2;
        const Ref<Popupsc> choices = c.onOff ? w->valuesetterpop3set : w->valuesetterpop2set;
        const QStringList& all = c.onOff ? PrefWin::valueSetter3Labels() : PrefWin::valueSetter2Labels();
        // Picking the label is what fills the second popup, so it comes before the count and the
        // text of the choices are read.
        labels->listn(all.indexOf(QLatin1String(c.label)));
        // A word may begin with a digit or a bracket, so the check is that it does not begin with
        // a lower-case letter. Skipping empty parts matters as well: front() may not be called on
        // an empty string.
        for (const QString& word : labels->Text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_FALSE(word.front().isLower()) << "shown title-cased: " << labels->Text().toStdString();
        EXPECT_EQ(choices->Count(), c.choices);
        EXPECT_EQ(choices->Text(), QLatin1String(c.shownUnset));
        // The position is stored and not the text, so the second entry must come back as 1.
        // Reordering the entries of such a popup would change the meaning of settings already
        // stored.
        choices->listn(1);
        click(w->donebutton);
        ASSERT_FALSE(PrefWin::exists());
        // An empty key marks a global flag; onOff then tells which of the two it is, as each table
        // holds one.
        if (c.key[0])
            EXPECT_EQ(Globals::Prefs->Int(QLatin1String(c.key), -1), 1);
        else if (c.onOff)
            EXPECT_TRUE(Globals::SendTrackInfoToNicecast);
        else
            EXPECT_TRUE(Globals::SyncEQs());
    }
}

// The advanced rows: each shows the loaded setting (limited into its
// choices), Done writes every key back with its conversion, Cancel drops
// everything but the uncompressed-formats box, written at its click.
TEST_F(Preferences, TheAdvancedRowsLoadAndStoreOnlyOnDone)
{
    const auto intOf = [](const char* key) { return Globals::Prefs->Int(QLatin1String(key), -99); };
    const auto realOf = [](const char* key) { return Globals::Prefs->Float(QLatin1String(key), -99); };
    // before sets the key, shows checks the panel as loaded, edit may change a control, and stored
    // checks the key after Done. An empty edit is a case of its own: it shows that Done writes
    // back the value as limited at loading.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<bool(prefssc&)> shows;
        std::function<void(prefssc&)> edit;
        std::function<bool()> stored;
    };
    // A RAM size of 2000 is not among the choices, shows as "1 GB" and is stored as 1024. The
    // device size slider runs from 0 to 1000 for sizes from 0.25 to 3.0, so 5.0 comes back as 3.0
    // and 0.1 as 0.25. The caps lock box shows the opposite of its key: 0 ticks it, and clearing
    // it stores 1. A decimals value of 7 lands on the entry "2".
    const Case cases[] = {
        {"a RAM size off the list", [] { Globals::Prefs->SetInt(QStringLiteral("rammode mbytes"), 2000); },
         [](prefssc& p) { return p.ramusepop->Text() == QStringLiteral("1 GB"); }, [](prefssc&) {},
         [&] { return intOf("rammode mbytes") == 1024; }},
        {"the audio kept reaches the audio preprocessed",
         [] {
             // The kept range is set shorter than the preprocessed one, 1 against 4. Loading has
             // to raise it to 4, since audio cannot be dropped before the point up to which it is
             // prepared.
             Globals::Prefs->SetInt(QStringLiteral("convlist_keepupto_index"), 1);
             Globals::Prefs->SetInt(QStringLiteral("convlist_processupto_index"), 4);
         },
         [](prefssc& p) { return p.bkprocessingkeeppop->listn() == 4; }, [](prefssc&) {},
         [&] { return intOf("convlist_keepupto_index") == 4; }},
        {"a device size above the range", [] { Globals::Prefs->SetFloat(QStringLiteral("resizedevicesf2"), 5.0); },
         [](prefssc& p) { return p.resizedevicesp->Value() == 1000; }, [](prefssc&) {},
         [&] { return realOf("resizedevicesf2") == 3.0; }},
        {"a device size below the range", [] { Globals::Prefs->SetFloat(QStringLiteral("resizedevicesf2"), 0.1); },
         [](prefssc& p) { return p.resizedevicesp->Value() == 0; }, [](prefssc&) {},
         [&] { return realOf("resizedevicesf2") == 0.25; }},
        {"a menu bar size with a fraction", [] {}, [](prefssc&) { return true; },
         [](prefssc& p) { p.menubarsizef->Text(QStringLiteral("14.9")); },
         [&] { return intOf("menubartextsize") == 14; }},
        {"an inverted key", [] { Globals::Prefs->SetInt(QStringLiteral("caps lock allows"), 0); },
         [](prefssc& p) { return p.capslockdisablesb->Value(); }, [](prefssc& p) { p.capslockdisablesb->Value(false); },
         [&] { return intOf("caps lock allows") == 1; }},
        {"a choice past the list", [] { Globals::Prefs->SetInt(QStringLiteral("tempopercentwithdecimals"), 7); },
         [](prefssc& p) { return p.tempopercentdecimalpop->Text() == QStringLiteral("2"); },
         [](prefssc& p) { p.tempopercentdecimalpop->listn(0); }, [&] { return intOf("tempopercentwithdecimals") == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        app().OpenPreferences(0);
        // A plain reference into the open window. It may be used only up to the click on Done,
        // which closes the window.
        prefssc& panel = *window()->prefsscp;
        EXPECT_TRUE(c.shows(panel));
        c.edit(panel);
        click(window()->donebutton);
        ASSERT_FALSE(PrefWin::exists());
        EXPECT_TRUE(c.stored());
    }

    // Both keys get known values that differ from what is chosen below, so that written and not
    // written can be told apart after the Cancel.
    Globals::Prefs->SetInt(QStringLiteral("load uncompressed formats to memory"), 0);
    Globals::Prefs->SetInt(QStringLiteral("search autocomp"), 2);
    app().OpenPreferences(2);
    // Opening alone must not write the key; otherwise the 1 found at the end would not prove that
    // the click stored it.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("load uncompressed formats to memory"), -1), 0);
    // A real click, because the storing is tied to the user's click on the box. Page 2 was opened
    // for it so that the box is there to be hit.
    click(window()->prefsscp->uncompressedtomemorybox);
    window()->prefsscp->searchautocompletepop->listn(0);
    click(window()->cancelbutton);
    ASSERT_FALSE(PrefWin::exists());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("load uncompressed formats to memory"), -1), 1);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("search autocomp"), -1), 2) << "Cancel drops the working values";
}

// The buffer sliders' value texts: samples of 512 (output, initial delay)
// or 256 (microphone buffer) per step above 1; 1 is the device's default
// except for the initial delay.
TEST_F(Preferences, BufferSlidersShowSamples)
{
    struct Case {
        std::size_t slider;
        std::int64_t position;
        const char* text;
    };
    // The text is (position - 1) times the step: 9 on the first slider gives 8 * 512 = 4096, 17 on
    // the second gives 16 * 256 = 4096, and 14 on the third gives 13 * 512 = 6656. At position 1
    // the product is 0, which the first two show as "Default" and the third as "0 samples".
    const Case cases[] = {
        {0, 1, "Default"}, {0, 2, "512 samples"}, {0, 9, "4096 samples"}, {1, 1, "Default"},
        {1, 17, "4096 samples"}, {2, 1, "0 samples"}, {2, 14, "6656 samples"},
    };
    // Stored as positions, so the opened page must show 3 * 512 = 1536, 8 * 256 = 2048 and 2 * 512
    // = 1024 samples before any slider is moved.
    Globals::BufferSize = {4, 9, 3};
    app().OpenPreferences(1);
    const Ref<PrefWin> w = window();
    EXPECT_EQ(w->BufferSizeValueText[0]->TextValue, QStringLiteral("1536 samples"));
    EXPECT_EQ(w->BufferSizeValueText[1]->TextValue, QStringLiteral("2048 samples"));
    EXPECT_EQ(w->BufferSizeValueText[2]->TextValue, QStringLiteral("1024 samples"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Setting the slider has to refresh its text at once, without a Done in between.
        w->BufferSlider[c.slider]->Value(c.position);
        EXPECT_EQ(w->BufferSizeValueText[c.slider]->TextValue, QLatin1String(c.text));
    }
    EXPECT_EQ(w->MicPopup->Text(), QStringLiteral("In A"));
}

// The output side restarts the sound system only when a value differs and
// the user allows it; a declined restart stores none of the page's values.
TEST_F(Preferences, TheAudioPageRestartsOnlyWhenChangedAndAllowed)
{
    struct Case {
        const char* what;
        bool newDevice;
        std::optional<Qt::Key> answer; // the key typed in the question, none when none is asked
        std::int64_t restarts;
        const char* output; // the main output afterwards
        std::int64_t buffer;
        std::int64_t preventRec; // left as the question step set it when declined
    };
    // The declined row expects the old buffer next to the old device: the save must drop all of
    // the page's values together, not just the one that needs the restart.
    const Case cases[] = {
        {"unchanged", false, std::nullopt, 0, "Out A", 512, 0},
        {"new device, declined", true, Qt::Key_Escape, 0, "Out A", 512, 1},
        {"new device, accepted", true, Qt::Key_Return, 1, "Out B", 1024, 0},
    };
    decks[0]->playing = true; // a playing deck has the restart asked first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The device, its index and the buffer go back for each case, so that a result does not
        // depend on which case ran before it.
        amo::CurrentOutput = amo::OutputDevice[0]->Duplicate();
        amo::CurrentOutputIndex = 0;
        Globals::BufferSize[0] = 512;
        // Starts at 1 so that the 0 expected in the unchanged and accepted cases shows that
        // something cleared it along the way.
        amo::preventRec = 1;
        app().OpenPreferences(1);
        if (c.newDevice) {
            window()->AudioPopup[0]->listn(1);
            window()->BufferSlider[0]->Value(1024);
        }
        grab(QStringLiteral("prefwin-audio-%1").arg(c.newDevice ? "changed" : "unchanged"), *window()->window());
        // Leaves only the calls made from here on for restarts() to count; the sound system's
        // start in SetUp() asked for the output rate as well.
        VortaStandin::clear();
        engineAnswers();
        // The question is the real drawn window, answered by its keys once
        // it shows in front of the preferences.
        int questions = 0;
        // The click on Done does not return while the question is open, so nothing after it could
        // give the answer. The timer fires inside the question's own event loop and types the key
        // from there.
        QTimer answerer;
        answerer.setInterval(10);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            windowm* shownNow = front();
            // Waits for a later round while no window is in front, while the front one is still
            // the preferences window, or while the new one has no page to receive the key.
            if (!shownNow || shownNow == window()->window() || !shownNow->pg())
                return;
            ++questions;
            grab(QStringLiteral("prefwin-restart-question"), *shownNow);
            // A question that should not have come is answered with Escape, so the test does not
            // hang; the count of questions then reports it.
            QTest::keyClick(canvasOf(*shownNow), c.answer.value_or(Qt::Key_Escape));
        });
        answerer.start();
        // The restart's bounded waits on the tick clock end at once.
        RunningClock running;
        // The clock is exchanged for the click alone and put back right after it. The running
        // clock is local to this round of the loop, so it must not stay installed beyond it.
        platform::ClockSource* manual = platform::SetClockSource(&running);
        click(window()->donebutton);
        platform::SetClockSource(manual);
        answerer.stop();

        EXPECT_EQ(questions, c.answer ? 1 : 0);
        EXPECT_EQ(restarts(), c.restarts);
        if (c.output)
            EXPECT_EQ(amo::CurrentOutput->Name, QLatin1String(c.output));
        EXPECT_EQ(Globals::BufferSize[0], c.buffer);
        EXPECT_EQ(amo::preventRec, c.preventRec);
        EXPECT_FALSE(PrefWin::exists()) << "the save goes on and closes the window";
    }
}

// Opening and confirming without touching anything keeps every setting; the
// brake duration alone is cut to whole milliseconds.
TEST_F(Preferences, ConfirmingAnUntouchedWindowKeepsEverySetting)
{
    typical();
    // 750 ms exactly, so the cut to whole milliseconds has nothing to remove and the brake can
    // take part in the comparison.
    Globals::BrakeDuration = 0.75;
    VortaStandin::clear();
    engineAnswers();
    // Taken once, before the first round, and not renewed. A loss too small to matter in one round
    // would add up over three and still be measured against the first state.
    const Settings before = Settings::now();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        app().OpenPreferences(0);
        click(window()->donebutton);
        ASSERT_FALSE(PrefWin::exists());
        const Settings after = Settings::now();
        // The record has no printer, so this check only tells that something differs. The single
        // comparisons after it show the values of the settings most prone to rounding or to a
        // shift by one row.
        EXPECT_TRUE(after == before) << "every value as it was";
        EXPECT_EQ(after.markerThreshold, before.markerThreshold);
        EXPECT_EQ(after.talkover, before.talkover);
        EXPECT_EQ(after.logPercent, before.logPercent);
        EXPECT_EQ(after.brake, before.brake);
        EXPECT_EQ(after.markSongs, before.markSongs);
        EXPECT_EQ(after.font, before.font);
    }
    // Counted over all three confirmations, since the calls were cleared before the first.
    EXPECT_EQ(restarts(), 0) << "nothing on the audio page changed";

    Globals::BrakeDuration = 1.2345;
    app().OpenPreferences(0);
    confirmByKey();
    EXPECT_EQ(Globals::BrakeDuration, 1.234) << "the brake duration keeps whole milliseconds";
}

// The developer window's "Random Fonts" opens the window on its first page
// with installed fonts in the two font fields and a font row chosen, never
// the last font; confirming stores the fields as the two font settings.
TEST_F(Preferences, RandomFontsFillTheFontFieldsThatConfirmingStores)
{
    ASSERT_FALSE(fonts.isEmpty());
    // A plain pointer that the test itself deletes further down, once the window has been opened
    // and its fields read.
    developerwin* developer = developerwin::instance();
    QTest::mouseClick(developer->PushButton2, Qt::LeftButton);
    ASSERT_TRUE(PrefWin::exists());
    const Ref<PrefWin> w = window();
    EXPECT_EQ(pageShown(), 0);
    ASSERT_TRUE(w->prefsscp && w->prefsscp->devicefontf && w->prefsscp->digitsfontf);
    // Copied out of the fields now, because after confirming the window is gone and the stored
    // settings need something to be compared with.
    const QString device = w->prefsscp->devicefontf->Text();
    const QString digits = w->prefsscp->digitsfontf->Text();
    for (const QString& chosen : {device, digits}) {
        EXPECT_TRUE(fonts.contains(chosen)) << chosen.toStdString();
        // With a single font installed, that font is also the last one and there is nothing else
        // to choose, so the check is left out.
        if (fonts.size() > 1) {
            EXPECT_NE(chosen, fonts.last());
        }
    }
    EXPECT_GE(w->FontList->listn(), 0);
    // The last row allowed is the one before the last font: with 5 fonts the rows 0 to 3. With one
    // font, size - 2 would be -1, so the limit is held at 0.
    EXPECT_LE(w->FontList->listn(), std::max<std::int64_t>(0, fonts.size() - 2));
    delete developer;

    confirmByKey();
    ASSERT_FALSE(PrefWin::exists());
    EXPECT_EQ(Globals::Prefs->Str(QStringLiteral("device font"), QString()), device);
    EXPECT_EQ(Globals::Prefs->Str(QStringLiteral("digits font"), QString()), digits);
}
