// Settings support: the settings folders
// (base/settings/folders/settingsfolders.h), the text helpers
// (base/common/prefmotext.h), and the module variables that the applied
// settings set (UpdateValues, app/prefmo/updatevalues.cpp) and that the
// program reads instead of the settings object. Variables not given a value
// here start at 0, false, the empty text or no object; arrays have every
// entry from the start.
#pragma once

#include "base/common/prefmotext.h"
#include "base/settings/folders/settingsfolders.h"
#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class foitem;
class groupingTypeS;
class Song;
class plit;

namespace prefmo {

// The two lists of grouping names the song lists offer, and the folders
// whose applications the application-launch menu offers; none until the
// settings are read, which always leave a list in each.
extern std::array<platform::Ref<groupingTypeS>, 2> groupingTypesp;
extern std::array<platform::Ref<groupingTypeS>, 1> applaunchp;

// The font name of the setting "device font" ("Geneva" when not stored), in
// which labels that ask for it draw.
inline QString devicefont;

// Digit displays draw their digits as text in the "digits font" rather than
// from the skin's digit pictures: the setting "digits as string" equal to 1.
inline bool drawdigitsasstring = false;

// Display switches, all off until settings are applied: 0 no meters, 1 no
// effect meters, 2 no tenths of seconds in the time displays ("no ms").
extern std::array<bool, 10> uidisables;
// Takes them from the settings "no meters", "no eff meters" and "no ms"
// (each on when it is 1); UpdateValues runs it.
void UpdateUIDisables();

// The number of sampler banks: the setting "num samplers" (3 when not
// stored), taken whenever the value dictionaries are read.
extern std::int64_t numSamplers;

// Seconds a deck and the prelisten player step back and forward, the
// crossfade when a playing deck is repositioned, and the file-end margin.
extern double backstepsecs;
extern double forwardstepsecs;
extern double backstepsecspreview;
extern double forwardstepsecspreview;
extern double repositionCrossfade;
extern double fileendminus;
// 1: in semi-automatic mode a deck's position never reads past its file's
// end (the setting "elapsed exceeds", taken when the settings are applied).
inline std::int64_t elapsedDisplayLock = 0;
// The two deck-zoom preferences.
extern std::array<double, 2> deckzoom_dualpreference;
// How songs are searched ("search method", 1 when not stored):
// 0 by the songs' word dictionaries where they have one, 1 and 2 by scanning
// their fields.
extern std::int64_t searchMethod;
// The search kind of a search text without prefix ("default search pre").
extern std::int64_t defsearpre;

// When a gapped transition counts as gapped for the end and start search of
// its entries: 0 never, 1 always, 2 only without a transition sample and
// effect automation, 3 only without a transition sample; other values as 0.
inline std::int64_t gapfadesbehaviour = 0;

// The library options, filled when the settings are applied and 0 until
// then: element 1 from "liboption1" (0), 1 keeps the artist, album and genre
// groupings; element 2 from "liboption2" (1), 1 keeps the "Folders" tree.
// Elements 0, 3 and 4 are not set by the settings.
extern std::array<std::int64_t, 5> liboption;
// "showolderdevicesinmenu" 1, taken when the settings are applied: the
// twelve older panels are offered. A change empties the menu and device-tab
// catalogues of panels, which are built anew at their next use.
extern bool showolderdevicesinmenu;
// Takes these from the settings (prefmolibrary.cpp); UpdateValues runs it.
void UpdateLibraryValues();

// The stored interface rectangle (left, top, width, height), all 0 until
// the settings give one.
extern std::array<std::int64_t, 4> interfaceltwh;
// Whether a stored interface position is in force: once the start-up has
// finished and while the settings exist, with ignoreSwitch 0 an "interface
// positioning" of 0 answers false; otherwise true when an entry of
// interfaceltwh is neither 0 nor -1.
bool setpguiPosIs(std::int64_t ignoreSwitch);
// The setting "interface positioning" (1 when unset); 0 without settings.
std::int64_t interfacepositioning();

// Copies the stored settings into the module variables and pushes the
// engine's settings (the application's: app/prefmo/updatevalues.h, which
// installs it at the program's start; until then it does nothing). Mode 1
// (the preferences window saved) also has the wave views redraw their
// pictures when the played part's width changed. Runs before the sound
// system exists (the engine-wide settings take effect) and again once it
// runs.
void UpdateValues(std::int64_t mode);
// Puts the application's UpdateValues in place; none takes it away.
using ValuesUpdater = void (*)(std::int64_t mode);
void setValuesUpdater(ValuesUpdater updater);

// Set by UpdateValues, each from the setting named (its default when not
// stored): the factor of the master level ("master level", 2); whether the
// program may rest when idle ("sleep app" 0); whether the main window's
// timer keeps its pace while idle ("ui mouse" 1); how many coming entries
// are decoded ahead and how many around the current one keep their decoder
// (from the indices "convlist_processupto_index" 2 and
// "convlist_keepupto_index" 3, as numbers of entries, -1 for no limit).
extern double masterlevelamp;
extern bool appsleeping;
extern bool mawtimerallwindows;
extern std::int64_t convlist_processupto_index;
extern std::int64_t convlist_keepupto_index;
extern std::int64_t convlist_processupto_asnumitems;
extern std::int64_t convlist_keepupto_asnumitems;
// 1 to 7 give 5, 10, 25, 50, 100, 200 and no limit (-1); other values 3.
std::int64_t updatevalues_conv_indextonumitems(std::int64_t index);

// What the main window does once the playlist stopped ("after playlist
// stop"); the current entry's clearing by the slow pass ("auto clear
// current"); the automatic headphone output off ("auto head disab", 1 with
// split output); the column browser's counts ("show browser list with
// counts"); Caps Lock lets keys through in the file browser ("caps lock
// allows"); static waves in the alternative deck views ("comp wave static").
extern std::int64_t afterplayliststop;
extern std::int64_t autoclearcurrent;
extern std::int64_t autoheaddisab;
extern std::int64_t browserwCounts;
extern std::int64_t capskeyallowskeys;
extern std::int64_t compstaticwaves;
// The time fields the displays hide: 0 "hidedecktimes" as stored, 1 to 3
// the three fields it names (1, 2, 3 one each; 4 the first two, 5 the first
// and third, 6 all), 4 "hidemixerinfo".
extern std::array<std::int64_t, 5> decktimeshide;
// The third field of "interface pos" is above 0: a stored interface width
// is in force.
extern bool interfaceposition_enabledw;
extern std::int64_t librarytabs_textsize;      // "libtabssize", 11
extern double manualcounterreset;              // "manual counter reset", 5
extern std::int64_t pausetrackresetcounter;    // "pause track reset counter"
// 0 the slowness ("pitch bend slowness", 0.0075 for 0), 1 the amount ("pitch
// bend amount", 0.3 for 0) of the pitch bend of the main window's fast pass.
extern std::array<double, 2> pitchbendslowness;
extern std::int64_t playlistcounterpositionupdate; // "playlist counter position update", 1
extern std::int64_t slClockmode;               // "playlist clock mode"
extern bool sortingwithout_a_the;              // "sortingwithout_a_the" 1
// The transition view's wave heights, normal and alternative ("trans edit
// wave height" 62, "trans edit wave height alt" 116), never below 62.
extern std::array<std::int64_t, 2> transeditwaveheight;
extern double transprevautostop;               // "transprev pause after", 5
extern double wavescrollzoom;                  // "wave scroll zoom", 0.07
extern std::int64_t wavesrp;                   // "wave scroll repeat", 1
// The width in pixels of the played part the wave views show: "wave show
// past" (48) times the interface zoom, truncated.
extern std::int64_t wsp1;

// Kept by the settings file's readers: the folder of the microphone
// recordings.
extern platform::Ref<platform::FolderItem> micrecdirectory;
// The column browser's count filter, set from its menu.
extern std::int64_t browsernfilt;
// Handed by the tag readers to the streams they open; nothing sets it.
extern std::int64_t oldData;
// How the application quits: 1 after the command window asked to quit, 2
// lets the close request pass without questions.
extern std::int64_t quitmode;
// The pace of background decoding ("convlist_processspeed_index", 0), read
// and sent to the main sound system once it runs.
extern std::int64_t convlist_processspeed_index;
void UpdateValuesaudiostartup(std::int64_t unused);

// The three switches of the three-band waveform display: "triple wave" (1),
// "triple wave sub" (0) and "triple wave entire" (0), each on when it is 1.
// A setter stores 1 or 0 and sends the equaliser preferences to the engine.
bool triplewavesetting();
bool triplewavesubsetting();
bool triplewaveentiresetting();
void triplewavesetting(bool on);
void triplewavesubsetting(bool on);
void triplewaveentiresetting(bool on);
// The "Multiple Folder DSP Processing..." command; it does nothing.
void multiplefolderDSPprocessing();

// The drawing-rate limit, from the setting "Grophics refresh rate": seconds,
// and the same in ticks (truncated, times 60); 0, the default, turns it off.
extern double Grophicsrefreshrate;
extern std::int64_t Grophicsrefreshratet;
void SetGrophicsrefreshrate(double seconds);
// Whether wheel steps change sign before they reach the controls.
extern bool reversemousewheeldirection;
// The user's "list scroll speed" (1 when not stored): wheel
// steps of the lists that allow it are multiplied by it.
inline std::int64_t listscrollspeed = 0;
// The pitch and tempo slider's equal slow-down and speed-up: the setting
// "tempoequalupdownint" equal to 1 (0 when not stored). Off, the slider's
// factor is linear in its position.
inline bool equaltemposlowspeedup = false;
// How the tempo readout beside the slider shows a speed: 0 percent, 1
// factor, 2 inverse factor; the setting "tempopercentdisplaymode" (1 when
// not stored).
inline std::int64_t tempopercentdisplaymode = 0;
// The decimals of tempo percent readouts that follow the settings: the
// setting "tempopercentwithdecimals" (2 when not stored; 0, 1 or 2 offered).
inline std::int64_t tempopercentwithdecimals = 0;
// How the main playlist follows a selection: the setting "main playlist
// navi" (0 when not stored); 1 navigates on select while Caps Lock is down.
inline std::int64_t mainplaylistnavi = 0;

} // namespace prefmo
