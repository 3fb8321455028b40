// The prelisten players on the laid-out window with a factory tab and the
// real engine on the JACK server's paced device: a click on a library row
// loads nothing while the list prelisten stands; its play toggle then loads
// the selected row and plays it, and the playlist prelisten plays the main
// playlist's row 0 after it. A grab of the window with both loaded.
#include "tests/model/bridgetest.h"
#include "tests/support/jackserver.h"
#include "tests/support/wavefile.h"
#include "tests/ui/layout/pass/passtest.h"

#include "model/decks/ppla.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/sourcesext.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/controls/advancedbuttonra.h"

#include <QSet>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

using platform::New;
using platform::Ref;
using namespace std::chrono_literals;

namespace {

class PrelistenScreen : public passtest::Fixture {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        freshBridge();
        songsOfWaveFiles();
        passtest::Fixture::SetUp();
        platform::SetClockSource(nullptr);
        ASSERT_NO_FATAL_FAILURE(startEngineOnJack("zembrio-prelisten-screen-test"));
        started = true;
        mawra::sourcesextp = New<sourcesext>();
        ASSERT_NO_FATAL_FAILURE(buildWindow(1280, 800));
        factoryTabs(QStringLiteral("Auto"));
        start();
        savedLaunched = app().launcheddone;
        app().launcheddone = true;
        Globals::Prefs->SetInt(QStringLiteral("prel double"), 1);
    }
    void TearDown() override
    {
        if (started) {
            for (const Ref<ppla>& deck : {maw::PreviewPlayer, mawra::editorplayer})
                if (deck)
                    deck->Reset(false);
            mawra::PreviewItem = nullptr;
            mawra::sourcesextp = nullptr;
            stopEngine();
        }
        app().launcheddone = savedLaunched;
        passtest::Fixture::TearDown();
    }

    static Ref<plit> tone(const QString& title, double hz)
    {
        const std::string path = std::string(std::getenv("HOME")) + "/" + title.toStdString() + ".wav";
        constexpr int rate = jackserver::sampleRate;
        writeWave16(path, 8 * rate, rate, [hz](std::uint32_t i) {
            const auto s = std::int16_t(9000 * std::sin(2 * M_PI * hz * i / rate) * std::sin(M_PI * i / (2.0 * rate)));
            return std::pair{s, s};
        });
        auto song = New<Song>();
        song->LibraryUniqueID = std::int64_t(hz);
        song->titlevalue = title;
        song->artist(QStringLiteral("Tone"));
        song->timev = 8;
        song->path(New<platform::FolderItem>(QString::fromStdString(path))->URLPath());
        return New<plit>(song);
    }
    // Whether done comes true within the bound: it normally takes a few
    // blocks of the device, a loaded machine may take much longer.
    static bool waitFor(const std::function<bool()>& done, int ms = 10000)
    {
        return guitest::waitUntil(done, ms);
    }

    bool started = false;
    bool savedLaunched = false;
};

TEST_F(PrelistenScreen, BothPrelistensLoadAndPlayOnTheLaidOutWindow)
{
    ASSERT_TRUE(Globals::ctab->ShowLibrarySub[4] || Globals::ctab->ShowPlaylistSub[0]
                || Globals::ctab->ShowPlaylistSub[1])
        << "the tab shows a prelisten panel";
    const Ref<plitli> playlist = Module2::NewEditPlaylist();
    for (const auto& [title, hz] : {std::pair{"alpha", 330.0}, {"beta", 440.0}, {"gamma", 550.0}})
        playlist->itemvalue.append(tone(QString::fromLatin1(title), hz));
    songListsc& library = *mawra::tlist;
    library.LoadPlaylist(New<plitlivie>(playlist), -1);
    ASSERT_EQ(library.ListCount(), 3);
    const Ref<songListsc> shown = platform::Cast<songListsc>(mawra::sublistview->Item);
    ASSERT_TRUE(shown);
    shown->LoadPlaylist(New<plitlivie>(playlist), -1);

    // A row selected while the list prelisten stands loads nothing.
    library.listn(true, 1);
    EXPECT_FALSE(maw::PreviewPlayer->HasContent());
    // Its play toggle loads the selected row and plays it.
    maw::PreviewPlayer->playPause(false, 0);
    EXPECT_EQ(mawra::PreviewItem, playlist->itemvalue[1]);
    EXPECT_TRUE(waitFor([] { return maw::PreviewPlayer->IsPlaying(); }));

    // The playlist prelisten takes over with the main playlist's row 0.
    shown->UnSelectAll();
    mawra::editorplayer->playPause(false, 0);
    EXPECT_EQ(mawra::editorplayer->TheItem, playlist->itemvalue[0]);
    EXPECT_TRUE(waitFor([] { return mawra::editorplayer->IsPlaying(); }));
    EXPECT_TRUE(waitFor([] { return !maw::PreviewPlayer->IsPlaying(); }));
    EXPECT_TRUE(maw::PreviewPlayer->HasContent()) << "stopped, still loaded";
    EXPECT_FALSE(main->EditorDisplay->OffMode);

    QTest::qWait(600);
    main->interf->DrawAll(nullptr, false, 0);
    const QImage image = canvasImage();
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20) << "the window is drawn";
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("prelisten"), image));
}

} // namespace
