// The slow pass's end of track on the constructed window with the real
// engine on the JACK server's paced dummy device: a main deck that plays a
// 3 s tone to its end in manual mixing is cued back to its start and stays
// stopped; set to repeat its entry it starts again from the entry's start
// time and plays on.
#include "tests/model/bridgetest.h"
#include "tests/support/jackserver.h"
#include "tests/support/wavefile.h"
#include "tests/ui/mainwindow/assembly1test.h"

#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "ui/library/sourcesext.h"
#include "vorta.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

using platform::Ref;
using namespace std::chrono_literals;

namespace {

class DeckEndsOnJack : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        freshBridge();
        songsOfWaveFiles();
        assembly1test::Fixture::SetUp();
        // The engine's waits and the deck's positions run on real time.
        platform::SetClockSource(nullptr);
        ASSERT_NO_FATAL_FAILURE(startEngineOnJack("zembrio-slowpass-jack-test"));
        started = true;
        ASSERT_NO_THROW(construct());
        Globals::mainWindow = main;
        Globals::MixModeValue = 0;
        // Made by the application object at start-up, before the window.
        mawra::sourcesextp = platform::New<sourcesext>();
    }
    void TearDown() override
    {
        for (const Ref<ppla>& deck : mawra::pla)
            if (deck)
                deck->Reset(false);
        mawra::sourcesextp = nullptr;
        // The engine stops before the window lets its decks go, as the quit
        // does: its output reads the decks' settings until then.
        if (started)
            stopEngine();
        assembly1test::Fixture::TearDown();
    }

    // Main deck 0 with a 3 s tone at the server's 48,000 Hz, its entry
    // starting at startTime.
    Ref<ppla> loadTone(double startTime)
    {
        const std::string path = std::string(std::getenv("HOME")) + "/end.wav";
        writeWave16(path, 3 * 48000, 48000, [](std::uint32_t i) {
            const auto s = std::int16_t(8000 * std::sin(2 * M_PI * 440 * i / 48000.0));
            return std::pair{s, s};
        });
        auto song = platform::New<Song>();
        song->LibraryUniqueID = 1;
        const auto file = platform::New<platform::FolderItem>(QString::fromStdString(path));
        song->path(file->URLPath());
        const Ref<plit> entry = platform::New<plit>(song);
        const Ref<ppla> deck = mawra::pla[0];
        deck->OpenFile(file, entry, nullptr);
        // Decoded (the automatic cue has measured its start) before the
        // start time is set.
        EXPECT_TRUE(passUntil(20s, [&] { return deck->done; }));
        entry->SetStartTime(0, startTime);
        return deck;
    }

    // Slow passes every 100 ms (six ticks) for up to that long, until done
    // says so; whether it did. The limits lie far above what the steps
    // normally take, for a loaded machine.
    bool passUntil(std::chrono::milliseconds limit, const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            main->SlowTimer_Action();
            if (done())
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    bool started = false;
};

TEST_F(DeckEndsOnJack, AManualDeckPlayedToItsEndIsCuedBackStopped)
{
    const Ref<ppla> deck = loadTone(0);
    ASSERT_TRUE(deck->HasContent());
    deck->Position(false, false, 0, 1.5);
    deck->Play();
    ASSERT_TRUE(passUntil(10s, [&] { return deck->IsPlaying(); }));
    ASSERT_TRUE(passUntil(20s, [&] { return !deck->IsPlaying(); })) << "at " << deck->Position(0);
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(deck->IsPlaying()) << "it stays stopped";
    EXPECT_TRUE(deck->IsCued);
    EXPECT_NEAR(deck->Position(0), 0.0, 0.05) << "back at its start";
}

TEST_F(DeckEndsOnJack, ARepeatingDeckStartsAgainFromItsEntrysStartAndPlaysOn)
{
    const Ref<ppla> deck = loadTone(1.0);
    ASSERT_TRUE(deck->HasContent());
    deck->IsRepeatOneval = true;
    const double loaded = deck->Position(0);
    deck->Position(false, false, 0, 2.2);
    deck->Play();
    ASSERT_TRUE(passUntil(10s, [&] { return deck->IsPlaying(); }));
    // The position stands where the deck was loaded until the engine takes
    // the command; once off both that and the point it was sent to, it
    // stands past the latter.
    double moved = 2.2;
    ASSERT_TRUE(passUntil(10s, [&] {
        moved = deck->Position(0);
        return std::abs(moved - loaded) > 0.05 && std::abs(moved - 2.2) > 0.05;
    }));
    ASSERT_GT(moved, 2.2) << "playing on from where it was sent";
    // Past its end it comes back to the start time and goes on playing. The
    // position it is first seen at lies past the start time by no more than
    // the time since it was last seen before the end: the device never runs
    // ahead of the wall clock.
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastBefore = Clock::now(), seen;
    double back = 0;
    ASSERT_TRUE(passUntil(20s, [&] {
        back = deck->Position(0);
        seen = Clock::now();
        if (back < 2.0)
            return true;
        lastBefore = seen;
        return false;
    })) << "at " << deck->Position(0);
    const double since = std::chrono::duration<double>(seen - lastBefore).count();
    EXPECT_GE(back, 1.0);
    EXPECT_LT(back, 1.0 + since * 1.02 + 0.05) << since << " s after it was last seen before the end";
    EXPECT_TRUE(passUntil(10s, [&] { return deck->IsPlaying() && deck->Position(0) > back + 0.3; }))
        << "it plays on";
}

} // namespace
