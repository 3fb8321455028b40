/*
 * Gives the shared references, lists and dictionaries their single definition, so that all code
 * including the header works on the same objects. Apart from the random source, nothing here
 * creates them: other code has to assign a reference before it is dereferenced.
 */
#include "base/globals/globalobjects.h"

#include "platform/random.h"

namespace Globals {

platform::Ref<carbapp> carb;
platform::Ref<threadsuiclass> threadsuip;
platform::Ref<UIclasses> uiclassesp;
platform::Ref<imagesforclasses> imagesforclassesp;
platform::Ref<mousewheeltimed> mousewheeltimedp;
platform::Ref<effectdefaultstore> effectdefaultstorep;
platform::Ref<platform::Random> RandomGenerator;
platform::Ref<platform::Dictionary> BevelCacheDict;
// Unlike the references around it, this number has no empty state to test: it reads 0 until
// activation sets it.
std::int64_t DoubleClickTime = 0;
platform::Ref<platform::Dictionary> FolderTrackDict;
platform::Ref<platform::Dictionary> PlaylistTrackDict;
platform::Ref<platform::Dictionary> itunesiddict;
platform::Ref<platform::Dictionary> FolderItemToPlaylistDict;
platform::Ref<platform::Dictionary> itunestrackdict;
platform::Ref<platform::Dictionary> SongZembrioDataDict;
platform::Ref<platform::Dictionary> browserpositiondict;
platform::Ref<platform::Dictionary> SimulateKeyDict;
platform::Ref<platform::Dictionary> MIDIDict;
// Both slots exist from the start, but each is an empty reference until its dictionary is
// assigned, so the slot has to be tested and not the array's size.
std::array<platform::Ref<platform::Dictionary>, 2> ColumnSortingDict;
platform::Ref<Groupplitli> GroupPlaylistArtist;
platform::Ref<Groupplitli> GroupPlaylistAlbum;
platform::Ref<Groupplitli> GroupPlaylistGenre;
platform::Ref<Groupplitli> GroupPlaylistFolderStructure;
platform::Ref<plitli> MasterPlaylist;
platform::Ref<plitli> RequestsPlaylist;
platform::Ref<plitli> DrawerListTemp;
platform::Ref<plitlivie> DrawerListTempView;
platform::Ref<plitli> RecentlyPlayed;
platform::Ref<plitli> LastImportPlaylist;
platform::Ref<filebrowserplitli> filebrowserlist;
platform::Ref<plitlivie> filebrowserlistview;
QList<platform::Ref<iTunesPlaylistClass>> iTunesPlaylist;
QList<platform::Ref<plit>> songlistCopy;
QList<platform::Ref<ColorStore>> LastColors;
QList<platform::Ref<TabClass>> MainTabs;
// Held separately from MainTabs: changing that list neither moves nor clears this reference, so
// code that removes the current tab has to update both.
platform::Ref<TabClass> ctab;
std::array<platform::Ref<compLayer>, 4> complayerp;
QList<platform::Ref<sc>> bookmarker;
platform::Ref<Pocture> AlertActive;
platform::Ref<Pocture> AlertActiveSelected;
platform::Ref<Pocture> PreviewActive;
platform::Ref<Pocture> PreviewActiveSelected;
platform::Ref<Pocture> topf;
platform::Ref<Pocture> botf;
platform::Ref<Pocture> libraryicon;
platform::Ref<Pocture> playlisticon;
platform::Ref<Pocture> playlogicon;
platform::Ref<Pocture> browsericon;
platform::Ref<Pocture> cdicon;
platform::Ref<Pocture> ipodicon;
platform::Ref<Pocture> iTunesFolderIcon;
platform::Ref<Pocture> dprepeatoneicon;
platform::Ref<Pocture> volumesliderpic;

platform::Random& RandomSource()
{
    // The generator is made only while none is set, so later calls continue one random sequence.
    // The caller gets a plain reference into the object RandomGenerator holds, which should not be
    // kept beyond a reassignment of that global.
    if (!RandomGenerator)
        RandomGenerator = platform::New<platform::Random>();
    return *RandomGenerator;
}

} // namespace Globals

namespace Structures {

// The definition has to stay in the same namespace as its extern declaration, or that declaration
// would have nothing to link to.
platform::Ref<platform::Dictionary> CacheDict;

} // namespace Structures
