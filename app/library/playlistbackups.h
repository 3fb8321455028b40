// The playlist backups: copies of playlist files kept in the settings
// folder's "backups" while the program runs.
#pragma once

#include <cstdint>

namespace backups {

// Becomes true once the check at launch has finished, whatever the answer;
// the backup cycles write nothing before.
inline bool playlistBackupsCheckok = false;

// The check at launch: when "backups" holds files whose names do not begin
// with ".", asks (twice, unless the first answer is Yes) whether to restore
// them; Yes restores them, a second refusal deletes them.
void playlistBackupsCheck();
// Copies every backup into a folder the user chooses (a single composition
// into "Zembrio Comp Restored" of the Documents folder), each under its name
// or the first free numbered variant, and deletes it from "backups". A
// cancelled choice asks whether to give the backups up: Yes deletes them,
// anything else asks for a folder again. Opening the restored documents
// comes with the playlist and composition documents.
void playlistBackupsRestore();

// Deletes every file in the settings folder's "backups"; nothing when there
// is no such folder.
void playlistBackupsDelete();

// The slow pass's backup cycle, on every pass; the argument plays no part.
// Automatic backups of the open playlists are not made yet, so it does
// nothing.
void playlistBackupsMakeTimer(std::int64_t n);

} // namespace backups
