// A jog wheel on a deck that plays on the real engine and the JACK server's
// paced device: the first message of a jog starts the deck's search loop
// where it stands, each further one moves the loop by the playing (0.4 s)
// or the paused (0.025 s) step of a unit.
#include "tests/model/bridgetest.h"

#include "base/system/device.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "tests/support/jackserver.h"
#include "tests/support/waitfor.h"
#include "tests/support/wavefile.h"
#include "input/midi/midimod.h"
#include "ui/main/maw.h"
#include "vorta.h"

#include <chrono>
#include <cmath>
#include <thread>

using platform::New;
using platform::Ref;
using namespace std::chrono_literals;

namespace {

using testwait::waitFor;

TEST(MidiJogOnJack, AJogMovesThePlayingAndThePausedDecksSearchLoop)
{
    ZEMBRIO_REQUIRE_JACK();
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    freshBridge();
    songsOfWaveFiles();
    ASSERT_NO_FATAL_FAILURE(startEngineOnJack("zembrio-midi-jog-test"));

    const std::string path = std::string(std::getenv("HOME")) + "/jog.wav";
    writeWave16(path, 10 * 48000, 48000, [](std::uint32_t i) {
        const auto s = std::int16_t(8000 * std::sin(2 * M_PI * 330 * i / 48000.0));
        return std::pair{s, s};
    });
    auto song = New<Song>();
    song->LibraryUniqueID = 1;
    const auto file = New<platform::FolderItem>(QString::fromStdString(path));
    song->path(file->URLPath());
    auto deck = New<ppla>();
    deck->mainpla = 1;
    deck->Construct(QStringLiteral("main"), 0);
    deck->OpenFile(file, New<plit>(song), nullptr);
    ASSERT_TRUE(deck->HasContent());
    mawra::pla = {deck};
    const std::int64_t savedPlaying = Globals::MIDIJogWheelAdjustmentPlaying;
    const std::int64_t savedPaused = Globals::MIDIJogWheelAdjustmentPaused;
    Globals::MIDIJogWheelAdjustmentPlaying = 400;
    Globals::MIDIJogWheelAdjustmentPaused = 25;
    const auto main = New<maw>();
    const auto jog = [&](double value) {
        main->MidiInput_InfiniteControl(nullptr, QStringLiteral("Deck Left: scroll jog"), value, nullptr);
    };

    deck->Position(false, false, 0, 3.0);
    deck->Play();
    ASSERT_TRUE(waitFor([&] { return deck->IsPlaying(); }));
    std::this_thread::sleep_for(300ms);

    // The first message: the search loop starts at the shown position.
    const double shown = deck->player_state_positiondisplay(0);
    jog(1.0);
    EXPECT_NEAR(deck->searchpositionstart, shown, 0.05);
    EXPECT_NE(midiMod::ScrollWaveformExitTicks[0], 0);
    ASSERT_TRUE(waitFor([&] { return deck->player_state_loopwithin(1); })) << "the search loop runs";
    // Further messages move it: 0.4 s a unit while the deck plays.
    const double start = deck->searchpositionstart;
    jog(1.0);
    EXPECT_NEAR(deck->searchpositionstart, start + 0.4, 1e-9);
    jog(-2.0);
    EXPECT_NEAR(deck->searchpositionstart, start - 0.4, 1e-9);
    EXPECT_TRUE(waitFor([&] { return std::abs(deck->Position(0) - (start - 0.4)) < 0.2; }))
        << "the deck repeats the stretch at the loop, at " << deck->Position(0);

    // Paused with its search loop: 0.025 s a unit.
    deck->PausedInternal(true);
    ASSERT_TRUE(waitFor([&] { return deck->player_state_loopwithin(0); }));
    const double paused = deck->searchpositionstart;
    jog(2.0);
    EXPECT_NEAR(deck->searchpositionstart, paused + 0.05, 1e-9);

    deck->Reset(false);
    deck->Destruct();
    mawra::pla.clear();
    midiMod::ScrollWaveformExitTicks = {};
    Globals::MIDIJogWheelAdjustmentPlaying = savedPlaying;
    Globals::MIDIJogWheelAdjustmentPaused = savedPaused;
    stopEngine();
    platform::SetExecutableDirectory({});
}

} // namespace
