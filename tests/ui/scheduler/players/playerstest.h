// The fixture of the slow pass's player supervision tests: the main window
// constructed whole on the generated skin, offscreen, with the bundle's
// engine on a sound system without a device stream, so that decks really
// open generated WAVs and report positions, loop search and cue state; the
// manual clock far from its start. With no output to pull mixer blocks, the
// engine's pre-render pass renders them (2,048 frames each time render()
// empties its ring), which settles the decks' transport as the output would
// and moves a playing deck on. Decks whose play state the test sets are
// fakes over engine decks; a deck's position can be put in its place where
// the engine cannot stand (past the end of the file).
#pragma once

#include "platform/softlib.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "tests/ui/mainwindow/assembly1test.h"

#include "app/appobject.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "ui/library/sourcesext.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawpla.h"

#include <QDir>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace playerstest {

inline constexpr int rate = 44100;

// A deck whose play state the test sets (-1: the engine's), and whose
// position it may set in place of the engine's (below 0: the engine's).
class Deck : public mawpla {
public:
    bool IsPlaying() override { return playing < 0 ? mawpla::IsPlaying() : playing != 0; }
    double Position(std::int64_t kind) override { return position < 0 ? mawpla::Position(kind) : position; }
    using ppla::Position;
    // The engine's position, whatever the test set.
    double enginePosition() { return mawpla::Position(0); }
    void Cue(bool play, std::int64_t mode, std::int64_t layer) override
    {
        ++cues;
        mawpla::Cue(play, mode, layer);
    }
    using ppla::Cue;
    int playing = -1;
    double position = -1;
    int cues = 0;
};

// A quiet tone of that many seconds in the test's home, as an entry.
inline platform::Ref<plit> toneEntry(const QString& name, double seconds = 10)
{
    const QString path = QDir::home().filePath(name + QStringLiteral(".wav"));
    writeWave16(path.toStdString(), std::uint32_t(seconds * rate), rate, [](std::uint32_t i) {
        const auto s = std::int16_t(3000 * std::sin(2 * M_PI * 440 * i / double(rate)));
        return std::pair{s, s};
    });
    auto song = platform::New<Song>();
    song->LibraryUniqueID = 1 + std::int64_t(qHash(name) % 100000);
    song->SetTitle(name);
    song->path(platform::New<platform::FolderItem>(path)->URLPath());
    return platform::New<plit>(song);
}

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        assembly1test::Fixture::SetUp();
        ASSERT_NO_THROW(construct());
        ASSERT_TRUE(main->Constructed);
        Globals::mainWindow = main;
        savedSources = mawra::sourcesextp;
        mawra::sourcesextp = platform::New<sourcesext>();
        savedMixMode = Globals::MixModeValue;
        Globals::MixModeValue = 0;
        savedLaunched = app().launcheddone;
        app().launcheddone = true;
        savedExtensions = filemod::fileExtensionsmac;
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        system = silentengine::open("zembrio-players-test", rate);
        ASSERT_NE(system, nullptr);
        VORTA(SC_setInt)(system, 15, 1, 0);
        clock.set(1e9);
    }
    void TearDown() override
    {
        for (const platform::Ref<ppla>& deck : made) {
            deck->events = {};
            deck->Reset(false);
            deck->list = nullptr;
        }
        made.clear();
        maw::PreviewPlayer = nullptr;
        if (system)
            VORTA(SC_setInt)(system, 15, 0, 0);
        silentengine::close(system);
        filemod::fileExtensionsmac = savedExtensions;
        app().launcheddone = savedLaunched;
        Globals::MixModeValue = savedMixMode;
        mawra::sourcesextp = savedSources;
        assembly1test::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // A deck of the engine, main deck `index` when main, else a player of
    // its own or the one named so (its mixer slot comes with the name); let
    // go at the end of the test.
    platform::Ref<Deck> deck(std::int64_t index, bool mainDeck, const QString& name = {})
    {
        auto d = platform::New<Deck>();
        d->mainpla = mainDeck ? 1 : 0;
        d->indd = index;
        d->Construct(mainDeck ? QStringLiteral("main") : name, index);
        d->index = index;
        made.push_back(d);
        return d;
    }
    // Two engine decks as the main decks, shown A and B.
    void mainDecks()
    {
        decks = {deck(0, true), deck(1, true)};
        // As the window's own main decks, they follow the main playlist.
        for (const platform::Ref<Deck>& d : decks)
            d->list = mawra::sublist;
        mawra::pla = {decks[0], decks[1]};
        guitest::showDecks(0, 1);
    }
    // Opens the entry of toneEntry(name) on the deck and waits until it is
    // decoded.
    static void open(ppla& d, const QString& name, const platform::Ref<plit>& entry)
    {
        d.OpenFile(platform::New<platform::FolderItem>(QDir::home().filePath(name + QStringLiteral(".wav"))), entry,
                   nullptr);
        ASSERT_TRUE(d.inspconv) << "the file opened";
        ASSERT_TRUE(guitest::waitUntil([&] { return d.inspconv->dispbuf_curwrite(0) == -1; }, 10000))
            << "the file was decoded";
    }
    // The engine renders one more block of its pre-render ring.
    void render()
    {
        VORTA(SC_setInt)(system, 15, 0, 0);
        VORTA(SC_setInt)(system, 15, 1, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // Renders until the condition holds, for at most 2 s.
    bool settle(const std::function<bool()>& done)
    {
        for (int i = 0; i < 80 && !done(); ++i)
            render();
        return done();
    }
    // One slow pass, that many ticks after the last.
    void passAfter(std::int64_t ticks)
    {
        clock.advanceTicks(ticks);
        main->SlowTimer_Action();
    }

    SC* system = nullptr;
    std::vector<platform::Ref<ppla>> made;
    std::array<platform::Ref<Deck>, 2> decks;
    platform::Ref<sourcesext> savedSources;
    std::int64_t savedMixMode = 0;
    bool savedLaunched = false;
    QStringList savedExtensions;
};

} // namespace playerstest
