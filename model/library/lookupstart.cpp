/*
 * Fills the program-wide dictionaries and grouping playlists with new, empty objects by assigning
 * to the globals themselves. Whoever still holds a reference from before a call keeps the old
 * object, so references should be taken again afterwards.
 */
#include "model/library/lookupstart.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/library/folderstructure.h"
#include "model/library/groupingviews.h"
#include "model/library/libfunctions.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitlivie.h"
#include "model/lists/sourceplaylists.h"
#include "platform/dictionary.h"

#include <tuple>

using platform::Dictionary;
using platform::New;

namespace lookupstart {

void MakeLookupDictionaries()
{
    using namespace Globals;
    // The list holds addresses of the global references, so the assignment replaces each global
    // and not a copy of it.
    for (platform::Ref<Dictionary>* dict :
         {&MIDIDict, &itunestrackdict, &itunesiddict, &browserpositiondict, &BevelCacheDict, &SimulateKeyDict,
          &SongZembrioDataDict, &FolderItemToPlaylistDict, &Structures::CacheDict, &ColumnSortingDict[0],
          &ColumnSortingDict[1]})
        *dict = New<Dictionary>();
    // Keyed by file paths, which name two files when they differ only in
    // letter case.
    for (platform::Ref<Dictionary>* dict : {&FolderTrackDict, &PlaylistTrackDict})
        *dict = New<Dictionary>(Dictionary::KeyCompare::ExactTexts);
}

void MakeGroupPlaylists()
{
    using namespace Globals;
    // Must exist before the loop below, which enters the three groupings; "Folders" is not
    // entered.
    LibFunctions::GroupPlaylistViewDict = New<Dictionary>();
    GroupPlaylistFolderStructure = LibFunctions::NewFolderLevel();
    GroupPlaylistFolderStructure->Name(QStringLiteral("Folders"));
    // The shown level starts at the root and is the same object, not a copy.
    LibFunctions::GroupPlaylistFolderStructureForView = GroupPlaylistFolderStructure;
    // The grouping is assigned before its view, because the view is built on the new playlist.
    for (const auto& [grouping, view, name] :
         {std::tuple{&GroupPlaylistArtist, &PlaylistViews::GroupPlaylistArtistview, "Artist"},
          std::tuple{&GroupPlaylistAlbum, &PlaylistViews::GroupPlaylistAlbumview, "Album"},
          std::tuple{&GroupPlaylistGenre, &PlaylistViews::GroupPlaylistGenreview, "Genre"}}) {
        *grouping = Module2::NewGroupPlaylist();
        (*grouping)->Name(QString::fromLatin1(name));
        *view = New<plitlivie>(*grouping);
        // Keyed by the playlist object, so a grouping leads to its view.
        LibFunctions::GroupPlaylistViewDict->SetValue(*grouping, *view);
    }
}

} // namespace lookupstart
