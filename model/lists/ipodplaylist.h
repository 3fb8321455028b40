// A connected iPod, or one of its playlists. Each iPod read has one library
// playlist, a folder listing every track of the device in database order,
// whose Playlist array holds the device's own playlists; those get their
// entries from the iPod's track dictionary by track id.
#pragma once

#include "model/lists/plitli.h"
#include "platform/dictionary.h"

#include <QList>

#include <array>
#include <cstdint>

class iPodPlaylist : public plitli {
public:
    // Appends an entry for every id of iPodid that the track dictionary of
    // iPod dictid holds (an id listed twice gives two entries, a missing one
    // none), then builds the child playlists in order.
    void Build();

    // The iPod index: the slot of Module2::iPodDict the ids refer to.
    std::int64_t dictid = 0;
    // The iPod track ids of the playlist's tracks, in the device's order.
    QList<std::int64_t> iPodid;
    // On an iPod's library playlist: its playlists, in the device's order.
    QList<platform::Ref<iPodPlaylist>> Playlist;
};

namespace Module2 {

// The tracks read from iPod 0 and iPod 1, each under its path (text) and
// its iPod track id (integer). The start-up puts the two dictionaries in
// place; a reading of the iPods only empties and fills them.
inline std::array<platform::Ref<platform::Dictionary>, 2> iPodDict;

// The library playlists of the iPods read, in reading order.
inline QList<platform::Ref<iPodPlaylist>> iPodLibrary;

// A new iPod library playlist: an unnamed folder that is no library and
// cannot be deleted.
platform::Ref<iPodPlaylist> NewiPodLibraryPlaylist();

} // namespace Module2
