// The song list's entries by row: the entry of a row and of an offset from
// the first selected row, the selected entries, the playable positions of
// the main playlist with its special entries, the next entry for continuous
// prelisten, whether the rows stand in the playlist's order, the album
// filter; and the failures of a list without a view.
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/exceptions.h"
#include "tests/platform/qstring_printer.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::New;
using platform::Ref;

namespace {

class SongListEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        playlist = New<plitli>();
        view = New<plitlivie>(playlist);
        view->SortedColumn = 0;
        list = New<songListsc>();
        list->Construct();
        list->Current = view;
    }

    // The entries, and rows showing them in the given order.
    void rows(const QStringList& titles, const std::vector<std::int64_t>& shown)
    {
        for (const QString& t : titles) {
            auto song = New<Song>();
            song->SetTitle(t);
            if (t == QStringLiteral("Pause Playlist"))
                song->Action = 1;
            if (t == QStringLiteral("Fade Out"))
                song->Action = 3;
            playlist->itemvalue.append(New<plit>(song));
        }
        list->VisibleItem = shown;
        list->ListCount(std::int64_t(shown.size()));
    }
    static QString title(const Ref<plit>& entry) { return entry ? entry->oso->titlevalue : QStringLiteral("-"); }
    QStringList titles(const songListsc::Entries& entries) const
    {
        QStringList out;
        for (const Ref<plit>& e : entries)
            out.append(title(e));
        return out;
    }
    void select(const std::vector<std::int64_t>& selected)
    {
        for (std::int64_t row : selected)
            list->Selected(row, true, true);
    }

    Ref<plitli> playlist;
    Ref<plitlivie> view;
    Ref<songListsc> list;
};

} // namespace

TEST_F(SongListEntries, RowsGiveTheirEntriesAndNoneOutsideTheTable)
{
    rows({"A", "B", "C"}, {2, 0, 1});
    EXPECT_EQ(title(list->plit(0)), QStringLiteral("C"));
    EXPECT_EQ(title(list->plit(2)), QStringLiteral("B"));
    EXPECT_EQ(list->plit(-1), nullptr);
    EXPECT_EQ(list->plit(3), nullptr);
    EXPECT_THROW(list->plit(-2), platform::OutOfRangeException);

    // Entries removed before the rows were rebuilt.
    playlist->itemvalue.removeLast();
    EXPECT_EQ(list->plit(0), nullptr);
    EXPECT_EQ(title(list->plit(1)), QStringLiteral("A"));

    // No row selected: nothing at the first selected row, no entries.
    EXPECT_EQ(list->plitn(0), nullptr);
    EXPECT_TRUE(list->plits().empty());
}

TEST_F(SongListEntries, SelectedRowsGiveTheirEntriesInRowOrder)
{
    rows({"A", "B", "C", "D"}, {3, 2, 1, 0});
    select({2, 0});
    EXPECT_EQ(titles(list->plits()), (QStringList{"D", "B"}));
    EXPECT_EQ(title(list->plitn(0)), QStringLiteral("D"));
    EXPECT_EQ(title(list->plitn(1)), QStringLiteral("C"));
    EXPECT_EQ(list->plitn(4), nullptr);
}

TEST_F(SongListEntries, PlayablePositionsPassOverSpecialEntries)
{
    rows({"A", "Pause Playlist", "B", "C", "Fade Out", "D"}, {0, 1, 2, 3, 4, 5});
    struct Case {
        std::int64_t top, position, mode;
        QString expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, "A"},
        {0, 1, 0, "B"},
        {0, 3, 0, "D"},
        {0, 4, 0, "-"},
        // Mode 1 takes the entry right after the first songs, whatever it is.
        {0, 1, 1, "Pause Playlist"},
        {0, 0, 1, "A"},
        {0, 3, 1, "Fade Out"},
        {3, 0, 0, "D"},
        {2, 0, 0, "C"},
        {2, 1, 1, "Fade Out"},
    };
    for (const Case& c : cases) {
        list->rTopRow = c.top;
        EXPECT_EQ(title(list->PlayableItem(c.position, c.mode)), c.expected)
            << "top " << c.top << " position " << c.position << " mode " << c.mode;
    }
    // Every row's entry must stand in the playlist.
    list->VisibleItem.push_back(9);
    list->rTopRow = 0;
    EXPECT_THROW(list->PlayableItem(9, 0), platform::OutOfRangeException);
}

TEST_F(SongListEntries, PrelistenNextMovesTheSelectionOnlyFromTheFirstSelectedRow)
{
    rows({"A", "B", "C", "D"}, {0, 1, 2, 3});
    const Ref<plit> a = playlist->itemvalue[0], b = playlist->itemvalue[1], d = playlist->itemvalue[3];

    list->listn(false, 0);
    EXPECT_EQ(list->prelistenNext(a), playlist->itemvalue[1]);
    EXPECT_EQ(list->listn(), 1);
    EXPECT_EQ(list->Selcount(), 1);

    // Another row's entry: the next entry, the selection stays.
    EXPECT_EQ(list->prelistenNext(playlist->itemvalue[2]), d);
    EXPECT_EQ(list->listn(), 1);

    // The last row has no successor; an entry of no row and none give none.
    EXPECT_EQ(list->prelistenNext(d), nullptr);
    EXPECT_EQ(list->prelistenNext(New<plit>(New<Song>())), nullptr);
    EXPECT_EQ(list->prelistenNext(nullptr), nullptr);
    EXPECT_EQ(list->listn(), 1);

    // An equal copy is not the entry.
    EXPECT_EQ(list->prelistenNext(b->Duplicate(QString())), nullptr);
}

TEST_F(SongListEntries, TheOwnOrderAndTheAlbumFilterComeFromTheView)
{
    rows({"A"}, {0});
    EXPECT_TRUE(list->OriginalSortOrder());
    view->SortedColumn = 16;
    EXPECT_FALSE(list->OriginalSortOrder());
    // The main playlist is always shown in its own order.
    list->ThisIsSublist = true;
    EXPECT_TRUE(list->OriginalSortOrder());
    EXPECT_EQ(list->AlbumFilter(), nullptr);
    view->Albumfilterval = New<zembrioartworkitem>();
    EXPECT_EQ(list->AlbumFilter(), view->Albumfilterval);

    // Without a view: unsorted, and the entries and the filter fail.
    list->ThisIsSublist = false;
    list->Current = nullptr;
    EXPECT_TRUE(list->OriginalSortOrder());
    EXPECT_THROW(list->plit(0), platform::MissingObjectException);
    EXPECT_THROW(list->PlayableItem(0, 0), platform::MissingObjectException);
    EXPECT_THROW(list->AlbumFilter(), platform::MissingObjectException);
}
