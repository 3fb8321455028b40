// The last steps of reading the playlist files: the file browser opens at
// the folder it showed last, through the view that folder keeps for the
// run, and the word-dictionary search gets the library's search data.
#include "base/settings/prefmo.h"
#include "tests/app/library/librarytest.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/libfunctions.h"
#include "model/lists/plitlivie.h"

#include <QDir>

using platform::New;
using platform::Ref;

TEST(ReadingThePlaylists, TheFileBrowserOpensWhereItWasLast)
{
    const QString last = QDir::homePath() + QStringLiteral("/records");
    // Two folders: a folder holding a single one would be passed through.
    QDir().mkpath(last + QStringLiteral("/Crate"));
    QDir().mkpath(last + QStringLiteral("/Decks"));
    FileBrowserModule::mawLastLocation = New<platform::FolderItem>(last);
    loadProgram();
    ASSERT_TRUE(Globals::filebrowserlist);
    ASSERT_TRUE(Globals::filebrowserlist->Location());
    EXPECT_EQ(Globals::filebrowserlist->Location()->NativePath(), last);
    ASSERT_EQ(Globals::filebrowserlist->itemvalue.size(), 2);
    EXPECT_EQ(Globals::filebrowserlist->itemvalue[0]->oso->titlevalue, QStringLiteral("Crate"));
    ASSERT_TRUE(Globals::filebrowserlistview);
    EXPECT_EQ(Globals::filebrowserlistview->playlist, Globals::filebrowserlist);

    // The folder keeps its view for the run: opened again, the same view
    // shows the new listing.
    const Ref<plitlivie> view = Globals::filebrowserlistview;
    const Ref<filebrowserplitli> again = Globals::filebrowserlist->OpenFolder(New<platform::FolderItem>(last));
    EXPECT_EQ(FileBrowserModule::GetViewStore(again, true), view);
    EXPECT_EQ(view->playlist, again);
    EXPECT_EQ(FileBrowserModule::mawLastLocation->NativePath(), last);

    // Without a last location it shows the desktop.
    FileBrowserModule::mawLastLocation = nullptr;
    loadProgram();
    EXPECT_EQ(Globals::filebrowserlist->Location()->NativePath(),
              platform::SpecialFolder::Desktop()->NativePath());
}

TEST(ReadingThePlaylists, TheWordDictionarySearchGetsTheLibrarysSearchData)
{
    for (const std::int64_t method : {0, 1}) {
        SCOPED_TRACE(method);
        freshProgram();
        prefmo::searchMethod = method;
        for (int s = 0; s < 3; ++s) {
            auto song = New<Song>();
            song->path(QStringLiteral("/music/track %1.mp3").arg(s));
            song->titlevalue = QStringLiteral("Night Drive %1").arg(s);
            song->artist(QStringLiteral("The Band"));
            LibFunctions::AddTrackToDB(song, false, true, 0);
        }
        LibFunctions::SkipSearchDictNext = 0;
        app().ReadPlaylists();
        for (const Ref<plit>& entry : tabmodule::libraryPlaylist()->itemvalue) {
            const Song& song = *entry->oso;
            const bool built = !song.SearchContent.isEmpty() || song.SearchDict;
            EXPECT_EQ(built, method == 0) << song.titlevalue.toStdString();
        }
    }
    prefmo::searchMethod = 1;
}
