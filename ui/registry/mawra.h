// The main window's registry: the panels, lists and players that the rest
// of the program reaches directly (mawra::pla, mawra::sublist, ...), and a
// few pieces of the main window's small shared state. Some list fields are
// declared beside their panels (ui/library/librarycontainer.h,
// sourcescontainer.h, ui/lists/sourcelistbox.h, sources/playlistmenucsc.h).
// The registry never frees anything; every object lives until the program
// quits.
//
// Two index spaces: a player index is the index into pla (0 deck A, 1 deck
// B, for life); a slot is an on-screen deck (0 left, 1 right). Which player
// a slot shows changes at run time; TrueIndex and TrueIndexBack convert.
//
// Operations: construction (declared in ui/main/registry/mawramain.h),
// players and accessors (ui/main/registry/mawraregistry.cpp), deck
// addressing, headphones and the selected deck
// (ui/main/registry/mawraaddressing.cpp).
#pragma once

#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/textfields/searchticks.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class BrowserClass;
class PlayerContainer;
class plit;
class plistertsyd;
class pplastate;
class PlaylistContainer;
class playingsonginfosc;
class ppreviewView;
class samplereditorsc;
class searchfieldsc;
class songListsc;
class tapcountersc;
class sourcesext;
class transitioneditormaw;
class plit;
class transViewsc;
class wavec;
class wavedeckbottomsc;

namespace mawra {

// The second song list, which shows the main playlist.
inline platform::Ref<songListsc> sublist;

// The two horizontal wave views; nothing until the main window builds them.
inline std::array<platform::Ref<wavec>, 2> horizontalwave;

// Stores the selected deck and shows "Sel: " with its name on the main
// window's canvas: over the slot's wave view for the left and right decks
// while it is visible, else at the canvas's own place for 50 ticks (flag
// 0) or for 70 ticks (other flags).
void SwitchDeckKeys(std::int64_t flag, std::int64_t code);
// The crossfader mixer panel and the main adjust panel.
inline platform::Ref<sc> cfmixerp;
inline platform::Ref<sc> mainadjustp;
// The main controls panel, and its record button, which receives the
// choices of the record menu.
inline platform::Ref<sc> maincontrolsp;
inline platform::Ref<sc> ltrecbutton;

// The label and value shown in the crossfader mixer's information fields,
// and the ticks of the display.
inline QString ViewValueLabel;
inline QString ViewValueText;
inline std::int64_t ViewValueTicks = 0;
// Shows a control's name and value in the mixer's information fields (when
// a mixer is registered) and stamps the time; nothing while the setting
// "Mixer display info" is 1 or the fourth deck time display is hidden
// (ui/mixer/mixerinfodisplay.cpp).
void ViewValue(const QString& label, const QString& value);

// ---- The mixer's crossfader and headphone cues ----------------------------
// Switches main player index's headphone cue over. Callers holding a slot
// convert it with TrueIndex first.
void ToggleHeadphones(std::int64_t player);
// Sets main player index's headphone cue and the mixer's cue button that
// shows it; nothing, the button included, when the cue is already so. An
// index outside 0..1 raises OutOfRangeException.
void ToggleHeadphonesWithValue(std::int64_t player, bool on);
// Binds both slots to their players and refreshes every slot-bound control;
// with check 0 also resolves a double binding in manual mixing. Every
// caller passes 0.
void SetPlayerStateGUI(std::int64_t check = 0);

// The main song list (or nothing), the drawer list and the requests list.
inline platform::Ref<songListsc> tlist;
inline platform::Ref<songListsc> drawerlist;
inline platform::Ref<songListsc> requestsbox;
// The source list's extension object, while the main window exists.
inline platform::Ref<sourcesext> sourcesextp;
// The main window's transition view.
inline platform::Ref<transViewsc> fadeview;

// The panels of the main window, nothing until the window builds them: the
// deck player panels of slots 0 and 1, the now-playing panel, the playlist
// area, the sampler editor, the wave deck strips of slots 0 and 1, and the
// transition editor.
inline std::array<platform::Ref<PlayerContainer>, 2> plaview;
inline platform::Ref<playingsonginfosc> playingsonginfo;
inline platform::Ref<PlaylistContainer> playlistarea;
inline platform::Ref<samplereditorsc> samplereditor;
inline std::array<platform::Ref<wavedeckbottomsc>, 2> wavedeckbottom;
inline platform::Ref<transitioneditormaw> transitioneditormawp;
// The deck player panel of a slot, the same for the life of the program
// whatever player the slot shows.
platform::Ref<PlayerContainer> playerbackground(std::int64_t slot);
// The transition editor panel.
platform::Ref<transitioneditormaw> transitionbackground();

// ---- The tap panel ---------------------------------------------------------
// The main window's tap panel, and whether the last prelisten was started
// from the second song list or the requests (the tap panel's "List" then
// stores into the editor player).
inline platform::Ref<tapcountersc> tapcounter;
// The tempo tapped on the tap panel; 0 without the panel.
double TappedBPM();
inline bool LastPreviewWasSubValue = false;

// ---- The prelisten strips ----------------------------------------------------
// The main window's two prelisten strips: element 0 the library panel's
// (bound to the prelisten player), element 1 the playlist panel's (bound to
// the editor player); nothing until those panels build them.
inline std::array<platform::Ref<ppreviewView>, 2> previewview;

// ---- The source list's drawer choice ---------------------------------------
// The sources panel's dual-select button: while set, a playlist the drawer
// list already shows is chosen for the library list instead.
inline bool sourcesdualselectformain = false;

// ---- The main playlist panel's list host ------------------------------------
// The host that shows the main playlist list or the requests box; set by
// the main playlist panel's construction. Its heading reads the
// sideways-scrolling flag there.
inline platform::Ref<plistertsyd> sublistview;
// The host control of the playlist source list, set by the sources panel.
inline platform::Ref<plistertsyd> playlistmenucview;


// ---- The library search ------------------------------------------------------
// The ticks of the last change of the library search field's text not yet
// searched (0 when no search is pending). The slow pass runs the search once
// more than 20 ticks have passed.
inline std::int64_t& SearchTicks = searchfield::SearchTicks;

// ---- The column browsers -----------------------------------------------------
// The library panel's three column browsers, in creation order: the main
// browser (through which the library list refills the columns), the left and
// the right placement; nothing until the panel builds them.
inline std::array<platform::Ref<BrowserClass>, 3> browser;

// ---- The library panel's search field ----------------------------------------
inline platform::Ref<searchfieldsc> searchfieldp;

// ---- The main playlist panel's two lists ----------------------------------
// Shows the requests box (true) or the main playlist (false) in the main
// playlist panel's host, lights the tab button of that list and rebuilds
// its columns from the current tab (ui/main/mawsubliststate.cpp).
void ShowRequestsPlaylist(bool requests);

// ---- Registry construction and the rest of its fields ------------------------
// The manual shuffle panel.
inline platform::Ref<sc> manualshufflep;
// The library area's browser grip row (0 to 3) taken by the current canvas
// press; -1 while none is.
inline std::int64_t browserdragindex = -1;
// One row per grip between the library area's inner panels; column 0 = -1
// marks an absent row. Filled by the layout pass.
inline std::array<std::array<std::int64_t, 4>, 4> BrowserDragValue{
    {{-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}}};

} // namespace mawra
