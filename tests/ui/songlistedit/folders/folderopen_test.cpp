// The library list's open action: a sub-folder row of a file-browser
// listing opens that folder's listing, a single linked entry its playlist or
// its library search, any other row is prelistened while the tab shows the
// prelisten view; other lists, no selection and rows without an entry (rows
// older than their listing) open nothing.
#include "folderstest.h"

#include "ui/main/maw.h"
#include "tests/support/mawrequests.h"

using platform::New;
using platform::Ref;

namespace {

class FolderOpen : public folderstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        mawra::LastPreviewWasSubValue = true;
    }
    void TearDown() override
    {
        mawra::LastPreviewWasSubValue = false;
        Fixture::TearDown();
    }
    std::int64_t rowTitled(const QString& title) const
    {
        const QStringList shown = rows();
        return shown.indexOf(title);
    }
};

TEST_F(FolderOpen, ASubFolderRowOpensItsListingWhateverElseIsSelected)
{
    guitest::MawRequests requests;
    browse(music);
    const std::int64_t folderRow = rowTitled(QStringLiteral("sub"));
    ASSERT_NE(folderRow, -1);
    list->listn(false, folderRow);
    list->Selected(rowTitled(QStringLiteral("z.mp3")), true, true);

    EXPECT_TRUE(list->folderopen());
    EXPECT_EQ(shownFolder(), sub);
    EXPECT_EQ(rows(), QStringList{"c.mp3"});
    EXPECT_EQ(list->Current, Globals::filebrowserlistview) << "the folder's stored view";
    EXPECT_FALSE(requests.lastPreview) << "nothing was prelistened";

    // Back up and in again: the same stored view of the sub-folder.
    const Ref<plitlivie> subView = list->Current;
    list->folderBack();
    list->listn(false, rowTitled(QStringLiteral("sub")));
    EXPECT_TRUE(list->folderopen());
    EXPECT_EQ(list->Current, subView);
}

TEST_F(FolderOpen, RowsWithoutEntryOtherListsAndNoSelectionOpenNothing)
{
    guitest::MawRequests requests;
    // A listing read again with fewer items than the rows built from it:
    // the folder's row has no entry any more.
    const Ref<plitlivie> view = browse(music);
    list->listn(false, rowTitled(QStringLiteral("sub")));
    view->playlist->itemvalue.resize(1);
    Globals::ctab->ShowLibrarySub[4] = true;
    EXPECT_FALSE(list->folderopen());
    EXPECT_EQ(list->Current, view);
    EXPECT_FALSE(requests.lastPreview);

    // The same in an ordinary playlist, with one row selected.
    show({"A", "B"});
    list->listn(false, 1);
    playlist->itemvalue.removeLast();
    EXPECT_FALSE(list->folderopen());

    // No row selected.
    show({"A", "B"});
    EXPECT_FALSE(list->folderopen());

    // Any list but the library list, whatever is selected.
    browse(music);
    list->listn(false, rowTitled(QStringLiteral("sub")));
    mawra::tlist = New<songListsc>();
    EXPECT_FALSE(list->folderopen());
    EXPECT_EQ(shownFolder(), music);
    EXPECT_FALSE(requests.lastPreview);
}

TEST_F(FolderOpen, LinksOpenForASingleRowAndEverythingElseIsPrelistened)
{
    guitest::MawRequests requests;
    show({"Linked", "Searched", "Plain"});
    auto other = Module2::NewEditPlaylist();
    other->itemvalue = {edittest::entry(QStringLiteral("Elsewhere"))};
    const auto linkedView = New<plitlivie>(other);
    playlist->itemvalue[0]->PlaylistLink = linkedView;
    playlist->itemvalue[0]->searchLink = 1;
    playlist->itemvalue[1]->searchLink = 1;
    const Ref<plitlivie> shown = list->Current;
    const Ref<plit> linked = playlist->itemvalue[0];
    const Ref<plit> plain = playlist->itemvalue[2];

    struct Case {
        const char* what;
        std::initializer_list<std::int64_t> rows;
        bool prelistenShown;
        bool opened;
        Ref<plitlivie> view;
        Ref<plit> prelistened;
    };
    const Case cases[] = {
        {"a playlist link comes before a search link", {0}, false, true, linkedView, nullptr},
        {"a search link shows the library searched", {1}, false, true, tabmodule::libraryPlaylistView(), nullptr},
        {"a plain row, prelisten shown", {2}, true, true, shown, plain},
        {"a plain row, prelisten hidden", {2}, false, false, shown, nullptr},
        {"two rows: the first is prelistened", {0, 2}, true, true, shown, linked},
        {"two rows, prelisten hidden", {0, 2}, false, false, shown, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->LoadPlaylist(shown, -1);
        pick(c.rows);
        Globals::ctab->ShowLibrarySub[4] = c.prelistenShown;
        requests.lastPreview = nullptr;
        mawra::LastPreviewWasSubValue = true;
        EXPECT_EQ(list->folderopen(), c.opened);
        EXPECT_EQ(list->Current, c.view);
        EXPECT_EQ(requests.lastPreview, c.prelistened);
        EXPECT_EQ(mawra::LastPreviewWasSubValue, !c.prelistened) << "a prelisten comes from the library list";
    }
    EXPECT_EQ(tabmodule::libraryPlaylistView()->SearchStringvalue, playlist->itemvalue[1]->oso->path());
}

} // namespace
