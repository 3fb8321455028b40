// The Edit menu's undo and redo on a song list, which keeps its own
// snapshots (songlistundo.cpp), declared with the program's undo stack.
#include "base/undo/undomodule.h"

#include "ui/lists/songlistsc.h"

namespace UndoModule {

bool UndoAvailable(const songListsc& list)
{
    const std::int64_t top = std::int64_t(list.UndoState.size()) - 1;
    return top >= 1 && list.UndoStateIndex < top;
}

bool RedoAvailable(const songListsc& list) { return list.UndoStateIndex >= 1 && !list.UndoState.empty(); }

void DoUndo(songListsc& list)
{
    if (UndoAvailable(list))
        list.UndoStateLoad(false);
}

void DoRedo(songListsc& list)
{
    if (RedoAvailable(list))
        list.UndoStateLoad(true);
}

void mAddUndoList(const songListsc&) { lastUndoMode = 0; }

} // namespace UndoModule
