// A deck on the real engine library and the JACK server's real-time paced
// device: a 10-second WAV opens on deck A, plays, and the deck's position
// advances with the engine's clock; stop, pause and the fades act on the
// engine player; the unload takes the player out of its mixer slot and
// deletes it while the sound system keeps running.

#include "bridgetest.h"

#include "app/system/device.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "tests/support/wavefile.h"
#include "ui/library/tabmodule.h"
#include "tests/support/jackserver.h"
#include "vorta.h"

#include <chrono>
#include <cmath>
#include <thread>

using platform::New;
using platform::Ref;
using namespace std::chrono_literals;

namespace {

// A deck's position read during a wait, by the wall clock.
double positionAfter(const Ref<ppla>& deck, std::chrono::milliseconds wait)
{
    std::this_thread::sleep_for(wait);
    return deck->Position(0);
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
    for (int i = 0; i < 100 && !deck->IsPlaying(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(deck->IsPlaying());
    deck->Cpp_playEvents();
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(deck->StartedPlayingEventCalled);

    // The position advances with the paced device: 3 s in 3 s.
    std::this_thread::sleep_for(200ms);
    const auto begin = std::chrono::steady_clock::now();
    const double from = deck->Position(0);
    std::this_thread::sleep_until(begin + 3s);
    const double to = deck->Position(0);
    EXPECT_NEAR(to - from, 3.0, 0.1) << "from " << from << " to " << to;

    // Stop holds the position; Play goes on from there.
    deck->Stop();
    EXPECT_FALSE(deck->IsPlaying());
    const double stopped = positionAfter(deck, 300ms);
    EXPECT_NEAR(positionAfter(deck, 300ms), stopped, 0.01);
    EXPECT_NEAR(stopped, to, 0.2);

    // Pause and resume internally, as the search does.
    deck->PausedInternal(false);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(deck->IsPlaying());
    deck->PausedInternal(true);
    EXPECT_FALSE(deck->IsPlaying());

    // A fading start plays at once; a fading stop stays audible while it
    // fades over 1.2 s and has stopped after it.
    deck->playfaded(0);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(deck->IsPlaying());
    deck->stopfaded(0);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(deck->player_state_playingf()) << "still fading out";
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(deck->IsPlaying());
    EXPECT_FALSE(deck->player_state_playingf()) << "the fade has ended";

    // A jump while playing lands where it was sent.
    deck->Position(false, false, 0, 8.0);
    std::this_thread::sleep_for(300ms);
    EXPECT_NEAR(deck->Position(0), 8.3, 0.15);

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
