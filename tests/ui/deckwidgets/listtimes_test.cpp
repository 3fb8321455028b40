// A song list's row start times and its elapsed and remaining totals: pause
// entries that restart the count, automatic mixing timed by mix points with
// the estimate mark, how far each clock mode computes ahead, the totals from
// the playlist start row and the refresh that starts them again.
#include "tests/ui/songlist/coretest.h"

#include "base/globals/globalsettings.h"
#include "base/common/numbertext.h"
#include "base/globals/interfacerefresh.h"
#include "model/songs/smallservices.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

// One row of a test list: the entry's action and length, and the mix point
// of its transition (the fade-out's end for a pause entry); -1 for none.
struct Row {
    std::int64_t action;
    double length;
    double mixAt = -1;
};

constexpr std::int64_t song = 0;
constexpr std::int64_t pauseEntry = 1;
constexpr std::int64_t text = 2;

Ref<songListsc> listOf(const std::vector<Row>& rows)
{
    auto list = New<songListsc>();
    list->Construct();
    auto playlist = New<plitli>();
    for (const Row& r : rows) {
        auto s = New<Song>();
        s->Action = r.action;
        s->timev = r.length;
        auto entry = New<plit>(s);
        if (r.mixAt >= 0) {
            entry->transiv = New<ttransi>();
            if (r.action == song)
                entry->transiv->OffsetA = r.mixAt;
            else
                entry->transiv->fadeoutstartA = r.mixAt;
        }
        playlist->itemvalue.append(entry);
    }
    list->Current = New<plitlivie>(playlist);
    list->Load(0);
    return list;
}

class ListTimes : public ::testing::Test {
protected:
    void TearDown() override
    {
        Globals::MixModeValue = savedMode;
        prefmo::slClockmode = savedClock;
        prefmo::pausetrackresetcounter = savedReset;
        Globals::setInterfaceRefreshHook({});
        Globals::RealtimeAutolistval = savedRealtime;
    }
    // The start times of every row, computed row by row.
    static std::vector<double> starts(tlistTimeAdd& t, std::int64_t rows)
    {
        std::vector<double> out;
        for (std::int64_t r = 0; r < rows; ++r)
            out.push_back(t.row(r));
        return out;
    }

    coretest::ListSurroundings surroundings;
    std::int64_t savedMode = Globals::MixModeValue;
    std::int64_t savedClock = prefmo::slClockmode;
    std::int64_t savedReset = prefmo::pausetrackresetcounter;
    bool savedRealtime = Globals::RealtimeAutolistval;
};

} // namespace

TEST_F(ListTimes, APauseEntryRestartsTheCountWhenTheSettingSaysSo)
{
    Globals::MixModeValue = 0;
    prefmo::slClockmode = 0;
    const std::vector<Row> rows = {{song, 100}, {song, 50}, {pauseEntry, 0}, {song, 30}, {text, 0}, {song, 20}};
    struct Case {
        std::int64_t reset;
        std::vector<double> starts;
        double total;
        QString lastCounter;
    };
    const Case cases[] = {
        {0, {0, 100, 150, 150, 180, 180}, 200, "__ 3:00"},
        {1, {0, 100, 150, 0, 30, 30}, 150, "__ 0:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reset);
        prefmo::pausetrackresetcounter = c.reset;
        const Ref<songListsc> list = listOf(rows);
        tlistTimeAdd& t = *list->listTimeAdd;
        t.reset();
        EXPECT_EQ(starts(t, 6), c.starts);
        EXPECT_EQ(t.tot, c.total) << "the total stops at the pauseEntry";
        EXPECT_EQ(t.dur, (std::vector<double>{100, 50, 30, 20})) << "one value per ordinary song";
        EXPECT_EQ(t.rowStr(0, 5, 0), c.lastCounter) << "no estimate mark outside automatic mixing";
        EXPECT_EQ(t.rowStr(40, 5, 0), c.reset ? "__ 0:00" : "__ 2:20") << "less the part already played";
    }
}

TEST_F(ListTimes, AutomaticMixingTimesByMixPointsAndMarksEstimates)
{
    prefmo::slClockmode = 0;
    prefmo::pausetrackresetcounter = 0;
    // A song mixed at 80, one without a transition (timed by its length, 60),
    // one mixed at 40, then a pause entry whose fade-out ends at 150 after a
    // song mixed at 90: the pause starts at that song's fade-out end.
    const std::vector<Row> rows = {{song, 200, 80}, {song, 60}, {song, 100, 40}, {song, 300, 90}, {pauseEntry, 0, 150},
                                   {song, 10}};
    struct Case {
        std::int64_t mode, clock;
        std::vector<double> starts;
        std::vector<bool> marked;
    };
    const Case cases[] = {
        {2, 0, {0, 80, 140, 180, 330, 330}, {false, false, true, true, true, true}},
        {0, 0, {0, 200, 260, 360, 660, 660}, {false, false, false, false, false, false}},
        {1, 0, {0, 200, 260, 360, 660, 660}, {false, false, false, false, false, false}},
        // "Just add durations" times ordinary songs by length; only pauses
        // still run to the fade-out end, and no row is an estimate.
        {2, 3, {0, 200, 260, 360, 510, 510}, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " clock " << c.clock);
        Globals::MixModeValue = c.mode;
        prefmo::slClockmode = c.clock;
        const Ref<songListsc> list = listOf(rows);
        tlistTimeAdd& t = *list->listTimeAdd;
        t.reset();
        EXPECT_EQ(starts(t, 6), c.starts);
        for (std::int64_t r = 0; r < 6; ++r)
            EXPECT_EQ(t.rowStr(0, r, 0).endsWith(" ..."), c.marked[std::size_t(r)]) << "row " << r;
        // Times computed in automatic mixing are not marked in other modes.
        Globals::MixModeValue = 0;
        EXPECT_FALSE(t.rowStr(0, 5, 0).endsWith(" ..."));
    }
}

TEST_F(ListTimes, EachClockModeComputesAsFarAheadAsItSays)
{
    Globals::MixModeValue = 0;
    const std::vector<Row> rows(6, Row{song, 5000});
    struct Case {
        std::int64_t clock;
        std::int64_t rowsAfterFirst; // rows timed once row 0 is asked for
    };
    const Case cases[] = {{0, 3}, {1, 6}, {2, 1}, {3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        prefmo::slClockmode = c.clock;
        const Ref<songListsc> list = listOf(rows);
        tlistTimeAdd& t = *list->listTimeAdd;
        t.reset();
        EXPECT_EQ(t.row(0), 0);
        EXPECT_EQ(t.co, c.rowsAfterFirst) << "mode 0 stops once 4 hours are reached";
        EXPECT_EQ(t.row(4), 20000);
        EXPECT_EQ(t.row(9), 0) << "past the last row";
        EXPECT_EQ(t.co, 6);
    }
    // reload times every row at once.
    const Ref<songListsc> list = listOf(rows);
    list->listTimeAdd->reload(list);
    EXPECT_EQ(list->listTimeAdd->co, 6);
    EXPECT_EQ(list->listTimeAdd->tot, 30000);
}

TEST_F(ListTimes, TotalsCountFromThePlaylistStartRow)
{
    Globals::MixModeValue = 2;
    Globals::RealtimeAutolistval = false;
    prefmo::slClockmode = 1;
    prefmo::pausetrackresetcounter = 0;
    // Two pause entries before the songs: the start row can be past the
    // number of song lengths kept; only those that exist are summed.
    const Ref<songListsc> list = listOf({{pauseEntry, 0}, {pauseEntry, 0}, {song, 100}, {song, 50}});
    tlistTimeAdd& t = *list->listTimeAdd;
    // Earlier lengths left in the emptied store must not be read back.
    t.dur = {1, 2, 3, 4, 5};
    t.reset();
    t.row(0);
    ASSERT_EQ(t.co, 4);
    ASSERT_EQ(t.dur.size(), 2u);
    struct Case {
        std::int64_t startRow;
        double elapsed, remaining;
    };
    const Case cases[] = {{0, 0, 150}, {1, 100, 50}, {3, 150, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startRow);
        list->rTopRow = c.startRow;
        EXPECT_EQ(t.TotalElaps(), c.elapsed);
        EXPECT_EQ(t.TotalRemain(), c.remaining);
    }

    // Manual mixing counts real time from the start of play.
    Globals::MixModeValue = 0;
    platform::ManualClock clock(1e9);
    platform::ScopedClockSource installed{clock};
    EXPECT_EQ(t.TotalElaps(), 0) << "not started";
    t.playStartInit(0);
    clock.advance(5e6);
    t.playStartInit(0);
    EXPECT_EQ(t.TotalElaps(), 5) << "a second start keeps the first";
    t.playStartInit(1);
    EXPECT_EQ(t.TotalElaps(), 0);
}

TEST_F(ListTimes, TheListTimesRefreshStartsTheTotalsAgain)
{
    Globals::MixModeValue = 0;
    prefmo::slClockmode = 1;
    const Ref<songListsc> list = listOf({{song, 100}, {song, 50}});
    tlistTimeAdd& t = *list->listTimeAdd;
    t.row(0);
    ASSERT_EQ(t.co, 2);
    std::vector<Globals::InterfaceRefresh> seen;
    Globals::setInterfaceRefreshHook([&](Globals::InterfaceRefresh what) {
        seen.push_back(what);
        t.refresh(what);
    });
    const std::int64_t before = t.resets;
    Globals::SetRealtimeAutoList(false, !Globals::RealtimeAutoListT());
    Globals::SetRealtimeAutoList(true, !Globals::RealtimeAutoListT());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(t.resets, before + 1);
    EXPECT_EQ(t.tot, 0) << "emptied, to be computed again as the rows draw";
    EXPECT_FALSE(t.refresh(Globals::InterfaceRefresh::Layout));
    EXPECT_EQ(t.resets, before + 1);
    EXPECT_EQ(t.row(1), 100);
}

TEST_F(ListTimes, TheClockFormNamesTheDayWhenItIsNotToday)
{
    Globals::MixModeValue = 0;
    prefmo::slClockmode = 1;
    const Ref<songListsc> list = listOf({{song, 100}, {song, 50}});
    tlistTimeAdd& t = *list->listTimeAdd;
    const platform::Date savedToday = prefmo::pdateNow;
    const platform::Date now = platform::Date::Now();

    struct Case {
        const char* what;
        int dayShift;   // today's date relative to the real one, in days
        int monthShift; // and in months
        int kind;       // 0 time only, 1 "Tomorrow", 2 long date without year
    };
    const Case cases[] = {
        {"today", 0, 0, 0},
        {"tomorrow", -1, 0, 1},
        {"another day", 3, 0, 2},
        {"the same day of another month", 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shifted through the calendar, so that the first or last day of a
        // month or year still gives a real date.
        prefmo::pdateNow = platform::Date::FromDateTime(now.ToDateTime().addDays(c.dayShift).addMonths(c.monthShift));
        const QString shown = t.rowStr(1e9, 1, 1); // offset past the start: now
        const platform::Date& at = t.clockda;
        const QString expected = c.kind == 0 ? at.ShortTime()
            : c.kind == 1                    ? "Tomorrow " + at.ShortTime()
                                             : Globals::noyear(at.LongDate(), at.Year()) + " " + at.ShortTime();
        EXPECT_EQ(shown, "__ " + expected);
    }
    prefmo::pdateNow = savedToday;
    // The counter form of the same row: the time until it starts.
    EXPECT_EQ(t.rowStr(0, 1, 0), "__ 1:40");
}
