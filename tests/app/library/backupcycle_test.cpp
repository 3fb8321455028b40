// The automatic backup cycle's schedule: on every slow pass it runs when
// more than 60 s have passed since the whole second of the last cycle with
// the pointer where the previous pass found it, or more than 180 s with the
// pointer moved; a cycle writes the main playlist's file unless
// "autosave playlists" is 0 or the check at launch has not run, and its time
// is recorded either way.
#include "app/library/playlistbackups.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "platform/gui/cursor.h"
#include "tests/app/library/librarytest.h"
#include "tests/app/settingstest.h"

#include <QFile>

TEST(BackupCycle, RunsOnItsScheduleAndWritesTheMainPlaylistWhenAllowed)
{
    freshProgram();
    platform::ManualClock clock;
    platform::ScopedClockSource useClock(clock);
    QPoint pointer(300, 200);
    platform::cursor::SetPositionSource([&pointer] { return pointer; });
    const struct {
        const char* name;
        double seconds; // after the recorded whole second of the last cycle
        bool moved;     // the pointer moved since the previous pass
        std::int64_t setting;
        bool checked;
        bool runs;
        bool writes;
    } cases[] = {
        {"at rest, exactly 60 s", 60, false, 1, true, false, false},
        {"at rest, just over 60 s", 60.5, false, 1, true, true, true},
        {"moving, over 60 s", 61, true, 1, true, false, false},
        {"moving, exactly 180 s", 180, true, 1, true, false, false},
        {"moving, just over 180 s", 180.5, true, 1, true, true, true},
        {"autosave off", 61, false, 0, true, true, false},
        {"any other value is on", 61, false, 2, true, true, true},
        {"before the check at launch", 61, false, 1, false, true, false},
    };
    const QString mp = settingsFile(QStringLiteral("app playlists/mp"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(mp);
        Globals::Prefs->SetInt(QStringLiteral("autosave playlists"), c.setting);
        backups::playlistBackupsCheckok = c.checked;
        const std::int64_t last = 1000;
        backups::playlistBackupsMakeTimerval = {pointer.x(), pointer.y(), last};
        if (c.moved)
            pointer += QPoint(5, 0);
        clock.set((double(last) + c.seconds) * 1e6);

        backups::playlistBackupsMakeTimer(0);

        EXPECT_EQ(backups::playlistBackupsMakeTimerval[2], c.runs ? std::int64_t(last + c.seconds) : last);
        EXPECT_EQ(QFile::exists(mp), c.writes);
        EXPECT_EQ(backups::playlistBackupsMakeTimerval[0], pointer.x()) << "the pointer is kept at every pass";
        EXPECT_EQ(backups::playlistBackupsMakeTimerval[1], pointer.y());
    }
    platform::cursor::SetPositionSource({});
    backups::playlistBackupsCheckok = false;
}
