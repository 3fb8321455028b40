// The source list's rows of iPods, iTunes folders and playlists and the
// library's own folders, over fixture arrays: order, depths, folder flags
// and pictures, open and closed folders, the top-folder filter (top level
// only for iTunes, every level for own playlists), missing entries, and
// damaged own trees (a parent cycle, two folders of one id) that list each
// folder once.

#include "tests/ui/songlist/coretest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/lists/ipodplaylist.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/plitli.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/library/panels/playlistviews.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include "tests/support/guiapp.h"

#include <gtest/gtest.h>

#include <optional>

using platform::New;
using platform::Ref;

namespace {

// One row as the loaders add it: name, depth, folder flag, picture kind
// ('P' playlist, 'F' folder, 'I' iPod).
struct Row {
    QString name;
    std::int64_t depth;
    bool folder;
    char picture;
    friend bool operator==(const Row&, const Row&) = default;
    // Rows print in a failed comparison as name, depth, kind and picture letter, so an open
    // top-level folder F reads "F/0/folder/F".
    friend std::ostream& operator<<(std::ostream& out, const Row& r)
    {
        return out << r.name.toStdString() << "/" << r.depth << (r.folder ? "/folder/" : "/list/") << r.picture;
    }
};

// iTunes entries are tied together by text ids: a child's parent must equal the PersistentID of
// its folder, and an empty parent puts the entry at the top level. Folders are closed unless open
// is passed.
Ref<iTunesPlaylistClass> tunes(const QString& name, const QString& id, const QString& parent, bool folder,
                               bool open = false)
{
    auto p = New<iTunesPlaylistClass>();
    p->Name(name);
    p->PersistentID = id;
    p->ParentPersistentID = parent;
    p->IsFolder = folder;
    p->IsOpen = open;
    return p;
}

// Own playlists link by number instead: parent is the UniqueID of the holding folder, 0 for the
// top level. The top text is matched against a top folder's name, so "Rock" here belongs to the
// folder that SetUp appends.
Ref<plitli> own(const QString& name, std::int64_t id, std::int64_t parent, bool folder, bool open = false,
                const QString& top = {})
{
    auto p = New<plitli>();
    p->Name(name);
    p->UniqueID = id;
    p->ParentFolderID = parent;
    p->IsFolder = folder;
    p->IsOpen = open;
    p->topfolder_id = top;
    return p;
}

class SourceLoaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set up before the globals are replaced and reset last in TearDown, so the surroundings
        // outlive all that the test puts into them.
        surroundings.emplace();
        // The order here must match the tie in TearDown, which puts the icons back by position.
        saved = {Globals::playlisticon, Globals::iTunesFolderIcon, Globals::ipodicon};
        // Three separate pictures, alike in size: rows() tells them apart by identity, so their
        // content does not matter, but sharing one picture would make two kinds look the same.
        Globals::playlisticon = Globals::DNewPocture(2, 2);
        Globals::iTunesFolderIcon = Globals::DNewPocture(2, 2);
        Globals::ipodicon = Globals::DNewPocture(2, 2);
        savedUse = Globals::useituneslibrary;
        Globals::useituneslibrary = true;
        mawra::sourcesextp = New<sourcesext>();
        tabmodule::curlibp()->topfolders = tabmodule::topfolders_init();
        // Rock goes behind the entries that topfolders_init provides, and the cases reach it as
        // index 3.
        tabmodule::curlibp()->topfolders->append(New<topfolder>(QStringLiteral("Rock")));
        list = New<SourceListbox>();
    }
    void TearDown() override
    {
        list = nullptr;
        Module2::iPodLibrary.clear();
        Globals::iTunesPlaylist.clear();
        // Views are kept per playlist across loads, so both stores are emptied here; otherwise the
        // next test could be handed a view of one of this test's playlists.
        PlaylistViews::Viewsdict = nullptr;
        PlaylistViews::iTunesPlaylistViewvalue.clear();
        mawra::sourcesextp = nullptr;
        Globals::useituneslibrary = savedUse;
        std::tie(Globals::playlisticon, Globals::iTunesFolderIcon, Globals::ipodicon) =
            std::tuple(saved[0], saved[1], saved[2]);
        surroundings.reset();
    }
    std::vector<Row> rows() const
    {
        std::vector<Row> out;
        for (qsizetype i = 0; i < list->CellTag.size(); ++i) {
            const Ref<PaddedPocture>& record = list->MyRowPocture[i];
            // A picture that is none of the three yields '?', which no expected row uses, so a
            // wrong icon fails the comparison.
            const char kind = record->Pic == Globals::playlisticon      ? 'P'
                              : record->Pic == Globals::iTunesFolderIcon ? 'F'
                              : record->Pic == Globals::ipodicon         ? 'I'
                                                                         : '?';
            // The name comes from the view's playlist and the depth and flag from the picture
            // record, so a comparison also checks that the two parallel row arrays stay in step.
            out.push_back({list->CellTag[i]->playlist->Name(), record->Depth, record->Folder, kind});
        }
        return out;
    }
    // Sets only the index in the model. Rows already loaded stay as they are until the test
    // deletes them and loads again.
    void topFolder(std::int64_t index) { mawra::sourcesextp->currenttopfolder = index; }

    std::optional<coretest::ListSurroundings> surroundings;
    std::array<Ref<Pocture>, 3> saved;
    bool savedUse = false;
    Ref<SourceListbox> list;
};

TEST_F(SourceLoaders, IPodsListTheirPlaylistsOnlyWhileOpen)
{
    // No device connected: no row.
    list->LoadiPods();
    EXPECT_TRUE(rows().empty());

    auto iPod = New<iPodPlaylist>();
    iPod->Name(QStringLiteral("Pod"));
    for (const char* name : {"One", "Two", "Three"}) {
        auto p = New<iPodPlaylist>();
        p->Name(QString::fromLatin1(name));
        iPod->Playlist.append(p);
    }
    Module2::iPodLibrary = {iPod};
    // iPods ignore the top folder.
    topFolder(3);
    list->LoadiPods();
    EXPECT_EQ(rows(), (std::vector<Row>{{"Pod", 0, true, 'I'}}));
    iPod->IsOpen = true;
    // The loaders append to the rows present, so the list is emptied before each repeated load;
    // without this the Pod row would appear twice.
    list->DeleteAllRows(false);
    list->LoadiPods();
    EXPECT_EQ(rows(), (std::vector<Row>{{"Pod", 0, true, 'I'}, {"One", 1, false, 'P'}, {"Two", 1, false, 'P'},
                                        {"Three", 1, false, 'P'}}));
    // The rows keep one view per playlist across loads.
    const Ref<plitlivie> first = list->CellTag[1];
    list->DeleteAllRows(false);
    list->LoadiPods();
    EXPECT_EQ(list->CellTag[1], first);
}

TEST_F(SourceLoaders, ITunesFoldersComeFirstWithTheirOpenContent)
{
    struct Case {
        const char* what;
        QList<Ref<iTunesPlaylistClass>> entries;
        bool use;
        std::int64_t top;
        std::vector<Row> expected;
    };
    // Marks the entry itself and hands the same object back, so it can wrap a tunes call inside
    // the table.
    auto inRock = [](Ref<iTunesPlaylistClass> p) {
        p->topfolder_id = QStringLiteral("Rock");
        return p;
    };
    // In the first case P stands first in the array, yet F and its content come before it. In the
    // third, R is last in the array but follows S directly at depth 2, because an open folder is
    // listed completely before its next sibling Q. In the fourth, Q carries no top folder and
    // still appears, since its parent F passed the filter, while the top-level P is dropped.
    const std::vector<Case> cases = {
        {"playlist, open folder, playlist inside",
         {tunes("P", "p", "", false), tunes("F", "f", "", true, true), tunes("Q", "q", "f", false)}, true, 0,
         {{"F", 0, true, 'F'}, {"Q", 1, false, 'P'}, {"P", 0, false, 'P'}}},
        {"closed folder lists no content",
         {tunes("F", "f", "", true, false), tunes("Q", "q", "f", false)}, true, 0, {{"F", 0, true, 'F'}}},
        {"open sub-folder in array order",
         {tunes("F", "f", "", true, true), tunes("S", "s", "f", true, true), tunes("Q", "q", "f", false),
          tunes("R", "r", "s", false)},
         true, 0, {{"F", 0, true, 'F'}, {"S", 1, true, 'F'}, {"R", 2, false, 'P'}, {"Q", 1, false, 'P'}}},
        {"top folder filters the top level only",
         {inRock(tunes("F", "f", "", true, true)), tunes("Q", "q", "f", false), tunes("P", "p", "", false)}, true,
         3, {{"F", 0, true, 'F'}, {"Q", 1, false, 'P'}}},
        {"missing entries are skipped", {nullptr, tunes("P", "p", "", false), nullptr}, true, 0,
         {{"P", 0, false, 'P'}}},
        {"iTunes library not used", {tunes("P", "p", "", false), tunes("F", "f", "", true, true)}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::iTunesPlaylist = c.entries;
        Globals::useituneslibrary = c.use;
        // Each case brings new entries, so the views made for the previous case's entries are
        // dropped before loading.
        PlaylistViews::iTunesPlaylistViewvalue.clear();
        topFolder(c.top);
        list->DeleteAllRows(false);
        list->LoadiTunesBase();
        EXPECT_EQ(rows(), c.expected);
    }
}

TEST_F(SourceLoaders, OwnFoldersListTheirContentInArrayOrderUnderTheTopFolder)
{
    // The loader is given this folder and lists only its content, so F has no row in the expected
    // lists.
    const auto folder = own("F", 30, 0, true, true, "Rock");
    const auto sub = own("S", 31, 30, true, true, "Rock");
    // Z stands before its own folder in the array and is still found, because children are matched
    // by ParentFolderID and not by position. "Hidden" lies in a closed folder and appears in
    // neither expectation.
    tabmodule::curlibp()->playlist = {
        own("Z", 11, 30, false, false, "Rock"), folder, sub, own("Inner", 12, 31, false, false, "Rock"),
        own("A", 13, 30, false, false, "Rock"), own("Pop", 14, 30, false, false, "Pop"),
        own("Closed", 32, 30, true, false, "Rock"), own("Hidden", 15, 32, false, false, "Rock")};
    // Index 0 lets everything through. Index 3 is Rock and removes "Pop" although its parent
    // folder is in Rock: own playlists are checked at each level, unlike iTunes entries.
    for (const auto& [top, expected] : std::vector<std::pair<std::int64_t, std::vector<Row>>>{
             {0,
              {{"Z", 1, false, 'P'}, {"S", 1, true, 'F'}, {"Inner", 2, false, 'P'}, {"A", 1, false, 'P'},
               {"Pop", 1, false, 'P'}, {"Closed", 1, true, 'F'}}},
             {3,
              {{"Z", 1, false, 'P'}, {"S", 1, true, 'F'}, {"Inner", 2, false, 'P'}, {"A", 1, false, 'P'},
               {"Closed", 1, true, 'F'}}}}) {
        SCOPED_TRACE(top);
        topFolder(top);
        list->DeleteAllRows(false);
        list->LoadZembrioFolder(folder, 1);
        EXPECT_EQ(rows(), expected);
        // Each own row has its playlist's indexed view.
        EXPECT_EQ(list->CellTag[0], PlaylistViews::PlaylistView(0));
    }
}

TEST_F(SourceLoaders, DamagedOwnTreesListEachFolderOnce)
{
    struct Case {
        const char* what;
        QList<Ref<plitli>> playlists;
        std::vector<Row> expected;
    };
    // In the first case F1 and F2 both have id 30. F2 is listed at depth 1, its own content is
    // again everything with parent 30, F2 is skipped there and P comes at depth 2; back in F1, P
    // comes once more at depth 1. So a playlist can appear twice, a folder cannot. In the last
    // case B's content would be A, which is already listed, and the descent ends.
    const std::vector<Case> cases = {
        {"two folders sharing an id",
         {own("F1", 30, 0, true, true), own("F2", 30, 30, true, true), own("P", 12, 30, false)},
         {{"F2", 1, true, 'F'}, {"P", 2, false, 'P'}, {"P", 1, false, 'P'}}},
        {"a folder inside itself", {own("F1", 30, 30, true, true), own("P", 12, 30, false)},
         {{"P", 1, false, 'P'}}},
        {"a sub-folder sharing the top folder's id holds its own parent",
         {own("F1", 30, 0, true, true), own("A", 31, 30, true, true), own("B", 30, 31, true, true)},
         {{"A", 1, true, 'F'}, {"B", 2, true, 'F'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tabmodule::curlibp()->playlist = c.playlists;
        list->DeleteAllRows(false);
        // The first playlist of each case is the folder being opened. It counts as already
        // visited, which is why F1 inside itself gives no row.
        list->LoadZembrioFolder(c.playlists[0], 1);
        EXPECT_EQ(rows(), c.expected);
    }
}

} // namespace
