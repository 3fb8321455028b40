/*
 * Walks the song entries from the list's current position to find what the decks should hold, and
 * moves the list on after playback. The searches only read the list; the two move functions change
 * it. Both sides ask filemod::failedUnchanged, so they agree on which files to skip.
 */
#include "ui/main/automix/deckentries.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/lists/songlistsc.h"

#include <algorithm>
#include <vector>

using platform::Ref;

namespace automix {

namespace {

bool passedOver(const Ref<plit>& entry, const PassedEntries& passed)
{
    return passed.contains(entry.get()) || filemod::failedUnchanged(entry);
}

} // namespace

std::int64_t playableFrom(const songListsc& list, std::int64_t from, const PassedEntries& passed)
{
    const std::int64_t count = list.ListCountAudioT();
    // A negative start is raised to 0, and a start at or past the count finds nothing.
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i < count; ++i) {
        const Ref<plit> entry = list.AudioItemT(i, 0);
        if (entry && !passedOver(entry, passed))
            return i;
    }
    return -1;
}

DeckPositions deckPositions(const songListsc& list, const PassedEntries& passed)
{
    DeckPositions at;
    at.now = playableFrom(list, 0, passed);
    // Without a current entry there is no next one either. If entry 1 has failed, now is 0 and
    // next is 2.
    if (at.now >= 0)
        at.next = playableFrom(list, at.now + 1, passed);
    return at;
}

void moveOnTo(songListsc& list, const Ref<plit>& incoming, const Ref<plit>& outgoing)
{
    if (!incoming)
        return;
    const std::int64_t count = list.ListCountAudioT();
    std::int64_t at = 0;
    for (; at < count; ++at) {
        const Ref<plit> entry = list.AudioItemT(at, 0);
        if (entry == incoming)
            break;
        // Only what went out or cannot play is moved past.
        if (entry != outgoing && !filemod::failedUnchanged(entry))
            return;
    }
    // With the outgoing entry at 0, a failed one at 1 and the incoming at 2, the list moves on by
    // 2. Found at 0 or not at all, it stays.
    if (at == 0 || at >= count)
        return;
    if (Globals::RealtimeAutoList()) {
        // The queue's rows above the entry on air go, as a move on removes
        // the first row.
        std::vector<std::int64_t> rows;
        // Row numbers are collected before the removal, which would shift the positions still to
        // be read.
        for (std::int64_t i = 0; i < at; ++i)
            rows.push_back(list.AUdioItemRoT(i));
        list.bRemoveRows(rows, true, true);
        list.UndoStateClear();
        list.calltoprowchanged();
    } else {
        list.IncrementrTopRow(list.rTopRow + at);
    }
}

void moveOnPastPlayedLast(songListsc& list)
{
    if (!list.playedLast)
        return;
    // The mark counts only while its entry is still the current one; otherwise it is dropped
    // without a move.
    if (list.AudioItemT(0, 0) != list.playedLast) {
        list.playedLast = nullptr;
        return;
    }
    // Nothing follows yet, so the mark stays for a later call.
    if (list.ListCountAudioT() <= 1)
        return;
    list.playedLast = nullptr;
    list.IncrementrTopRow(list.rTopRow + 1);
}

} // namespace automix
