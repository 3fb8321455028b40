// The song-list menu's items about tags, information, files and playlists,
// called as the menu's chain calls them: a menu named as the song-list menu
// builds it, holding the list it was opened on and the right-clicked row,
// with the picked item selected. Lists show small playlists: the main
// playlist (five rows), Requests and a library list.
#include "modeltest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "model/lists/openfailed.h"
#include "base/system/desktop.h"
#include "model/bridge/filemod.h"
#include "model/songs/dcst.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "model/library/zembrioartworkitem.h"
#include "ui/dialogs/bpmdetectionwin.h"
#include "ui/dialogs/silenttrackwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/itunessave.h"
#include "ui/library/librarycontainer.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/listcommands/fileinfotext.h"
#include "model/library/tabmodule.h"
#include "ui/main/library/playlists/selectionbpm.h"
#include "ui/main/maw.h"

#include "tests/support/guiapp.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QStringList>
#include <QUrl>

using platform::New;
using platform::Ref;

namespace {

// The information boxes the window's canvas is asked to show.
class BoxCanvas : public pgui {
public:
    struct Box {
        QString text;
        std::int64_t size, ticks, mode;
        bool over;
    };
    void DisplayBoxnm(const QString& text, std::int64_t size, std::int64_t ticks, const Ref<sc>& over,
                      std::int64_t mode) override
    {
        boxes.push_back({text, size, ticks, mode, bool(over)});
    }
    std::vector<Box> boxes;
};

// An MP3 file's ID3v2.3 tag with text frames (each text after its
// encoding byte).
QByteArray id3Tag(const QList<std::pair<QByteArray, QByteArray>>& texts)
{
    const auto be32 = [](std::uint32_t v) {
        return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
    };
    QByteArray frames;
    for (const auto& [id, text] : texts) {
        const QByteArray data = QByteArray(1, '\0') + text;
        frames += id + be32(std::uint32_t(data.size())) + QByteArray(2, '\0') + data;
    }
    const auto size = std::uint32_t(frames.size());
    return QByteArray("ID3\3\0\0", 6) + char(size >> 21 & 0x7F) + char(size >> 14 & 0x7F) +
           char(size >> 7 & 0x7F) + char(size & 0x7F) + frames;
}

QStringList titles(const Ref<plitli>& playlist)
{
    QStringList shown;
    for (const Ref<plit>& e : playlist->itemvalue)
        shown << e->oso->titlevalue;
    return shown;
}

class MenuChoices : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        savedWindows = SetWindows(&windows);
        // The folder chooser of the file copies is cancelled.
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest&) {
            ++folderChoices;
            return Ref<platform::FolderItem>();
        });
        savedMaster = Globals::MasterPlaylist;
        savedRequests = Globals::RequestsPlaylist;
        main = New<maw>();
        canvas = New<BoxCanvas>();
        main->interf = canvas;
        Globals::mainWindow = main;
        Globals::MasterPlaylist = playlistOf({"m0", "m1", "m2", "m3", "m4"});
        Globals::RequestsPlaylist = playlistOf({"r0"});
        mawra::sublist = listShowing(Globals::MasterPlaylist);
        mawra::requestsbox = listShowing(Globals::RequestsPlaylist);
        library = listShowing(playlistOf({"l0", "l1", "l2", "l3"}));
        mawra::tlist = library;
        prefmo::openfailedwin.clear();
    }
    void TearDown() override
    {
        prefmo::openfailedwin.clear();
        prefmo::openfailedignoreClear();
        mawra::requestsbox = nullptr;
        mawra::libraryarea = nullptr;
        ArtworkModule::artworkbrowserdevp = nullptr;
        Globals::mainWindow = nullptr;
        main = nullptr;
        Globals::MasterPlaylist = savedMaster;
        Globals::RequestsPlaylist = savedRequests;
        FileBrowserModule::SetChooser({});
        SetWindows(savedWindows);
        ModelTest::TearDown();
    }

    static Ref<plitli> playlistOf(const QStringList& names)
    {
        auto playlist = New<plitli>();
        for (const QString& name : names)
            playlist->itemvalue.append(entry(name, QStringLiteral("file:///music/") + name + QStringLiteral(".mp3")));
        return playlist;
    }
    static Ref<songListsc> listShowing(const Ref<plitli>& playlist)
    {
        auto list = New<songListsc>();
        list->Construct();
        list->Current = New<plitlivie>(playlist);
        list->Load(0);
        return list;
    }
    static void select(const Ref<songListsc>& list, std::initializer_list<std::int64_t> rows)
    {
        list->UnSelectAll();
        for (std::int64_t row : rows)
            list->Selected(row, true, true);
    }

    // The item picked in the menu opened on the list at the row.
    bool pick(const QString& text, const Ref<songListsc>& list, std::int64_t row = 0, std::int64_t tag = 0,
              std::int64_t tag2 = 0)
    {
        auto menu = New<DMenu>();
        menu->name = QStringLiteral("songlistMenu");
        menu->AddItem(QStringLiteral("Play"), QString());
        menu->AddItem(text, QString());
        menu->Items[1]->Tag = platform::Variant(tag);
        menu->Items[1]->tag2 = platform::Variant(tag2);
        menu->extra = platform::Variant(list);
        menu->extra2 = platform::Variant(row);
        menu->SelectedItemval = 1;
        return main->songlistMenuChoiceMore(menu, text, list);
    }

    ScriptedWindows windows;
    DialogWindows* savedWindows = nullptr;
    Ref<plitli> savedMaster;
    Ref<plitli> savedRequests;
    Ref<maw> main;
    Ref<BoxCanvas> canvas;
    Ref<songListsc> library;
    int folderChoices = 0;
};

// The text copies put the menu's list on the clipboard: a column (the
// item's number) once per value or with duplicates, or the whole list.
TEST_F(MenuChoices, TextCopiesPutTheMenusListOnTheClipboard)
{
    struct Case {
        const char* text;
        std::int64_t column;
        const char* copied;
    };
    const std::vector<Case> cases = {
        {"Copy Column as Text", 0, "l0\nl1\nl2\nl3"},
        {"Copy Column as Text", 1, ""},
        {"Copy Column as Text with Duplicates", 1, "\n\n\n"},
        {"copy playlist as text", 0, "l0\nl1\nl2\nl3\n"},
    };
    library->ColumnNameStore = {New<ColumnStoreItem>(QStringLiteral("Title"), 100),
                                New<ColumnStoreItem>(QStringLiteral("Artist"), 100)};
    select(library, {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.column));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        EXPECT_TRUE(pick(QString::fromUtf8(c.text), library, 1, c.column, 0));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied));
    }
}

// The items that hand their work to an operation of the list or the
// window work on the menu's list.
TEST_F(MenuChoices, ItemsReachTheirOperations)
{
    // "Duplicate" puts a copy of the selected row's entry after it.
    select(library, {1});
    const Ref<plit> original = library->plit(1);
    const std::int64_t rows = library->ListCount();
    EXPECT_TRUE(pick(QStringLiteral("Duplicate"), library, 1, 4, 9));
    ASSERT_EQ(library->ListCount(), rows + 1);
    EXPECT_EQ(library->plit(1), original);
    EXPECT_NE(library->plit(2), original);
    EXPECT_EQ(library->plit(2)->oso, original->oso);

    // The reversal runs on the menu's list: with one row selected every row
    // changes places, and a second reversal brings the order back.
    EXPECT_TRUE(pick(QStringLiteral("Reverse Order"), library, 1, 4, 9));
    EXPECT_EQ(titles(library->Current->playlist), (QStringList{"l3", "l2", "l1", "l1", "l0"}));
    EXPECT_TRUE(pick(QStringLiteral("Reverse Order"), library, 1, 4, 9));
    EXPECT_EQ(titles(library->Current->playlist), (QStringList{"l0", "l1", "l1", "l2", "l3"}));

    // Detection opens a batch BPM window on the menu's list (its files are
    // missing here, so it queues nothing).
    const qsizetype detecting = selectionbpm::RunningWindows().size();
    EXPECT_TRUE(pick(QStringLiteral("Detect BPM"), library));
    const QList<Ref<BPMDetectionWin>> running = selectionbpm::RunningWindows();
    ASSERT_EQ(running.size(), detecting + 1);
    EXPECT_TRUE(running.last()->IsOpen());
    running.last()->cancelbutton_UpActionValid();

    // The new playlist holds the menu list's selected row.
    const QList<Ref<plitli>> before = tabmodule::curlibp()->playlist;
    EXPECT_TRUE(pick(QStringLiteral("New Playlist From Selection"), library));
    QList<Ref<plitli>> made;
    for (const Ref<plitli>& p : tabmodule::curlibp()->playlist)
        if (!before.contains(p))
            made << p;
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(titles(made[0]), QStringList{"l1"});
    tabmodule::curlibp()->playlist = before;

    // Both moves reach the lists, by the list the playlist panel shows; the
    // two playlists take removals, as the program's own do.
    Globals::MasterPlaylist->AllowDelete = true;
    Globals::RequestsPlaylist->AllowDelete = true;
    auto panel = New<plistertsyd>();
    panel->SetItem(mawra::sublist);
    mawra::sublistview = panel;
    select(mawra::sublist, {1});
    EXPECT_TRUE(pick(QStringLiteral("Move to Requests"), mawra::sublist));
    EXPECT_EQ(titles(Globals::RequestsPlaylist), (QStringList{"r0", "m1"}));
    panel->SetItem(mawra::requestsbox);
    select(mawra::requestsbox, {0});
    EXPECT_TRUE(pick(QStringLiteral("Move to the Playlist"), mawra::requestsbox));
    EXPECT_EQ(titles(Globals::RequestsPlaylist), QStringList{"m1"});
    EXPECT_EQ(titles(Globals::MasterPlaylist), (QStringList{"m0", "m2", "m3", "m4", "r0"}));
    mawra::sublistview = nullptr;

    // The file copier gets the name of the playlist the list shows.
    library->Current->playlist->Name(QStringLiteral("Crates"));
    EXPECT_TRUE(pick(QStringLiteral("Copy Files as Aliases to..."), library));
    EXPECT_EQ(Globals::lastItunesSave.proposedName, QStringLiteral("Crates"));
    EXPECT_EQ(Globals::lastItunesSave.mode, 1);
    EXPECT_EQ(Globals::lastItunesSave.list.Get(), library);
    EXPECT_TRUE(pick(QStringLiteral("Copy Files to..."), library));
    EXPECT_EQ(Globals::lastItunesSave.mode, 2);
    EXPECT_EQ(folderChoices, 2) << "each asks for a folder";

    // The two dialogs open; their answers come later through the action
    // buffer.
    ASSERT_FALSE(SilentTrackWin::exists() && SilentTrackWin::instance()->IsVisible());
    EXPECT_TRUE(pick(QStringLiteral("Insert Silent Track..."), library));
    ASSERT_TRUE(SilentTrackWin::exists());
    EXPECT_TRUE(SilentTrackWin::instance()->IsVisible());
    SilentTrackWin::instance()->Save(false);
    EXPECT_TRUE(pick(QStringLiteral("Insert Text..."), library));
    ASSERT_FALSE(windows.nameWindows.isEmpty());
    EXPECT_EQ(windows.nameWindows.back()->action, QStringLiteral("insert text"));

    // An item of neither half of the chain is not this chain's.
    EXPECT_FALSE(pick(QStringLiteral("Load to left deck"), library));
    EXPECT_FALSE(pick(QStringLiteral("Copy Column as Text "), library));
}

// The special entries go right after the main playlist's first selected
// row, never above row 1, whatever list the menu was opened on.
TEST_F(MenuChoices, SpecialEntriesGoIntoTheMainPlaylist)
{
    struct Case {
        const char* text;
        std::int64_t kind;
        const char* title;
    };
    for (const Case& c : {Case{"Insert Pause Playlist", 1, "Pause Playlist"}, Case{"Insert Fade Out", 3, "Fade Out"},
                          Case{"Insert Fade Out & New Rec File", 4, "Fade Out & New Rec File"}}) {
        SCOPED_TRACE(c.text);
        Globals::MasterPlaylist->itemvalue = playlistOf({"m0", "m1", "m2", "m3", "m4", "m5", "m6"})->itemvalue;
        mawra::sublist->Load(0);
        select(mawra::sublist, {5});
        EXPECT_TRUE(pick(QString::fromUtf8(c.text), library));
        const Ref<plit> inserted = mawra::sublist->plit(6);
        ASSERT_TRUE(inserted);
        EXPECT_EQ(inserted->oso->Action, c.kind);
        EXPECT_EQ(inserted->oso->titlevalue, QString::fromUtf8(c.title));
        EXPECT_EQ(mawra::sublist->ListCount(), 8);
        EXPECT_EQ(library->ListCount(), 4) << "the menu's own list is left alone";
    }
    mawra::sublist->UnSelectAll();
    EXPECT_TRUE(pick(QStringLiteral("Insert Fade Out"), mawra::sublist));
    EXPECT_EQ(mawra::sublist->plit(1)->oso->Action, 3) << "with no row selected, at row 1";
}

// New entries share the rows' songs but not their deck state or
// transitions.
TEST_F(MenuChoices, AddingMakesNewEntriesOfTheSelectedSongs)
{
    select(library, {1, 3});
    const Ref<plit> source = library->plit(1);
    EXPECT_TRUE(pick(QStringLiteral("Add to Main Playlist"), library));
    EXPECT_EQ(titles(Globals::MasterPlaylist), (QStringList{"m0", "m1", "m2", "m3", "m4", "l1", "l3"}));
    EXPECT_NE(Globals::MasterPlaylist->itemvalue[5], source) << "a new entry";
    EXPECT_EQ(Globals::MasterPlaylist->itemvalue[5]->oso, source->oso) << "of the same song";

    select(library, {0, 2});
    EXPECT_TRUE(pick(QStringLiteral("Add to Top of Main Playlist"), library));
    EXPECT_EQ(titles(Globals::MasterPlaylist).mid(0, 3), (QStringList{"l0", "l2", "m0"}));

    select(library, {2});
    EXPECT_TRUE(pick(QStringLiteral("Add to Requests"), library));
    EXPECT_EQ(titles(Globals::RequestsPlaylist), (QStringList{"r0", "l2"}));

    // When the target list shows another playlist the entries go into the
    // playlist itself.
    const Ref<plitli> shownInstead = playlistOf({"x"});
    mawra::requestsbox->Current = New<plitlivie>(shownInstead);
    mawra::requestsbox->Load(0);
    select(library, {3});
    EXPECT_TRUE(pick(QStringLiteral("Add to Requests"), library));
    EXPECT_EQ(titles(Globals::RequestsPlaylist), (QStringList{"r0", "l2", "l3"}));
    EXPECT_EQ(titles(shownInstead), QStringList{"x"});

    // Nothing selected adds nothing.
    library->UnSelectAll();
    EXPECT_TRUE(pick(QStringLiteral("Add to Main Playlist"), library));
    EXPECT_EQ(Globals::MasterPlaylist->itemvalue.size(), 9);
}

TEST_F(MenuChoices, RemoveTakesTheClickedRowWhenNoneIsSelected)
{
    Globals::MasterPlaylist->AllowDelete = true;
    mawra::sublist->UnSelectAll();
    EXPECT_TRUE(pick(QStringLiteral("Remove"), mawra::sublist, 3));
    EXPECT_EQ(titles(Globals::MasterPlaylist), (QStringList{"m0", "m1", "m2", "m4"}));
    select(mawra::sublist, {0, 1});
    EXPECT_TRUE(pick(QStringLiteral("remove"), mawra::sublist, 3));
    EXPECT_EQ(titles(Globals::MasterPlaylist), (QStringList{"m2", "m4"}));
}

// The path is listed under "File Location" only: no failed load is counted
// and the entry stays in the main playlist.
TEST_F(MenuChoices, FileLocationListsThePathOnly)
{
    filemod::FailCount = 198;
    select(mawra::sublist, {2});
    EXPECT_TRUE(pick(QStringLiteral("File Location..."), mawra::sublist));
    ASSERT_EQ(prefmo::openfailedwin.size(), 1);
    EXPECT_EQ(prefmo::openfailedwin[0].kind, -77);
    EXPECT_FALSE(prefmo::openfailedwin[0].missing);
    EXPECT_TRUE(prefmo::openfailedwin[0].path.endsWith(QStringLiteral("m2.mp3"))) << prefmo::openfailedwin[0].path.toStdString();
    EXPECT_EQ(mawra::sublist->ListCount(), 5);
    EXPECT_EQ(Globals::MasterPlaylist->itemvalue.size(), 5);
    EXPECT_EQ(filemod::FailCount, 198);

    // An entry the report leaves out, and a list without selection, list
    // nothing.
    prefmo::openfailedignoreSet(mawra::sublist->plit(2));
    EXPECT_TRUE(pick(QStringLiteral("File Location..."), mawra::sublist));
    library->UnSelectAll();
    EXPECT_TRUE(pick(QStringLiteral("File Location..."), library));
    EXPECT_EQ(prefmo::openfailedwin.size(), 1);
    filemod::FailCount = 0;
}

TEST_F(MenuChoices, FileInfoTextHasALineForEachKnownValue)
{
    Song song;
    song.filename = QStringLiteral("song.mp3");
    song.samplerate = 44100;
    song.channels = 2;
    song.filesizei = 5242880;
    song.timev = 215.5;
    EXPECT_EQ(songlistmenu::fileInfoText(song),
              QStringLiteral("Extension: mp3\nSample Rate: 44.1 kHz\nChannels: Stereo\nFile Size: 5 MB\n"
                             "Duration: 3:35.50"));
    song.dictn[6] = dcst::set(6, QStringLiteral("320"));
    EXPECT_EQ(songlistmenu::fileInfoText(song).split(QLatin1Char('\n')),
              (QStringList{"Extension: mp3", "Sample Rate: 44.1 kHz", "Bit Rate: 320", "Channels: Stereo",
                           "File Size: 5 MB", "Duration: 3:35.50"}));
    song.filename = QStringLiteral("noextension");
    song.channels = 1;
    EXPECT_TRUE(songlistmenu::fileInfoText(song).startsWith(QStringLiteral("Extension: \n")));
    EXPECT_TRUE(songlistmenu::fileInfoText(song).contains(QStringLiteral("Channels: Mono")));
}

// The boxes of "File Info..." and "Song Info..." show on the window's
// canvas for 1200 ticks; with no row selected nothing shows.
TEST_F(MenuChoices, InformationBoxesShowOnTheCanvas)
{
    const Ref<plit> e = library->plit(1);
    Song& song = *e->oso;
    song.artist(QStringLiteral("Someone"));
    song.filename = QStringLiteral("l1.mp3");
    song.samplerate = 48000;
    song.channels = 2;
    song.timev = 61;
    select(library, {1});
    EXPECT_TRUE(pick(QStringLiteral("File Info..."), library));
    ASSERT_EQ(canvas->boxes.size(), 1u);
    EXPECT_EQ(canvas->boxes[0].text, songlistmenu::fileInfoText(song));
    EXPECT_EQ(canvas->boxes[0].size, 12);
    EXPECT_EQ(canvas->boxes[0].ticks, 1200);
    EXPECT_EQ(canvas->boxes[0].mode, 2);
    EXPECT_FALSE(canvas->boxes[0].over);
    EXPECT_TRUE(pick(QStringLiteral("Song Info..."), library));
    EXPECT_EQ(canvas->boxes.size(), 2u);

    library->UnSelectAll();
    for (const char* text : {"File Info...", "Song Info...", "Comment...", "Select in Artwork Browser",
                             "Show in Finder"})
        EXPECT_TRUE(pick(QString::fromUtf8(text), library)) << text;
    EXPECT_EQ(canvas->boxes.size(), 2u);
}

// The stand-alone artwork browser takes the entry while it is visible,
// the library panel's grid otherwise.
TEST_F(MenuChoices, SelectInArtworkBrowserPicksTheVisibleBrowser)
{
    auto panel = New<LibraryContainer>();
    auto grid = New<ArtworkBrowserClasssc>();
    grid->tlist = library;
    grid->wid = 600;
    grid->hei = 130;
    for (std::int64_t i = 0; i < 3; ++i) {
        auto album = New<zembrioartworkitem>();
        album->streamposition = 100 + i;
        album->dataposition = 1000 + i;
        grid->AlbumItems.append(album);
        grid->Art.append(album);
    }
    grid->Count = 3;
    panel->ArtworkBrowser = grid;
    mawra::libraryarea = panel;
    const Ref<plit> entry = library->plit(2);
    entry->oso->artworkID = 1002;
    select(library, {2});
    EXPECT_TRUE(pick(QStringLiteral("Select in Artwork Browser"), library));
    EXPECT_EQ(grid->scroll, 2) << "the entry's album comes to the front";
    ASSERT_TRUE(library->AlbumFilter());
    EXPECT_EQ(library->AlbumFilter()->Code(), 102) << "and filters the library list";

    library->AlbumFilter(nullptr);
    grid->scroll = 0;
    auto browser = New<artworkbrowserdev>();
    browser->view = New<artworkbrowserviewdev>();
    browser->view->tlist = library;
    browser->s_Visibleget(true);
    ArtworkModule::artworkbrowserdevp = browser;
    select(library, {2});
    EXPECT_TRUE(pick(QStringLiteral("Select in Artwork Browser"), library));
    EXPECT_EQ(grid->scroll, 0) << "the visible stand-alone browser took it";
    EXPECT_FALSE(library->AlbumFilter()) << "its view has no album of the entry";
}

// "Show in Finder" opens the folder of the file the entry resolves to, and
// nothing for a file that cannot be found.
TEST_F(MenuChoices, ShowInFinderRevealsTheFoundFile)
{
    QList<QUrl> opened;
    const auto savedOpener = Globals::SetURLOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    const QString folder = QDir::temp().filePath(QStringLiteral("zembrio-reveal-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/found.wav");
    writeSilentWav(file, 0.1);
    const Ref<plit> e = library->plit(0);
    e->oso->path(QUrl::fromLocalFile(file).toString());
    select(library, {0});
    EXPECT_TRUE(pick(QStringLiteral("Show in Finder"), library));
    select(library, {1});
    EXPECT_TRUE(pick(QStringLiteral("Show in Finder"), library));
    Globals::SetURLOpener(savedOpener);
    QDir(folder).removeRecursively();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir(opened[0].toLocalFile()).canonicalPath(), QDir(folder).canonicalPath());
}

// Tags are read again from the selected rows' files: the file's BPM, when
// it has one, replaces the song's unless the item keeps it.
TEST_F(MenuChoices, RereadTagsKeepsTheBPMOnlyWhenAsked)
{
    const QString folder =
        QDir::temp().filePath(QStringLiteral("zembrio-reread-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    const auto tagged = [&](const QString& name, const QByteArray& bpm) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(id3Tag({{"TIT2", name.toUtf8()}, {"TBPM", bpm}}) + QByteArray(64, 'a'));
        return QUrl::fromLocalFile(path).toString();
    };
    struct Case {
        const char* item;
        const char* tagBPM;
        double bpm;
    };
    for (const Case& c : {Case{"Re-read Tags", "120", 120}, Case{"Re-read Tags (keep BPM)", "120", 128},
                          Case{"Re-read Tags", "0", 128}, Case{"re-read tags (keep bpm)", "0", 128}}) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.tagBPM);
        const Ref<plit> first = library->plit(0);
        const Ref<plit> second = library->plit(1);
        first->oso->path(tagged(QStringLiteral("first.mp3"), c.tagBPM));
        first->oso->bpm = 128;
        second->oso->path(QStringLiteral("file:///nowhere/missing.mp3"));
        second->oso->SetTitle(QStringLiteral("kept"));
        select(library, {0, 1});
        EXPECT_TRUE(pick(QString::fromUtf8(c.item), library));
        EXPECT_EQ(first->oso->titlevalue, QStringLiteral("first.mp3")) << "read from the file";
        EXPECT_DOUBLE_EQ(first->oso->bpm, c.bpm);
        EXPECT_EQ(second->oso->titlevalue, QStringLiteral("kept")) << "a missing file changes nothing";
    }
    QDir(folder).removeRecursively();
}

} // namespace
