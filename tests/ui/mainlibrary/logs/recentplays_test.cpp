// Every counted play reaches the recently-played list and the current
// session as a copy of the song with its own date, newest first; the library
// list showing either is reloaded, except while the application quits.
#include "playlogtest.h"

#include "tests/ui/mainroad/slow/slowpasstest.h"

#include "app/appobject.h"

#include <vector>

using platform::Date;
using platform::Ref;

namespace {

// Sends plays through maw::AddToRecentPlit, or AddToRecent for a deck, and looks at three places:
// the recently-played list, the current session and the rows of the library list. A session exists
// only after LogModule::UpdateLogs(), because the environment starts with none; without it a play
// reaches the recently-played list alone. The library list must be given a playlist before a play
// can show whether it reloads.
class RecentPlays : public slowpasstest::Fixture {
protected:
    void TearDown() override
    {
        // Cleared first, so that the base class never tears down under a quitting flag left by a
        // test body that ended early.
        app().Quitting = false;
        slowpasstest::Fixture::TearDown();
    }
    playlogtest::Environment logs;
};

using Env = playlogtest::Environment;

TEST_F(RecentPlays, EachPlayIsANewEntryOfTheSongWithItsOwnDateNewestFirst)
{
    LogModule::UpdateLogs();
    const Ref<plitli> session = LogModule::CurrentSession();
    ASSERT_TRUE(session);
    const Ref<plit> entry = Env::track(QStringLiteral("A"), QStringLiteral("T"));
    const std::vector<Date> dates = {Date(2017, 3, 5, 20, 0), Date(2017, 3, 5, 21, 0), Date(2017, 3, 5, 22, 0)};
    for (const Date& at : dates)
        maw::AddToRecentPlit(entry, at);

    const QList<Ref<plit>>& recent = Globals::RecentlyPlayed->itemvalue;
    ASSERT_EQ(recent.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(recent[i], entry) << "a copy, not the played entry";
        // The entry is new but the song is not duplicated: each copy refers to the same Song as
        // the played entry.
        EXPECT_EQ(recent[i]->Song(), entry->Song());
        // The dates rise and the newest play goes to the front, so the order is reversed:
        // recent[0] has dates[2], 22:00, and recent[2] has dates[0], 20:00.
        EXPECT_EQ(recent[i]->lastpla(), dates[std::size_t(2 - i)]);
    }
    EXPECT_NE(recent[0], recent[1]);
    EXPECT_FALSE(entry->lastplav) << "the played entry keeps no date of its own";
    ASSERT_EQ(session->itemvalue.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(session->itemvalue[i]->Song(), entry->Song());
        EXPECT_EQ(session->itemvalue[i]->lastpla(), recent[i]->lastpla()) << "in the same order";
    }
}

TEST_F(RecentPlays, AShownListIsReloadedUnlessTheApplicationQuits)
{
    struct Case {
        const char* what;
        bool session;
        bool showSession; // else the recently-played list is shown
        bool quitting;
        // Rows of the library list after the second play: 2 when it was reloaded, 1 when it still
        // shows the state from before.
        std::int64_t rows;
    };
    const std::vector<Case> cases = {
        {"the recently-played list shown", true, false, false, 2},
        {"the session shown", true, true, false, 2},
        {"no session: the play still reaches the list", false, false, false, 2},
        {"while quitting the lists change, the library list stays", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playlogtest::Environment fresh;
        if (c.session)
            LogModule::UpdateLogs();
        Env::play(QStringLiteral("A"), QStringLiteral("Before"), Date(2017, 3, 5, 20, 0));
        const Ref<plitli> shown = c.showSession ? LogModule::CurrentSession() : Globals::RecentlyPlayed;
        Env::showInLibraryList(shown);
        ASSERT_EQ(mawra::tlist->ListCount(), 1);
        app().Quitting = c.quitting;
        Env::play(QStringLiteral("A"), QStringLiteral("After"), Date(2017, 3, 5, 21, 0));
        app().Quitting = false;
        // Holds for the quitting case too: the play is recorded as usual, and only the reload is
        // left out.
        EXPECT_EQ(shown->itemvalue.size(), 2);
        EXPECT_EQ(mawra::tlist->ListCount(), c.rows);
    }
}

TEST_F(RecentPlays, ThePlayOfADeckTakesThatDecksEntryAndPlayDate)
{
    const Ref<ppla> deck = loadDeck(1, QStringLiteral("Second Tone"));
    const Date started(2017, 3, 5, 21, 7);
    // AddToRecent is given just the deck number, so the date has to be in the registry under the
    // same index before the call.
    mawra::playdate[1] = started;
    maw::AddToRecent(1);
    // Reset ahead of the assertions, so a failing one can't leave the date behind in the shared
    // registry.
    mawra::playdate[1].reset();
    ASSERT_EQ(Globals::RecentlyPlayed->itemvalue.size(), 1);
    const Ref<plit> logged = Globals::RecentlyPlayed->itemvalue[0];
    EXPECT_NE(logged, deck->TheItem);
    EXPECT_EQ(logged->Song(), deck->TheItem->Song());
    EXPECT_EQ(logged->lastpla(), started);
}

} // namespace
