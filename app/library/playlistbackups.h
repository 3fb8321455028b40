// The playlist backups: copies of playlist files kept in the settings
// folder's "backups" while the program runs.
#pragma once

#include <array>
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
// or the first free numbered variant, and deletes it from "backups" once the
// copy is there whole (of the backup's size); a backup whose copy failed
// stays, and one status message names those. A restored playlist copy is
// opened as the playlist document. A cancelled choice asks whether to give
// the backups up: Yes deletes them, anything else asks for a folder again.
void playlistBackupsRestore();

// Deletes every file in the settings folder's "backups"; nothing when there
// is no such folder.
void playlistBackupsDelete();

// The schedule's state: the pointer's screen position at the previous call
// (elements 0 and 1) and the whole second of the last backup cycle (element
// 2, set to the launch time by the open event).
inline std::array<std::int64_t, 3> playlistBackupsMakeTimerval{};

// The slow pass's trigger of the automatic backups, on every pass; the
// argument is not used. A cycle runs once more than 60 s have passed since
// the last one with the pointer at rest since the previous pass, and in any
// case once more than 180 s have passed.
void playlistBackupsMakeTimer(std::int64_t);
// One backup cycle: with "autosave playlists" not 0 and the check at launch
// done, the playlist document's backup (while it has unsaved changes) and
// the main playlist's file.
void playlistBackupsMake();

} // namespace backups
