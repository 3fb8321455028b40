// The batch BPM window on the real engine library, with a sound system
// whose conversion threads decode generated click tracks and silence (it
// has no device stream): tempos found and written into the songs, silence
// shown as "No BPM Found", songs with a BPM left out or analysed anew, the
// song database saved after every 50th result, the window closing on the
// poll after the one that saw the batch done, Cancel, and readers freed by
// a window closed before it started; grabs of the window.
#include "bridgetest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/folders/settingsfolders.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/softlib.h"
#include "platform/timer.h"
#include "tests/app/apptest.h"
#include "tests/support/guiapp.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/dialogs/bpmdetectionwin.h"
#include "ui/kit/buttons/genbutsc.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/windows/windowm.h"
#include "app/library/import/itunesscripts/dtthread.h"
#include "app/library/import/itunesscripts/itunesbpmscript.h"
#include "ui/main/maw.h"
#include "vorta.h"

#include <QFileInfo>
#include <QTest>

#include <chrono>
#include <cmath>
#include <thread>

using platform::New;
using platform::Ref;

namespace {

// The files are written and the engine is opened at this one rate, so a beat measured in frames
// lasts the same time in both.
constexpr int kRate = 44100;

// A song of a WAV file below HOME: clicks at the tempo (none for 0) over
// the seconds.
Ref<plit> songOf(const QString& name, double clickBpm, double seconds, double storedBpm = 0)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + name.toStdString() + ".wav";
    // Frames from one click to the next: 120 BPM gives 60 / 120 * 44100 = 22050. A tempo of 0
    // gives 0, which the sample function takes as silence, so it never reaches fmod with a zero
    // divisor.
    const double beat = clickBpm > 0 ? 60.0 / clickBpm * kRate : 0;
    writeWave16(path, std::uint32_t(seconds * kRate), kRate, [beat](std::uint32_t i) {
        std::int16_t v = 0;
        if (beat > 0) {
            const double since = std::fmod(double(i), beat);
            // A click is a 2 kHz burst of at most 30 ms, or 1323 frames. Its envelope exp(-150 t)
            // has fallen to about 0.011 by then, so cutting it there leaves no audible step that
            // could count as a second onset.
            if (since < 0.03 * kRate) {
                const double t = since / kRate;
                v = std::int16_t(20000 * std::exp(-t * 150) * std::sin(2 * M_PI * 2000 * t));
            }
        }
        return std::pair{v, v};
    });
    auto song = New<Song>();
    // The counter lives as long as the process, so the first song gets 101 and no two songs share
    // an ID, not even in different tests.
    static std::int64_t ids = 100;
    song->LibraryUniqueID = ++ids;
    song->path(New<platform::FolderItem>(QString::fromStdString(path))->URLPath());
    song->titlevalue = name;
    song->bpm = storedBpm;
    return New<plit>(song);
}

class BatchBpm : public BridgeTest {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        BridgeTest::SetUp();
        songsOfWaveFiles();
        freshSettings();
        skintest::freshSkin();
        Globals::BevelCacheDict = New<platform::Dictionary>();
        imageModul::UpdateSkin();
        system = silentengine::open("zembrio-batch-bpm-test", kRate);
        ASSERT_TRUE(system);
        // The settings the tests start from; a test that needs others changes them before it calls
        // start().
        Globals::UseExistingBPM = true;
        Globals::SendBPMToiTunes = true;
        Globals::BPMDetectionDecimal = 1;
        // The range holds 100 and 120 BPM but none of their halves or doubles (50, 60, 200, 240),
        // so each click track has one tempo that fits.
        BpmLib::BPMGAPMin = 80;
        BpmLib::BPMGapMax = 170;
        main = New<maw>();
        // queued() casts this member to dtThread without a check, so the object put here has to be
        // one.
        main->iTunesScripts = New<dtThread>();
        Globals::mainWindow = main;
        // The clock counts microseconds, as poll() shows, so the tests begin at 1000 s. Tick
        // counts are then far from 0, the value closeticks is compared with.
        clock.set(1e9);
    }
    void TearDown() override
    {
        // The window goes before the engine system is closed, because it may still hold a batch
        // handle and readers that belong to the engine.
        win = nullptr;
        Globals::mainWindow = nullptr;
        main = nullptr;
        silentengine::close(system);
        BridgeTest::TearDown();
        platform::SetExecutableDirectory({});
    }

    // A shown window with the entries queued and its batch started; its
    // timer is driven by the test.
    void start(const QList<Ref<plit>>& entries)
    {
        win = New<BPMDetectionWin>();
        // With the timer off, results are taken over only where a test calls Timer1_Action, at a
        // time the manual clock has set.
        win->Timer1->SetMode(platform::TimerMode::Off);
        win->Construct();
        win->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win->window()));
        for (const Ref<plit>& e : entries)
            win->Additem(e);
        win->Start();
    }
    // Waits (without the event loop) until the batch finished every entry.
    void waitForBatch()
    {
        // The limit is real time: the conversion threads work in real time, while the manual clock
        // stands still until a test moves it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (VORTA(bbat_posit)(win->handlex) < win->items.size() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Tells a finished batch from one that ran into the deadline. A failed ASSERT leaves only
        // this helper, so the calling test still goes on.
        ASSERT_EQ(VORTA(bbat_posit)(win->handlex), win->items.size());
    }
    // One timer firing, 1400 ms after the last.
    void poll()
    {
        // 1400 ms are 84 ticks of a sixtieth of a second, more than the 60 the window waits before
        // it closes, so a single further poll is enough to close it.
        clock.advance(1400000);
        win->Timer1_Action();
    }
    std::size_t queued() const { return static_cast<dtThread&>(*main->iTunesScripts).Queue.size(); }
    QImage grab() const { return win->Main->dbpv->pv->image(); }

    platform::ManualClock clock;
    // Declared after the clock it refers to: members are built in this order and destroyed in
    // reverse, so the clock outlives its use as the time source.
    platform::ScopedClockSource manual{clock};
    SC* system = nullptr;
    Ref<maw> main;
    Ref<BPMDetectionWin> win;
};

} // namespace

TEST_F(BatchBpm, ClickTracksGetTheirTempoAndSilenceShowsNoBPMFound)
{
    const Ref<plit> at120 = songOf(QStringLiteral("Click 120"), 120, 30);
    const Ref<plit> at100 = songOf(QStringLiteral("Click 100"), 100, 30);
    // The clicks run at 140 BPM but the stored value is 91, so an analysis by mistake would show
    // as a changed BPM.
    const Ref<plit> known = songOf(QStringLiteral("Known"), 140, 5, 91);
    const Ref<plit> quiet = songOf(QStringLiteral("Quiet"), 0, 10);
    // The silent song comes last on purpose: the window's texts show the last result taken over,
    // which the checks below expect to be this one.
    start({at120, at100, known, quiet});
    EXPECT_EQ(win->Timer1->Period(), 1400);
    ASSERT_EQ(win->items.size(), 3) << "a song with a BPM is left out while existing BPMs are kept";
    EXPECT_EQ(win->ProgressBar1->maximum, 3);
    EXPECT_EQ(win->songtext1->TextValue, QStringLiteral("Detecting BPMs..."));

    waitForBatch();
    EXPECT_EQ(at120->BPM(), 0) << "nothing is applied before the timer polls";
    // One firing takes over every result that is ready, here all three, rather than one result per
    // firing.
    poll();
    EXPECT_NEAR(at120->BPM(), 120, 0.5);
    EXPECT_NEAR(at100->BPM(), 100, 0.5);
    EXPECT_EQ(quiet->BPM(), 0);
    EXPECT_EQ(known->BPM(), 91);
    EXPECT_EQ(win->resulttext->TextValue, QStringLiteral("No BPM Found")) << "the last result of the poll";
    EXPECT_EQ(win->songtext->TextValue, QStringLiteral("Quiet"));
    EXPECT_EQ(win->ProgressBar1->value, 3);
    EXPECT_EQ(win->lastp, 3);
    for (const Ref<plit>& e : {at120, at100, quiet})
        EXPECT_TRUE(e->oso->ModifiedInZembrio) << e->oso->titlevalue.toStdString();
    EXPECT_FALSE(known->oso->ModifiedInZembrio);
    // The silent song is among the three, although its BPM stays 0.
    EXPECT_EQ(queued(), 3u) << "every result goes to the iTunes queue";
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-uicore"), QStringLiteral("batch-bpm-done"), grab()));

    // This poll saw the batch done; the next one, 1400 ms later, closes.
    EXPECT_TRUE(win->IsOpen());
    EXPECT_NE(win->closeticks, 0);
    poll();
    EXPECT_FALSE(win->IsOpen());
    EXPECT_EQ(win->handlex, nullptr) << "closing ended the batch";
    EXPECT_NEAR(at120->BPM(), 120, 0.5) << "results stay applied";
}

TEST_F(BatchBpm, WithoutKeepingBPMsEverySongIsAnalysedAndOnlyAFoundBPMReplacesTheOld)
{
    // Both flags are set before start(), since the songs are chosen while the entries are added
    // and the batch is started.
    Globals::UseExistingBPM = false;
    Globals::SendBPMToiTunes = false;
    const Ref<plit> retapped = songOf(QStringLiteral("Retapped"), 120, 30, 64);
    // Silence yields no tempo, so the stored 97 has to survive; writing the missing result would
    // turn it into 0.
    const Ref<plit> quiet = songOf(QStringLiteral("Quiet kept"), 0, 5, 97);
    start({retapped, quiet});
    ASSERT_EQ(win->items.size(), 2);
    waitForBatch();
    poll();
    EXPECT_NEAR(retapped->BPM(), 120, 0.5);
    EXPECT_EQ(quiet->BPM(), 97);
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BatchBpm, TheSongDatabaseIsSavedAfterEveryFiftiethResult)
{
    struct Case {
        int songs;
        bool saved;
    };
    for (const Case& c : {Case{49, false}, Case{50, true}}) {
        SCOPED_TRACE(c.songs);
        const QString pools = prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/songs dict");
        // A file left by an earlier case or test would look like a save, so it is removed before
        // the batch runs.
        QFile::remove(pools);
        QList<Ref<plit>> entries;
        for (int i = 0; i < c.songs; ++i)
            entries.append(songOf(QStringLiteral("s%1-%2").arg(c.songs).arg(i), 0, 0.5));
        start(entries);
        waitForBatch();
        poll();
        EXPECT_EQ(QFileInfo::exists(pools), c.saved);
        // The counter holds the results since the last save: 49 results leave it at 49, and the
        // 50th saves and sets it back to 0.
        EXPECT_EQ(win->delaysavedb, c.saved ? 0 : 49);
        // Released inside the loop, so that the next case starts with a new window whose counter
        // has not moved.
        win = nullptr;
    }
}

TEST_F(BatchBpm, WithNoEntryTheWindowClosesASecondAfterTheFirstFiring)
{
    start({});
    EXPECT_EQ(win->ProgressBar1->maximum, 0);
    // This firing only notes the time at which the batch was seen done. The waiting second counts
    // from here, not from start().
    poll();
    EXPECT_TRUE(win->IsOpen()) << "the first firing sees every entry done";
    clock.advanceTicks(59);
    win->Timer1_Action();
    EXPECT_TRUE(win->IsOpen()) << "less than a second later";
    // Together with the 59 ticks before, this makes exactly 60, so the limit itself already closes
    // the window.
    clock.advanceTicks(1);
    win->Timer1_Action();
    EXPECT_FALSE(win->IsOpen()) << "a second after it saw them done";
}

TEST_F(BatchBpm, CancelStopsTheBatchAndAWindowClosedBeforeStartFreesItsReaders)
{
    // Two minutes of audio give the batch enough work to be cancelled while it runs. Even if it
    // finished early, no poll would have applied its result.
    const Ref<plit> longer = songOf(QStringLiteral("Long"), 120, 120);
    start({longer});
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-uicore"), QStringLiteral("batch-bpm-running"), grab()));
    // The Cancel button, pressed and released on the canvas.
    QTest::mouseClick(win->Main->canvas(), Qt::LeftButton, {}, QPoint(105 + 53, 164 + 11));
    EXPECT_FALSE(win->IsOpen());
    EXPECT_EQ(win->handlex, nullptr);
    EXPECT_EQ(longer->BPM(), 0) << "nothing was polled";
    win->Timer1_Action(); // a late firing finds no batch
    win = nullptr;

    // The engine's count is compared with this starting value rather than with 0, so readers that
    // exist for other reasons do not matter.
    const int readers = VORTA(debug_convs_get)(0);
    win = New<BPMDetectionWin>();
    win->Timer1->SetMode(platform::TimerMode::Off);
    win->Construct();
    win->Additem(songOf(QStringLiteral("Never"), 120, 2));
    // Additem opens the reader at once, before any batch exists, so until Start the window is the
    // one that has to free it.
    EXPECT_EQ(VORTA(debug_convs_get)(0), readers + 1);
    // Closes the host window directly, without the Cancel button and without a batch to end.
    win->window()->close();
    win = nullptr;
    EXPECT_EQ(VORTA(debug_convs_get)(0), readers) << "the window freed the reader it never handed over";
}
