// The daily play logs written from the recently-played list: one file per
// day of the plays, one line per play not logged yet, nothing without
// logging on, a folder and something dated to log.
#include "playlogtest.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <vector>

using platform::Date;
using platform::New;

namespace {

// Records plays with chosen dates through Env::play, runs main->DailyPlayLogs() and compares the
// day files found under a temporary logging folder. The plays land in Globals::RecentlyPlayed,
// which the run reads; the environment has put an empty list there and switched logging on before
// a test body starts. Tests that loop over cases build a further environment in each pass, so no
// case sees the plays or files of another. Several tests run the logs twice, because the lines
// already in a day's file decide what a run adds.
class DailyPlayLogs : public ::testing::Test {
protected:
    // Declared before the window object, so the lists, the logging folder and the locale are in
    // place when that is constructed and are put back only after it is released.
    playlogtest::Environment logs;
    platform::Ref<maw> main = New<maw>();
};

using Env = playlogtest::Environment;

TEST_F(DailyPlayLogs, PlaysOfOneTrackGiveOneLinePerDistinctMinuteAndASecondRunAddsNothing)
{
    // The dates differ in seconds, but a line carries only hours and minutes: 21:07:10 and
    // 21:07:50 both give "21:07", so three plays leave two lines.
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7, 10));
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7, 50));
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 9, 0));
    main->DailyPlayLogs();
    // Date takes year, month, day, while the file name runs day, month, year: 2017, 3, 5 becomes
    // log05032017.txt. Listing the folder also shows that no second file was made.
    EXPECT_EQ(QDir(logs.playLogFolder()).entryList(QDir::Files), QStringList({"log05032017.txt"}));
    // Newest play first, as the list holds them.
    EXPECT_EQ(logs.lines(QStringLiteral("log05032017.txt")), QStringList({"A - T    21:09", "A - T    21:07"}));

    // The whole content is kept as bytes, so an added blank line or a changed order would show as
    // well as a repeated play.
    const std::optional<QByteArray> first = logs.bytes(QStringLiteral("log05032017.txt"));
    main->DailyPlayLogs();
    EXPECT_EQ(logs.bytes(QStringLiteral("log05032017.txt")), first);
}

TEST_F(DailyPlayLogs, NothingIsCreatedWithoutLoggingAFolderOrADatedPlay)
{
    struct Case {
        const char* what;
        // Has to run after the case's environment is constructed, since that constructor turns
        // logging on, sets the folder and replaces the list.
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"logging off, with plays",
         [] {
             Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7));
             LoggingModule::LogToDiskvalue = false;
         }},
        {"no logging folder, with plays",
         [] {
             Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7));
             LoggingModule::LoggingFolder = nullptr;
         }},
        {"an empty list", [] {}},
        {"only a play without date", [] { Env::play(QStringLiteral("A"), QStringLiteral("T"), std::nullopt); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Its destructor runs at the end of each pass and restores the values of the fixture's
        // environment, which undoes the switch or folder a case has changed.
        playlogtest::Environment fresh;
        c.arrange();
        main->DailyPlayLogs();
        // Looks into the temporary folder itself, hidden names included, so it also holds for the
        // case that sets LoggingFolder to null.
        EXPECT_EQ(fresh.everything(), QStringList()) << "not even the play-log folder";
    }
}

// Each case runs twice: the second run must leave the file as the first left it.
TEST_F(DailyPlayLogs, ThePlayLineAndTheLinesAlreadyInTheFile)
{
    struct Case {
        const char* what;
        QString artist, title;
        QByteArray before; // the day file before the run; empty: none
        // Empty means that the file must keep the bytes of "before". The CR LF case needs this,
        // because lines() splits at the line feed alone and would leave the carriage return on the
        // text.
        QStringList after;
    };
    const std::vector<Case> cases = {
        {"artist, blank hyphen blank, title, four blanks, the time", "Alpha", "Beta", {}, {"Alpha - Beta    21:07"}},
        {"no artist: the line begins with the title", "", "Beta", {}, {"Beta    21:07"}},
        {"an existing file grows at its end", "Alpha", "Beta", "Other - Song    08:00\n",
         {"Other - Song    08:00", "Alpha - Beta    21:07"}},
        {"a line present in other letter case counts as logged", "Alpha", "Beta", "ALPHA - beta    21:07\n",
         {"ALPHA - beta    21:07"}},
        {"a line ended by CR LF counts as logged", "Alpha", "Beta", "Alpha - Beta    21:07\r\n", {}},
        {"a line break inside a tag stays on the line", "Alpha", "Beta\nLive", {}, {"Alpha - Beta Live    21:07"}},
        {"UTF-8 text", QString::fromUtf8("Bj\u00f6rk"), QString::fromUtf8("J\u00f3ga"), {},
         {QString::fromUtf8("Bj\u00f6rk - J\u00f3ga    21:07")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playlogtest::Environment fresh;
        // With no earlier content not even the play-log folder exists, so the run has to make both
        // the folder and the file.
        if (!c.before.isEmpty())
            fresh.writeDayFile(QStringLiteral("log05032017.txt"), c.before);
        Env::play(c.artist, c.title, Date(2017, 3, 5, 21, 7, 30));
        // The second run must recognise the line as it was written. For the title "Beta\nLive"
        // that is "Beta Live", so comparing the raw tag with the file would add the play again.
        for (int run = 1; run <= 2; ++run) {
            main->DailyPlayLogs();
            if (c.after.isEmpty())
                EXPECT_EQ(fresh.bytes(QStringLiteral("log05032017.txt")), c.before) << "run " << run;
            else
                EXPECT_EQ(fresh.lines(QStringLiteral("log05032017.txt")), c.after) << "run " << run;
        }
    }
}

TEST_F(DailyPlayLogs, EachPlayGoesToTheFileOfItsOwnDay)
{
    // Newest first: the evening's plays reach their day's file after midnight.
    Env::play(QStringLiteral("A"), QStringLiteral("Evening"), Date(2017, 3, 4, 23, 59, 59));
    // The play before this one, at 23:59:59, stays on the 4th as 23:59: the seconds are dropped,
    // not rounded up into the next day.
    Env::play(QStringLiteral("A"), QStringLiteral("Night"), Date(2017, 3, 5, 0, 1));
    Env::play(QStringLiteral("A"), QStringLiteral("Winter"), Date(2017, 12, 1, 9, 5));
    // Day and month are padded to two digits and the year is not: 02, 01 and 987 give
    // log0201987.txt.
    Env::play(QStringLiteral("A"), QStringLiteral("Far"), Date(987, 1, 2, 10, 0));
    main->DailyPlayLogs();
    EXPECT_EQ(logs.lines(QStringLiteral("log04032017.txt")), QStringList({"A - Evening    23:59"}));
    EXPECT_EQ(logs.lines(QStringLiteral("log05032017.txt")), QStringList({"A - Night    00:01"}));
    EXPECT_EQ(logs.lines(QStringLiteral("log01122017.txt")), QStringList({"A - Winter    09:05"}));
    EXPECT_EQ(logs.lines(QStringLiteral("log0201987.txt")), QStringList({"A - Far    10:00"}))
        << "the year without leading zeros";
    EXPECT_EQ(QDir(logs.playLogFolder()).entryList(QDir::Files).size(), 4);
}

TEST_F(DailyPlayLogs, PlaysGatheredBetweenRunsAreAppendedNewestFirstAfterTheEarlierRuns)
{
    Env::play(QStringLiteral("A"), QStringLiteral("One"), Date(2017, 3, 5, 10, 0));
    main->DailyPlayLogs();
    Env::play(QStringLiteral("A"), QStringLiteral("Two"), Date(2017, 3, 5, 11, 0));
    Env::play(QStringLiteral("A"), QStringLiteral("Three"), Date(2017, 3, 5, 12, 0));
    main->DailyPlayLogs();
    // At the second run the list holds Three, Two, One. One is already in the file and is passed
    // over; the other two follow it in list order, so the file as a whole is not sorted by time.
    EXPECT_EQ(logs.lines(QStringLiteral("log05032017.txt")),
              QStringList({"A - One    10:00", "A - Three    12:00", "A - Two    11:00"}));
}

TEST_F(DailyPlayLogs, AMissingPlayLogFolderIsMadeAgainByTheNextRun)
{
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7));
    main->DailyPlayLogs();
    // The day file goes with the folder, while the play stays in the list. With no line left to
    // match, the next run counts the play as not logged and writes it again.
    ASSERT_TRUE(QDir(logs.playLogFolder()).removeRecursively());
    main->DailyPlayLogs();
    EXPECT_EQ(logs.lines(QStringLiteral("log05032017.txt")), QStringList({"A - T    21:07"}));
}

TEST_F(DailyPlayLogs, ADayFileThatCannotBeWrittenIsSkippedAndTheOtherDaysAreLogged)
{
    // A folder where the 5th's file should be: neither appended to nor created.
    ASSERT_TRUE(QDir().mkpath(logs.dayFile(QStringLiteral("log05032017.txt")) + QStringLiteral("/inside")));
    Env::play(QStringLiteral("A"), QStringLiteral("Sixth"), Date(2017, 3, 6, 8, 0));
    // Recorded last, so it stands ahead of Sixth in the list. A run that gave up at the blocked
    // day could then leave the 6th without its file.
    Env::play(QStringLiteral("A"), QStringLiteral("Fifth"), Date(2017, 3, 5, 21, 7));
    EXPECT_NO_THROW(main->DailyPlayLogs());
    EXPECT_TRUE(QFileInfo(logs.dayFile(QStringLiteral("log05032017.txt"))).isDir());
    EXPECT_EQ(logs.lines(QStringLiteral("log06032017.txt")), QStringList({"A - Sixth    08:00"}));
}

} // namespace
