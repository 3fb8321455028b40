#include "ui/library/tabs/librarymoves.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/checked.h"
#include "platform/scopeexit.h"
#include "model/library/libfunctions.h"
#include "model/library/playlistsorting.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <QList>
#include <QSet>

using platform::Ref;

namespace tabmodule {

namespace {

// An own playlist in place of an iTunes one: fresh id, copies of every
// entry in order, the same name.
Ref<plitli> ownCopyOf(const Ref<plitli>& itunes)
{
    const Ref<plitli> copy = Module2::NewEditPlaylist();
    for (const Ref<plit>& entry : itunes->Items())
        copy->AddItem(entry, false, false);
    copy->Name(itunes->Name());
    return copy;
}

// The playlist, then what lies inside it level by level, each level in the
// order of the library's list. A playlist is taken once: links that loop
// back (a folder id used twice) end the walk instead of feeding it forever.
QList<Ref<plitli>> collectTree(const Ref<plitli>& top, const QList<Ref<plitli>>& playlists)
{
    QList<Ref<plitli>> moved{top};
    QSet<const plitli*> taken{top.get()};
    for (qsizetype next = 0; next < moved.size(); ++next) {
        const Ref<plitli> folder = moved[next];
        if (!folder->IsFolder)
            continue;
        for (const Ref<plitli>& playlist : playlists) {
            if (playlist && playlist->ParentFolderID == folder->UniqueID && !taken.contains(playlist.get())) {
                taken.insert(playlist.get());
                moved.append(playlist);
            }
        }
    }
    return moved;
}

// Takes each playlist out of the library's list at its first position
// (this very object); one that is not there is passed over.
void takeOut(QList<Ref<plitli>>& playlists, const QList<Ref<plitli>>& moved)
{
    for (const Ref<plitli>& playlist : moved) {
        const qsizetype at = playlists.indexOf(playlist);
        if (at >= 0)
            playlists.removeAt(at);
    }
}

} // namespace

void moveSongsBetweenLibraries(std::int64_t library)
{
    const Ref<songListsc> list = mawra::tlist;
    const Ref<plitLibrary> target = platform::At(libraries(), library);
    for (const Ref<plit>& entry : list->plits()) {
        const QString key = entry->Path();
        if (target->trackdict->HasKey(key))
            continue;
        target->library->AddItem(entry, false, false);
        target->trackdict->SetValue(key, entry->oso);
    }
    list->RemoveSelected(1);
}

void movePlaylistBetweenLibraries(std::int64_t library)
{
    const Ref<SourceListbox> sources = mawra::playlistmenuc;
    const Ref<plitlivie> view = sources->SelectedPlaylist();
    if (!view || !view->playlist)
        return;
    Ref<plitli> playlist = view->playlist;
    if (Module2::IsiTunesPlaylist(playlist)) {
        if (Module2::IsiTunesFolderPlaylist(playlist))
            return;
        playlist = ownCopyOf(playlist);
    }
    playlist->ParentFolderID = 0;

    const Ref<plitLibrary> source = curlibp();
    const QList<Ref<plitli>> moved = collectTree(playlist, source->playlist);
    takeOut(source->playlist, moved);

    {
        const qsizetype back = curlib;
        const platform::ScopeExit restore([back] { curlib = back; });
        curlib = qsizetype(library);
        platform::At(libraries(), library)->playlist.append(moved);
        Globals::SortZembrioPlaylists();
        LibFunctions::fromPlayliststoLibrary();
    }

    sources->LoadList(-1, false);
    mawra::tlist->Load(-1);
}

} // namespace tabmodule
