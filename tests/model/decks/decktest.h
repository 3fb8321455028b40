// Helpers of the deck tests against the recording stand-in engine: a main and
// a headphone sound system made by the stand-in, decks made the way their
// owners make them, entries with an existing file, the events a deck raised,
// and a check after every test that no engine call got a freed handle.
#pragma once

#include "tests/model/bridgetest.h"

#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "tests/support/vorta_standin.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "vorta.h"

#include <QFile>

#include <string>

// An entry whose song has an existing file (not audio: the stand-in decodes
// nothing).
inline platform::Ref<plit> entryWithFile(std::int64_t songId)
{
    const QString path = QString::fromUtf8(std::getenv("HOME")) + QStringLiteral("/track%1.mp3").arg(songId);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not audio");
    file.close();
    auto song = platform::New<Song>();
    song->LibraryUniqueID = songId;
    song->path(platform::New<platform::FolderItem>(path)->URLPath());
    return platform::New<plit>(song);
}

class DeckTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        main = newSystem();
        cue = newSystem();
        amo::syshap = {main, cue};
        amo::CueSystemAvailable = true;
        VortaStandin::clear();
        VortaStandin::forgetFreedUses();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
    }
    void TearDown() override
    {
        EXPECT_EQ(VortaStandin::freedUses(), Log{}) << "engine calls with a freed handle";
        BridgeTest::TearDown();
    }

    static SC* newSystem() { return VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 512, 44100, 1, false, nullptr); }

    // A deck as its owner makes it: identity first, then Construct. Its
    // events are written to `raised`.
    platform::Ref<ppla> makeDeck(const QString& family, std::int64_t index, std::int64_t indd = 0,
                                 std::int64_t mainpla = 0)
    {
        auto deck = platform::New<ppla>();
        deck->indd = indd;
        deck->mainpla = mainpla;
        deck->Construct(family, index);
        pplaEvents& e = deck->events;
        e.Cued = [this] { raised.push_back("Cued"); };
        e.Uncued = [this] { raised.push_back("Uncued"); };
        e.DoNotAllowPlayback = [this] {
            raised.push_back("DoNotAllowPlayback");
            return refusePlayback;
        };
        e.overridePlay = [this] {
            raised.push_back("overridePlay");
            return overridePlay;
        };
        e.PlayerPaused = [this] { raised.push_back("PlayerPaused"); };
        e.PrePlayEvent = [this] {
            raised.push_back("PrePlayEvent" +
                             std::string(VortaStandin::calls({"player_controls_play"}).empty() ? "" : " (playing)"));
        };
        e.Resetted = [this] { raised.push_back("Resetted"); };
        e.SongLoaded = [this] { raised.push_back("SongLoaded"); };
        e.StoppedPlayingEvent = [this] { raised.push_back("StoppedPlayingEvent"); };
        return deck;
    }
    platform::Ref<ppla> deckA() { return makeDeck(QStringLiteral("main"), 0, 0, 1); }

    // A deck with entry id open; the log starts empty.
    platform::Ref<ppla> loaded(const platform::Ref<ppla>& deck, std::int64_t id = 1)
    {
        const platform::Ref<plit> entry = entryWithFile(id);
        deck->OpenFile(platform::New<platform::FolderItem>(QStringLiteral("/x")), entry, nullptr);
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        raised.clear();
        return deck;
    }

    // The log lines of the exports named exactly so, in order.
    static Log callsOf(std::initializer_list<std::string_view> names)
    {
        Log lines;
        for (std::string& line : VortaStandin::calls()) {
            const std::string_view name = std::string_view(line).substr(0, line.find('('));
            for (std::string_view wanted : names) {
                if (name == wanted) {
                    lines.push_back(line);
                    break;
                }
            }
        }
        return lines;
    }

    VortaStandin engine;
    SC* main = nullptr;
    SC* cue = nullptr;
    Log raised;
    bool refusePlayback = false;
    bool overridePlay = false;
};
