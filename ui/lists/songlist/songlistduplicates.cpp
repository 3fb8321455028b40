// Removing the entries whose song file is listed again further down: of the
// rows whose songs share one path, the lowest row stays.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/thread.h"

#include <QSet>

using platform::Ref;

namespace {

QString pathOf(const Ref<plit>& entry)
{
    return platform::need(platform::need(entry, "entry of a row").oso, "song of an entry").path();
}

} // namespace

// The mode names the accessor a caller asked for; both read the same path.
void songListsc::RemoveDuplicates(std::int64_t /*mode*/)
{
    // Paths are compared exactly: on this system "A.mp3" and "a.mp3" are two
    // files, and both entries stay.
    std::vector<std::int64_t> removed;
    QSet<QString> seen;
    for (std::int64_t r = ListCount() - 1; r >= 0; --r) {
        const QString path = pathOf(plit(r));
        if (seen.contains(path))
            removed.push_back(r);
        else
            seen.insert(path);
        platform::YieldToNextThread();
    }
    if (!removed.empty())
        bRemoveRows(removed, false, false);
}
