// Which library and top folder the sources panel shows for a playlist, and
// a folder's top folder spread to what it holds; the top-folder controller.
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "platform/text.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <QSet>

#include <algorithm>

using platform::Ref;

void sourcesext::setcurrenttopfolder(std::int64_t index)
{
    currenttopfolder = index;
    currenttopfolder_bounds();
}

namespace tabmodule {

namespace {

// Copies the folder's top folder to the playlists whose ParentFolderID is its UniqueID, then goes
// on into the folders among them. The entered set stops folders that contain each other from
// recursing without end. A mode other than 100 changes nothing.
void spread(const Ref<plitli>& folder, std::int64_t mode, QSet<const plitli*>& entered)
{
    entered.insert(folder.get());
    const std::int64_t id = folder->UniqueID;
    for (std::int64_t i = 0; i < playlistcount(); ++i) {
        const Ref<plitli> inside = playlist(i);
        if (inside == folder || inside->ParentFolderID != id || mode != 100)
            continue;
        inside->topfolder_id = folder->topfolder_id;
        if (inside->IsFolder && !entered.contains(inside.get()))
            spread(inside, mode, entered);
    }
}

} // namespace

// Makes the library holding the playlist current, then its top folder. With the "multiple libs"
// preference at 0 the library stays and only the top folder is chosen.
void SameLibasPlaylist(const Ref<plitli>& playlist)
{
    if (Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) != 0) {
        const QList<Ref<plitLibrary>>& all = libraries();
        qsizetype found = -1;
        if (platform::IsA<iTunesPlaylistClass>(playlist)) {
            const auto library = std::find_if(all.cbegin(), all.cend(),
                                              [](const Ref<plitLibrary>& candidate) { return candidate->tmode == 1; });
            if (library != all.cend())
                found = library - all.cbegin();
        }
        // True only when a library with tmode 1 was found; without one, an iTunes playlist is
        // searched for like the others.
        const bool itunes = found != -1;
        // The library whose library playlist it is ends the search; of
        // several libraries holding it among their playlists, the last.
        for (qsizetype i = 0; !itunes && i < all.size(); ++i) {
            if (all[i]->library == playlist) {
                found = i;
                break;
            }
            if (all[i]->playlist.contains(playlist))
                found = i;
        }
        // The switch has to come before the top folder is chosen, since that step reads the
        // folders of the current library.
        if (found != -1 && found != curlib)
            curlibn2(found, playlist);
    }
    Sametopfolderasplaylist(playlist);
}

// Selects a top folder that lists the playlist, reloading the panel only if the selection changes.
// A library playlist leaves it alone.
void Sametopfolderasplaylist(const Ref<plitli>& playlist)
{
    if (Module2::IsLibraryPlaylist(playlist))
        return;
    const QList<Ref<topfolder>>& folders = curlibp()->topfolders->item;
    const QString id = playlist->topfolder_id;
    const Ref<sourcesext>& sources = mawra::sourcesextp;
    const std::int64_t current = sources->currenttopfolder;
    std::int64_t found = -1;
    for (qsizetype g = 0; g < folders.size(); ++g) {
        const topfolder& folder = *folders[g];
        if (!folder.programtype()) {
            if (!id.isEmpty() && platform::TextEquals(folder.name, id)) {
                found = g;
                break;
            }
        } else if (platform::TextEquals(folder.name, QStringLiteral("All Playlists"))) {
            // "All Playlists" lists everything, so when it is already current the view stays
            // there. Otherwise an iTunes playlist takes it provisionally, and a later match in the
            // loop can still replace it.
            if (current == g) {
                found = g;
                break;
            }
            if (platform::IsA<iTunesPlaylistClass>(playlist))
                found = g;
        } else if (platform::TextEquals(folder.name, QStringLiteral("Not In Any")) && id.isEmpty()) {
            found = current == 0 ? 0 : g;
            break;
        }
    }
    // No match, for instance a folder name that no longer exists, keeps the current selection.
    if (found == -1 || found == current)
        return;
    sources->setcurrenttopfolder(found);
    mawra::sourcesarea->Refreshtopfolders();
    mawra::sourcesarea->playlistmenucp->LoadList(-1, false);
}

// Starts each spread with an empty set of visited folders. The folder's own topfolder_id must be
// set beforehand, as that is the value handed down.
void playlist_applytofoldercontents(const Ref<plitli>& folder, std::int64_t mode)
{
    QSet<const plitli*> entered;
    spread(folder, mode, entered);
}

} // namespace tabmodule
