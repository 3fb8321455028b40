// A connected iPod, or one of its playlists: the iPod itself is a playlist
// whose Playlist array holds the device's playlists. Until the iPod reader
// reads devices, no iPod is connected.
#pragma once

#include "model/lists/plitli.h"

#include <QList>

class iPodPlaylist : public plitli {
public:
    // On an iPod: its playlists, in the device's order.
    QList<platform::Ref<iPodPlaylist>> Playlist;
};

namespace Module2 {

// The connected iPods, in the order they were read.
inline QList<platform::Ref<iPodPlaylist>> iPodLibrary;

} // namespace Module2
