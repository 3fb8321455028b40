// The waveform tests' real engine: the library with a sound system that has
// no device stream (its conversion threads still decode), and on a deck a
// generated 5 s WAV of 2 s silence, 1 s of a 220 Hz tone and 2 s silence,
// opened and decoded to its end.
#pragma once

#include "model/bridge/filemod.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "tests/support/guiapp.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "vorta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace wavetest {

inline constexpr int kBurstRate = 44100;

class EngineBurst {
public:
    // Starts the engine under the name; check with ASSERT_NO_FATAL_FAILURE.
    void start(const char* appName)
    {
        system = silentengine::open(appName, kBurstRate);
        ASSERT_TRUE(system);
    }
    // Writes the burst to $HOME/<fileName> and opens it on the deck, a test
    // deck that has its content flag.
    template <class Deck> void open(Deck& deck, const char* fileName)
    {
        const std::string path = std::string(std::getenv("HOME")) + "/" + fileName;
        writeWave16(path, 5 * kBurstRate, kBurstRate, [](std::uint32_t i) {
            const bool burst = i >= 2 * kBurstRate && i < 3 * kBurstRate;
            const auto s = std::int16_t(burst ? 20000 * std::sin(2 * M_PI * 220 * i / double(kBurstRate)) : 0);
            return std::pair{s, s};
        });
        auto song = platform::New<Song>();
        song->LibraryUniqueID = 1;
        const auto file = platform::New<platform::FolderItem>(QString::fromStdString(path));
        song->path(file->URLPath());
        deck.mainpla = 1;
        deck.Construct(QStringLiteral("main"), 0);
        deck.OpenFile(file, platform::New<plit>(song), nullptr);
        ASSERT_TRUE(deck.inspconv) << "the file opened";
        deck.content = true;
        ASSERT_TRUE(guitest::waitUntil([&] { return deck.inspconv->dispbuf_curwrite(0) == -1; }, 10000))
            << "the file was decoded";
        ASSERT_NEAR(deck.Duration(), 5.0, 1e-3);
    }
    // Lets the deck's file go (its engine player with it, whatever the test
    // made of its content flag) and ends the engine.
    template <class Deck> void stop(Deck* deck)
    {
        if (deck) {
            deck->content = true;
            deck->Reset(false);
            deck->inspconv = nullptr;
        }
        silentengine::close(system);
    }

    SC* system = nullptr;
};

} // namespace wavetest
