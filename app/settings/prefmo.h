// Settings support: the settings folders
// (app/settings/folders/settingsfolders.h), the text helpers
// (app/common/prefmotext.h), and the values that the applied settings set.
#pragma once

#include "app/common/prefmotext.h"
#include "app/prefmo/openfailed.h"
#include "app/prefmo/smallservices.h"
#include "app/settings/folders/settingsfolders.h"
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

// The font name of the setting "device font", in which labels that ask for
// it draw; "Geneva" until the settings are applied.
inline QString devicefont = QStringLiteral("Geneva");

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
// How songs are searched ("search method", 1 until settings are applied):
// 0 by the songs' word dictionaries where they have one, 1 and 2 by scanning
// their fields.
extern std::int64_t searchMethod;
// The search kind of a search text without prefix ("default search pre").
extern std::int64_t defsearpre;

// When a gapped transition counts as gapped for the end and start search of
// its entries: 0 never, 1 always, 2 only without a transition sample and
// effect automation, 3 only without a transition sample; other values as 0.
inline std::int64_t gapfadesbehaviour = 0;

// The library options (element 0 unused), filled when the settings are
// applied and 0 until then: element 1 from "liboption1" (0), 1 keeps the
// artist, album and genre groupings; element 2 from "liboption2" (1), 1
// keeps the "Folders" tree.
extern std::array<std::int64_t, 3> liboption;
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

// Applies the current settings to the globals and the engine; with 0 the
// main window is not laid out again. So far it sets the values below that
// the engine bridge reads (app/settings/prefmoaudio.cpp).
void UpdateValues(std::int64_t mode);

// Set by UpdateValues: the factor of the master level ("master level", 2);
// whether the program may rest when idle ("sleep app" 0); whether the main
// window's timer keeps its pace while idle ("ui mouse" 1); how many coming
// entries are decoded ahead and how many around the current one keep their
// decoder ("convlist_processupto_index" 2, "convlist_keepupto_index" 3, as
// numbers of entries, -1 for no limit).
extern double masterlevelamp;
extern bool appsleeping;
extern bool mawtimerallwindows;
extern std::int64_t convlist_processupto_asnumitems;
extern std::int64_t convlist_keepupto_asnumitems;
// 1 to 7 give 5, 10, 25, 50, 100, 200 and no limit (-1); other values 3.
std::int64_t convlistAsNumItems(std::int64_t index);
// The pace of background decoding ("convlist_processspeed_index", 0), read
// and sent to the main sound system once it runs.
extern std::int64_t convlist_processspeed_index;
void UpdateValuesaudiostartup(std::int64_t unused);

// The three switches of the three-band waveform display: "triple wave" (1),
// "triple wave sub" (0) and "triple wave entire" (0).
bool triplewavesetting();
bool triplewavesubsetting();
bool triplewaveentiresetting();

// The drawing-rate limit, from the setting "Grophics refresh rate": seconds,
// and the same in ticks (truncated, times 60); 0, the default, turns it off.
extern double Grophicsrefreshrate;
extern std::int64_t Grophicsrefreshratet;
void SetGrophicsrefreshrate(double seconds);
// Whether wheel steps change sign before they reach the controls.
extern bool reversemousewheeldirection;
// The user's "list scroll speed" (1 until settings are applied): wheel
// steps of the lists that allow it are multiplied by it.
inline std::int64_t listscrollspeed = 1;
// The pitch and tempo slider's equal slow-down and speed-up: the setting
// "tempoequalupdownint" equal to 1 (0 when not stored). Off, the slider's
// factor is linear in its position.
inline bool equaltemposlowspeedup = false;
// How the tempo readout beside the slider shows a speed: 0 percent, 1
// factor, 2 inverse factor; the setting "tempopercentdisplaymode" (1 when
// not stored).
inline std::int64_t tempopercentdisplaymode = 1;
// The decimals of tempo percent readouts that follow the settings: the
// setting "tempopercentwithdecimals" (2 when not stored; 0, 1 or 2 offered).
inline std::int64_t tempopercentwithdecimals = 2;
// How the main playlist follows a selection: the setting "main playlist
// navi" (0 when not stored); 1 navigates on select while Caps Lock is down.
inline std::int64_t mainplaylistnavi = 0;

} // namespace prefmo
