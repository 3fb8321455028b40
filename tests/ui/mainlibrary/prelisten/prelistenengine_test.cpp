// The two prelisten players of the constructed main window with the real
// engine on the JACK server's paced device, driven through the players' own
// play toggles as the keys and buttons drive them: with nothing selected the
// library list's row 0 loads and plays; another selected song loads with
// "prel double" 1 and the loaded one toggles with 0; protection with deck A
// playing on the one stereo output keeps the prelisten stopped and refuses
// a load; a missing file leaves the player empty and is reported. The
// playlist prelisten loads from the main playlist list, lights its display
// and buttons, and the editor player's timeline and cue button act on it.
#include "tests/model/bridgetest.h"
#include "tests/support/jackserver.h"
#include "tests/support/waitfor.h"
#include "tests/support/toneentry.h"
#include "tests/ui/mainwindow/assembly1test.h"

#include "app/appobject.h"
#include "model/lists/openfailed.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/sourcesext.h"
#include "model/bridge/filemod.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/playlistkinds.h"
#include "model/files/filelookup.h"
#include "ui/controls/advancedbuttonra.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

using platform::New;
using platform::Ref;
using namespace std::chrono_literals;

namespace {

using testwait::waitFor;

class PrelistenOnJack : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        freshBridge();
        songsOfWaveFiles();
        assembly1test::Fixture::SetUp();
        platform::SetClockSource(nullptr);
        ASSERT_NO_FATAL_FAILURE(startEngineOnJack("zembrio-prelisten-jack-test"));
        started = true;
        ASSERT_NO_THROW(construct());
        Globals::mainWindow = main;
        Globals::MixModeValue = 0;
        mawra::sourcesextp = New<sourcesext>();
        savedLaunched = app().launcheddone;
        app().launcheddone = true;
        savedProtect = Globals::ProtectActiveDeck;
        Globals::ProtectActiveDeck = false;
        Globals::Prefs->SetInt(QStringLiteral("prel double"), 1);
        ASSERT_TRUE(maw::PreviewPlayer && mawra::editorplayer && mawra::tlist && mawra::sublist);

        playlist = Module2::NewEditPlaylist();
        for (const auto& [title, hz] : {std::pair{"alpha", 440.0}, {"beta", 550.0}, {"gamma", 660.0}})
            playlist->itemvalue.append(tone(QString::fromLatin1(title), hz));
        // The start-up lets the library list load, as the window's start does.
        mawra::tlist->lockload[0] = 0;
        mawra::tlist->LoadPlaylist(New<plitlivie>(playlist), -1);
        mawra::tlist->UnSelectAll();
        ASSERT_EQ(mawra::tlist->ListCount(), 3);
    }
    void TearDown() override
    {
        if (started) {
            for (const Ref<ppla>& deck : {maw::PreviewPlayer, mawra::editorplayer})
                if (deck)
                    deck->Reset(false);
            for (const Ref<ppla>& deck : mawra::pla)
                if (deck)
                    deck->Reset(false);
            mawra::PreviewItem = nullptr;
            mawra::sourcesextp = nullptr;
            stopEngine();
        }
        app().launcheddone = savedLaunched;
        Globals::ProtectActiveDeck = savedProtect;
        assembly1test::Fixture::TearDown();
    }

    // An entry of a generated 6-second tone at the server's rate.
    static Ref<plit> tone(const QString& title, double hz) { return testtone::entry(title, hz, jackserver::sampleRate); }
    // The player plays and its engine position moves on.
    static bool advances(const Ref<ppla>& player)
    {
        if (!waitFor([&] { return player->IsPlaying(); }))
            return false;
        const double from = player->Position(0);
        return waitFor([&] { return player->Position(0) > from + 0.2; });
    }
    // The player stays stopped and its position stands.
    static bool standsStill(const Ref<ppla>& player)
    {
        const double at = player->Position(0);
        std::this_thread::sleep_for(400ms);
        return !player->IsPlaying() && std::abs(player->Position(0) - at) < 0.01;
    }
    // The play toggle of the player, as a key or button presses it.
    static void toggle(const Ref<ppla>& player) { player->playPause(false, 0); }

    Ref<plitli> playlist;
    bool started = false;
    bool savedLaunched = false;
    bool savedProtect = false;
};

TEST_F(PrelistenOnJack, TheListPrelistenLoadsPlaysTogglesAndFollowsTheSelection)
{
    const Ref<ppla> player = maw::PreviewPlayer;
    songListsc& library = *mawra::tlist;
    ASSERT_EQ(library.listn(), -1);

    // Nothing selected, nothing loaded: row 0 is selected, loaded, played.
    toggle(player);
    EXPECT_EQ(library.listn(), 0);
    EXPECT_EQ(mawra::PreviewItem, playlist->itemvalue[0]);
    EXPECT_EQ(player->TheItem, playlist->itemvalue[0]);
    EXPECT_EQ(playlist->prel, 0);
    EXPECT_EQ(mawra::pLastPreview, player);
    EXPECT_FALSE(mawra::LastPreviewWasSubValue);
    EXPECT_TRUE(advances(player)) << "the engine plays the prelisten";

    // The same song selected: the toggle stops it; it stays loaded.
    toggle(player);
    EXPECT_TRUE(standsStill(player));
    EXPECT_EQ(mawra::PreviewItem, playlist->itemvalue[0]);

    // Another song selected with "prel double" 1: it loads and plays.
    library.listn(true, 1);
    toggle(player);
    EXPECT_EQ(player->TheItem, playlist->itemvalue[1]);
    EXPECT_EQ(mawra::PreviewItem, playlist->itemvalue[1]);
    EXPECT_EQ(playlist->prel, 1);
    EXPECT_TRUE(advances(player));
    toggle(player);
    ASSERT_TRUE(standsStill(player));

    // With 0 the request (a key's, here) plays and stops the loaded song,
    // whatever is selected.
    Globals::Prefs->SetInt(QStringLiteral("prel double"), 0);
    library.listn(true, 2);
    maw::PlayPreview(0);
    EXPECT_EQ(player->TheItem, playlist->itemvalue[1]);
    EXPECT_TRUE(advances(player));
    maw::PlayPreview(0);
    EXPECT_TRUE(standsStill(player));
    EXPECT_EQ(player->TheItem, playlist->itemvalue[1]) << "its song is still in the list";

    // Stopped while its song is no longer in the library list: unloaded.
    maw::PlayPreview(0);
    ASSERT_TRUE(waitFor([&] { return player->IsPlaying(); }));
    const Ref<plitli> other = Module2::NewEditPlaylist();
    other->itemvalue.append(tone(QStringLiteral("delta"), 770));
    library.LoadPlaylist(New<plitlivie>(other), -1);
    ASSERT_FALSE(library.HasSong(playlist->itemvalue[1]->oso));
    maw::PlayPreview(0);
    EXPECT_FALSE(player->HasContent());
    EXPECT_FALSE(mawra::PreviewItem);
}

TEST_F(PrelistenOnJack, ProtectionWithAMainDeckPlayingOnTheOnlyStereoOutputKeepsThePrelistenStopped)
{
    const Ref<ppla> player = maw::PreviewPlayer;
    ASSERT_TRUE(maw::LoadTrackPreview(playlist->itemvalue[0], false));
    ASSERT_TRUE(player->HasContent());

    // Deck A plays a track of its own.
    const Ref<ppla> deckA = mawra::pla[0];
    const Ref<plit> onDeck = tone(QStringLiteral("on deck"), 330);
    deckA->OpenFile(FileLookupModule::ResolvePath(onDeck, QString(), false, 0), onDeck, nullptr);
    ASSERT_TRUE(deckA->HasContent());
    deckA->Play();
    ASSERT_TRUE(waitFor([&] { return deckA->IsPlaying(); }));

    ASSERT_FALSE(amo::CueSystemAvailable) << "one sound system";
    ASSERT_EQ(amo::ChannelCount(), 2);
    Globals::ProtectActiveDeck = true;
    Globals::Prefs->SetInt(QStringLiteral("prel double"), 0);
    toggle(player);
    EXPECT_TRUE(standsStill(player)) << "the start is refused";
    EXPECT_TRUE(player->HasContent()) << "a refused start unloads nothing";
    EXPECT_TRUE(deckA->IsPlaying());

    // A load is refused too here, and leaves the player empty.
    EXPECT_FALSE(maw::LoadTrackPreview(playlist->itemvalue[1], true));
    EXPECT_FALSE(player->HasContent());
    EXPECT_FALSE(mawra::PreviewItem);
    EXPECT_FALSE(maw::LoadTrackPreviewSub(playlist->itemvalue[1], true));
    EXPECT_FALSE(mawra::editorplayer->HasContent());

    // With deck A stopped both go again.
    deckA->Stop();
    ASSERT_TRUE(waitFor([&] { return !deckA->IsPlaying(); }));
    EXPECT_TRUE(maw::LoadTrackPreview(playlist->itemvalue[1], true));
    EXPECT_TRUE(advances(player));
}

TEST_F(PrelistenOnJack, AMissingFileLeavesEitherPrelistenEmptyAndIsReported)
{
    ASSERT_TRUE(maw::LoadTrackPreview(playlist->itemvalue[0], false));
    ASSERT_TRUE(maw::LoadTrackPreviewSub(playlist->itemvalue[1], false));
    const Ref<plit> gone = tone(QStringLiteral("gone"), 880);
    QFile::remove(QString::fromStdString(std::string(std::getenv("HOME")) + "/gone.wav"));
    const qsizetype reports = prefmo::openfailedwin.size();

    EXPECT_FALSE(maw::LoadTrackPreview(gone, true));
    EXPECT_FALSE(maw::PreviewPlayer->HasContent()) << "the earlier entry is gone too";
    EXPECT_FALSE(mawra::PreviewItem);
    EXPECT_FALSE(maw::LoadTrackPreviewSub(gone, true));
    EXPECT_FALSE(mawra::editorplayer->HasContent());
    EXPECT_TRUE(main->EditorDisplay->OffMode);
    ASSERT_EQ(prefmo::openfailedwin.size(), reports + 2);
    EXPECT_TRUE(prefmo::openfailedwin.last().missing);
    EXPECT_TRUE(prefmo::openfailedwin.last().path.endsWith(QStringLiteral("gone.wav")));

    // An empty location is no report.
    const Ref<plit> nowhere = New<plit>(New<Song>());
    EXPECT_FALSE(maw::LoadTrackPreview(nowhere, true));
    EXPECT_EQ(prefmo::openfailedwin.size(), reports + 2);

    // A movie without play, or with "file video file viewing" 0, takes the
    // audio road, where it does not open: the player stays empty.
    const QStringList movies = filemod::fileExtensionsMov;
    filemod::fileExtensionsMov = {QStringLiteral("mp4")};
    const QString moviePath = QDir::homePath() + QStringLiteral("/clip.mp4");
    QFile movieFile(moviePath);
    ASSERT_TRUE(movieFile.open(QIODevice::WriteOnly));
    movieFile.write("not a movie at all");
    movieFile.close();
    auto movieSong = New<Song>();
    movieSong->path(New<platform::FolderItem>(moviePath)->URLPath());
    const Ref<plit> movie = New<plit>(movieSong);
    for (const auto& [setting, play] : {std::pair{1, false}, {0, true}}) {
        Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), setting);
        EXPECT_FALSE(maw::LoadTrackPreview(movie, play)) << setting;
        EXPECT_FALSE(maw::PreviewPlayer->HasContent()) << setting;
        EXPECT_FALSE(mawra::PreviewItem) << setting;
    }
    EXPECT_TRUE(FileBrowserModule::videowin.isEmpty()) << "no video window for it";
    Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), 0);
    filemod::fileExtensionsMov = movies;
}

TEST_F(PrelistenOnJack, ThePlaylistPrelistenPlaysTheMainPlaylistAndItsTimelineSeeksIt)
{
    const Ref<songListsc> shown = platform::Cast<songListsc>(mawra::sublistview->Item);
    ASSERT_TRUE(shown);
    shown->LoadPlaylist(New<plitlivie>(playlist), -1);
    shown->UnSelectAll();
    const Ref<ppla> editor = mawra::editorplayer;
    const Ref<ppla> list = maw::PreviewPlayer;
    ASSERT_TRUE(maw::LoadTrackPreview(playlist->itemvalue[2], true));
    ASSERT_TRUE(waitFor([&] { return list->IsPlaying(); }));

    // Row 0 of the shown list loads and plays; the list prelisten stops.
    toggle(editor);
    EXPECT_EQ(shown->listn(), 0);
    EXPECT_EQ(editor->TheItem, playlist->itemvalue[0]);
    EXPECT_EQ(mawra::pLastPreview, editor);
    EXPECT_TRUE(mawra::LastPreviewWasSubValue);
    EXPECT_TRUE(advances(editor));
    EXPECT_TRUE(waitFor([&] { return !list->IsPlaying(); })) << "starting one prelisten stops the other";
    EXPECT_FALSE(main->EditorDisplay->OffMode);
    EXPECT_NEAR(main->EditorDisplay->duration, 6, 0.01);
    EXPECT_TRUE(mawra::playlistarea->editorplaybutton->Value());
    toggle(editor);
    ASSERT_TRUE(standsStill(editor));

    // The timeline: a drag shows positions but moves nothing; the release
    // seeks once, at most 2 ms short of the end.
    EditorDisplayClasssc& timeline = *main->EditorDisplay;
    const double before = editor->Position(0);
    timeline.MouseDown(20, 30, true);
    timeline.MouseDrag(60, 30);
    EXPECT_NEAR(timeline.lastinput, timeline.PositionAt(60), 1e-9);
    std::this_thread::sleep_for(100ms);
    EXPECT_NEAR(editor->Position(0), before, 0.01) << "dragging does not seek";
    timeline.MouseUp(60, 30);
    EXPECT_TRUE(waitFor([&] { return std::abs(editor->Position(0) - timeline.PositionAt(60)) < 0.02; }))
        << editor->Position(0);
    timeline.MouseDown(400, 30, true);
    timeline.MouseUp(400, 30);
    EXPECT_TRUE(waitFor([&] { return std::abs(editor->Position(0) - (6 - 0.002)) < 0.02; })) << editor->Position(0);
    timeline.MouseDown(0, 30, true);
    timeline.MouseUp(0, 30);
    EXPECT_TRUE(waitFor([&] { return editor->Position(0) < 0.02; })) << editor->Position(0);

    // The save-cue-point button stores where the player stands.
    timeline.MouseDown(45, 30, true);
    timeline.MouseUp(45, 30);
    const double cue = timeline.PositionAt(45);
    ASSERT_TRUE(waitFor([&] { return std::abs(editor->Position(0) - cue) < 0.02; }));
    main->EditorSaveCuePointButton->action();
    EXPECT_NEAR(playlist->itemvalue[0]->StartTime(0, false), cue, 0.02);

    // Unloaded: display off, buttons out.
    maw::ClearSubPreview();
    EXPECT_FALSE(editor->HasContent());
    EXPECT_TRUE(main->EditorDisplay->OffMode);
    EXPECT_FALSE(mawra::playlistarea->editorplaybutton->Value());
    EXPECT_FALSE(mawra::playlistarea->editorcuebutton->Value());
}

} // namespace
