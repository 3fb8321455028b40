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
    const std::int64_t count = ListCount();
    std::vector<std::int64_t> removed;
    std::vector<bool> goes(std::size_t(std::max<std::int64_t>(count, 0)), false);
    for (std::int64_t r = count - 1; r >= 0; --r) {
        if (goes[std::size_t(r)])
            continue;
        const QString path = pathOf(plit(r), mode);
        for (std::int64_t s = count - 1; s >= 0; --s) {
            if (s != r && !goes[std::size_t(s)] && pathOf(plit(s), mode) == path) {
                goes[std::size_t(s)] = true;
                removed.push_back(s);
            }
            platform::YieldToNextThread();
        }
        platform::YieldToNextThread();
    }
    if (!removed.empty())
        bRemoveRows(removed, false, false);
}
