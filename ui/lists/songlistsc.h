// The song list control, as far as the program has one yet: whether it hosts
// a picture list, its rows with their selection, and what the transition
// upkeep reads of them.
//
// Audio rows are the playable rows: rows whose song is no marker (pause and
// fade-out markers, action 1, 3, 4 and 5) and carries no text (action 2).
// They count from the list's top row (rTopRow) on.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QSet>

#include <cstdint>

class plit;
class ttransiResetList;

class songListsc : public platform::Object {
public:
    virtual ~songListsc() = default;

    std::int64_t ListCount() const { return rows.size(); }
    // The entry shown at the row; OutOfRangeException outside the list.
    platform::Ref<::plit> plit(std::int64_t row) const;
    bool Selected(std::int64_t row) const { return selection.contains(row); }
    // Which 0: the entry of the audio row; which 1: the first pause or
    // fade-out marker after it (text rows passed over), or the audio row's
    // own entry when a normal row or the end comes first. Nothing beyond the
    // last audio row.
    platform::Ref<::plit> AudioItemT(std::int64_t row, std::int64_t which) const;
    std::int64_t ListCountAudioT() const;
    // Schedules the list's time event n (0 recomputes the running times and
    // redraws) `delay` ticks from now. The list control fills it in.
    virtual void TimeEvent(std::int64_t n, std::int64_t delay) { (void)n, (void)delay; }

    // Set when the list shows a picture list.
    platform::Ref<platform::Object> weblist;
    QList<platform::Ref<::plit>> rows;
    QSet<std::int64_t> selection;
    // The first list row that counts; rows above it have been played.
    std::int64_t rTopRow = 0;
    // The navigation row among the audio rows.
    std::int64_t audioNavi = 0;
    // The alternating chain slot of the transition-sample players.
    std::int64_t mod2trans = 0;
    // The transition updater; only the main song list has one.
    platform::Ref<ttransiResetList> transiResetList;

private:
    // The list row of the audio row, -1 beyond the last.
    std::int64_t audioRowIndex(std::int64_t audioRow) const;
};
