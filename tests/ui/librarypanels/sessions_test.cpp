// The play log's listening sessions: rebuilding the stored sessions from the
// recently played list by play date, the current session, clearing and
// deleting a session's entries.
#include "base/globals/globalobjects.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/logmodule.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <initializer_list>

namespace {

using platform::New;
using platform::Ref;

// Session starts of the fixture, as total seconds.
constexpr double A = 3.7e9, B = A + 1000, C = A + 2000;

class Sessions : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedRecent = Globals::RecentlyPlayed;
        Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QStringLiteral("Play Log"));
        LogModule::SessionDates.clear();
        LogModule::SessionLog.clear();
        LogModule::SessionLogDates.clear();
    }
    void TearDown() override
    {
        LogModule::SessionDates.clear();
        LogModule::SessionLog.clear();
        LogModule::SessionLogDates.clear();
        Globals::RecentlyPlayed = savedRecent;
    }

    // Stored records with these starts, each 10 minutes long.
    static void stored(std::initializer_list<double> starts)
    {
        for (double start : starts) {
            auto record = New<SessionDateClass>(start);
            record->DurationSeconds = 600;
            LogModule::SessionDates.append(record);
        }
    }
    // Recently played entries, newest first; a negative time has no play date.
    static void played(std::initializer_list<std::pair<const char*, double>> entries)
    {
        for (const auto& [title, at] : entries) {
            auto song = New<Song>();
            song->titlevalue = QString::fromLatin1(title);
            auto entry = New<plit>(song);
            if (at >= 0)
                entry->lastplav = platform::Date(at);
            Globals::RecentlyPlayed->itemvalue.append(entry);
        }
    }
    static QStringList titles(const Ref<plitli>& playlist)
    {
        QStringList out;
        for (const Ref<plit>& entry : playlist->itemvalue)
            out << entry->oso->titlevalue;
        return out;
    }

    Ref<plitli> savedRecent;
};

TEST_F(Sessions, FirstRunStartsOneEmptyCurrentSession)
{
    EXPECT_FALSE(LogModule::CurrentSession());
    LogModule::UpdateLogs();
    ASSERT_EQ(LogModule::SessionDates.size(), 1);
    ASSERT_EQ(LogModule::SessionLog.size(), 1);
    const Ref<plitli> current = LogModule::CurrentSession();
    EXPECT_EQ(current, LogModule::SessionLog.last());
    EXPECT_EQ(current->Name(), QStringLiteral("This Session"));
    EXPECT_EQ(current->SessionLog, 1);
    EXPECT_TRUE(current->Locked);
    EXPECT_TRUE(current->itemvalue.isEmpty());
    EXPECT_EQ(Globals::RecentlyPlayed->SessionLog, 2);
}

TEST_F(Sessions, StoredSessionsTakeTheEntriesOfTheirSpansNewestFirst)
{
    stored({A, B, C});
    // Exactly at a start belongs to that session; the last one is open-ended.
    played({{"c2", C + 5000}, {"c1", C}, {"b2", C - 1}, {"b1", B}, {"none", -1}, {"a1", A}, {"before", A - 1}});
    LogModule::UpdateLogs();
    ASSERT_EQ(LogModule::SessionLog.size(), 4);
    EXPECT_EQ(titles(LogModule::SessionLog[0]), QStringList({"a1"}));
    EXPECT_EQ(titles(LogModule::SessionLog[1]), QStringList({"b2", "b1"}));
    EXPECT_EQ(titles(LogModule::SessionLog[2]), QStringList({"c2", "c1"}));
    EXPECT_TRUE(LogModule::SessionLog[3]->itemvalue.isEmpty());
    for (const Ref<plitli>& session : LogModule::SessionLog)
        EXPECT_EQ(session->SessionLog, 1);
    // Copies go into the sessions, the played list keeps its own entries.
    EXPECT_NE(LogModule::SessionLog[0]->itemvalue[0], Globals::RecentlyPlayed->itemvalue[5]);
    EXPECT_EQ(LogModule::SessionLog[0]->Name(), LogModule::SessionDates[0]->GetString());
    EXPECT_EQ(LogModule::SessionDates.size(), 4);
}

TEST_F(Sessions, ASessionWithoutEntriesGetsNoPlaylistButKeepsItsRecord)
{
    stored({A, B, C});
    played({{"b1", B + 10}});
    LogModule::UpdateLogs();
    ASSERT_EQ(LogModule::SessionLog.size(), 2);
    EXPECT_EQ(titles(LogModule::SessionLog[0]), QStringList({"b1"}));
    EXPECT_EQ(LogModule::SessionDates.size(), 4);
    EXPECT_EQ(LogModule::SessionDates[2]->TotalSeconds(), C);
}

TEST_F(Sessions, DeletingAPastSessionRemovesExactlyItsSpan)
{
    // A has no playlist of its own, so positions in the two lists differ.
    stored({A, B, C});
    played({{"c1", C + 1}, {"b2", C - 1}, {"none", -1}, {"b1", B}, {"before", A - 5}});
    LogModule::UpdateLogs();
    ASSERT_EQ(LogModule::SessionLog.size(), 3);
    const Ref<plitli> sessionB = LogModule::SessionLog[0];
    const Ref<SessionDateClass> recordB = LogModule::SessionDates[1];
    LogModule::DeleteSessionLog(sessionB);
    EXPECT_EQ(titles(Globals::RecentlyPlayed), QStringList({"c1", "none", "before"}));
    EXPECT_FALSE(LogModule::SessionLog.contains(sessionB));
    EXPECT_FALSE(LogModule::SessionDates.contains(recordB));
    EXPECT_EQ(LogModule::SessionDates.size(), 3);
    EXPECT_EQ(LogModule::SessionLog.size(), LogModule::SessionLogDates.size());
}

TEST_F(Sessions, DeletingTheCurrentSessionDropsItsNewestEntriesAndKeepsIt)
{
    stored({A});
    played({{"old", A + 1}});
    LogModule::UpdateLogs();
    const Ref<plitli> current = LogModule::CurrentSession();
    // Entries played during the run go on top of both lists.
    for (const char* title : {"p1", "p2", "p3", "p4", "p5"}) {
        auto entry = New<plit>(New<Song>());
        entry->oso->titlevalue = QString::fromLatin1(title);
        Globals::RecentlyPlayed->itemvalue.prepend(entry);
        current->itemvalue.prepend(entry);
    }
    LogModule::DeleteSessionLog(current);
    EXPECT_EQ(titles(Globals::RecentlyPlayed), QStringList({"old"}));
    EXPECT_TRUE(current->itemvalue.isEmpty());
    EXPECT_EQ(LogModule::CurrentSession(), current);
    EXPECT_EQ(LogModule::SessionLog.size(), 2);
    EXPECT_EQ(LogModule::SessionDates.size(), 2);
}

TEST_F(Sessions, ClearAndForeignPlaylists)
{
    stored({A, B});
    played({{"b1", B + 1}, {"a1", A + 1}});
    LogModule::UpdateLogs();
    // A playlist that is no session changes nothing, nor does none.
    LogModule::DeleteSessionLog(Globals::RecentlyPlayed);
    LogModule::DeleteSessionLog(Module2::NewLockedPlaylist(QStringLiteral("x")));
    LogModule::DeleteSessionLog(nullptr);
    EXPECT_EQ(LogModule::SessionLog.size(), 3);
    EXPECT_EQ(Globals::RecentlyPlayed->itemvalue.size(), 2);

    LogModule::Clear();
    ASSERT_EQ(LogModule::SessionDates.size(), 1);
    ASSERT_EQ(LogModule::SessionLog.size(), 1);
    EXPECT_EQ(LogModule::CurrentSession()->Name(), QStringLiteral("This Session"));
    EXPECT_EQ(LogModule::CurrentSession()->SessionLog, 1);
    // The fresh session is still a session playlist to deletion.
    LogModule::CurrentSession()->AddItem(Globals::RecentlyPlayed->itemvalue[0], false, false);
    LogModule::DeleteSessionLog(LogModule::CurrentSession());
    EXPECT_EQ(titles(Globals::RecentlyPlayed), QStringList({"a1"}));
}

} // namespace
