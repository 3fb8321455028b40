// The source list's selection: clicks on the canvas show the row's view
// once, the history behind "Sources Previously Open", selecting by view
// (including the hand-over of drawer playlists), the common slots and the
// lookups.
#include "sourcelisttest.h"

#include "base/values/tabclass.h"

using namespace sourcelisttest;
using platform::New;
using platform::Ref;

namespace {

class SourceListSelect : public Fixture {
protected:
    void TearDown() override
    {
        Globals::ctab = nullptr;
        mawra::sourcesdualselectformain = false;
        Fixture::TearDown();
    }
    // The library, play log, file browser, temp list, then A, B and C.
    void threePlaylists()
    {
        a = addPlaylist(QStringLiteral("A"));
        b = addPlaylist(QStringLiteral("B"));
        c = addPlaylist(QStringLiteral("C"));
        sources->LoadList(-1, false);
    }
    QPoint rowCentre(std::int64_t row) const { return QPoint(int(host->lef + 60), int(host->topp + row * 16 + 8)); }

    Ref<plitli> a, b, c;
};

} // namespace

TEST_F(SourceListSelect, AClickOnARowShowsItsViewOnce)
{
    threePlaylists();
    hostSources();
    click(rowCentre(2));
    EXPECT_EQ(sources->listn(), 2);
    ASSERT_EQ(sources->loaded.size(), 1);
    EXPECT_EQ(sources->loaded[0], sources->CellTag[2]);
    EXPECT_EQ(sources->loaded[0], Globals::filebrowserlistview);
    EXPECT_TRUE(sources->MyRowPocture[2]->Selected);
    EXPECT_FALSE(sources->MyRowPocture[0]->Selected);

    // Another row: one more Load, the flags follow.
    click(rowCentre(5));
    ASSERT_EQ(sources->loaded.size(), 2);
    EXPECT_EQ(sources->loaded[1]->playlist, b);
    EXPECT_EQ(sources->lastselectedplaylist, b);
    EXPECT_FALSE(sources->MyRowPocture[2]->Selected);
    EXPECT_TRUE(sources->MyRowPocture[5]->Selected);
}

TEST_F(SourceListSelect, PreviouslyOpenReturnsToTheViewBeforeTheCurrentOne)
{
    threePlaylists();
    hostSources();
    for (const std::int64_t row : {4, 5, 6, 4})
        click(rowCentre(row));
    const Ref<plitlivie> va = sources->CellTag[4], vb = sources->CellTag[5], vc = sources->CellTag[6];
    EXPECT_EQ(sources->loaded.size(), 4) << "A again is shown again";
    EXPECT_EQ(sources->selectpreviouslyopenp, (std::array<Ref<plitlivie>, 3>{vc, vb, va}))
        << "A is the oldest entry: the history stays";

    sources->selectpreviouslyopen(1);
    EXPECT_EQ(sources->listn(), 5);
    EXPECT_EQ(sources->loaded.last(), vb);
    EXPECT_EQ(sources->selectpreviouslyopenp, (std::array<Ref<plitlivie>, 3>{vb, vc, vb}));
    sources->selectpreviouslyopen(1);
    EXPECT_EQ(sources->listn(), 6) << "repeated presses alternate";

    // An empty entry does nothing.
    sources->selectpreviouslyopenp[1] = nullptr;
    const qsizetype loads = sources->loaded.size();
    sources->selectpreviouslyopen(1);
    EXPECT_EQ(sources->loaded.size(), loads);
}

TEST_F(SourceListSelect, AChangeWhileIgnoredOrWithoutARowDoesNothing)
{
    threePlaylists();
    sources->IgnoreChange = true;
    sources->listn(false, 4);
    sources->IgnoreChange = false;
    EXPECT_EQ(sources->listn(), 4);
    EXPECT_TRUE(sources->loaded.isEmpty());
    EXPECT_FALSE(sources->lastselectedplaylist);
    EXPECT_FALSE(sources->selectpreviouslyopenp[0]);

    sources->listn(false, -1);
    EXPECT_TRUE(sources->loaded.isEmpty());
    EXPECT_FALSE(sources->SelectedPlaylist());
}

TEST_F(SourceListSelect, SelectingByViewFindsTheFirstRowOfItsPlaylist)
{
    EXPECT_FALSE(sources->Setlistn(New<plitlivie>(Globals::RecentlyPlayed), 0)) << "an empty list";
    EXPECT_TRUE(sources->loaded.isEmpty());

    threePlaylists();
    // Another view object of the same playlist selects that row.
    EXPECT_FALSE(sources->Setlistn(New<plitlivie>(b), 0));
    EXPECT_EQ(sources->listn(), 5);
    ASSERT_EQ(sources->loaded.size(), 1);
    EXPECT_EQ(sources->loaded[0], sources->CellTag[5]);
    EXPECT_EQ(sources->SelectedPlaylist(), sources->CellTag[5]);

    // A playlist without a row selects nothing, but opens its folder.
    auto folder = addPlaylist(QStringLiteral("Box"), true);
    folder->UniqueID = 90;
    auto inside = addPlaylist(QStringLiteral("Inside"), false, 90);
    sources->Setlistn(New<plitlivie>(inside), 0);
    EXPECT_EQ(sources->listn(), 5);
    EXPECT_TRUE(folder->IsOpen);
    EXPECT_EQ(sources->listnPlaylist(inside), 0);
    EXPECT_EQ(sources->listnPlaylist(c), 6);
}

TEST_F(SourceListSelect, ADrawerPlaylistIsHandedToTheOwnerNotSelected)
{
    threePlaylists();
    b->AllowEdit = true;
    Globals::ctab = New<TabClass>();
    Globals::ctab->ShowLibrarySub[7] = true;
    sources->listn(false, 4);
    const auto history = sources->selectpreviouslyopenp;
    const qsizetype loads = sources->loaded.size();

    const Ref<plitlivie> view = New<plitlivie>(b);
    sources->Setlistn(view, 1);
    EXPECT_EQ(sources->loaded.size(), loads) << "mode 1 hands nothing over";
    sources->Setlistn(view, 0);
    ASSERT_EQ(sources->loaded.size(), loads + 1);
    EXPECT_EQ(sources->loaded.last(), view);
    EXPECT_EQ(sources->listn(), 4) << "the selected row stays";
    EXPECT_EQ(sources->selectpreviouslyopenp, history);

    // Shown in the library list already, it is selected as any other.
    sources->shownInTlist = view;
    sources->Setlistn(view, 0);
    EXPECT_EQ(sources->listn(), 5);

    // With the dual-select button on and the drawer showing another list,
    // it is no drawer playlist either.
    sources->shownInTlist = nullptr;
    sources->listn(false, 4);
    mawra::sourcesdualselectformain = true;
    sources->Setlistn(view, 0);
    EXPECT_EQ(sources->listn(), 5);
}

TEST_F(SourceListSelect, ACommonSlotRemembersARowAndSelectsItAgain)
{
    threePlaylists();
    sources->listn(false, 6);
    sources->setcommon(0);
    EXPECT_EQ(c->cflag[0], 1);
    EXPECT_EQ(sources->commonplist[0], sources->CellTag[6]);

    a->cflag[0] = 1; // a stale mark of the same slot
    sources->listn(false, 4);
    const qsizetype loads = sources->loaded.size();
    sources->Selectcommon(0);
    EXPECT_EQ(a->cflag[0], 0);
    EXPECT_EQ(c->cflag[0], 1);
    EXPECT_EQ(sources->listn(), 6);
    EXPECT_EQ(sources->loaded.size(), loads + 1);

    // An empty slot only removes its marks.
    b->cflag[0] = 2;
    sources->Selectcommon(1);
    EXPECT_EQ(b->cflag[0], 0);
    EXPECT_EQ(sources->listn(), 6);
    EXPECT_EQ(sources->loaded.size(), loads + 1);
}

TEST_F(SourceListSelect, ReapplyTakesTheLastRowTheLibraryListShowsWithoutAChange)
{
    threePlaylists();
    sources->Reapply_listindex();
    EXPECT_EQ(sources->listn(), -1) << "no owner answer, no row";

    struct TwoShown : RecordingList {
        bool OpenIntlist(const Ref<plitlivie>& view) override { return view && view->playlist->Name() != "A"; }
    };
    // The same rows in a list whose owner accepts every row but A's.
    auto other = New<TwoShown>();
    other->LoadList(-1, false);
    other->loaded.clear();
    other->Reapply_listindex();
    EXPECT_EQ(other->listn(), other->ListCount() - 1);
    EXPECT_TRUE(other->loaded.isEmpty());
    other->listn(false, 1);
    const std::int64_t before = other->listn();
    other->Reapply_listindex();
    EXPECT_EQ(other->listn(), before) << "a selected row stays";
    other->preparetoClose();
}
