// What the model needs of the lists that show its playlists: the playlist
// of the main song list, the audio rows of a song list, whether one shows
// web items, and bringing the song and source lists up to date after the
// model changed what they show. The interface puts its lists here at the program's start; until
// then no list shows anything and each request does nothing.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class plit;
class plitli;
class songListsc;

class SongListsView {
public:
    virtual ~SongListsView() = default;

    // The playlist the main song list's view shows.
    virtual platform::Ref<plitli> mainPlaylist() const { return nullptr; }
    // The main list after its entries were replaced: loaded again, scrolled
    // to the top and told its playlist changed; then the transition view
    // shows the list anew.
    virtual void mainListRestored() {}
    // The number of audio rows of the list, and the entry of audio row n
    // (nothing outside them).
    virtual std::int64_t audioCount(const platform::Ref<songListsc>&) const { return 0; }
    virtual platform::Ref<plit> audioItem(const platform::Ref<songListsc>&, std::int64_t) const { return nullptr; }
    // True when the list shows web items.
    virtual bool showsWeb(const platform::Ref<songListsc>&) const { return false; }
    // An item of the file browser's listing has gone: the file browser list
    // reads the folder it shows again, unless it is doing so already.
    virtual void browserItemGone() {}
    // A playlist took a new change stamp: the source list's order of
    // recently changed playlists may have changed.
    virtual void playlistStamped() {}
    // The library's folders were grouped anew: the playlist source list
    // loads its rows again.
    virtual void folderStructureRebuilt() {}
};

// The lists installed, or a SongListsView that has none.
SongListsView& songListsView();
// Installs the lists (nothing: none again) and gives the ones installed
// before.
SongListsView* setSongListsView(SongListsView* view);
