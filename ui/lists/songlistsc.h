// The song list control, as far as the program has one yet: the view it
// shows, whether it hosts a picture list, and its rows, which are the entries
// of the view's playlist.
#pragma once

#include "platform/ref.h"
#include "ui/lists/plitlivie.h"

#include <cstdint>

class filebrowserplitli;
class plit;
class plitlivie;

class songListsc : public platform::Object {
public:
    // The file-browser listing the list shows, if it shows one.
    platform::Ref<filebrowserplitli> Currentfblist() const;
    // The number of audio rows, and the entry of a row (nothing past the
    // last).
    std::int64_t ListCountAudio() const;
    platform::Ref<plit> AudioItem(std::int64_t row, std::int64_t) const;
    // Reads the rows from the playlist again.
    void Load(std::int64_t) { ++loads; }
    // The vertical scroll position, limited to 0 and above.
    void scrollposition(bool, std::int64_t position) { Scrollposition = position < 0 ? 0 : position; }
    // Tells the list's owner that its playlist changed.
    void PlaylistChangedA() { ++playlistChanges; }

    // The view shown, or nothing.
    platform::Ref<plitlivie> Current;
    // Set when the list shows a picture list.
    platform::Ref<platform::Object> weblist;
    // Not 0 while a file-browser reload started from a song runs.
    std::int64_t fbflag1 = 0;
    std::int64_t Scrollposition = 0;
    // How often the rows were read again and the owner told of a change.
    std::int64_t loads = 0;
    std::int64_t playlistChanges = 0;
};
