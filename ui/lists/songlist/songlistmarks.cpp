// Marking the songs of the selected rows, their colour codes and star
// ratings, and copies of entries so that no two rows share one entry.
//
// A mark and a rating belong to the song, so every list that holds the song
// shows them; a colour code belongs to the entry. A copy made here is a new
// entry object for the same song with its own deck state, transition and
// picture data, made by plit::Duplicate.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/bpmratingdict.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/thread.h"

#include <QSet>

#include <algorithm>

using platform::Ref;

void songListsc::SetMarkedAs(std::int64_t style, std::int64_t mode)
{
    // A song on several selected rows is decided once, from its own state,
    // by its first selected row. Songs are told apart as objects: songs
    // outside the library (file-browser rows) share library id 0 with each
    // other and with the first library song, yet each is marked.
    QSet<const Song*> handled;
    for (std::int64_t i = 0; i <= ListCount() - 1; ++i) {
        if (!Selected(i))
            continue;
        const Ref<::plit> entry = plit(i);
        Song& song = platform::need(platform::need(entry, "entry of a selected row").oso, "song of an entry");
        if (handled.contains(&song))
            continue;
        handled.insert(&song);
        // Mode 1 toggles: a song already marked so loses the mark.
        song.markedas = mode == 1 && song.markedas == style ? 0 : style;
        platform::YieldToNextThread();
    }
    Draw(-1);
}

void songListsc::SetColor(std::int64_t colour)
{
    // Code k is the k-th colour code counted from 0, stored as k + 1; every
    // code below 0 clears the entry's colour code.
    for (const Ref<::plit>& entry : Selectedplits()) {
        entry->ColorIndex = std::max<std::int64_t>(-1, colour) + 1;
        platform::YieldToNextThread();
    }
    Draw(-1);
}

void songListsc::SetSelectedStarRating(std::int64_t stars, std::int64_t row)
{
    if (listn() == -1)
        return;
    const Ref<::plit> entry = plit(row);
    if (entry && entry->oso) {
        entry->Rating(stars * 20);
        entry->Modify();
        BPMRatingDict::Add(entry);
    }
    Draw(-1);
}

void songListsc::DuplicateItemIfAlready(const Ref<::plit>& entry)
{
    if (ListCount() == 0 || !Current || !Current->playlist)
        return;
    // Each row that holds this very object gets a copy in its place; the
    // rows keep their places, so nothing is reloaded, stored or announced.
    QList<Ref<::plit>>& entries = Current->playlist->itemvalue;
    const std::int64_t rows = std::min<std::int64_t>(ListCount(), std::int64_t(VisibleItem.size()));
    for (std::int64_t i = 0; i < rows; ++i) {
        const std::int64_t at = VisibleItem[std::size_t(i)];
        if (at >= 0 && at < entries.size() && entries[at] == entry)
            entries[at] = entry->Duplicate(QString());
    }
}

void songListsc::DuplicateSelection()
{
    if (ListCount() == 0)
        return;
    // The copies go in row order right after the last selected row (row 0
    // when none is selected) and become the selection.
    Entries copies;
    std::int64_t insertAt = 0;
    for (std::int64_t i = 0; i < ListCount(); ++i) {
        if (!Selected(i))
            continue;
        copies.push_back(platform::need(plit(i), "entry of a selected row").Duplicate(QString()));
        insertAt = i + 1;
    }
    UnSelectAll();
    bInsertRows(insertAt, copies, false, false, false, false);
}
