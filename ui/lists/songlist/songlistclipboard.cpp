// The song list's clipboard, text copies, printing and export. So far the
// list copies nothing.
#include "ui/lists/songlistsc.h"

void songListsc::Event_Cut() {}

void songListsc::Event_EditCopy() {}

void songListsc::Event_EditPaste() {}

void songListsc::Event_FilePrint() {}

void songListsc::Event_FileSaveSelectedPlaylisttoiTunes(std::int64_t) {}

void songListsc::Copy() {}

void songListsc::CopyPlaylistAsText() {}

void songListsc::editcopyn(std::int64_t) {}

void songListsc::Copycolumnastext(std::int64_t, std::int64_t, bool) {}
