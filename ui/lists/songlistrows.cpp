// The song list's rows and audio rows as the model reads them
// (ui/lists/songlistsc.h).
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/filebrowserplitli.h"
#include "model/lists/plitlivie.h"

#include <algorithm>

using platform::Ref;

namespace {

// Action 2 is left out because AudioItem steps over such entries instead of stopping at them.
bool isMarker(std::int64_t action) { return action == 1 || action == 3 || action == 4 || action == 5; }

QList<Ref<plit>> rowsOf(const songListsc& list)
{
    return list.Current && list.Current->playlist ? list.Current->playlist->Items() : QList<Ref<plit>>();
}

} // namespace

Ref<::plit> songListsc::AudioItem(std::int64_t n, std::int64_t mode) const
{
    if (n < 0 || n >= std::int64_t(audioro.size()) || (mode != 0 && mode != 1))
        return nullptr;
    const QList<Ref<::plit>> rows = rowsOf(*this);
    const std::int64_t index = audioro[std::size_t(n)];
    // audioro is filled separately from the playlist, so an index may lie past the playlist's
    // present end; it then yields nothing.
    if (index < 0 || index >= rows.size())
        return nullptr;
    if (mode == 1) {
        // The walk follows playlist order, not display order. With actions 0, 2, 3, 0 and index 0,
        // it passes the 2 and returns the entry with action 3. From the last entry it finds
        // nothing and falls through to the playable entry itself.
        for (std::int64_t after = index + 1; after < rows.size(); ++after) {
            const std::int64_t action = rows[after]->action();
            if (action == 2)
                continue;
            if (isMarker(action))
                return rows[after];
            break;
        }
    }
    return rows[index];
}

Ref<::plit> songListsc::AudioItemN(std::int64_t n, std::int64_t mode) const
{
    // Position 0 is the entry the navigator stands on: with rTopRow 3 and audioNavi 2, it reads
    // position 5 of audioro.
    return AudioItem(n + rTopRow + audioNavi, mode);
}

std::int64_t songListsc::AUdioItemRo(std::int64_t n) const
{
    // Out of range gives 0, which is also a valid entry index, so callers have to check the range
    // themselves to tell the two apart.
    return n >= 0 && n < std::int64_t(audioro.size()) ? audioro[std::size_t(n)] : 0;
}

std::int64_t songListsc::AUdioItemRoT(std::int64_t n) const { return AUdioItemRo(n + rTopRow); }

std::int64_t songListsc::AUdioroub() const { return std::int64_t(audioro.size()) - 1; }

std::int64_t songListsc::ListCountAudio() const { return std::int64_t(audioro.size()); }

std::int64_t songListsc::ListCountAudio1() const { return ListCountAudio(); }

Ref<filebrowserplitli> songListsc::Currentfblist() const
{
    if (!Current)
        return nullptr;
    // The cast gives null both for another kind of playlist and for a view without one, so both
    // cases end in an empty result.
    if (auto* listing = dynamic_cast<filebrowserplitli*>(Current->playlist.get()))
        return platform::Self(listing);
    return nullptr;
}

Ref<::plit> songListsc::AudioItemT(std::int64_t n, std::int64_t mode) const { return AudioItem(n + rTopRow, mode); }

// Zero or less once the start entry stands past the last audio entry.
std::int64_t songListsc::ListCountAudioT() const { return AUdioroub() - rTopRow + 1; }
