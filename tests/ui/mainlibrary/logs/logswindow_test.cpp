// The daily play logs on the constructed window: the slow event runs them on
// its first once-a-second step and then only more than 10800 ticks after the
// last run; "Clear Play Log" writes the outstanding plays before it empties
// the list; the window's shutdown writes them too.
#include "app/appobject.h"
#include "playlogtest.h"

#include "tests/ui/mainroad/slow/slowpasstest.h"


#include <QFileInfo>

#include <vector>

using platform::Date;

namespace {

class DailyLogsWindow : public slowpasstest::Fixture {
protected:
    playlogtest::Environment logs;
    const QString day = QStringLiteral("log05032017.txt");
};

using Env = playlogtest::Environment;

TEST_F(DailyLogsWindow, TheSlowEventRunsThemAtOnceThenOnlyPast10800Ticks)
{
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7));
    // The slow event's steps every 100 ticks: each run writes the day file
    // again after the test removed it.
    std::vector<std::int64_t> runs;
    for (std::int64_t t = 0; t <= 25000; t += 100) {
        main->mactimer_slowsteps();
        if (QFileInfo::exists(logs.dayFile(day))) {
            runs.push_back(t);
            QFile::remove(logs.dayFile(day));
        }
        clock.advanceTicks(100);
    }
    // Exactly 10800 ticks later is not enough.
    EXPECT_EQ(runs, std::vector<std::int64_t>({0, 10900, 21800}));
}

TEST_F(DailyLogsWindow, ClearPlayLogWritesTheOutstandingPlaysThenEmptiesTheList)
{
    // The program's own lists, which the source list shows when the command
    // reloads it, as the start-up makes them; the play log as it was.
    const platform::Ref<plitli> playLog = Globals::RecentlyPlayed;
    app().ReadPlaylists();
    Globals::RecentlyPlayed = playLog;
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7));
    Env::play(QStringLiteral("A"), QStringLiteral("U"), Date(2017, 3, 5, 21, 9));
    Env::showInLibraryList(Globals::RecentlyPlayed);
    ASSERT_EQ(mawra::tlist->ListCount(), 2);
    main->interf_MainMenuSelection(nullptr, QStringLiteral("Clear Play Log"));
    EXPECT_EQ(logs.lines(day), QStringList({"A - U    21:09", "A - T    21:07"}));
    EXPECT_TRUE(Globals::RecentlyPlayed->itemvalue.isEmpty());
    EXPECT_EQ(mawra::tlist->ListCount(), 0) << "the list shown empty";
}

TEST_F(DailyLogsWindow, TheWindowsShutdownWritesThem)
{
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7));
    main->PrepareToClose();
    EXPECT_EQ(logs.lines(day), QStringList({"A - T    21:07"}));
}

} // namespace
