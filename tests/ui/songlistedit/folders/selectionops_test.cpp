// The whole-selection operations of a song list: the sorts of the selection
// by title, artist, track number and duration, forming one block at the
// first selected row below the locked rows, with undo; and the
// rearrange-by-numbers tool from its opening through Done to each
// destination of its result.
#include "tests/ui/songlist/edittest.h"

#include "ui/kit/menus/popupsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/rearrange/freerect.h"
#include "ui/lists/rearrange/secondrearrangesc.h"
#include "ui/registry/mawra.h"

#include <functional>

using namespace edittest;
using platform::New;
using platform::Ref;

namespace {

// The fixture of the sort tests and the base of the rearrange tests; it works on the list and
// playlist of EditFixture and adds selecting and reading of rows.
class SelectionOps : public EditFixture {
protected:
    void TearDown() override
    {
        // The rearrange fixture stores its main list here, outside any fixture object, so it is
        // cleared before the next test can find a list left by this one.
        mawra::sublist = nullptr;
        EditFixture::TearDown();
    }
    // Selects the rows the way a user's clicks do, so that the list's
    // selection count follows.
    void pick(std::initializer_list<std::int64_t> picked) { edittest::pick(*list, picked); }
    // Takes the list as an argument, so that the rearrange tests can read the main list's rows as
    // well as those of the list under test.
    static QStringList rowsOf(const Ref<songListsc>& l) { return edittest::rowsOf(*l); }
};

TEST_F(SelectionOps, EachSortOrdersTheCollectedEntriesByItsKey)
{
    struct Row {
        const char* title;
        const char* artist;
        std::int64_t track;
        double seconds;
    };
    // Titles with a leading "The " in any case sort by their second word,
    // "Theory" by itself; artists likewise, and letter case aside ("abba"
    // before "Cream"); track numbers as numbers (2 before 10); durations in
    // whole milliseconds, so 200.0004 s and 200.0001 s are equal keys and
    // keep their row order.
    const std::vector<Row> fixture = {
        {"Theory", "The Who", 10, 200.0004},
        {"the Zoo", "abba", 2, 300},
        {"Apple", "Cream", 1, 200.0001},
        {"The Beatles", "Theory Band", 3, 100},
    };
    // The code goes to modifySelection as its first argument: 0 sorts by title, 1 by track number,
    // 2 by artist and 3 by duration.
    struct Case {
        std::int64_t code;
        QStringList rows;
    };
    // Code 2 compares abba, Cream, Theory Band and Who, which gives the titles the Zoo, Apple, The
    // Beatles, Theory. Code 3 compares 100000, 200000, 200000 and 300000 ms; Theory precedes Apple
    // there only because it stood above it before the sort.
    const Case cases[] = {
        {0, {"Apple", "The Beatles", "Theory", "the Zoo"}},
        {2, {"the Zoo", "Apple", "The Beatles", "Theory"}},
        {1, {"Apple", "the Zoo", "The Beatles", "Theory"}},
        {3, {"The Beatles", "Theory", "Apple", "the Zoo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QStringList names;
        for (const Row& r : fixture)
            names.append(QString::fromUtf8(r.title));
        // Each case starts again from the fixture's row order. The duration case depends on it,
        // since its tie is settled by the order before the sort.
        show(names);
        // Entry i gets the values of fixture row i, so the playlist must hold exactly the rows
        // just shown, in the same order.
        for (qsizetype i = 0; i < playlist->itemvalue.size(); ++i) {
            const Ref<plit>& e = playlist->itemvalue[i];
            e->Artist(QString::fromUtf8(fixture[std::size_t(i)].artist));
            e->oso->track = fixture[std::size_t(i)].track;
            e->oso->timev = fixture[std::size_t(i)].seconds;
        }
        // Zeroed after the rows are set up, so that only the notice of the sort itself is counted.
        list->changes = 0;
        // No row is picked in this test, so the sort collects every row.
        list->modifySelection(c.code, 0);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(list->changes, 1) << "one change notice";
    }
}

TEST_F(SelectionOps, ASortedSelectionFormsOneBlockBelowTheLockedRowsAndUndoes)
{
    struct Case {
        const char* what;
        std::int64_t locked;
        std::initializer_list<std::int64_t> picked;
        QStringList rows;
    };
    // In the second case row 0 is locked and drops out, leaving b at row 4 and a at row 6. The
    // block starts at row 4, so d and x stay above it and y follows. In the third case a single
    // picked row does not limit the sort: rows 2 to 6 are all ordered.
    const Case cases[] = {
        {"rows 2, 4, 6: one block at row 2, the rows between follow it", 0, {2, 4, 6},
         {"L1", "L2", "a", "b", "d", "x", "y"}},
        {"a locked row among the selected stays where it is", 2, {0, 4, 6}, {"L1", "L2", "d", "x", "a", "b", "y"}},
        {"one row selected: every row below the locked ones", 2, {5}, {"L1", "L2", "a", "b", "d", "x", "y"}},
        {"nothing selected: every row", 0, {}, {"a", "b", "d", "L1", "L2", "x", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({"L1", "L2", "d", "x", "b", "y", "a"});
        // With the states of earlier cases gone, the undo below can only return to the order this
        // case started from.
        list->UndoStateClear();
        list->locked = c.locked;
        pick(c.picked);
        list->modifySelection(0, 0);
        EXPECT_EQ(rows(), c.rows);
        list->UndoStateLoad(false);
        EXPECT_EQ(rows(), (QStringList{"L1", "L2", "d", "x", "b", "y", "a"})) << "undo brings the order back";
    }

    // Any other code, and an empty list, change nothing and still store the
    // state before.
    show({"b", "a"});
    // Starting from no stored state, the single one counted below must come from the call with the
    // unknown code.
    list->UndoStateClear();
    list->modifySelection(7, 0);
    EXPECT_EQ(rows(), (QStringList{"b", "a"}));
    EXPECT_EQ(list->UndoState.size(), 1u);
    show({});
    list->modifySelection(0, 0);
    EXPECT_TRUE(rows().isEmpty());
}

// Adds what the tool's destinations need: a host for the list, a main list with three songs, and
// the source playlist entered in the first library.
class Rearrange : public SelectionOps {
protected:
    void SetUp() override
    {
        SelectionOps::SetUp();
        host = New<plistertsyd>();
        host->SetItem(list);
        mainPlaylist = Module2::NewEditPlaylist();
        for (const char* title : {"M1", "M2", "M3"})
            mainPlaylist->itemvalue.append(entry(QString::fromLatin1(title)));
        main = New<EditList>();
        main->Construct();
        // M1 is locked, which is why it survives "Main Playlist Replace" while M2 and M3 are
        // replaced.
        main->locked = 1;
        main->LoadPlaylist(New<plitlivie>(mainPlaylist), -1);
        // Makes this list the one that both "Main Playlist" destinations write to.
        mawra::sublist = main;
        tabmodule::libraries()[0]->playlist.append(playlist);
    }
    void TearDown() override
    {
        host->SetItem(nullptr);
        SelectionOps::TearDown();
    }
    // Opens the tool on the list, types the numbers, picks the destination
    // and presses Done.
    void arrange(const QString& numbers, const QString& destination)
    {
        list->modifySelection(992, 0);
        // Holding a reference keeps the window alive through Done, so its visibility can still be
        // checked afterwards.
        const Ref<secondrearrangesc> window = list->secondrearrangeviewp;
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks still
        // run.
        ASSERT_TRUE(window && window->freerectp && window->freerectp->IsVisible());
        window->secondrearrangep->Setnumlist(numbers);
        window->destinationpop->SetlistnByText(destination);
        // Stops before Done if the destination was not taken over, as the result would otherwise
        // land somewhere else.
        ASSERT_EQ(window->destinationpop->Text(), destination);
        window->pressdone();
        EXPECT_FALSE(window->freerectp->IsVisible());
    }
    // Gives each entry of the tool as its number and label, such as "1 B / Band". The number
    // counts the collected entries from 1 and is not the row in the list.
    QStringList labels() const
    {
        QStringList out;
        for (const secondrearrange::Item& item : list->secondrearrangep->item)
            out.append(QString::number(item.origidx) + QLatin1Char(' ') + item.label);
        return out;
    }
    QStringList playlistNames() const
    {
        QStringList out;
        for (const Ref<plitli>& p : tabmodule::libraries()[0]->playlist)
            out.append(p->Name());
        return out;
    }

    Ref<plistertsyd> host;
    Ref<plitli> mainPlaylist;
    Ref<EditList> main;
};

TEST_F(Rearrange, OpeningNumbersTheCollectedEntriesAndReplacesTheToolOpenedBefore)
{
    show({"A", "B", "C"});
    playlist->itemvalue[1]->Artist(QStringLiteral("Band"));
    list->locked = 1;
    list->modifySelection(992, 0);
    // These references keep the first pair alive after the second opening, so that its cut links
    // can be examined.
    const Ref<secondrearrange> first = list->secondrearrangep;
    const Ref<secondrearrangesc> window = list->secondrearrangeviewp;
    ASSERT_TRUE(first && window);
    EXPECT_EQ(labels(), (QStringList{"1 B / Band", "2 C"})) << "below the locked row; an artist follows its title";
    EXPECT_EQ(window->secondrearrangep, first);
    EXPECT_EQ(first->view.Get(), window);
    EXPECT_EQ(window->returnto.Get().get(), host.get());
    EXPECT_EQ(window->returnto_idnum, 991);
    ASSERT_TRUE(window->freerectp);
    EXPECT_TRUE(window->freerectp->IsVisible());
    EXPECT_EQ(window->destinationpop->Item,
              (QStringList{"Source Replace", "Main Playlist", "Main Playlist Replace", "New Playlist"}));
    EXPECT_EQ(rows(), (QStringList{"A", "B", "C"})) << "opening changes nothing";

    list->modifySelection(992, 0);
    EXPECT_NE(list->secondrearrangep, first);
    EXPECT_FALSE(first->view.Get()) << "the old pair lets go of each other";
    EXPECT_FALSE(window->secondrearrangep);

    // A playlist that is not editable offers no "Source Replace"; an empty
    // list opens nothing.
    auto library = New<plitli>();
    library->Library = true;
    library->itemvalue.append(entry(QStringLiteral("Z")));
    list->LoadPlaylist(New<plitlivie>(library), -1);
    // The list now has a single row, and a lock of 1 would leave nothing below it to collect.
    list->locked = 0;
    list->modifySelection(992, 0);
    EXPECT_EQ(list->secondrearrangeviewp->destinationpop->Item,
              (QStringList{"Main Playlist", "Main Playlist Replace", "New Playlist"}));
    // The window is compared by identity: the same object after the call shows that no new tool
    // was made for the empty list.
    const Ref<secondrearrangesc> last = list->secondrearrangeviewp;
    show({});
    list->modifySelection(992, 0);
    EXPECT_EQ(list->secondrearrangeviewp, last);
}

TEST_F(Rearrange, DoneWritesTheTypedOrderToItsDestination)
{
    struct Case {
        const char* destination;
        QStringList source;
        QStringList mainRows;
    };
    // Rows B, D and E of A..E are selected, A is locked: numbers 3, 1 stand
    // for E and B. Numbers below 1 and past the count address nothing.
    const QStringList untouched{"A", "B", "C", "D", "E"};
    // The numbers count the selected rows: 1 is B, 2 is D, 3 is E. "Source Replace" replaces
    // everything below the locked row, so D, whose number is not typed, and C, which was not
    // selected, both go. "Main Playlist" appends to the rows already there.
    const Case cases[] = {
        {"Source Replace", {"A", "E", "B"}, {"M1", "M2", "M3"}},
        {"Main Playlist", untouched, {"M1", "M2", "M3", "E", "B"}},
        {"Main Playlist Replace", untouched, {"M1", "E", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        show(untouched);
        // The case before may have changed the main playlist, so its entries are set anew; the
        // Load after it makes the list show them.
        mainPlaylist->itemvalue = {entry(QStringLiteral("M1")), entry(QStringLiteral("M2")),
                                   entry(QStringLiteral("M3"))};
        main->Load(-1);
        list->locked = 1;
        pick({1, 3, 4});
        // Commas and blanks both separate numbers here; 0, -1 and 9 lie outside 1 to 3 and are
        // skipped, leaving 3 and 1.
        arrange(QStringLiteral("3, 0, -1, 1 9"), QString::fromLatin1(c.destination));
        EXPECT_EQ(rows(), c.source);
        EXPECT_EQ(rowsOf(main), c.mainRows);
    }
}

TEST_F(Rearrange, ANewPlaylistGetsTheArrangedEntriesUnderAFreeName)
{
    show({"A", "B", "C", "D", "E"});
    // The second round finds the plain name taken by the first round's playlist and gets the
    // suffix 2. Nothing is selected, so the numbers count all five rows and "3 1" gives C, then A.
    for (const char* expected : {"Rearrange By Numbers Playlist", "Rearrange By Numbers Playlist 2"}) {
        arrange(QStringLiteral("3 1"), QStringLiteral("New Playlist"));
        const QStringList names = playlistNames();
        // Checked before the loop, which would pass without testing anything if no playlist had
        // the name.
        ASSERT_TRUE(names.contains(QString::fromLatin1(expected))) << names.join(QLatin1Char(0x2c)).toStdString();
        for (const Ref<plitli>& p : tabmodule::libraries()[0]->playlist)
            if (p->Name() == QLatin1String(expected)) {
                EXPECT_EQ(titles(p->itemvalue), (QStringList{"C", "A"}));
                EXPECT_TRUE(p->AllowEdit);
            }
    }
    EXPECT_EQ(rows(), (QStringList{"A", "B", "C", "D", "E"})) << "the source list keeps its rows";
}

TEST_F(Rearrange, NumbersNamingNoEntryLeaveEveryListAsItWas)
{
    for (const char* destination : {"Source Replace", "Main Playlist Replace", "New Playlist"}) {
        SCOPED_TRACE(destination);
        show({"A", "B"});
        // Taken before Done, so that even an empty new playlist would show up in the count.
        const qsizetype playlists = tabmodule::libraries()[0]->playlist.size();
        arrange(QStringLiteral("0 -3 7"), QString::fromLatin1(destination));
        EXPECT_EQ(rows(), (QStringList{"A", "B"}));
        EXPECT_EQ(rowsOf(main), (QStringList{"M1", "M2", "M3"}));
        EXPECT_EQ(tabmodule::libraries()[0]->playlist.size(), playlists);
    }
    // Applying before any tool was opened does nothing either.
    list->secondrearrangep = nullptr;
    list->secondrearrangeviewp = nullptr;
    // With 642 as the second argument the call applies the tool's result, where 0 opens the tool.
    // Both references were cleared just before, so there is no order to apply.
    list->modifySelection(992, 642);
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
}

} // namespace
