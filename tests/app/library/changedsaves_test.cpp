// The saves soon after a change, on a state a fresh process has read back
// from its files: the state noted at the start-up comes from the bytes read,
// so an unchanged state must match it exactly (no save), a change to the
// songs or to a playlist is saved at the next look, and a change that was
// undone before the look is not.
#include "app/library/changedsaves.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/library/libfunctions.h"
#include "model/lists/songlistsview.h"
#include "platform/clock.h"
#include "tests/app/library/librarytest.h"
#include "tests/app/settingstest.h"
#include "tests/model/songs/songgenerator.h"

#include <QFile>

#include <filesystem>

using platform::New;
using platform::Ref;

namespace {

// Two libraries of generated songs (every searched tag filled), playlists
// with a folder, top folders and searches, the program's lists and the deck
// lists, saved as a quit saves them.
void saveFixture()
{
    freshProgram();
    constexpr int songCount = 300;
    QList<Ref<Song>> songs;
    for (int l = 0; l < 2; ++l) {
        if (l > 0)
            tabmodule::libraries().append(New<plitLibrary>());
        tabmodule::curlib = l;
        const Ref<plitLibrary>& library = tabmodule::curlibp();
        library->library->Name(QStringLiteral("Library %1").arg(l));
        for (int s = l * songCount / 2; s < (l + 1) * songCount / 2; ++s) {
            const Ref<Song> song = generatedSong(s, songCount);
            LibFunctions::AddTrackToDB(song, false, true, 0);
            songs.append(song);
        }
        library->topfolders->item.append(New<topfolder>(QStringLiteral("Gigs %1").arg(l), 0));
        const Ref<plitli> folder = playlistOf(QStringLiteral("Sets"), {});
        folder->IsFolder = true;
        const Ref<plitli> friday = playlistOf(QStringLiteral("Friday"), {songs[l * 150 + 3], songs[l * 150 + 1]});
        friday->ParentFolderID = folder->UniqueID;
        friday->lastmodified = platform::Date(2026, 12, 1, 20, 30);
        library->playlist = {folder, friday, playlistOf(QStringLiteral("Warm-up"), {songs[l * 150]})};
        library->SearchesPlaylist->itemvalue.append(New<plit>(New<Song>(true)));
        library->SearchesPlaylist->itemvalue[0]->oso->path1 = QStringLiteral("search %1").arg(l);
    }
    tabmodule::curlib = 0;
    Globals::MasterPlaylist->itemvalue = {New<plit>(songs[5]), New<plit>(songs[7])};
    Globals::RequestsPlaylist = playlistOf(QStringLiteral("Requests"), {songs[9]});
    playbackOptions::deckaltPlist[1] = playlistOf(QStringLiteral("Deck B"), {songs[11], songs[12]});
    app().WritePlaylists(0);
    app().SaveDB(1);
    Globals::Prefs->Write();
}

const QString databaseProbe = QStringLiteral("song data0");
const QString playlistsProbe = QStringLiteral("app playlists/req");

// The main playlist the settings' writer asks the interface for: the
// program's own, without a window.
struct MainList : SongListsView {
    MainList() : before(setSongListsView(this)) {}
    ~MainList() { setSongListsView(before); }
    platform::Ref<plitli> mainPlaylist() const override { return Globals::MasterPlaylist; }
    SongListsView* before;
};

struct Case {
    const char* name;
    std::function<void()> change; // made between the start-up and the look
    bool database;                // whether the look saves the song database
    bool playlists;               // and the playlist files
};

} // namespace

TEST(ChangedSaves, ALookAfterTheStartUpSavesWhatChangedAndNothingElse)
{
    useScreen(1440, 900);
    QDir(settingsFolder()).removeRecursively();
    inFreshProcess("fixture", saveFixture);
    // As a start and a quit leave them: what a loaded program writes.
    inFreshProcess("a start and a quit", [] {
        const MainList lists;
        loadProgram();
        app().WritePlaylists(0);
        app().SaveDB(1);
        Globals::Prefs->Write();
    });

    const auto song = [] { return tabmodule::libraries()[1]->library->itemvalue[4]->oso; };
    const auto friday = [] { return tabmodule::libraries()[0]->playlist[1]; };
    const Case cases[] = {
        {"nothing", [] {}, false, false},
        {"a song's artist", [&] { song()->artist(QStringLiteral("Someone Else")); }, true, false},
        {"a playlist's entries", [&] { friday()->itemvalue.append(New<plit>(song())); }, false, true},
        {"a deck list's name", [] { playbackOptions::deckaltPlist[1]->Name(QStringLiteral("Deck C")); }, false, true},
        // (A new text stays in the string pools: a text undone is saved.)
        {"a song's BPM, undone",
         [&] {
             const double bpm = song()->bpm;
             song()->bpm = 99.5;
             song()->bpm = bpm;
         },
         false, false},
        {"a song's BPM", [&] { song()->bpm = 99.5; }, true, false},
        {"a playlist's name, undone",
         [&] {
             friday()->Name(QStringLiteral("Saturday"));
             friday()->Name(QStringLiteral("Friday"));
         },
         false, false},
    };
    // Every case starts from the files the fixture left.
    const std::filesystem::path settings = settingsFolder().toStdString();
    const std::filesystem::path kept = settings.string() + " as saved";
    std::filesystem::remove_all(kept);
    std::filesystem::copy(settings, kept, std::filesystem::copy_options::recursive);
    const auto restore = [&] {
        std::filesystem::remove_all(settings);
        std::filesystem::copy(kept, settings, std::filesystem::copy_options::recursive);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        inFreshProcess(c.name, [&c] {
            const MainList lists;
            loadProgram();
            changedsaves::noteLoaded();
            // A save at the look brings the removed files back.
            ASSERT_TRUE(QFile::remove(settingsFile(databaseProbe)));
            ASSERT_TRUE(QFile::remove(settingsFile(playlistsProbe)));
            c.change();
            app().LaunchFinished = true;
            changedsaves::saveWhenChanged(platform::Ticks() + changedsaves::lookTicks);
            EXPECT_EQ(QFile::exists(settingsFile(databaseProbe)), c.database) << "the song database";
            EXPECT_EQ(QFile::exists(settingsFile(playlistsProbe)), c.playlists) << "the playlist files";
        });
    }

    // What a look saved is what the next start reads.
    restore();
    inFreshProcess("saved change", [&] {
        const MainList lists;
        loadProgram();
        changedsaves::noteLoaded();
        song()->artist(QStringLiteral("Someone Else"));
        friday()->Name(QStringLiteral("Saturday"));
        app().LaunchFinished = true;
        changedsaves::saveWhenChanged(platform::Ticks() + changedsaves::lookTicks);
    });
    inFreshProcess("read back", [&] {
        loadProgram();
        EXPECT_EQ(song()->artist(), QStringLiteral("Someone Else"));
        EXPECT_EQ(friday()->Name(), QStringLiteral("Saturday"));
    });
}
