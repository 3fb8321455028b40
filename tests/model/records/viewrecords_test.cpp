// The playlist view and playlist document records: how a view finds its
// playlist again, and a document's entries and presets.
#include "model/records/playback/playbacknesting.h"
#include "model/records/playlistrecords.h"
#include "model/records/viewrecords.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "tests/app/recordtest.h"
#include "model/lists/playlistsaveopts.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

using platform::New;
using platform::Ref;

namespace {

// The given id replaces whatever id the new playlist started with, so a test can choose one that
// matches a playlist in the libraries or one that matches none.
Ref<plitli> named(const QString& name, std::int64_t id)
{
    auto playlist = New<plitli>();
    playlist->Name(name);
    playlist->UniqueID = id;
    return playlist;
}

// Sets up two libraries whose playlists make the lookup rules tell apart: ids 11, 12 and 21 are
// distinct, while "Jazz" and "jazz" differ in case alone. The libraries and the current index are
// static state that the record reader searches, so each test starts from this fixed pair with
// library 0 current.
class ViewRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabmodule::libraries() = {New<plitLibrary>(), New<plitLibrary>()};
        tabmodule::libraries()[0]->playlist = {named("Jazz", 11), named("Rock", 12)};
        tabmodule::libraries()[1]->playlist = {named("jazz", 21)};
        tabmodule::curlib = 0;
    }
    void TearDown() override
    {
        // One fresh library stays behind instead of an empty list, so index 0 remains valid for
        // whatever runs next.
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
    }

    // Writes and reads against the same libraries. A test that needs them to change in between has
    // to do the two steps itself.
    static Ref<plitlivie> readBack(const Ref<plitlivie>& view)
    {
        return writers::RPlaylistView(readableStream(bytesOf([&](auto& s) { writers::WPlaylistView(s, view); })));
    }
};

TEST_F(ViewRecord, FindsItsPlaylistByIdByLibraryOrByName)
{
    // By id in the current library.
    auto view = New<plitlivie>(tabmodule::libraries()[0]->playlist[1]);
    view->Scrollpositionv = 40;
    // Key 6 is present but false, so it drops out of the record: three keys go in, and 2 and 5
    // come back.
    view->browsel[1] = {{5, true}, {6, false}, {2, true}};
    view->BrowserScrollposition[1] = 3;
    Ref<plitlivie> read = readBack(view);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playlist, tabmodule::libraries()[0]->playlist[1]);
    EXPECT_EQ(read->Scrollpositionv, 40);
    EXPECT_EQ(read->browsel[1], (QHash<std::int64_t, bool>{{2, true}, {5, true}})) << "only selected keys are kept";
    EXPECT_EQ(read->BrowserScrollposition[1], 3);

    // An id no playlist has any more: by name, the last library holding one.
    view = New<plitlivie>(named("JAZZ", 999));
    // No playlist has the id 999, so the name decides, and case is ignored. "JAZZ" fits a playlist
    // in both libraries, and the one in library 1 wins although library 0 is current.
    read = readBack(view);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playlist, tabmodule::libraries()[1]->playlist[0]);

    // A library's main list by its library's index, also past the last.
    auto lost = New<plitLibrary>();
    lost->library->Library = true;
    // The view is written while this library stands at index 2 and read after it is removed. The
    // stored index is then past the end and falls back to the last library, index 1.
    tabmodule::libraries().append(lost);
    view = New<plitlivie>(lost->library);
    const QByteArray bytes = bytesOf([&](auto& s) { writers::WPlaylistView(s, view); });
    tabmodule::libraries().removeLast();
    read = writers::RPlaylistView(readableStream(bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playlist, tabmodule::libraries()[1]->library);

    // Found nowhere: none, and the next record still reads.
    const Ref<bmStream> stream = readableStream(bytesOf([&](auto& s) {
        // Neither the id 5 nor the name matches a playlist. The second record proves that the
        // failed lookup still consumed the first one completely; otherwise the stream would stand
        // in the middle of it.
        writers::WPlaylistView(s, New<plitlivie>(named("Gone", 5)));
        writers::WPlaylistView(s, New<plitlivie>(tabmodule::libraries()[0]->playlist[0]));
    }));
    EXPECT_FALSE(writers::RPlaylistView(stream));
    read = writers::RPlaylistView(stream);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playlist, tabmodule::libraries()[0]->playlist[0]);
}

TEST_F(ViewRecord, ASearchReadsBackFromItsTopAndOtherVersionsAreSkipped)
{
    auto view = New<plitlivie>(tabmodule::libraries()[0]->playlist[0]);
    view->SearchStringvalue = QStringLiteral("miles davis");
    view->Scrollpositionv = 40;
    // The column is stored in 16 bits, so 70000 returns as 4464.
    view->SortedColumn = 70000;
    const Ref<plitlivie> read = readBack(view);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SearchString(), QStringLiteral("miles davis"));
    // The test never sets the word list; it is rebuilt from the search text while reading, split
    // at the space.
    EXPECT_EQ(read->SearchStringWordArray, (QList<QString>{"miles", "davis"}));
    // The view was written at position 40, which a view without a search gets back. With a search
    // text the position restarts at 0.
    EXPECT_EQ(read->Scrollpositionv, 0);
    EXPECT_EQ(read->SortedColumn, 70000 - 65536);

    const Ref<bmStream> stream =
        readableStream(RecordBytes().record(667, [](RecordBytes& b) { b.text("x").i32(0); }).sentinel().bytes);
    EXPECT_FALSE(writers::RPlaylistView(stream));
    expectSentinel(stream);
}

TEST(PlaylistDocumentRecord, ReadsItsEntriesAndPresetsIntoANewPlaylist)
{
    auto document = New<playlistSaveOpts>();
    document->CopyAudioFilesMode = 1;
    document->list = New<plitli>();
    for (const char* path : {"/music/doc/one.mp3", "/music/doc/two.mp3"}) {
        auto song = New<Song>();
        song->path(QString::fromLatin1(path));
        song->artist(QStringLiteral("Doc Artist"));
        // The first has its copy beside the document.
        if (QLatin1String(path).endsWith(QLatin1String("one.mp3")))
            song->rareMade().name2 = QStringLiteral("one.mp3");
        document->list->itemvalue.append(New<plit>(song));
    }
    // A high slot is filled while [0][0] stays empty, so a preset that came back in the wrong
    // place would show.
    document->list->plainpreset[9][9] = New<effepres>(20);
    document->list->plainpreset[9][9]->nname = QStringLiteral("Chain");
    const QByteArray bytes = bytesOf([&](auto& s) { writers::wplitliSave(s, document); });

    // The document's audio folder holds a copy of the first file.
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("doc folder"));
    // The folder's name is the document's base name followed by "Audio Files": "doc.zembrioplist"
    // goes with "doc Audio Files".
    const Ref<platform::FolderItem> copies = folder->Child(QStringLiteral("doc Audio Files"));
    copies->CreateAsFolder();
    QFile(copies->NativePath() + QStringLiteral("/one.mp3")).open(QIODevice::WriteOnly);
    auto read = New<playlistSaveOpts>();
    // The save location has to be set before reading, because the copies are looked for beside it.
    read->savefile = folder->Child(QStringLiteral("doc.zembrioplist"));
    const Ref<bmStream> stream = readableStream(bytes);
    writers::RplitliSave(stream, read);
    EXPECT_EQ(stream->Position(), bytes.size()) << "the presets are read to the record's end";
    EXPECT_EQ(read->CopyAudioFilesMode, 1);
    ASSERT_TRUE(read->list);
    ASSERT_EQ(read->list->itemvalue.size(), 2);
    // The stored path was /music/doc/one.mp3; the copy found in the audio folder takes its place.
    // The second song names no copy and keeps its stored path.
    EXPECT_EQ(read->list->itemvalue[0]->oso->path1, copies->NativePath() + QStringLiteral("/one.mp3"));
    EXPECT_EQ(read->list->itemvalue[1]->oso->path1, QStringLiteral("/music/doc/two.mp3"));
    EXPECT_EQ(read->list->itemvalue[1]->oso->artist(), QStringLiteral("Doc Artist"));
    EXPECT_TRUE(read->list->AllowEdit);
    ASSERT_TRUE(read->listvie);
    // The view made by the reader must show the very playlist it filled, not another with equal
    // contents.
    EXPECT_EQ(read->listvie->playlist, read->list);
    ASSERT_TRUE(read->list->plainpreset[9][9]);
    EXPECT_EQ(read->list->plainpreset[9][9]->nname, QStringLiteral("Chain"));
    EXPECT_FALSE(read->list->plainpreset[0][0]);

    // A record of another version leaves the document as it was.
    auto untouched = New<playlistSaveOpts>();
    writers::RplitliSave(readableStream(RecordBytes().record(100, [](RecordBytes& b) { b.i32(1).i32(0); }).bytes),
                         untouched);
    // The reader fills the object it is handed and returns nothing here, so a skipped record shows
    // by the list still being null and the mode still 0.
    EXPECT_FALSE(untouched->list);
    EXPECT_EQ(untouched->CopyAudioFilesMode, 0);
}

} // namespace
