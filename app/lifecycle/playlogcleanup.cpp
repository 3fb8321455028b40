// Removing old entries from the "Play Log" list once per start.
#include "base/globals/globalobjects.h"
#include "base/settings/loggingmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"

namespace LoggingModule {

void ClearOldPlaylogSongs() { ClearOldPlaylogSongs(platform::Date::Now()); }

void ClearOldPlaylogSongs(const platform::Date& now)
{
    if (!ClearPlayLogsValue || !Globals::RecentlyPlayed)
        return;
    const double limit = double(ClearPlaylogsDaysValue) * 86400.0;
    const double nowSeconds = now.TotalSeconds();
    // From the end, so that a removal leaves the indices still to visit in
    // place.
    for (std::int64_t i = Globals::RecentlyPlayed->Ubound(); i >= 0; --i) {
        const platform::Ref<plit> entry = Globals::RecentlyPlayed->Item(i);
        if (!entry)
            continue;
        const std::optional<platform::Date> played = entry->lastpla();
        if (!played)
            continue;
        const double age = nowSeconds - played->TotalSeconds();
        // A play in the future (the clock was set back) is never old.
        if (age >= 0 && age >= limit)
            Globals::RecentlyPlayed->Remove(i);
    }
}

} // namespace LoggingModule
