// A playlist's place in the library's folder hierarchy, its upkeep against
// the library, and its change stamps.
#include "model/lists/plitli.h"

#include "base/settings/prefmo.h"
#include "model/songs/smallservices.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/folderstructure.h"
#include "model/library/tabmodule.h"
#include "model/lists/songlistsview.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// The walks below go by parent ids, which come from stored playlist files: a
// folder that names itself or a ring of folders as parent would be entered
// for ever. Each walk enters a folder once.

bool holds(const Ref<plitli>& playlist, std::int64_t folderId, QSet<std::int64_t>& entered)
{
    // The folder is marked before its contents are walked, so a ring ends: with folder 7 inside 5
    // and 5 inside 7, the walk from 5 enters 7, meets 5 there as already entered and returns
    // false.
    entered.insert(folderId);
    const std::int64_t last = tabmodule::uboundPlaylist();
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<plitli> q = tabmodule::playlist(i);
        if (!q || q->ParentFolderID != folderId)
            continue;
        // Tested before the folder check, so the playlist looked for may itself be a folder.
        if (q == playlist)
            return true;
        if (q->IsFolder && !entered.contains(q->UniqueID) && holds(playlist, q->UniqueID, entered))
            return true;
    }
    return false;
}

void gatherFolder(plitli& into, const Ref<plitli>& source, QSet<const plitli*>& entered)
{
    entered.insert(source.get());
    const std::int64_t last = tabmodule::uboundPlaylist();
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<plitli> q = tabmodule::playlist(i);
        // The set holds objects here, not ids, and already contains the playlist being filled,
        // which is therefore never gathered into itself.
        if (!q || q->ParentFolderID != source->UniqueID || entered.contains(q.get()))
            continue;
        // A subfolder adds what the playlists inside it hold, at the place where it stands in the
        // table; its own stored entries are not read.
        if (q->IsFolder)
            gatherFolder(into, q, entered);
        else
            into.UpdateFolderContentAdd(q);
    }
}

double newestInside(const plitli& folder, const Ref<plitLibrary>& library, QSet<const plitli*>& entered)
{
    entered.insert(&folder);
    // A playlist without a stamp counts as 0 and so never outranks a stamped one.
    if (!folder.IsFolder)
        return folder.lastmodified ? folder.lastmodified->TotalSeconds() : 0;
    // A folder's own stamp is not read: with playlists stamped 100 and 250 inside, one of them in
    // a subfolder, the result is 250, and an empty folder gives 0.
    double newest = 0;
    for (const Ref<plitli>& q : library->playlist) {
        if (q && q->ParentFolderID == folder.UniqueID && !entered.contains(q.get()))
            newest = std::max(newest, newestInside(*q, library, entered));
    }
    return newest;
}

} // namespace

bool plitli::HasPlaylist(const Ref<plitli>& playlist, std::int64_t folderId)
{
    if (!IsFolder)
        return false;
    if (folderId == -1)
        folderId = UniqueID;
    QSet<std::int64_t> entered;
    return holds(playlist, folderId, entered);
}

void plitli::UpdateFolderContent(const Ref<plitli>& folder)
{
    Ref<plitli> source = folder;
    if (!source) {
        if (!IsFolder)
            return;
        // Only the rebuild from its own contents clears the entries; with a folder given, the
        // gathered ones are appended to those present.
        itemvalue.clear();
        source = platform::Self(this);
    }
    QSet<const plitli*> entered{this};
    gatherFolder(*this, source, entered);
}

void plitli::UpdateFolderContentAdd(const Ref<plitli>& playlist)
{
    // The copies go straight into itemvalue without AddItem's tests, so a song that stands in two
    // playlists of a folder appears twice in it.
    const std::int64_t last = playlist->Ubound();
    for (std::int64_t i = 0; i <= last; ++i)
        itemvalue.append(copyOf(playlist->Item(i)));
}

void plitli::makeparentopen()
{
    if (const Ref<plitli> parent = tabmodule::getparentPlitli(platform::Self(this)))
        parent->IsOpen = true;
}

double plitli::lastmodified_and_folders(const Ref<plitLibrary>& library)
{
    QSet<const plitli*> entered;
    return newestInside(*this, library, entered);
}

bool plitli::hasitem(const Ref<platform::FolderItem>& folder, const QString& name)
{
    ::Song location;
    prefmo::setpath(location, folder, 0);
    const QString under = location.path();
    // Paths name files exactly, letter case included.
    for (std::int64_t i = 0; i <= Ubound(); ++i) {
        const QString p = itemvalue[i]->Path();
        // Only start and end are compared, so depth does not matter: under "/m/", the name "b.mp3"
        // also matches "/m/x/b.mp3".
        if (p.startsWith(under) && (p.endsWith(name) || p.endsWith(name + QLatin1Char('/'))))
            return true;
    }
    return false;
}

void plitli::CleanMissing()
{
    // Backwards, because removeAt moves the later entries down by one and a forward walk would
    // step over the entry after each removal. Bypassing Remove leaves the library's tracks alone
    // even on the library playlist.
    for (std::int64_t i = Ubound(); i >= 0; --i) {
        if (itemvalue[i]->Missing())
            itemvalue.removeAt(i);
    }
}

void plitli::removefile(std::int64_t libraryId)
{
    for (std::int64_t i = Ubound(); i >= 0; --i) {
        if (itemvalue[i]->oso->LibraryUniqueID == libraryId)
            itemvalue.removeAt(i);
    }
}

void plitli::RemoveOld()
{
    const Ref<platform::Dictionary> tracks = tabmodule::trackdict();
    for (std::int64_t i = Ubound(); i >= 0; --i) {
        // Remove is used here, so on the library playlist the track leaves the library too; i is
        // checked again in case that shortened the list further.
        if (i <= Ubound() && !tracks->HasKey(itemvalue[i]->Path()))
            Remove(i);
    }
}

void plitli::RemovedRows()
{
    if (this == tabmodule::libraryPlaylist().get())
        LibFunctions::RebuildFolderStructure();
}

void plitli::updatefilebrowserlist()
{
    if (auto* listing = dynamic_cast<filebrowserplitli*>(this))
        listing->UpdateList(false, 0);
}

void plitli::updateTransitionresetinfo()
{
    for (std::int64_t i = 0; i <= Ubound(); ++i) {
        // Songs with library ids 11, 12, 13 give the first two transitions 12 and 13; the last one
        // keeps its old id. The ids are snapshots, so this must run again after entries move.
        const Ref<plit> next = i < Ubound() ? itemvalue[i + 1] : nullptr;
        const Ref<ttransi>& transition = itemvalue[i]->transiv;
        if (transition && next)
            transition->mch_nextsong_id = next->oso->LibraryUniqueID;
    }
}

void plitli::pathsetfrom_older()
{
    for (const Ref<plit>& entry : itemvalue)
        entry->oso->pathsetfrom_older();
}

void plitli::newlastmodified() { lastmodified = platform::Date::Now(); }

void plitli::modified_for_recent_set()
{
    // The stamp is set before the song lists are told, so that they find the new one.
    newlastmodified();
    songListsView().playlistStamped();
}

bool plitli::lastmodified_withinminutes(std::int64_t minutes)
{
    if (!lastmodified)
        return false;
    // Whole seconds, as the stamps count them.
    const double since = std::floor(platform::Date::Now().TotalSeconds() - lastmodified->TotalSeconds());
    // For 1 minute the limit is 60: an age of 60.9 seconds is floored to 60 and counts, 61 does
    // not. A stamp ahead of the clock gives a negative age and counts too.
    return double(minutes) * 60 >= since;
}
