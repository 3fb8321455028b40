// The playlist backups: copies of playlist files kept in the settings
// folder's "backups" while the program runs.
#pragma once

namespace backups {

// Deletes every file in the settings folder's "backups"; nothing when there
// is no such folder.
void playlistBackupsDelete();

} // namespace backups
