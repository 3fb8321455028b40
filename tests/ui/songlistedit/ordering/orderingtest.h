// The reordering tests' fixture: the editing fixture's list over a playlist
// whose entries carry an artist and an album, a selection made the way the
// list keeps it (its counts included), and the rows read back as titles.
#pragma once

#include "tests/ui/songlist/edittest.h"

#include <vector>

namespace orderingtest {

struct Song {
    QString title;
    QString artist;
    QString album;
};

class Fixture : public edittest::EditFixture {
protected:
    // The playlist holds these songs and the list shows it; the undo
    // history starts from here and the notices are counted from 0.
    void showSongs(const std::vector<Song>& songs)
    {
        playlist->itemvalue.clear();
        for (const Song& s : songs) {
            const platform::Ref<plit> e = edittest::entry(s.title);
            e->Artist(s.artist);
            e->Album(s.album);
            playlist->itemvalue.append(e);
        }
        list->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
        list->UndoStateClear();
        list->changes = 0;
    }
    void showTitles(const QStringList& titles)
    {
        std::vector<Song> songs;
        for (const QString& t : titles)
            songs.push_back({t, {}, {}});
        showSongs(songs);
    }
    // Selects the rows as a click would leave them: the first one current,
    // the counts of the list up to date.
    void selectRows(const std::vector<std::int64_t>& rowsToSelect)
    {
        edittest::pick(*list, rowsToSelect);
        list->Load(-1);
        list->changes = 0;
    }
    QStringList artists() const
    {
        QStringList out;
        for (std::int64_t row = 0; row < std::int64_t(list->VisibleItem.size()); ++row)
            out.append(list->plit(row)->Artist());
        return out;
    }
    // The entry objects of the playlist, in order.
    QList<platform::Ref<plit>> entries() const { return playlist->itemvalue; }
};

} // namespace orderingtest
