// The play log's sessions in the source list: under the open play-log row,
// newest first.
#include "tests/ui/librarypanels/sourcedrawtest.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/library/logmodule.h"

namespace {

using namespace sourcetest;

// Checks that the source list shows the play log's sessions as indented rows, by rebuilding them
// from stored records and played entries, loading the list and comparing its rows with the session
// lists, which are static and so emptied after the test.
class SessionRows : public sourcetest::Fixture {
protected:
    void TearDown() override
    {
        LogModule::SessionDates.clear();
        LogModule::SessionLog.clear();
        LogModule::SessionLogDates.clear();
        sourcetest::Fixture::TearDown();
    }
};

TEST_F(SessionRows, SessionsABCListAsCBAUnderTheOpenPlayLog)
{
    useLibrary({});
    LogModule::SessionDates.clear();
    LogModule::SessionLog.clear();
    LogModule::SessionLogDates.clear();
    const double a = 3.7e9, b = a + 86400, c = b + 86400;
    for (double start : {a, b, c}) {
        auto record = New<SessionDateClass>(start);
        record->DurationSeconds = 3600;
        LogModule::SessionDates.append(record);
    }
    // One entry in each session's span, newest first.
    for (double at : {c + 60, b + 60, a + 60}) {
        // Without an entry in its span, a stored session would get no playlist and the count below
        // would fall short.
        auto entry = New<plit>(New<Song>());
        entry->lastplav = platform::Date(at);
        Globals::RecentlyPlayed->itemvalue.append(entry);
    }
    LogModule::UpdateLogs();
    // Three stored sessions plus the current one, which UpdateLogs appends last.
    ASSERT_EQ(LogModule::SessionLog.size(), 4);
    Globals::RecentlyPlayed->IsOpen = true;
    makeSources({});
    sources->LoadList(-1, false);
    const std::int64_t log = sources->listnPlaylist(Globals::RecentlyPlayed);
    ASSERT_GT(log, 0);
    // The current session first, then C, B, A, each one level in.
    for (std::int64_t i = 0; i < 4; ++i) {
        const std::int64_t row = log + 1 + i;
        ASSERT_LT(row, sources->CellTag.size());
        // SessionLog runs oldest first, so row offset 0 pairs with index 3, the current session,
        // and offset 3 with index 0, session A.
        EXPECT_EQ(sources->CellTag[row]->playlist, LogModule::SessionLog[3 - i]) << i;
        EXPECT_EQ(sources->MyRowPocture[row]->Depth, 1) << i;
        EXPECT_EQ(sources->Cell[row], LogModule::SessionLog[3 - i]->Name()) << i;
    }
    // The row at log + 1 is the current session, so log + 2 is C, whose record is at index 2.
    EXPECT_EQ(sources->Cell[log + 2], LogModule::SessionDates[2]->GetString());
}

} // namespace
