// The program's shared objects held in globals: services made when the
// application opens, lookup dictionaries and grouping playlists made at
// activation (before any setting is read), the special playlists the
// playlist reading sets, the main tabs, and the pictures built from the skin.
// Every reference is nothing and every list empty until its maker runs.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QList>

#include <array>
#include <cstdint>

class carbapp;
class ColorStore;
class compLayer;
class effectdefaultstore;
class filebrowserplitli;
class Groupplitli;
class imagesforclasses;
class iTunesPlaylistClass;
class mousewheeltimed;
class plit;
class plitli;
class plitlivie;
class Pocture;
class sc;
class TabClass;
class threadsuiclass;
class UIclasses;

namespace platform {
class Random;
}

namespace Globals {

// Made when the application opens.
extern platform::Ref<carbapp> carb; // the modifier keys
extern platform::Ref<threadsuiclass> threadsuip; // worker threads hand interface work to the main thread
extern platform::Ref<UIclasses> uiclassesp;
extern platform::Ref<imagesforclasses> imagesforclassesp;
extern platform::Ref<mousewheeltimed> mousewheeltimedp;
extern platform::Ref<effectdefaultstore> effectdefaultstorep; // the user's default preset per effect kind
// The one random source of the list shuffles; RandomSource() makes it when
// a list shuffles before the application opened.
extern platform::Ref<platform::Random> RandomGenerator;
platform::Random& RandomSource();

// Made at activation.
extern platform::Ref<platform::Dictionary> BevelCacheDict;
extern std::int64_t DoubleClickTime; // ticks; 16 from activation on
extern platform::Ref<platform::Dictionary> FolderTrackDict;   // file path to song
extern platform::Ref<platform::Dictionary> PlaylistTrackDict;
extern platform::Ref<platform::Dictionary> itunesiddict;      // iTunes track number to song
extern platform::Ref<platform::Dictionary> FolderItemToPlaylistDict;
extern platform::Ref<platform::Dictionary> itunestrackdict;
extern platform::Ref<platform::Dictionary> SongZembrioDataDict;
extern platform::Ref<platform::Dictionary> browserpositiondict;
extern platform::Ref<platform::Dictionary> SimulateKeyDict;   // keys on-screen controls hold down
extern platform::Ref<platform::Dictionary> MIDIDict;          // bindings of the controller set-up
// The column sorting of the two sort levels: column id to column id
// ("columnsortkey..." settings).
extern std::array<platform::Ref<platform::Dictionary>, 2> ColumnSortingDict;
extern platform::Ref<Groupplitli> GroupPlaylistArtist;
extern platform::Ref<Groupplitli> GroupPlaylistAlbum;
extern platform::Ref<Groupplitli> GroupPlaylistGenre;
extern platform::Ref<Groupplitli> GroupPlaylistFolderStructure;

// Set by the playlist reading at start-up.
extern platform::Ref<plitli> MasterPlaylist;
extern platform::Ref<plitli> RequestsPlaylist;
extern platform::Ref<plitli> DrawerListTemp;
extern platform::Ref<plitlivie> DrawerListTempView;
extern platform::Ref<plitli> RecentlyPlayed;
extern platform::Ref<plitli> LastImportPlaylist;
extern platform::Ref<filebrowserplitli> filebrowserlist;
extern platform::Ref<plitlivie> filebrowserlistview;

// The iTunes playlists the source list shows ("itn plst").
extern QList<platform::Ref<iTunesPlaylistClass>> iTunesPlaylist;
// Entries copied inside the program.
extern QList<platform::Ref<plit>> songlistCopy;
// The user's named colours ("lastcolorsname" + i, "lastcolorsvalue" + i).
extern QList<platform::Ref<ColorStore>> LastColors;
// The main tabs and the current one.
extern QList<platform::Ref<TabClass>> MainTabs;
extern platform::Ref<TabClass> ctab;
// The documents of the main window's composition views.
extern std::array<platform::Ref<compLayer>, 4> complayerp;
// The cue-point marker controls of the deck views.
extern QList<platform::Ref<sc>> bookmarker;

// Built from the skin at start and after each skin change.
extern platform::Ref<Pocture> AlertActive;
extern platform::Ref<Pocture> AlertActiveSelected;
extern platform::Ref<Pocture> PreviewActive;
extern platform::Ref<Pocture> PreviewActiveSelected;
extern platform::Ref<Pocture> topf;
extern platform::Ref<Pocture> botf;
extern platform::Ref<Pocture> libraryicon;
extern platform::Ref<Pocture> playlisticon;
extern platform::Ref<Pocture> playlogicon;
extern platform::Ref<Pocture> browsericon;
extern platform::Ref<Pocture> cdicon;
extern platform::Ref<Pocture> ipodicon;
extern platform::Ref<Pocture> iTunesFolderIcon;
extern platform::Ref<Pocture> dprepeatoneicon;
extern platform::Ref<Pocture> volumesliderpic;

} // namespace Globals

namespace Structures {

// A new empty dictionary at activation and whenever a song list is made;
// nothing reads it.
extern platform::Ref<platform::Dictionary> CacheDict;

} // namespace Structures
