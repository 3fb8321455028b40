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
class ttransiResetList;

class SongListsView {
public:
    virtual ~SongListsView() = default;

    // The playlist the main song list's view shows.
    virtual platform::Ref<plitli> mainPlaylist() const { return nullptr; }
    // The playlist the main window's library track list shows.
    virtual platform::Ref<plitli> libraryPlaylist() const { return nullptr; }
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
    // Playlists were imported into the library: the playlist source list
    // loads its rows again and, given one, makes the playlist's row current.
    virtual void playlistsImported(const platform::Ref<plitli>&) {}
    // The library catalogue changed: whether the sources panel is there; it
    // shows the catalogue and the current library's playlists anew; the
    // playlist source list chooses its first row, or the row of the playlist.
    virtual bool showsLibraries() const { return false; }
    virtual void librariesChanged() {}
    virtual void chooseFirstSourceRow() {}
    virtual void chooseSourceRow(const platform::Ref<plitli>&) {}

    // ---- The main song list and the rows of a list ----------------------------
    // The main song list (the main playlist's list); nothing before the main
    // window builds it. The model only tests it and hands it back below.
    virtual platform::Ref<songListsc> mainList() const { return nullptr; }
    // The list's row count, and the entry of a row.
    virtual std::int64_t rowCount(const platform::Ref<songListsc>&) const { return 0; }
    virtual platform::Ref<plit> rowItem(const platform::Ref<songListsc>&, std::int64_t) const { return nullptr; }
    // The playable entries from the top row on: their count, and entry n
    // (mode 0 the playable entry, 1 the special entry that follows it).
    virtual std::int64_t audioCountT(const platform::Ref<songListsc>&) const { return 0; }
    virtual platform::Ref<plit> audioItemT(const platform::Ref<songListsc>&, std::int64_t, std::int64_t) const
    {
        return nullptr;
    }
    // The row of playable entry n counted from the top row (0 when there is
    // no such entry), and an entry put in at a row below the list's locked
    // rows.
    virtual std::int64_t audioRowT(const platform::Ref<songListsc>&, std::int64_t) const { return 0; }
    virtual void insertRow(const platform::Ref<songListsc>&, std::int64_t, const platform::Ref<plit>&) {}
    // The offset, in playable entries from the top row, of the transition
    // the list navigates to.
    virtual std::int64_t audioNavi(const platform::Ref<songListsc>&) const { return 0; }
    // The list's top row (where the playlist plays from).
    virtual std::int64_t topRow(const platform::Ref<songListsc>&) const { return 0; }
    virtual void setTopRow(const platform::Ref<songListsc>&, std::int64_t) {}
    // Takes the first row holding this very entry out of the list; with
    // changed, the playlist is marked changed.
    virtual void removeItem(const platform::Ref<songListsc>&, const platform::Ref<plit>&, bool) {}
    // The list's transition keeper, nothing when it has none.
    virtual platform::Ref<ttransiResetList> transiResetList(const platform::Ref<songListsc>&) const
    {
        return nullptr;
    }
    // The transition sample slot the list's transitions use.
    virtual std::int64_t mod2trans(const platform::Ref<songListsc>&) const { return 0; }
    // Schedules the list's time event n (0 to 5) `delay` ticks from now.
    virtual void timeEvent(const platform::Ref<songListsc>&, std::int64_t, std::int64_t) {}

    // ---- The transition view ---------------------------------------------------
    // Whether the main window shows one, whether its content is set, and
    // showing the transition at the position (mode as its SetView takes it).
    virtual bool hasTransitionView() const { return false; }
    virtual bool transitionViewContentOK() const { return false; }
    virtual void transitionViewSetView(std::int64_t, std::int64_t) {}

    // Whether the row of the list is selected.
    virtual bool rowSelected(const platform::Ref<songListsc>&, std::int64_t) const { return false; }
};

// The lists installed, or a SongListsView that has none.
SongListsView& songListsView();
// Installs the lists (nothing: none again) and gives the ones installed
// before.
SongListsView* setSongListsView(SongListsView* view);
