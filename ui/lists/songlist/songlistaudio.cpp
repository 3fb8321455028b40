// Rows, entries and audio entries of a song list. A row shows the entry at
// item index VisibleItem(row) of the view's playlist; the audio row table
// (audioro) holds, in row order, the item indexes of the rows whose entry is
// an ordinary song, so an audio index counts playable entries only. Here: the
// current row as an audio index, the row of an entry, the insert position of
// a row, what kind of playlist is shown and how it is sorted. The audio
// entries themselves are read in ui/lists/songlistrows.cpp.
#include "ui/lists/songlistsc.h"

#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

using platform::Ref;

std::int64_t songListsc::listnAudio()
{
    const std::int64_t row = listn();
    for (std::size_t k = 0; k < audioro.size(); ++k) {
        if (audioro[k] == row)
            return std::int64_t(k);
    }
    return -1;
}

void songListsc::listnAudio(std::int64_t n)
{
    if (n >= 0 && n < std::int64_t(audioro.size()))
        listn(true, audioro[std::size_t(n)]);
}

void songListsc::listnAudioT(std::int64_t n) { listnAudio(n + rTopRow); }

std::int64_t songListsc::itemlistn(std::int64_t hint, const Ref<::plit>& entry) const
{
    const std::int64_t rows = std::int64_t(VisibleItem.size());
    if (rows == 0)
        return -1;
    if (hint != -1 && plit(hint) == entry)
        return hint;
    for (std::int64_t row = 0; row < rows; ++row) {
        if (const Ref<::plit> shown = plit(row); shown && shown == entry)
            return row;
    }
    return -1;
}

bool songListsc::HasSong(const Ref<Song>& song) const
{
    for (std::int64_t row = 0; row < std::int64_t(VisibleItem.size()); ++row) {
        if (const Ref<::plit> shown = plit(row); shown && shown->oso == song)
            return true;
    }
    return false;
}

std::int64_t songListsc::FirstAvailable() const
{
    for (std::int64_t row = 0;; ++row) {
        const Ref<::plit> shown = plit(row);
        if (!shown)
            return -1;
        if (shown->oso->Action <= 0)
            return row;
    }
}

std::int64_t songListsc::bNonvisiblePosition(std::int64_t row) const
{
    if (VisibleItem.empty())
        return 0;
    if (row <= 0)
        return VisibleItem.front();
    if (row >= std::int64_t(VisibleItem.size()))
        return VisibleItem.back() + 1;
    return VisibleItem[std::size_t(row)];
}

bool songListsc::Library() const
{
    return Current && Current->playlist && Current->playlist == tabmodule::libraryPlaylist();
}

Ref<plitli> songListsc::CurrentZembrio() const
{
    const Ref<plitli> playlist = Current->playlist;
    return Module2::IsEditablePlaylist(playlist) ? playlist : nullptr;
}

Ref<iTunesPlaylistClass> songListsc::CurrentiTunes() const
{
    const Ref<plitli> playlist = Current->playlist;
    if (auto* itunes = dynamic_cast<iTunesPlaylistClass*>(playlist.get()))
        return platform::Self(itunes);
    return nullptr;
}

std::int64_t songListsc::bSortedColumn() const { return Current ? Current->SortedColumn : 0; }

void songListsc::bSortedColumn(std::int64_t column)
{
    reload = true;
    if (Current) {
        Current->SortedColumn = column;
        Load(-1);
    }
    reload = false;
}

bool songListsc::bSortDescending() const { return Current && Current->SortDescending; }

void songListsc::bSortDescending(bool descending)
{
    reload = true;
    if (Current) {
        Current->SortDescending = descending;
        Load(-1);
    }
    reload = false;
}
