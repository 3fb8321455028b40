// Helpers of the prelisten strip tests: the real engine with
// a generated 10 s WAV on a deck whose play position the test may stand in
// for (the engine has no device stream, so a playing deck does not move by
// itself), on a manual clock.
#pragma once

#include "../deckwidgets/engineburst.h"
#include "../deckwidgets/wavetest.h"

#include "platform/clock.h"
#include "tests/model/bridgetest.h"
#include "tests/support/wavefile.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace prelistentest {

inline constexpr int kRate = 44100;

// The deck of these tests: the real one, except that the test may say
// where a playing deck has got to.
using Deck = wavetest::Deck;

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshBridge();
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        songsOfWaveFiles();
        clock.set(1e9);
        clockScope.emplace(clock);
        ASSERT_NO_FATAL_FAILURE(engine.start("zembrio-prelisten-test"));
    }
    void TearDown() override
    {
        // Every deck lets its file and engine player go before the engine
        // ends; the back-references of its states are broken so it is freed.
        for (const platform::Ref<Deck>& d : decks) {
            d->content = true;
            d->Reset(false);
            d->inspconv = nullptr;
            d->Destruct();
        }
        decks.clear();
        engine.stop<Deck>(nullptr);
        clockScope.reset();
        platform::SetExecutableDirectory({});
    }

    // A deck with a 10 s file of a quiet tone, titled as given.
    platform::Ref<Deck> openDeck(const char* fileName, const QString& title = QStringLiteral("Prelisten Song"))
    {
        const std::string path = std::string(std::getenv("HOME")) + "/" + fileName;
        writeWave16(path, 10 * kRate, kRate, [](std::uint32_t i) {
            const auto s = std::int16_t(3000 * std::sin(2 * M_PI * 440 * i / double(kRate)));
            return std::pair{s, s};
        });
        auto song = platform::New<Song>();
        song->LibraryUniqueID = std::int64_t(decks.size()) + 1;
        song->SetTitle(title);
        const auto file = platform::New<platform::FolderItem>(QString::fromStdString(path));
        song->path(file->URLPath());
        auto deck = platform::New<Deck>();
        deck->mainpla = 1;
        deck->Construct(QStringLiteral("main"), 0);
        deck->OpenFile(file, platform::New<plit>(song), nullptr);
        decks.push_back(deck);
        EXPECT_TRUE(deck->inspconv) << "the file opened";
        EXPECT_NEAR(deck->Duration(), 10.0, 1e-3);
        return deck;
    }
    void advanceSecs(double s) { clock.advance(s * 1e6); }

    platform::ManualClock clock;
    std::optional<platform::ScopedClockSource> clockScope;
    wavetest::EngineBurst engine;
    std::vector<platform::Ref<Deck>> decks;
};

} // namespace prelistentest
