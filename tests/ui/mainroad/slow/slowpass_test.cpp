// The slow pass on the constructed window with a manual clock: each gated
// step runs on the first pass and then only once more than its limit has
// passed; a missing panel ends the pass at its step and the later steps wait
// for the next pass; the entry steps and panel refreshes; the now-playing
// file.
#include "slowpasstest.h"

#include "base/common/timetext.h"
#include "base/settings/prefs.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "platform/exceptions.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/cfmixersc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

using platform::Ref;

namespace {

// Arms a visible trace for a step, moves the manual clock by an exact number of ticks, runs a pass
// and looks whether the trace changed. That shows both that a step ran and on which tick, without
// looking inside the pass. Steps without a gate are tested with passes one tick apart, gated ones
// on both sides of their limit. Options, preferences and last-written texts are global and outlive
// a test, so what a test changes is put back by it or by the fixture's TearDown.
class SlowPass : public slowpasstest::Fixture {};

// Built anew at each call from the current home directory, so the tests look and delete under the
// home in force at that moment.
QString nowPlayingFile() { return QDir::homePath() + QStringLiteral("/.local/share/Nicecast/NowPlaying.txt"); }

// For a limit of 30 the passes come at ticks 0, 30 and 31 and the step must run, rest and run. The
// last one also proves that a refused pass leaves the stamp alone: had the pass at 30 renewed it,
// the one at 31 would be refused too.
TEST_F(SlowPass, GatedStepsRunOnTheFirstPassThenOnlyPastTheirLimit)
{
    // arm puts the step's trace into the state that only a run changes, and ran tells whether it
    // has changed since. Counting steps remember their count in arm, so ran compares with the
    // latest arming.
    struct Case {
        const char* step;
        std::int64_t limit;
        std::function<void()> arm;
        std::function<bool()> ran;
    };
    const Ref<maincontrolssc> panel = controls();
    int draws = 0;
    int resamples = 0;
    const std::vector<Case> cases = {
        {"pause-after buttons", 30, [&] { panel->pauseafterthisbutton[0]->ToggleValue = true; },
         [&] { return !panel->pauseafterthisbutton[0]->ToggleValue; }},
        {"record button re-lit", 60,
         [&] {
             // The button is lit again only while a recording runs, so the flag has to be on
             // before it is put out.
             amo::IsRecording = true;
             panel->ltrecbutton->ToggleValue = false;
         },
         [&] { return panel->ltrecbutton->ToggleValue; }},
        {"recording time read-out", 30, [&] { panel->recfield->Digits(QStringLiteral("x")); },
         [&] { return panel->recfield->Digits() != QStringLiteral("x"); }},
        {"fade selector redraw", 30, [&] { draws = selector->draws; }, [&] { return selector->draws > draws; }},
        {"release of unused decoded files", 1800, [] { VortaStandin::clear(); },
         [] { return !callsOf("conv_module_clean").empty(); }},
        {"now-playing file", 60,
         [] {
             Globals::SendTrackInfoToNicecast = true;
             QFile::remove(nowPlayingFile());
             // The file is written only on a change since the last write.
             maw::lastnicecasttitle = QStringLiteral("Before");
         },
         [] { return QFileInfo::exists(nowPlayingFile()); }},
        {"resample read-outs", 40, [&] { resamples = view->resamples; }, [&] { return view->resamples > resamples; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Lies above the longest limit in the table, 1800, so stamps left by the row before cannot
        // hold this row's first pass back.
        clock.advanceTicks(5000); // every gate open
        c.arm();
        passAfter(0);
        EXPECT_TRUE(c.ran()) << "the first pass after a long time";
        c.arm();
        // Armed anew before each pass, as the run before has used the trace up.
        passAfter(c.limit);
        EXPECT_FALSE(c.ran()) << "exactly the limit later";
        c.arm();
        passAfter(1);
        EXPECT_TRUE(c.ran()) << "one tick past the limit";
        // Switches off what arming may have turned on, so that the next row does not start with a
        // recording or the file option active.
        amo::IsRecording = false;
        Globals::SendTrackInfoToNicecast = false;
    }
}

// The first pass finds the redraw's gate open. The other two follow one and two ticks later, well
// within its limit of 30, so there are three timer runs but a single redraw.
TEST_F(SlowPass, EveryPassRunsTheFadeSelectorsTimer)
{
    for (int i = 1; i <= 3; ++i) {
        passAfter(1);
        EXPECT_EQ(selector->timers, i);
    }
    EXPECT_EQ(selector->draws, 1) << "its redraw only at most every 31 ticks";
}

TEST_F(SlowPass, AMissingPanelEndsThePassAtItsStepUntilItIsBack)
{
    const Ref<maincontrolssc> panel = controls();
    // Holds the list while the registry has none, so that the very same object can be put back.
    const Ref<songListsc> list = mawra::sublist;
    mawra::sublist = nullptr;
    panel->recfield->Digits(QStringLiteral("x"));
    const int timers = selector->timers;
    // Opens the read-out's gate of 30 ticks, so only the exception can be the reason that it does
    // not run.
    clock.advanceTicks(100);
    EXPECT_THROW(main->SlowTimer_Action(), platform::MissingObjectException);
    EXPECT_EQ(panel->recfield->Digits(), QStringLiteral("x")) << "the later read-out did not run";
    EXPECT_EQ(selector->timers, timers) << "nor did the housekeeping";

    mawra::sublist = list;
    // One tick would be too few had the broken-off pass stamped the read-out. It runs, and as
    // nothing records it empties the field.
    EXPECT_NO_THROW(passAfter(1));
    EXPECT_EQ(panel->recfield->Digits(), QString()) << "its stamp kept: the next pass runs it";
    EXPECT_EQ(selector->timers, timers + 1);
}

TEST_F(SlowPass, TheEntryStepsAndPanelRefreshes)
{
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    const bool savedLimiter = Globals::limitervalue;

    // The limiter meters are zeroed on every pass while the limiter is off,
    // and left alone while it is on.
    Globals::limitervalue = true;
    mixer->limitervu[0]->Value(0.7);
    mixer->limitervu[1]->Value(0.4);
    passAfter(1);
    EXPECT_DOUBLE_EQ(mixer->limitervu[0]->valueval, 0.7);
    Globals::limitervalue = false;
    passAfter(1);
    EXPECT_DOUBLE_EQ(mixer->limitervu[0]->valueval, 0.0);
    EXPECT_DOUBLE_EQ(mixer->limitervu[1]->valueval, 0.0);
    Globals::limitervalue = savedLimiter;

    // "always rec": 1 starts a recording that is not running, and nothing
    // else starts or stops one.
    struct Rec {
        std::int64_t setting;
        bool recording;
        bool starts;
    };
    // Only a setting of 1 with no recording running starts one. The setting 2 does nothing, and 0
    // does not stop a recording that runs.
    for (const Rec& r : {Rec{1, false, true}, Rec{1, true, false}, Rec{0, false, false}, Rec{2, false, false},
                         Rec{0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "always rec " << r.setting << (r.recording ? ", recording" : ""));
        Globals::Prefs->SetInt(QStringLiteral("always rec"), r.setting);
        amo::IsRecording = r.recording;
        VortaStandin::clear();
        passAfter(1);
        EXPECT_EQ(callsOf("SoundSystem_RecordStart").size(), r.starts ? 1u : 0u);
        EXPECT_TRUE(callsOf("SoundSystem_RecordStop").empty());
        amo::IsRecording = false;
    }
    // Back to 0, or the passes below would start recordings of their own.
    Globals::Prefs->SetInt(QStringLiteral("always rec"), 0);

    // The playlist-changed flag is cleared and the list told.
    mawra::sublist->updateplaylistchanged = true;
    passAfter(1);
    EXPECT_FALSE(mawra::sublist->updateplaylistchanged);

    // An effect chain's value field empties once its text is more than 90
    // ticks old.
    const Ref<effChainpDisplayClass> chain = main->effChainp(1);
    // The text's age counts from this call: the passes come at 90 ticks, where it stays, and at
    // 91, where it goes.
    chain->SetValueField(QStringLiteral("12.5"));
    passAfter(90);
    EXPECT_EQ(chain->valuefield->TextValue, QStringLiteral("12.5"));
    passAfter(1);
    EXPECT_EQ(chain->valuefield->TextValue, QString());
}

TEST_F(SlowPass, TheNowPlayingFileFollowsTheOptionAndTheNowPlayingDeck)
{
    // Without the old file and the remembered title, a file found later can only come from this
    // test's passes.
    QFile::remove(nowPlayingFile());
    maw::lastnicecasttitle.clear();
    loadDeck(1, QStringLiteral("Second Tone"));
    const std::int64_t savedNowPlaying = Globals::NowPlaying;
    // Has to match the index of the deck loaded above, whose title is expected in the file.
    Globals::NowPlaying = 1;
    // Each step of 100 ticks is past the file's limit of 60, so the option alone keeps it from
    // being written.
    for (int i = 0; i < 3; ++i)
        passAfter(100);
    EXPECT_FALSE(QFileInfo::exists(nowPlayingFile())) << "never written while the option is off";

    Globals::SendTrackInfoToNicecast = true;
    passAfter(100);
    QFile file(nowPlayingFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The song was given a title only, so artist and album appear as N/A.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("Title: Second Tone\nArtist: N/A\nAlbum: N/A\nTime: 00:00\n"));
    EXPECT_TRUE(Globals::NiceCastInfoWritten);
    // A write needs a change from these remembered texts, so a title left here could keep a later
    // test's file from being written.
    maw::lastnicecasttitle.clear();
    maw::lastnicecastartist.clear();
    maw::lastnicecastalbum.clear();
    Globals::NowPlaying = savedNowPlaying;
    Globals::NiceCastInfoWritten = false;
}

} // namespace

namespace {

// Sets the stamp's age directly and checks which window ends up in front and whether the stamp
// lives on.
TEST_F(SlowPass, AWindowTheMainWindowBroughtToTheFrontIsKeptThereFor39Ticks)
{
    const auto picture = platform::New<windowm>();
    const auto other = platform::New<windowm>();
    picture->show();
    other->show();
    // Checks its own effect, so a row cannot pass merely because the other window never came to
    // the front.
    const auto otherInFront = [&] {
        other->BringToFront();
        ASSERT_EQ(Globals::fwindowm(0), other.get());
    };
    main->forewindowset = picture;

    struct Case {
        const char* what;
        std::int64_t age;
        bool otherFront;
        // A bare pointer for comparing only; picture and other keep the windows alive throughout
        // the test.
        windowm* front;
        bool stampKept;
    };
    // At 39 ticks the chosen window is fetched back over the other one. At 40 the other stays in
    // front and the stamp drops to 0. A window already in front keeps its stamp.
    const Case cases[] = {
        {"39 ticks old, another window in front", 39, true, picture.get(), true},
        {"40 ticks old", 40, true, other.get(), false},
        {"already in front", 20, false, picture.get(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.advanceTicks(100);
        if (c.otherFront)
            otherInFront();
        else
            picture->BringToFront();
        // The clock stands still from here to the pass, so the pass sees exactly this age.
        main->forewindowset_ticks = platform::Ticks() - c.age;
        const std::int64_t stamp = main->forewindowset_ticks;
        main->SlowTimer_Action();
        EXPECT_EQ(Globals::fwindowm(0), c.front);
        EXPECT_EQ(main->forewindowset_ticks, c.stampKept ? stamp : 0);
        EXPECT_EQ(main->forewindowset, picture) << "the window itself is kept";
    }
    main->forewindowset = nullptr;
    picture->hide();
    other->hide();
}

} // namespace
