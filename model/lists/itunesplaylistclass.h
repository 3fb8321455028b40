// A playlist mirrored from the iTunes library: its name, whether it is a
// folder of playlists, its persistent ID and its folder's, and the iTunes
// track numbers of its tracks in playlist order, from which its entries are
// rebuilt out of the current table of iTunes tracks.
#pragma once

#include "model/lists/plitli.h"

#include <QList>
#include <QString>

#include <cstdint>

// A playlist of the iTunes library: its tracks by iTunes id, rebuilt from the
// table of iTunes tracks.
class iTunesPlaylistClass : public plitli {
public:
    iTunesPlaylistClass() { SortedColumn = -1; }

    // Appends an entry for each id that the track table holds.
    void Build();
    // Empties the entries; the ids stay.
    void Prepare() { Clear(); }
    // Takes over the other's name, persistent ids and track ids; the entries
    // wait for the next Build.
    void UpdateWith(const platform::Ref<iTunesPlaylistClass>& other);

    QList<std::int64_t> ItunesId;
    QString PersistentID;
    QString ParentPersistentID;
};
