// The song list's operations whose work comes with the list editing:
// shuffles and separations, sorts and the arrange tool, duplicate removal,
// copy and paste, the text copies, the reversal and the duplication of the
// selection. Until they are built each call is recorded: how often it
// came and the last call's list and arguments, so the commands that call
// them can be followed.
#pragma once

#include <cstdint>

class songListsc;

struct songListPendingCall {
    std::int64_t count = 0;
    const songListsc* list = nullptr;
    std::int64_t mode = 0;
    std::int64_t value = 0;

    void record(const songListsc* on, std::int64_t first = 0, std::int64_t second = 0)
    {
        ++count;
        list = on;
        mode = first;
        value = second;
    }
};

namespace songlistpending {

inline songListPendingCall shuffle;
inline songListPendingCall modifySelection;
inline songListPendingCall removeDuplicates;
inline songListPendingCall editCopy;
inline songListPendingCall editPaste;
// Copycolumnastext: mode the column, value the height in its cell; one
// record without duplicates and one with.
inline songListPendingCall copyColumn;
inline songListPendingCall copyColumnWithDuplicates;
inline songListPendingCall copyPlaylistAsText;
inline songListPendingCall reverseOrder;
inline songListPendingCall duplicateSelection;

} // namespace songlistpending
