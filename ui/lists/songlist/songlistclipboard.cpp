// The song list's clipboard, text copies, printing and export. So far the
// list copies nothing.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/songlistcalls.h"

#include "model/lists/plitli.h"
#include "ui/library/itunessave.h"
#include "ui/lists/plitlivie.h"

void songListsc::Event_Cut() {}

void songListsc::Event_EditCopy() { songlistcalls::editCopy.record(this); }

void songListsc::Event_EditPaste() { songlistcalls::editPaste.record(this); }

void songListsc::Event_FilePrint() {}

// The commands that save the shown playlist to iTunes or copy its files act
// on this list while it shows a playlist.
void songListsc::Event_FileSaveSelectedPlaylisttoiTunes(std::int64_t mode)
{
    if (Current && Current->playlist)
        Globals::SavePlaylistToItunes(Current->playlist->Name(), platform::Self(this), mode);
}

void songListsc::Copy() {}

void songListsc::CopyPlaylistAsText() { songlistcalls::copyPlaylistAsText.record(this); }

void songListsc::editcopyn(std::int64_t mode) { songlistcalls::editcopyn.record(this, mode); }

void songListsc::Copycolumnastext(std::int64_t column, std::int64_t y, bool withDuplicates)
{
    (withDuplicates ? songlistcalls::copyColumnWithDuplicates : songlistcalls::copyColumn).record(this, column, y);
}
