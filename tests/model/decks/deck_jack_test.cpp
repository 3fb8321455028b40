// A deck on the real engine library and the JACK server's real-time paced
// device: a 10-second WAV opens on deck A, plays, and the deck's position
// advances with the engine's clock, never ahead of the wall clock; stop,
// pause and the fades act on the engine player; the unload takes the player
// out of its mixer slot and deletes it while the sound system keeps running.

#include "bridgetest.h"

#include "base/system/device.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "tests/support/wavefile.h"
#include "model/library/tabmodule.h"
#include "tests/support/jackserver.h"
#include "tests/support/waitfor.h"
#include "vorta.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

using platform::New;
using platform::Ref;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// A deck's position read during a wait, by the wall clock.
double positionAfter(const Ref<ppla>& deck, std::chrono::milliseconds wait)
{
    std::this_thread::sleep_for(wait);
    return deck->Position(0);
}

using testwait::waitFor;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(DeckOnJack, ADeckPlaysAWaveAndItsPositionFollowsTheEngineUntilItIsUnloaded)
{
    ZEMBRIO_REQUIRE_JACK();
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    freshBridge();
    songsOfWaveFiles();
    ASSERT_NO_FATAL_FAILURE(startEngineOnJack("zembrio-deck-jack-test"));

    // A 10-second 440 Hz tone.
    const std::string path = std::string(std::getenv("HOME")) + "/tone.wav";
    writeWave16(path, 10 * 44100, 44100, [](std::uint32_t i) {
        const auto s = std::int16_t(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
        return std::pair{s, s};
    });
    auto song = New<Song>();
    song->LibraryUniqueID = 1;
    const auto file = New<platform::FolderItem>(QString::fromStdString(path));
    song->path(file->URLPath());
    const Ref<plit> entry = New<plit>(song);

    auto deck = New<ppla>();
    deck->mainpla = 1;
    deck->Construct(QStringLiteral("main"), 0);
    int loaded = 0;
    deck->events.SongLoaded = [&] { ++loaded; };
    deck->OpenFile(file, entry, nullptr);
    ASSERT_TRUE(deck->HasContent());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(deck->samplerate, 44100);
    EXPECT_NEAR(deck->Duration(), 10, 1e-6);

    // Play: the engine reports the player playing and the poll reports it.
    int starts = 0;
    deck->events.PrePlayEvent = [&] { ++starts; };
    deck->Play();
    ASSERT_TRUE(waitFor([&] { return deck->IsPlaying(); }));
    deck->Cpp_playEvents();
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(deck->StartedPlayingEventCalled);

    // The position advances with the paced device, which never runs ahead
    // of the wall clock: the 44.1 kHz file unconverted on the 48 kHz device
    // would. A loaded machine's non-real-time server may miss cycles, which
    // only loses time: the deck covers at least half of the wall clock's
    // time.
    std::this_thread::sleep_for(200ms);
    const auto begin = Clock::now();
    const double from = deck->Position(0);
    std::this_thread::sleep_until(begin + 3s);
    const double to = deck->Position(0);
    const double wall = secondsSince(begin);
    EXPECT_LE(to - from, wall * 1.02 + 0.05) << "from " << from << " to " << to << " in " << wall << " s";
    EXPECT_GE(to - from, wall / 2) << "from " << from << " to " << to << " in " << wall << " s";

    // Stop holds the position; Play goes on from there.
    deck->Stop();
    EXPECT_FALSE(deck->IsPlaying());
    const double stopped = positionAfter(deck, 300ms);
    EXPECT_NEAR(positionAfter(deck, 300ms), stopped, 0.01);
    EXPECT_NEAR(stopped, to, 0.2);

    // Pause and resume internally, as the search does. The engine carries
    // out each command in its next blocks, a loaded machine's later.
    deck->PausedInternal(false);
    EXPECT_TRUE(waitFor([&] { return deck->IsPlaying() && deck->Position(0) > stopped; })) << "it plays on";
    deck->PausedInternal(true);
    EXPECT_TRUE(waitFor([&] { return !deck->IsPlaying(); })) << "it pauses";

    // A fading start plays at once; a fading stop, unlike the stop above,
    // stays playing and audible while it fades over 1.2 s, and has stopped
    // after it.
    const double paused = deck->Position(0);
    deck->playfaded(0);
    EXPECT_TRUE(waitFor([&] { return deck->IsPlaying() && deck->Position(0) > paused; })) << "it plays on";
    std::this_thread::sleep_for(300ms);
    deck->stopfaded(0);
    EXPECT_TRUE(deck->IsPlaying()) << "still playing while it fades out";
    EXPECT_TRUE(deck->player_state_playingf()) << "still fading out";
    EXPECT_TRUE(waitFor([&] { return !deck->IsPlaying() && !deck->player_state_playingf(); }, 20s))
        << "the fade has ended";

    // A jump while playing lands where it was sent. The position stands
    // where the deck stopped until the engine takes the jump; the first one
    // off both that and the jump's lies past the jump's by no more than the
    // wall clock's time since the jump.
    const double before = deck->Position(0);
    const auto jump = Clock::now();
    deck->Position(false, false, 0, 8.0);
    double moved = 8.0;
    ASSERT_TRUE(waitFor([&] {
        moved = deck->Position(0);
        return std::abs(moved - before) > 0.05 && std::abs(moved - 8.0) > 0.05;
    })) << "it plays on";
    const double sinceJump = secondsSince(jump);
    EXPECT_GT(moved, 8.0);
    EXPECT_LE(moved - 8.0, sinceJump * 1.02 + 0.05) << "at " << moved << " " << sinceJump << " s after the jump";

    // Unloading: out of the slot, deleted, while the system keeps running.
    deck->Reset(false);
    EXPECT_FALSE(deck->HasContent());
    EXPECT_FALSE(deck->IsPlaying());
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(VORTA(SoundSystem_GetWorks)(amo::syshap[0]));
    deck->Destruct();

    stopEngine();
    platform::SetExecutableDirectory({});
}

} // namespace
