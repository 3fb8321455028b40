// Going back a level: from a file-browser folder to the folder above with
// the view stored for it, from a grouping level to its parent's stored view
// (made on the first way back, reused after), from an archive listing one
// folder up its path; a playlist without a parent stays as it is.
#include "folderstest.h"

#include "ui/library/hdcontplitli.h"
#include "model/lists/views/hdcontentmod.h"

using platform::New;
using platform::Ref;

namespace {

using FolderBack = folderstest::Fixture;

TEST_F(FolderBack, AFileBrowserFolderGoesUpToTheViewStoredForTheFolderAbove)
{
    // The folder above was shown before and left with a selection.
    const Ref<plitlivie> above = browse(music);
    above->Selected.insert(1, true);
    browse(sub);
    ASSERT_EQ(shownFolder(), sub);
    EXPECT_EQ(rows(), QStringList{"c.mp3"});

    list->folderBack();
    EXPECT_EQ(shownFolder(), music);
    EXPECT_EQ(list->Current, above) << "the stored view of the folder comes back";
    EXPECT_TRUE(above->Selected.contains(1)) << "with its selection";
    EXPECT_EQ(rows(), (QStringList{"a.mp3", "sub", "z.mp3"}));
    EXPECT_EQ(Globals::filebrowserlistview, above);

    // The volumes have nothing above them: the same listing's view loads
    // again.
    const Ref<plitlivie> volumes = browse(QString());
    const Ref<plitli> shown = volumes->playlist;
    const int loads = counting().loads;
    list->folderBack();
    EXPECT_EQ(list->Current, volumes);
    EXPECT_EQ(list->Current->playlist, shown);
    EXPECT_EQ(counting().loads, loads + 1);
}

TEST_F(FolderBack, AGroupingLevelGoesBackToItsParentsStoredView)
{
    auto parent = Module2::NewEditPlaylist();
    parent->itemvalue = {edittest::entry(QStringLiteral("Group A")), edittest::entry(QStringLiteral("Group B"))};
    auto child = Module2::NewEditPlaylist();
    child->itemvalue = {edittest::entry(QStringLiteral("Song"))};
    child->Parent = parent;

    // The parent was never shown: a view on it is made and stored.
    list->LoadPlaylist(New<plitlivie>(child), -1);
    list->folderBack();
    ASSERT_EQ(list->Current->playlist, parent);
    EXPECT_EQ(rows(), (QStringList{"Group A", "Group B"}));
    const Ref<plitlivie> stored = list->Current;
    ASSERT_TRUE(LibFunctions::GroupPlaylistViewDict->HasKey(parent));
    EXPECT_EQ(LibFunctions::GroupPlaylistViewDict->Value(parent).ObjectValue<plitlivie>(), stored);

    // The second way back reuses it, with the selection it holds then.
    stored->Selected.insert(1, true);
    list->LoadPlaylist(New<plitlivie>(child), -1);
    list->folderBack();
    EXPECT_EQ(list->Current, stored);
    EXPECT_TRUE(list->Selected(1));
    EXPECT_FALSE(list->Selected(0));
}

TEST_F(FolderBack, AnArchiveListingGoesOneFolderUpAndAPlaylistWithoutParentStays)
{
    auto archive = New<hdcontplitli>();
    archive->filtfolds = {QStringLiteral("inner"), QStringLiteral("outer")};
    const auto view = New<plitlivie>(archive);
    list->LoadPlaylist(view, -1);
    const std::int64_t reads = hdcontentmod::contentReads;
    for (const QStringList& left : {QStringList{"outer"}, QStringList{}, QStringList{}}) {
        const int loads = counting().loads;
        list->folderBack();
        EXPECT_EQ(archive->filtfolds, left);
        EXPECT_EQ(hdcontentmod::contentPath, left) << "the content is read for the path left";
        EXPECT_EQ(counting().loads, loads + 1) << "and the list reloads its view";
        EXPECT_EQ(list->Current, view);
    }
    EXPECT_EQ(hdcontentmod::contentReads, reads + 3);

    // No parent: no reload, nothing changes.
    show({"A", "B"});
    const Ref<plitlivie> shown = list->Current;
    const int loads = counting().loads;
    list->folderBack();
    EXPECT_EQ(counting().loads, loads);
    EXPECT_EQ(list->Current, shown);
}

} // namespace
