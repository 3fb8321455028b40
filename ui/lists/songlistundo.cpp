// The song list's undo: a bounded stack of snapshots of its playlist,
// stored around each change of an editable playlist and loaded back by the
// Edit menu's Undo and Redo.
#include "ui/lists/songlistsc.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/undostateclass.h"
#include "base/undo/undomodule.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

using platform::New;
using platform::Ref;

namespace {

// The stack keeps at most this many snapshots.
constexpr std::size_t maxStates = 52;
// The mode of clearing's base state, which is no change of the playlist.
constexpr std::int64_t baseStateMode = 114;

} // namespace

void songListsc::UndoStateClearRedo()
{
    for (std::int64_t i = 0; i < UndoStateIndex && !UndoState.empty(); ++i)
        UndoState.pop_back();
    UndoStateIndex = 0;
}

void songListsc::UndoStateStore(bool replace, std::int64_t mode)
{
    if (!Current)
        return;
    const Ref<plitli> playlist = Current->playlist;
    if (!Module2::IsEditablePlaylist(playlist))
        return;
    if (playlist == tabmodule::libraryPlaylist())
        return;
    UndoStateClearRedo();
    auto state = New<UndoStateClass>(Current);
    for (const Ref<::plit>& entry : playlist->itemvalue)
        state->Item.append(entry->Duplicate(QString()));
    if (replace && !UndoState.empty()) {
        UndoState.back() = state;
    } else {
        while (UndoState.size() >= maxStates)
            UndoState.erase(UndoState.begin());
        UndoState.push_back(state);
    }
    if (mode != baseStateMode)
        playlist->modified_for_recent_set();
    UndoModule::mAddUndoList(*this);
}

void songListsc::UndoStateClear()
{
    UndoState.clear();
    UndoStateIndex = 0;
    UndoStateStore(false, baseStateMode);
    UndoStateIndex = 0;
}

Ref<UndoStateClass> songListsc::UndoStateLast() const { return UndoState.empty() ? nullptr : UndoState.back(); }

void songListsc::UndoStateFollow()
{
    const Ref<UndoStateClass> newest = UndoStateLast();
    if (newest && newest->View && Current && newest->View->playlist == Current->playlist)
        return;
    UndoStateClear();
}

void songListsc::UndoStateLoad(bool redo)
{
    UndoStateIndex += redo ? -1 : 1;
    const std::int64_t at = std::int64_t(UndoState.size()) - 1 - UndoStateIndex;
    if (at < 0 || at >= std::int64_t(UndoState.size()))
        return;
    const Ref<UndoStateClass> state = UndoState[std::size_t(at)];
    if (!state || !state->View || !state->View->playlist)
        return;
    Current = state->View;
    const Ref<plitli>& playlist = Current->playlist;
    const std::int64_t locked = std::max<std::int64_t>(0, LockedRow());
    if (playlist->itemvalue.size() > locked)
        playlist->itemvalue.resize(locked);
    // Copies again: the snapshot stays usable for further steps.
    for (std::int64_t i = locked; i <= state->Ubound(); ++i)
        playlist->itemvalue.append(state->Item[i]->Duplicate(QString()));
    Load(-1);
    // Songs brought back leave the trash list.
    FileBrowserModule::trashundoremove(playlist);
    PlaylistChangedA();
}
