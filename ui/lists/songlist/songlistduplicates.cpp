// Removing the entries whose song file is listed again further down: of the
// rows whose songs share one path, the lowest row stays.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/thread.h"

#include <algorithm>

using platform::Ref;

namespace {

// The path of the row's song. Both ways read the same text; the mode only
// says which accessor the caller asked for.
QString pathOf(const Ref<plit>& entry, std::int64_t mode)
{
    const Song& song = platform::need(platform::need(entry, "entry of a row").oso, "song of an entry");
    return mode == 1 ? song.path1 : song.path();
}

} // namespace

void songListsc::RemoveDuplicates(std::int64_t mode)
{
    // Paths are compared exactly: on this system "A.mp3" and "a.mp3" are two
    // files, and both entries stay.
    std::vector<std::int64_t> removed;
    const auto isRemoved = [&removed](std::int64_t row) {
        return std::find(removed.begin(), removed.end(), row) != removed.end();
    };
    for (std::int64_t r = ListCount() - 1; r >= 0; --r) {
        if (isRemoved(r))
            continue;
        const QString path = pathOf(plit(r), mode);
        for (std::int64_t s = ListCount() - 1; s >= 0; --s) {
            if (s != r && !isRemoved(s) && pathOf(plit(s), mode) == path)
                removed.push_back(s);
            platform::YieldToNextThread();
        }
        platform::YieldToNextThread();
    }
    if (!removed.empty())
        bRemoveRows(removed, false, false);
}
