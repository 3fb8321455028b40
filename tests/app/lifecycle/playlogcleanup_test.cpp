// The start-up clean-up of the "Play Log" list: which entries an age in
// days removes, with the boundary, undated and future entries.
#include "base/globals/globalobjects.h"
#include "base/settings/loggingmodule.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

constexpr double day = 86400;

TEST(PlayLogCleanUp, RemovesEntriesPlayedTheSetDaysAgoOrEarlier)
{
    const platform::Date now(4'000'000'000.0);
    // Each entry's age in seconds at the clean-up; none for an entry without
    // a play date, a negative age for a play in the future.
    struct Case {
        const char* name;
        bool enabled;
        std::int64_t days;
        std::vector<std::optional<double>> ages;
        std::vector<int> kept; // indices into ages, in list order
    };
    const Case cases[] = {
        {"switched off keeps everything", false, 7, {30 * day, 8 * day, 7 * day}, {0, 1, 2}},
        {"exactly the age is removed, one second less stays", true, 7,
         {7 * day, 7 * day - 1, 7 * day + 1, 0}, {1, 3}},
        {"undated entries stay", true, 7, {std::nullopt, 100 * day, std::nullopt}, {0, 2}},
        {"future entries stay", true, 7, {-1, -30 * day, 9 * day}, {0, 1}},
        {"0 days removes every dated entry not in the future", true, 0,
         {0, 1, -1, std::nullopt, 1000 * day}, {2, 3}},
        {"every entry old: the list empties", true, 1, {5 * day, 2 * day, day}, {}},
        {"an empty list stays empty", true, 7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QStringLiteral("Play Log"));
        std::vector<Ref<plit>> entries;
        for (const std::optional<double>& age : c.ages) {
            auto entry = New<plit>(New<Song>());
            if (age)
                entry->lastPla(platform::Date(now.TotalSeconds() - *age));
            Globals::RecentlyPlayed->AddItem(entry, false, false);
            entries.push_back(Globals::RecentlyPlayed->Item(Globals::RecentlyPlayed->Ubound()));
        }
        ASSERT_EQ(Globals::RecentlyPlayed->Ubound() + 1, std::int64_t(c.ages.size()));
        LoggingModule::ClearPlayLogsValue = c.enabled;
        LoggingModule::ClearPlaylogsDaysValue = c.days;

        LoggingModule::ClearOldPlaylogSongs(now);

        ASSERT_EQ(Globals::RecentlyPlayed->Ubound() + 1, std::int64_t(c.kept.size()));
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(Globals::RecentlyPlayed->Item(std::int64_t(i)).get(), entries[std::size_t(c.kept[i])].get())
                << "position " << i;
    }
    LoggingModule::ClearPlayLogsValue = false;
    LoggingModule::ClearPlaylogsDaysValue = 0;
    Globals::RecentlyPlayed = nullptr;
}

} // namespace
