// Saving a song list's entries as an iTunes playlist. Scripts to iTunes are
// never run on this platform; the request is kept, with the name the name
// window would propose, so that the command's caller can be followed.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class songListsc;

namespace Globals {

struct ItunesSaveRequest {
    QString proposedName;
    platform::WeakRef<songListsc> list;
    std::int64_t mode = 0;
};

// The last request and the number of requests.
inline ItunesSaveRequest lastItunesSave;
inline std::int64_t itunesSaveRequests = 0;

// Mode 0 asks for the playlist's name (the given one, "Untitled Playlist"
// when it is empty) and does nothing for an empty list; other modes are
// kept as they come.
void SavePlaylistToItunes(const QString& name, const platform::Ref<songListsc>& list, std::int64_t mode);

} // namespace Globals
