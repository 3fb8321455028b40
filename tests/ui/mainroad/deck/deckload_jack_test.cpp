// The deck commands on the real engine over the JACK server's paced device,
// with the main window's real deck panels and strips: a generated 6-second
// tone loads onto deck A and its panel shows the title; the very same entry
// object is refused on deck B, a menu load of it (a copy) loads; with
// "protectactivedeck" on a playing deck refuses a load and plays on; the
// play command toggles the deck, whose position follows the paced device; a
// group loads its first item that opens; in the automatic mix a load while
// the now-playing deck is empty makes the loaded deck the now-playing one.
#include "tests/ui/mainwindow/deckstest.h"

#include "bridgetest.h"

#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "tests/support/generatedaudio.h"
#include "tests/support/jackserver.h"
#include "tests/support/waitfor.h"
#include "tests/support/silentengine.h"
#include "tests/support/toneentry.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/main/registry/mawpla.h"
#include "vorta.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

using platform::New;
using platform::Ref;
using namespace std::chrono_literals;

namespace {

using testwait::waitFor;

class DeckLoadOnJack : public deckstest::Fixture {
protected:
    void SetUp() override
    {
        freshBridge();
        deckstest::Fixture::SetUp();
        // The engine's start and shutdown wait by the real clock.
        fixtureClock = platform::SetClockSource(nullptr);
        savedProtect = Globals::ProtectActiveDeck;
        Globals::ProtectActiveDeck = false;
    }
    void TearDown() override
    {
        for (Ref<mawpla>& deck : real) {
            if (!deck)
                continue;
            deck->Reset(false);
            deck->events = {};
            deck->Destruct();
            deck = nullptr;
        }
        if (started) {
            stopEngine();
            platform::SetExecutableDirectory({});
        }
        Globals::ProtectActiveDeck = savedProtect;
        platform::SetClockSource(fixtureClock);
        deckstest::Fixture::TearDown();
    }

    // The engine on the JACK server's device, as the start-up brings it up.
    void startEngine()
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        songsOfWaveFiles();
        ASSERT_NO_FATAL_FAILURE(startEngineOnJack("zembrio-deck-commands-jack-test"));
        started = true;
    }
    // Two main deck players of the engine in place of the fake ones.
    void realDecks()
    {
        silentengine::mainDecks(real);
    }
    // An entry of a generated 6-second tone at the server's rate.
    static Ref<::plit> tone(const QString& title, double hz) { return testtone::entry(title, hz, jackserver::sampleRate); }

    std::array<Ref<mawpla>, 2> real;
    bool started = false;
    bool savedProtect = false;
    platform::ClockSource* fixtureClock = nullptr;
};

TEST_F(DeckLoadOnJack, LoadsRefusalsAndThePlayToggleOnTheRealEngine)
{
    ZEMBRIO_REQUIRE_JACK();
    ASSERT_NO_FATAL_FAILURE(startEngine());
    realDecks();
    Globals::SetMixMode(true, 0);
    const Ref<::plit> entry = tone(QStringLiteral("first tone"), 440);

    // The user's load onto deck A: loaded, cued, shown.
    EXPECT_TRUE(window->LoadTrackAsUser(0, entry));
    ASSERT_TRUE(real[0]->HasContent());
    EXPECT_EQ(real[0]->TheItem, entry);
    EXPECT_NEAR(real[0]->Duration(), 6, 0.01);
    EXPECT_EQ(mawra::plaview[0]->Title->TextValue, "first tone");
    const wavedeckdisplaysc& display = *mawra::wavedeckbottom[0]->wavedeckdisplay;
    EXPECT_FALSE(display.OffMode) << "the display is on again";
    EXPECT_EQ(display.LocalTitleArtist, "first tone");

    // The same entry object is never on both decks; a menu load's copy is.
    EXPECT_EQ(window->ZembrioLoadTrackInternal(1, entry), maw::LoadNotLoaded);
    EXPECT_FALSE(real[1]->HasContent());
    window->DeckSongLoad(1, entry);
    ASSERT_TRUE(real[1]->HasContent());
    EXPECT_NE(real[1]->TheItem, entry);
    EXPECT_EQ(real[1]->TheItem->oso, entry->oso);
    EXPECT_EQ(mawra::plaview[1]->Title->TextValue, "first tone");

    // Play: the position follows the paced device, which never runs ahead of
    // the wall clock; a loaded machine's server may miss cycles, which only
    // loses time, so the wall clock bounds the advance from above and the
    // deck must cover at least half of it.
    maw::PlayTrack(0);
    ASSERT_TRUE(waitFor([&] { return real[0]->IsPlaying(); }));
    std::this_thread::sleep_for(200ms);
    const auto begin = std::chrono::steady_clock::now();
    const double from = real[0]->Position(0);
    std::this_thread::sleep_for(2s);
    const double to = real[0]->Position(0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LE(to - from, wall * 1.02 + 0.05) << "from " << from << " to " << to << " in " << wall << " s";
    EXPECT_GE(to - from, wall / 2) << "from " << from << " to " << to << " in " << wall << " s";

    // A protected playing deck refuses a load and plays on.
    Globals::ProtectActiveDeck = true;
    const Ref<::plit> other = tone(QStringLiteral("second tone"), 660);
    EXPECT_EQ(window->ZembrioLoadTrackInternal(0, other), maw::LoadRefused);
    EXPECT_FALSE(window->LoadTrackAsUser(0, other));
    EXPECT_EQ(real[0]->TheItem, entry);
    EXPECT_TRUE(real[0]->IsPlaying());
    const double still = real[0]->Position(0);
    EXPECT_TRUE(waitFor([&] { return real[0]->Position(0) > still + 0.1; })) << "it plays on";
    Globals::ProtectActiveDeck = false;

    // The second press, inside a search loop, leaves the loop and stops the
    // deck where it stands.
    real[0]->LoopSearchPosition(real[0]->Position(0), 0.5);
    ASSERT_TRUE(waitFor([&] { return real[0]->player_state_loopwithin(-1); }));
    maw::PlayTrack(0);
    EXPECT_TRUE(waitFor([&] { return !real[0]->IsPlaying(); }));
    EXPECT_TRUE(waitFor([&] { return !real[0]->player_state_loopwithin(-1); })) << "the loop is left";
    const double stopped = real[0]->Position(0);
    std::this_thread::sleep_for(300ms);
    EXPECT_NEAR(real[0]->Position(0), stopped, 0.01);

    // Without protection a load replaces the stopped deck's track.
    EXPECT_TRUE(window->LoadTrackAsUser(0, other));
    EXPECT_EQ(real[0]->TheItem, other);
    EXPECT_EQ(mawra::plaview[0]->Title->TextValue, "second tone");

    // A group loads the first of its items that opens.
    auto group = New<::plit>(New<Song>());
    for (const char* title : {"gone one", "gone two"}) {
        auto song = New<Song>();
        song->titlevalue = QString::fromLatin1(title);
        song->path(QStringLiteral("/nonexistent/") + song->titlevalue + QStringLiteral(".wav"));
        group->AddItem(New<::plit>(song));
    }
    const Ref<::plit> third = tone(QStringLiteral("third tone"), 330);
    group->AddItem(third);
    EXPECT_TRUE(window->LoadTrackAsUser(1, group));
    EXPECT_EQ(real[1]->TheItem, third);

    // In the automatic mix a load while the now-playing deck is empty makes
    // the loaded deck the now-playing one; a file that announced no length
// loads, shows its decoded length and plays to its end.
    window->ClearDeck(0, false);
    window->ClearDeck(1, false);
    ASSERT_FALSE(real[0]->HasContent());
    Globals::SetMixMode(true, 2);
    Globals::NowPlaying = 0;
    Globals::otherdeck = 1;
    EXPECT_TRUE(window->LoadTrackAsUser(1, tone(QStringLiteral("fourth tone"), 550)));
    EXPECT_TRUE(real[1]->HasContent());
    EXPECT_EQ(Globals::NowPlaying, 1);
    EXPECT_EQ(Globals::otherdeck, 0);
    Globals::SetMixMode(true, 0);
}

// A FLAC written through a pipe names no length in its header: the deck
// takes it with the length its decoding ends on, its panel shows that
// length, and it plays to its end.
TEST_F(DeckLoadOnJack, AFileWithoutAnAnnouncedLengthLoadsShowsItsLengthAndPlaysToItsEnd)
{
    ZEMBRIO_REQUIRE_JACK();
    const std::string path = generatedaudio::path("sine-nolength.flac");
    ASSERT_FALSE(path.empty()) << "the audio fixtures could not be generated";
    ASSERT_NO_FATAL_FAILURE(startEngine());
    realDecks();
    Globals::SetMixMode(true, 0);
    auto song = New<Song>();
    song->LibraryUniqueID = 77;
    song->titlevalue = QStringLiteral("piped tone");
    song->path(New<platform::FolderItem>(QString::fromStdString(path))->URLPath());
    const Ref<::plit> entry = New<::plit>(song);

    EXPECT_TRUE(window->LoadTrackAsUser(0, entry));
    ASSERT_TRUE(real[0]->HasContent());
    EXPECT_NEAR(real[0]->Duration(), 3, 1e-6);
    EXPECT_EQ(mawra::plaview[0]->Title->TextValue, "piped tone");
    window->entwa_PositionChange(window->entwa[0], 0, false);
    EXPECT_EQ(mawra::plaview[0]->Remaining->disp, " 0:03") << "the time left at the start";

    maw::PlayTrack(0);
    ASSERT_TRUE(waitFor([&] { return real[0]->IsPlaying(); }));
    EXPECT_TRUE(waitFor([&] { return real[0]->Position(0) >= 2.95; })) << "at " << real[0]->Position(0);
    // The window's end check stops the deck once it has played its length.
    EXPECT_TRUE(waitFor([&] {
        window->SlowTimer_MainDeckEnds();
        return !real[0]->IsPlaying();
    })) << "it stops at its end";
}

} // namespace
