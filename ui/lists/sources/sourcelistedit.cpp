// The source list's playlist and folder editing and the parent check.
// Delete, rename and duplicate are decided here and carried out by the
// owner; copy, paste, move to the top level and the folder-structure
// rebuild are carried out here.
#include "ui/lists/sourcelistbox.h"

#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/library/folderstructure.h"
#include "model/library/playlistsorting.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QSet>

using platform::Ref;

namespace {

bool editable(const Ref<plitli>& playlist)
{
    return playlist && (Module2::IsEditablePlaylist(playlist) || playlist->editableplaylist);
}

// A new own, editable playlist of that name holding copies of the entries.
Ref<plitli> copyOf(const Ref<plitli>& source)
{
    auto copy = platform::New<plitli>();
    copy->AllowDelete = true;
    copy->AllowEdit = true;
    copy->Name(source->Name());
    const std::int64_t last = source->Ubound();
    for (std::int64_t i = 0; i <= last; ++i)
        copy->AddItem(source->Item(i), false, false);
    return copy;
}

// The view shown at the row, nothing outside the rows.
Ref<plitlivie> viewAt(const SourceListbox& list, std::int64_t row)
{
    return row >= 0 && row < list.CellTag.size() ? list.CellTag[row] : nullptr;
}

} // namespace

void SourceListbox::DeletePlaylist()
{
    // The last clicked row, which a reload may since have given another
    // playlist: only the playlist that was clicked may be offered for
    // deletion.
    const Ref<plitlivie> view = viewAt(*this, cellclickrow);
    if (!view || listn() < 0)
        return;
    if (!view->playlist || view->playlist != cellclickplaylist.Get())
        return;
    if (!editable(view->playlist))
        return;
    DeletePlayliste(view);
}

void SourceListbox::RenamePlaylist()
{
    const Ref<plitlivie> view = viewAt(*this, listn());
    if (!view || !editable(view->playlist))
        return;
    Rename(view, lasty);
}

void SourceListbox::DuplicatePlaylist()
{
    if (const Ref<plitlivie> view = viewAt(*this, listn()))
        Duplicate(view);
}

void SourceListbox::Copyplaylist()
{
    const Ref<plitlivie> view = viewAt(*this, listn());
    if (!view || !view->playlist)
        return;
    copiedplitli = copyOf(view->playlist);
}

void SourceListbox::pasteplaylist()
{
    if (!copiedplitli)
        return;
    const Ref<plitli> pasted = copyOf(copiedplitli);
    if (const Ref<sourcesext>& sources = mawra::sourcesextp)
        sources->applytonewlycreated(pasted);
    tabmodule::curlibp()->playlist.append(pasted);
    Globals::SortPlaylists();
    LoadList(-1, false);
    listn(true, listnPlaylist(pasted));
}

void SourceListbox::MovetoRoot()
{
    const std::int64_t row = listn();
    const Ref<plitlivie> view = viewAt(*this, row);
    if (!view || !view->playlist || Module2::IsiTunesPlaylist(view->playlist))
        return;
    view->playlist->ParentFolderID = 0;
    LoadList(row, true);
    Setlistn(view, 0);
    Draw(-1);
}

void SourceListbox::RebuildFolders()
{
    LibFunctions::RebuildFolderStructure();
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
    if (mawra::tlist)
        mawra::tlist->Load(-1);
}

bool SourceListbox::OpenFolderRow(std::int64_t row)
{
    if (row >= CellTag.size())
        return false;
    const Ref<plitlivie> selected = viewAt(*this, listn());
    const Ref<plitlivie> shown = viewAt(*this, row);
    if (!selected || !shown || !selected->playlist)
        return false;
    return selected->playlist->HasPlaylist(shown->playlist, -1);
}

void SourceListbox::ValidatePlaylistParents(bool removeUnreachable)
{
    for (;;) {
        playlistfound.clear();
        playlistfounddeep.clear();
        validateEntered.clear();
        const std::int64_t last = tabmodule::uboundPlaylist();
        if (last < 0)
            return;
        playlistfound.fill(false, last + 1);
        playlistfounddeep.fill(0, last + 1);
        for (std::int64_t k = 0; k <= last; ++k) {
            const Ref<plitli>& playlist = tabmodule::playlist(k);
            if (!playlist || playlist->ParentFolderID != 0)
                continue;
            playlistfound[k] = true;
            if (playlist->IsFolder)
                ValidatePlaylistParentsStep(playlist, 0);
        }
        if (removeUnreachable) {
            for (std::int64_t k = last; k >= 0; --k)
                if (!playlistfound[k])
                    tabmodule::PlaylistRemove(k);
            return;
        }
        const qsizetype lost = playlistfound.indexOf(false);
        if (lost < 0)
            return;
        tabmodule::playlist(lost)->ParentFolderID = 0;
    }
}

void SourceListbox::ValidatePlaylistParentsStep(const Ref<plitli>& folder, std::int64_t level)
{
    // Each folder is entered once per pass: two folders sharing an id would
    // otherwise hold each other and the descent would never end.
    if (!folder || validateEntered.contains(folder.get()))
        return;
    validateEntered.insert(folder.get());
    const std::int64_t last = std::min<std::int64_t>(tabmodule::uboundPlaylist(), playlistfound.size() - 1);
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<plitli>& playlist = tabmodule::playlist(i);
        if (playlist && playlist->ParentFolderID == folder->UniqueID) {
            playlistfound[i] = true;
            if (playlist->IsFolder)
                ValidatePlaylistParentsStep(playlist, level + 1);
        }
        if (playlistfounddeep[i] < level)
            playlistfounddeep[i] = level;
    }
}
