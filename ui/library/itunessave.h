// Saving what a song list shows to iTunes, and copying the audio files of
// the playlist it shows into a folder. Mode 0 asks for the iTunes playlist's
// name (the given one, "Untitled Playlist" when it is empty; nothing for a
// list without rows); the name window's answer reaches the main window as
// the named action "saveplaylisttoitunes", which calls
// SavePlaylistToItunesContinue. Modes 1 (aliases) and 2 (copies) ask for a
// destination folder and hand the shown playlist to a file copier window.
// Other modes do nothing. Scripts to iTunes are prepared but never run on
// this platform; the last request is kept so that a command can be
// followed.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class filecopierwin;
class iTunesScript;
class songListsc;

namespace Globals {

struct ItunesSaveRequest {
    QString proposedName;
    platform::WeakRef<songListsc> list;
    std::int64_t mode = 0;
    // Modes 1 and 2: the copier window made for the chosen folder.
    platform::Ref<filecopierwin> copier;
    // SavePlaylistToItunesContinue: the scripts it ran, in order (the
    // create script, then one add script per row whose file was found).
    QList<platform::Ref<iTunesScript>> sent;
};

// The last request and the number of requests.
inline ItunesSaveRequest lastItunesSave;
inline std::int64_t itunesSaveRequests = 0;

void SavePlaylistToItunes(const QString& name, const platform::Ref<songListsc>& list, std::int64_t mode);
// Makes the iTunes playlist of the name ("Untitled Playlist" when empty)
// unless it exists, and adds the file of every row the list shows, in the
// order shown; rows whose file cannot be found are left out. No script's
// error is read.
void SavePlaylistToItunesContinue(const QString& name, const platform::Ref<songListsc>& list);

} // namespace Globals
