// The trash list's part in the song lists' undo, and bringing the main
// window's lists up to date after their playlist changed behind them.
#include "ui/library/filebrowsermodule.h"

#include "app/library/playlistfiles.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace FileBrowserModule {

namespace {

// A null playlist matches a list that exists at all; otherwise the list must have a current entry
// whose playlist is this very object. A null list never matches.
bool shows(const Ref<songListsc>& list, const Ref<plitli>& playlist)
{
    return list && (!playlist || (list->Current && list->Current->playlist == playlist));
}

} // namespace

void refreshplaylistviewsedit(const Ref<plitli>& playlist)
{
    if (shows(mawra::tlist, playlist)) {
        if (mawra::tlist->Current && mawra::tlist->Current->playlist)
            mawra::tlist->Current->playlist->updatefilebrowserlist();
        mawra::tlist->Load(-1);
    }
    if (shows(mawra::drawerlist, playlist))
        mawra::drawerlist->Load(-1);
    if (shows(mawra::sublist, playlist))
        mawra::sublist->Load(-1);
}

void trashundoremove(const Ref<plitli>& playlist)
{
    const Ref<plitli> trash = prefmo::trashplaylist;
    // The trash itself is turned away because the loops below walk `playlist` while removing from
    // `trash`; with one and the same list, removal would invalidate the running iteration.
    if (!playlist || !trash || trash == playlist)
        return;
    bool removed = false;
    for (const Ref<plit>& entry : playlist->itemvalue) {
        if (!entry || !entry->oso)
            continue;
        // Counting down keeps the remaining indexes valid after removeAt, and going on after a hit
        // takes out duplicates too. The index is signed, so an empty trash starts at -1 and skips
        // the loop.
        for (qsizetype n = trash->itemvalue.size() - 1; n >= 0; --n) {
            const Ref<plit>& trashed = trash->itemvalue[n];
            // Entries match by their song's library id, not by object.
            if (trashed && trashed->oso && trashed->oso->LibraryUniqueID == entry->oso->LibraryUniqueID) {
                trash->itemvalue.removeAt(n);
                removed = true;
            }
        }
    }
    if (removed)
        refreshplaylistviewsedit(trash);
}

} // namespace FileBrowserModule
