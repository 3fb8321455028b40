// The special entries of the main playlist ("Pause Playlist", "Fade Out"),
// its start entry and the notice that it changed.
#include "ui/lists/songlistsc.h"

void songListsc::InsertSpecialTrack(std::int64_t kind, const QString&, std::int64_t) { SpecialTrackInserted(kind); }

void songListsc::SetPlaylistStart(std::int64_t)
{
    rTopRow = 0;
    topRowChanged();
}

void songListsc::PlaylistChangedA() { PlaylistChanged(); }

void songListsc::SetPlaylistChanged() { PlaylistChangedA(); }

void sublistsc::pauseplaylistaction_fadeout() {}

void sublistsc::pauseplaylistaction_fadeout_remove() {}
