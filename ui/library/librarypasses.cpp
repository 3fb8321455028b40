// Passes over the whole library and the special playlists of the current
// library.
#include "base/globals/globalobjects.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "platform/thread.h"
#include "model/library/folderstructure.h"
#include "ui/library/librarycontainer.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"


using platform::Ref;

namespace LibFunctions {

namespace {

// The program's own lists the pass visits after the library's playlists, by
// position: the main playlist, the requests, the drawer list, recently
// played, the playlist the main list shows (unless the main playlist), a
// free place, and the playlists of the five alternate decks.
QList<Ref<plitli>> fixedLists()
{
    QList<Ref<plitli>> lists{Globals::MasterPlaylist, Globals::RequestsPlaylist, Globals::DrawerListTemp,
                             Globals::RecentlyPlayed};
    Ref<plitli> shown;
    if (mawra::sublist && mawra::sublist->Current && mawra::sublist->Current->playlist != Globals::MasterPlaylist)
        shown = mawra::sublist->Current->playlist;
    lists.append(shown);
    lists.append(nullptr);
    for (const Ref<plitli>& deck : playbackOptions::deckaltPlist)
        lists.append(deck);
    return lists;
}

// Adds the songs of the playlist's entries that the current library lacks,
// their tags read anew first.
void addMissingSongs(const Ref<plitli>& playlist)
{
    const std::int64_t last = playlist->Ubound();
    for (std::int64_t j = 0; j <= last; ++j) {
        const Ref<plit> entry = playlist->Item(j);
        if (!tabmodule::trackdict()->HasKey(entry->Path())) {
            entry->option(QStringLiteral("tags"), 0);
            AddTrackToDB(entry->oso, false, false, 0);
        }
        platform::YieldToNextThread();
    }
    platform::YieldToNextThread();
}

} // namespace

void fromPlayliststoLibrary()
{
    MoreGlobals::lastimportplaylistClear();
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i)
        addMissingSongs(tabmodule::playlist(i));
    // A list the program has not made is skipped.
    for (const Ref<plitli>& list : fixedLists()) {
        if (list)
            addMissingSongs(list);
    }
    AfterImport();
    UpdateFolderStructureViewPlaylist(nullptr);
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    if (!library->IsOpen)
        library->IsOpen = true;
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
    for (const Ref<songListsc>* list : {&mawra::sublist, &mawra::requestsbox, &mawra::drawerlist}) {
        if (*list)
            (*list)->Load(-1);
    }
    if (mawra::tlist)
        mawra::tlist->LoadPlaylist(PlaylistViews::LastImportPlaylistView, -1);
}

void MakeSearchStrings()
{
    if (prefmo::searchMethod != 0)
        return;
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    const std::int64_t last = library->Ubound();
    for (std::int64_t i = 0; i <= last; ++i) {
        library->Item(i)->oso->CreateSearch();
        platform::YieldToNextThread();
    }
}

bool notinitems_noteditableplaylistoruserfolder(const Ref<plitli>& playlist)
{
    const Ref<plitlivie>& added = PlaylistViews::LastImportPlaylistView;
    if (added && playlist == added->playlist)
        return false;
    if (playlist == tabmodule::libraryPlaylist())
        return false;
    return playlist != tabmodule::SearchesPlaylistView()->playlist;
}

} // namespace LibFunctions
