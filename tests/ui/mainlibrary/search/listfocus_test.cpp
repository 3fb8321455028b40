// The keyboard focus between the library list and the main playlist list,
// on an offscreen canvas; and the selected entries moved from the list the
// main playlist panel shows to the other one, in both directions.
#include "painttest.h"

#include "base/values/keyshortcutcontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcesext.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using platform::New;
using platform::Ref;

namespace {

// Places the library list and the main playlist list side by side on one canvas and registers them
// in mawra, where the maw functions under test find them. The Requests list is loaded too but
// starts without a host, so the playlist panel shows the main playlist until a test puts Requests
// there.
class ListFocusTest : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        // Room for both hosts: the right one starts at 260 and is 240 wide, so it ends at 500, and
        // both end at 200 from the top.
        makeCanvas(520, 220);
        // What the library list reports its playlist to.
        mawra::sourcesextp = New<sourcesext>();
        mawra::libraryarea = New<LibraryContainer>();
        mawra::libraryarea->statusbar = New<StatusBarsc>();
        mawra::libraryarea->Alphabets = New<AlphabetCanvasClasssc>();
        libraryHost = hostAt(10);
        library = New<tlistsc>();
        // Three library rows and five playlist rows, P0 to P4; the two Requests rows are R0 and
        // R1.
        fill(libraryHost, library, songs(3));
        playlistHost = hostAt(260);
        playlist = New<sublistsc>();
        fill(playlistHost, playlist, named("P", 5));
        requests = New<painttest::RecordingList>();
        requests->Construct();
        requests->LoadPlaylist(New<plitlivie>(named("R", 2)), -1);
        mawra::tlist = library;
        mawra::sublist = playlist;
        mawra::requestsbox = requests;
        // The item in this host tells which list the playlist panel shows, and with it the
        // direction in which entries move.
        mawra::sublistview = playlistHost;
        // A static that would otherwise carry the last focused list over from an earlier test.
        maw::LastFocus = nullptr;
    }
    void TearDown() override
    {
        // The lists are closed while the registry still holds them and before the base fixture
        // goes. The null check covers a SetUp that ended early.
        for (const Ref<songListsc>& list : {Ref<songListsc>(library), Ref<songListsc>(playlist), requests})
            if (list)
                list->preparetoClose();
        mawra::tlist = nullptr;
        mawra::sublist = nullptr;
        mawra::requestsbox = nullptr;
        mawra::sublistview = nullptr;
        mawra::libraryarea = nullptr;
        mawra::sourcesextp = nullptr;
        maw::LastFocus = nullptr;
        painttest::Fixture::TearDown();
    }
    Ref<plistertsyd> hostAt(std::int64_t left)
    {
        auto h = New<plistertsyd>();
        h->bounder(left, 10, 240, 190);
        h->AddTo(canvas, left, 10);
        return h;
    }
    // The list is constructed and put into its host before it gets its single column and its
    // entries.
    void fill(const Ref<plistertsyd>& h, const Ref<songListsc>& list, const Ref<plitli>& entries)
    {
        list->Construct();
        list->DefaultRowHeight(lineHeight, lineHeight);
        h->SetItem(list);
        list->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}}), 1);
        list->LoadPlaylist(New<plitlivie>(entries), -1);
    }
    // An editable playlist of songs titled prefix + 0, 1, ...
    static Ref<plitli> named(const char* prefix, int count)
    {
        auto entries = Module2::NewEditPlaylist();
        for (int n = 0; n < count; ++n) {
            auto song = New<Song>();
            song->titlevalue = QString::fromLatin1(prefix) + QString::number(n);
            entries->itemvalue.append(New<plit>(song));
        }
        return entries;
    }
    // Reads the rows from top to bottom, so a comparison checks the order as well as the content.
    static QStringList titles(const Ref<songListsc>& list)
    {
        QStringList out;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            out << list->plit(row)->Song()->titlevalue;
        return out;
    }
    static void select(const Ref<songListsc>& list, std::initializer_list<std::int64_t> rows)
    {
        // Clears the old selection first, so the given rows are the whole selection afterwards.
        list->UnSelectAll();
        for (std::int64_t row : rows)
            list->Selected(row, true, true);
    }
    // Takes the focus from both lists but leaves maw::LastFocus as it was, which the cases without
    // a focused list depend on.
    void focusNone() { canvas->SetFocusedControl(nullptr); }

    Ref<plistertsyd> libraryHost;
    Ref<plistertsyd> playlistHost;
    Ref<tlistsc> library;
    Ref<sublistsc> playlist;
    Ref<songListsc> requests;
};

TEST_F(ListFocusTest, SwitchingGoesToTheOtherListOrTheOneFocusedLast)
{
    // The order matters: the loop treats each value from NoneLastLibrary on as a start without
    // focus.
    enum Start { LibraryFocused, PlaylistFocused, NoneLastLibrary, NoneLastPlaylist, NoneNeverFocused };
    struct Case {
        Start start;
        bool libraryAfter; // else the main playlist list
    };
    // A focused list hands over to the other one. Without focus the list focused last gets it
    // back, and if there was none, the main playlist does.
    const Case cases[] = {
        {LibraryFocused, false}, {PlaylistFocused, true}, {NoneLastLibrary, true},
        {NoneLastPlaylist, false}, {NoneNeverFocused, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.start));
        focusNone();
        // Cleared after the focus is gone, so nothing from the previous case remains; SetFocus
        // below fills it again where the case wants a last list.
        maw::LastFocus = nullptr;
        if (c.start == LibraryFocused || c.start == NoneLastLibrary)
            library->SetFocus();
        if (c.start == PlaylistFocused || c.start == NoneLastPlaylist)
            playlist->SetFocus();
        if (c.start >= NoneLastLibrary)
            focusNone();
        // Confirms the starting point, so that a wrong result below is the switch's doing.
        ASSERT_EQ(library->HasFocus, c.start == LibraryFocused);
        ASSERT_EQ(playlist->HasFocus, c.start == PlaylistFocused);

        maw::ActivateLibraryPlaylist();
        EXPECT_EQ(library->HasFocus, c.libraryAfter);
        EXPECT_EQ(playlist->HasFocus, !c.libraryAfter);
    }
}

TEST_F(ListFocusTest, ActivatingAListFocusesItOnlyWhenItLacksTheFocus)
{
    maw::ActivateLibrary();
    EXPECT_TRUE(library->HasFocus);
    // Gaining the focus writes LastFocus, which is why the next step can use it to detect a second
    // focus event.
    EXPECT_EQ(maw::LastFocus, library);
    // Already focused: the list does not get the focus again.
    maw::LastFocus = nullptr;
    maw::ActivateLibrary();
    EXPECT_TRUE(library->HasFocus);
    EXPECT_FALSE(maw::LastFocus) << "no second focus event";

    maw::ActivatePlaylist();
    EXPECT_TRUE(playlist->HasFocus);
    EXPECT_FALSE(library->HasFocus);
    EXPECT_EQ(maw::LastFocus, playlist);
}

TEST_F(ListFocusTest, SelectedEntriesMoveToTheEndOfTheOtherListInOrder)
{
    // Taken before the move, because the rows shift: afterwards row 1 of the playlist is P2.
    const Ref<plit> p1 = playlist->plit(1);
    const Ref<plit> p3 = playlist->plit(3);
    // Selected in the order 3, 1, while P1 is expected before P3: the entries arrive in list
    // order, not in the order of selection.
    select(playlist, {3, 1});
    maw::MoveBetweenRequestsAndPlaylist();
    EXPECT_EQ(titles(playlist), (QStringList{"P0", "P2", "P4"}));
    EXPECT_EQ(titles(requests), (QStringList{"R0", "R1", "P1", "P3"}));
    EXPECT_EQ(requests->plit(2)->Song(), p1->Song()) << "the same songs move";
    EXPECT_EQ(requests->plit(3)->Song(), p3->Song());
    // The playlists behind the lists have to change with the rows: 2 + 2 = 4 here and 5 - 2 = 3
    // for the main playlist.
    EXPECT_EQ(requests->Current->playlist->itemvalue.size(), 4) << "into the Requests playlist";
    EXPECT_EQ(playlist->Current->playlist->itemvalue.size(), 3);

    // The panel shows Requests: the way back.
    playlistHost->SetItem(requests);
    // Row 0 is R0 and row 3 is P3, which arrived with the first move; both go to the end of the
    // main playlist.
    select(requests, {0, 3});
    maw::MoveBetweenRequestsAndPlaylist();
    EXPECT_EQ(titles(playlist), (QStringList{"P0", "P2", "P4", "R0", "P3"}));
    EXPECT_EQ(titles(requests), (QStringList{"R1", "P1"}));
}

TEST_F(ListFocusTest, NothingSelectedMovesNothing)
{
    playlist->UnSelectAll();
    // Tried in both directions, first with the main playlist in the panel and then with Requests.
    maw::MoveBetweenRequestsAndPlaylist();
    playlistHost->SetItem(requests);
    requests->UnSelectAll();
    maw::MoveBetweenRequestsAndPlaylist();
    EXPECT_EQ(titles(playlist), (QStringList{"P0", "P1", "P2", "P3", "P4"}));
    EXPECT_EQ(titles(requests), (QStringList{"R0", "R1"}));
}

// A list key right after the focus moved acts on the list that has it now,
// however the focus got there.
TEST_F(ListFocusTest, AListKeyAfterAFocusSwitchActsOnTheNewlyFocusedList)
{
    // This window is only created, not built; the canvas is all it is given for finding the
    // focused list.
    const Ref<maw> window = New<maw>();
    window->interf = canvas;
    auto key = New<KeyShortcutContainer>();
    key->grouping = 13;
    const auto click = [this](const Ref<plistertsyd>& host) {
        // A point 20 pixels right of and 5 below the host's corner, so (30, 15) for the library.
        // The click must leave row 0 selected, since one step down is expected to end on row 1.
        const QPoint p(int(host->lef + 20), int(host->topp + 5));
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, p);
    };
    struct Case {
        const char* move;
        std::function<void()> act;
        bool libraryAfter; // else the main playlist list
    };
    // The rows build on each other: each starts with the focus the previous one left and moves it
    // to the other list. A different order would make some of them switch nothing.
    const Case cases[] = {
        {"click on the library", [&] { click(libraryHost); }, true},
        {"switch key", [] { maw::ActivateLibraryPlaylist(); }, false},
        {"switch key back", [] { maw::ActivateLibraryPlaylist(); }, true},
        {"main playlist activated", [] { maw::ActivatePlaylist(); }, false},
        {"library activated", [] { maw::ActivateLibrary(); }, true},
        {"click on the main playlist", [&] { click(playlistHost); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // Both lists start on row 0, so the one that ends on row 1 is the one the key acted on.
        library->listn(true, 0);
        playlist->listn(true, 0);
        c.act();
        const Ref<songListsc> focused = c.libraryAfter ? Ref<songListsc>(library) : Ref<songListsc>(playlist);
        const Ref<songListsc> other = c.libraryAfter ? Ref<songListsc>(playlist) : Ref<songListsc>(library);
        // Checked before the key is sent, to tell a focus that was not registered from a key that
        // went to the wrong list.
        EXPECT_EQ(canvas->songlist, focused);
        window->MlistKeyb(QStringLiteral("Lists: list down"), key);
        EXPECT_EQ(focused->listn(), 1);
        EXPECT_EQ(other->listn(), 0);
    }
    // The canvas belongs to the fixture, so the window gives up its reference before it goes.
    window->interf = nullptr;
}

} // namespace
