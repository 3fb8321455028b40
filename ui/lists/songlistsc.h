// The song list control, as far as the program has one yet: the view it
// shows, whether it hosts a picture list, and its rows, which are the entries
// of the view's playlist, with their selection; and what the transition
// upkeep reads of them.
//
// Audio rows are the playable rows: rows whose song is no marker (pause and
// fade-out markers, action 1, 3, 4 and 5) and carries no text (action 2).
// AudioItemT and ListCountAudioT count them from the list's top row (rTopRow)
// on (model/lists/songlistrows.cpp).
#pragma once

#include "platform/ref.h"
#include "ui/lists/plitlivie.h"

#include <QSet>

#include <cstdint>
#include <vector>

class filebrowserplitli;
class plit;
class ttransiResetList;
class UndoStateClass;

class songListsc : public platform::Object {
public:
    // The file-browser listing the list shows, if it shows one.
    platform::Ref<filebrowserplitli> Currentfblist() const;
    // The number of audio rows, and the entry of a row (nothing past the
    // last).
    std::int64_t ListCountAudio() const;
    platform::Ref<::plit> AudioItem(std::int64_t row, std::int64_t) const;
    // Reads the rows from the playlist again.
    void Load(std::int64_t) { ++loads; }
    // Shows the view's playlist; a playlist other than the newest
    // snapshot's starts the undo stack afresh.
    void LoadPlaylist(const platform::Ref<plitlivie>& view, std::int64_t)
    {
        Current = view;
        ++loads;
        UndoStateFollow();
    }
    // The vertical scroll position, limited to 0 and above.
    void scrollposition(bool, std::int64_t position) { Scrollposition = position < 0 ? 0 : position; }
    // Tells the list's owner that its playlist changed.
    void PlaylistChangedA() { ++playlistChanges; }
    // Takes the first row that holds this very entry object out of the
    // list's playlist; with changed, the owner is told the playlist changed.
    void RemoveItem(const platform::Ref<::plit>& entry, bool changed);

    // The number of rows, and the entry shown at a row (OutOfRangeException
    // outside the list).
    std::int64_t ListCount() const;
    platform::Ref<::plit> plit(std::int64_t row) const;
    bool Selected(std::int64_t row) const { return selection.contains(row); }
    // Which 0: the entry of the audio row; which 1: the first pause or
    // fade-out marker after it (text rows passed over), or the audio row's
    // own entry when a normal row or the end comes first. Nothing beyond the
    // last audio row.
    platform::Ref<::plit> AudioItemT(std::int64_t row, std::int64_t which) const;
    std::int64_t ListCountAudioT() const;
    // Inserts the entries (copies, in their order) into the list's playlist
    // before the row (songlistinsert.cpp). A row above LockedRow moves down
    // to it unless keepRow; clearFirst empties the playlist first. The
    // selection becomes the inserted rows and the list is read again.
    void bInsertRows(std::int64_t row, const std::vector<platform::Ref<::plit>>& entries, bool keepRow, bool,
                     bool, bool clearFirst);
    // The first row that may change; the rows above it stay where they are.
    virtual std::int64_t LockedRow() const { return 0; }
    // Schedules the list's time event n (0 recomputes the running times and
    // redraws) `delay` ticks from now. The list control fills it in.
    virtual void TimeEvent(std::int64_t n, std::int64_t delay) { (void)n, (void)delay; }
    // Redraws the row (-1 every row), and every row after a change of the
    // rows' values; the drawn list comes with the list control, so far they
    // are counted.
    void Draw(std::int64_t row) { (void)row, ++redraws; }
    void UpdateAll() { ++redraws; }
    std::int64_t redraws = 0;

    // ---- Undo and redo of the rows (songlistundo.cpp) ------------------
    // Stores a snapshot of the shown playlist, unless it is not editable or
    // is the library list of the current tab: the redo snapshots go, then
    // the new one replaces the newest (replace, on a stack that has one) or
    // is appended, the oldest leaving past 52. Mode 114 (the base state of
    // clearing) leaves the playlist's recent mark alone.
    void UndoStateStore(bool replace, std::int64_t mode);
    // Drops the snapshots newer than the one shown.
    void UndoStateClearRedo();
    // Empties the stack and stores the base state.
    void UndoStateClear();
    // Clears the stack unless its newest snapshot shows the playlist shown.
    void UndoStateFollow();
    // One state back (undo) or forward (redo): the rows below the locked
    // ones become copies of the snapshot's, and the list reads them again.
    void UndoStateLoad(bool redo);

    // The view shown, or nothing.
    platform::Ref<plitlivie> Current;
    // Set when the list shows a picture list.
    platform::Ref<platform::Object> weblist;
    // Not 0 while a file-browser reload started from a song runs.
    std::int64_t fbflag1 = 0;
    std::int64_t Scrollposition = 0;
    // How often the rows were read again and the owner told of a change.
    std::int64_t loads = 0;
    std::int64_t playlistChanges = 0;
    // The saved states of the rows, oldest first, and how many states back
    // from the newest the list stands (0: the newest).
    std::vector<platform::Ref<UndoStateClass>> UndoState;
    std::int64_t UndoStateIndex = 0;
    // The selected rows.
    QSet<std::int64_t> selection;
    // Whether the list has the keyboard focus; the list control keeps it.
    bool HasFocus = false;
    // The first row that counts; the rows above it have been played.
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
