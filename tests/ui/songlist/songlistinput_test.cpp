// The song list in its host on an offscreen canvas with the generated skin,
// driven by QTest through the canvas: clicks with Shift and Ctrl select
// entries of the shown view, Down moves the current row, and a wheel step
// scrolls by the kit's rows and goes back into the view.
#include "tests/support/guiapp.h"
#include "tests/ui/kit/lists/listtest.h"
#include "tests/ui/songlist/coretest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/usercancel.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/dialogs/waitwin.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// A control that receives the list's reports.
class Receiver : public sc {
public:
    // Keeps a report as name, integer value and code, in order of arrival, and answers with an
    // empty Variant. The value is reduced to an integer here, so a report that carries text could
    // not be told apart by it.
    platform::Variant interfaceEventsme(const QString& name, const platform::Variant& value,
                                        std::int64_t code) override
    {
        reports.push_back({name, value.IntegerValue(), code});
        return {};
    }
    struct Report {
        QString name;
        std::int64_t value, code;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;
};

// A song list whose owner answers the keys it gets.
class KeyList : public songListsc {
public:
    // Notes the first UTF-16 unit of the key, or -1 for an empty string, since at(0) needs at
    // least one character.
    bool keyDown(const QString& key) override
    {
        keys.push_back(key.isEmpty() ? -1 : key.at(0).unicode());
        return answer;
    }
    std::vector<int> keys;
    bool answer = false;
};

// Builds the list on demand: a test calls makeSongs first, and the click, key and wheel helpers
// then act on that list through the canvas.
class SongListInput : public listtest::Fixture {
protected:
    void TearDown() override
    {
        // A test that never called makeSongs leaves songs null. The list is closed before the base
        // fixture takes down its own parts.
        if (songs)
            songs->preparetoClose();
        listtest::Fixture::TearDown();
    }

    // A list of that many entries in a host of 600 by 300 at (10, 10).
    void makeSongs(int entries, Ref<songListsc> made = nullptr)
    {
        makeCanvas(650, 340);
        host = New<plistertsyd>();
        host->s_name = QStringLiteral("songs");
        host->bounder(10, 10, 600, 300);
        host->AddTo(canvas, 10, 10);
        // A caller may hand in its own subclass, as the KeyList test does; otherwise a plain list
        // is made. Either way Construct runs here, so the caller must not have run it.
        songs = made ? made : New<songListsc>();
        songs->Construct();
        songs->DefaultRowHeight(-1, 16);
        songs->DefaultTextSize = 12;
        songs->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(songs);
        auto playlist = New<plitli>();
        for (int i = 0; i < entries; ++i) {
            auto song = New<Song>();
            song->SetTitle(QStringLiteral("Song %1").arg(i));
            playlist->itemvalue.append(New<plit>(song));
        }
        // The view has to be in place before Load, which builds the rows from it. The three column
        // widths add up to 600, the width of the host.
        songs->Current = New<plitlivie>(playlist);
        songs->Load(0);
        songs->UpdateColumns(listtest::columns({250, 200, 150}), 1);
    }
    std::vector<std::int64_t> selectedEntries() const
    {
        // Selected is keyed by entry position, not by row. Sorting the keys lets the tests compare
        // against ascending lists whatever order the container gives.
        std::vector<std::int64_t> keys(songs->Current->Selected.keyBegin(), songs->Current->Selected.keyEnd());
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    coretest::ListSurroundings surroundings;
    Ref<songListsc> songs;
};

} // namespace

TEST_F(SongListInput, ClicksWithShiftAndCtrlSelectEntriesOfTheView)
{
    makeSongs(20);
    click(rowPoint(3));
    EXPECT_EQ(selectedEntries(), (std::vector<std::int64_t>{3}));
    // The plain click on row 3 is the fixed end of the range, so Shift on row 6 gives 3 to 6. Ctrl
    // on row 4 then takes out that one entry and keeps the rest.
    clickHolding(Qt::Key_Shift, rowPoint(6));
    EXPECT_EQ(selectedEntries(), (std::vector<std::int64_t>{3, 4, 5, 6}));
    clickHolding(Qt::Key_Control, rowPoint(4));
    EXPECT_EQ(selectedEntries(), (std::vector<std::int64_t>{3, 5, 6}));
    EXPECT_EQ(songs->SelectedRows(), (std::vector<std::int64_t>{3, 5, 6})) << "rows derived from the entries";
    guitest::saveScreen(QStringLiteral("ui-songlist"), QStringLiteral("core-selection"), drawn());
}

TEST_F(SongListInput, DownMovesTheCurrentRow)
{
    makeSongs(20);
    focusList();
    click(rowPoint(3));
    key(Qt::Key_Down);
    EXPECT_EQ(songs->listn(), 4);
    EXPECT_EQ(selectedEntries(), (std::vector<std::int64_t>{4}));
}

TEST_F(SongListInput, AWheelStepScrollsByTheKitsRowsIntoTheView)
{
    makeSongs(40);
    // The positions expected below count on one row per wheel step: one step gives 1, and three
    // more give 4. Forty rows of 16 are 640 high against a host of 300, so there is room to
    // scroll.
    ASSERT_EQ(songs->Scrollspeed(1), 1);
    EXPECT_FALSE(wheel(rowPoint(2), 1));
    EXPECT_EQ(songs->ScrollPosition(), 1);
    EXPECT_EQ(songs->Current->Scrollpositionv, 1) << "the view keeps where it was left";
    wheel(rowPoint(2), 3);
    EXPECT_EQ(songs->ScrollPosition(), 4);
    EXPECT_EQ(songs->Current->Scrollpositionv, 4);
    guitest::saveScreen(QStringLiteral("ui-songlist"), QStringLiteral("core-scrolled"), drawn());
}

TEST_F(SongListInput, TheMouseIsTrackedAndTheHeadingButtonScrollsOnlySortedLists)
{
    makeSongs(40);
    QTest::mouseMove(canvas->canvas(), at(50, 40));
    EXPECT_EQ(songs->mousex, 50);
    EXPECT_EQ(songs->mousey, 40);

    for (const std::int64_t column : {0, 3}) {
        SCOPED_TRACE(column);
        // The column is set on the view without a reload, so the rows stay the same and the two
        // passes differ in this value alone. The position is put back to 5 each time, because the
        // pass for a sorted column must start away from 0.
        songs->Current->SortedColumn = column;
        songs->ScrollPosition(true, 5);
        songs->HeadingButton();
        EXPECT_EQ(songs->ScrollPosition(), column == 0 ? 5 : 0) << "column 0 is the playlist's own order";
    }
}

TEST_F(SongListInput, AnOptionRunsOverTheSelectedRowsWithAWaitWindowPastEleven)
{
    makeSongs(20);
    // The wait window installs the cancel keys when it is made; the source
    // set below takes their place.
    waitWin::instance();
    struct Case {
        std::int64_t rows;
        bool cancel;
        std::size_t asked;
        bool shown;
    };
    // The first two cases stand on either side of the limit: twelve rows show the window, eleven
    // do not. In the third, the cancel answered after the first row leaves one question instead of
    // twelve.
    for (const Case c : {Case{12, false, 12, true}, Case{11, false, 11, false}, Case{12, true, 1, true}}) {
        SCOPED_TRACE(c.rows);
        songs->ClearSelection();
        songs->SetSelection(2, c.rows);
        std::vector<bool> shown;
        // The source holds references to shown and c, which end with this pass, so the previous
        // source must be back before then. It is restored ahead of the ASSERT, which would leave
        // the test at once on failure.
        const auto previous = platform::SetUserCancelledSource([&] {
            // Asking exists() first keeps the question itself from making the window.
            shown.push_back(waitWin::exists() && waitWin::instance()->IsVisible());
            return c.cancel;
        });
        songs->option_(QStringLiteral("nothing"), 0);
        platform::SetUserCancelledSource(previous);
        // Must stop the test on failure, since shown[0] below needs at least one element.
        ASSERT_EQ(shown.size(), c.asked) << "asked after each row; a cancel stops the loop";
        EXPECT_EQ(shown[0], c.shown);
        EXPECT_FALSE(waitWin::instance()->IsVisible()) << "closed again";
        EXPECT_EQ(songs->ListCount(), 20) << "the list is read again";
    }
}

TEST_F(SongListInput, SelectionChangesAndEnterReachTheReceiver)
{
    auto keyed = New<KeyList>();
    makeSongs(20, keyed);
    auto receiver = New<Receiver>();
    // The list sends its reports to evre and puts id_ in them as the name, so both are set before
    // the click.
    songs->evre = receiver;
    songs->id_ = QStringLiteral("deckview_list1");
    focusList();
    click(rowPoint(5));
    const Receiver::Report change{QStringLiteral("deckview_list1"), 5, 38};
    // Counts equal reports instead of comparing the whole list, so other reports from focus or
    // mouse do not matter, while a second identical one fails the test.
    EXPECT_EQ(std::count(receiver->reports.begin(), receiver->reports.end(), change), 1)
        << "one selection change, with the current row";

    struct Case {
        Qt::Key key;
        int code;
        bool reported;
    };
    for (const Case c : {Case{Qt::Key_Return, 13, true}, Case{Qt::Key_Enter, 3, true}, Case{Qt::Key_A, 'a', false}}) {
        SCOPED_TRACE(c.code);
        // Both records still hold what earlier input left, so they are emptied to show the effect
        // of this one key.
        receiver->reports.clear();
        keyed->keys.clear();
        key(c.key);
        EXPECT_EQ(keyed->keys, (std::vector<int>{c.code})) << "the owner gets the key all the same";
        ASSERT_EQ(receiver->reports.size(), c.reported ? 1u : 0u);
        if (c.reported)
            EXPECT_EQ(receiver->reports[0], (Receiver::Report{QStringLiteral("deckview_list1"), 0, 40}));
    }
    EXPECT_EQ(songs->listn(), 5) << "Enter moves nothing";
}
