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

// The decks' objects by deck number: A first, then B.
inline QList<platform::Ref<ppla>> pla;
// The deck player of the number, nothing when there is none.
inline platform::Ref<ppla> deckPlayer(std::int64_t deck)
{
    return deck >= 0 && deck < pla.size() ? pla[qsizetype(deck)] : nullptr;
}
// The second song list, which shows the main playlist.
inline platform::Ref<songListsc> sublist;

// The two transition preview players; element 0 holds the entry whose
// transition samples are previewed.
inline std::array<platform::Ref<ppla>, 2> transitionpreview;
inline platform::Ref<ppla> previewPlayer(std::int64_t index)
{
    return index == 0 || index == 1 ? transitionpreview[std::size_t(index)] : nullptr;
}

// The transition editor's deck; nothing until the main window builds it.
inline platform::Ref<ppla> editorplayer;
// The two horizontal wave views; nothing until the main window builds them.
inline std::array<platform::Ref<wavec>, 2> horizontalwave;

// ---- Slots and players ------------------------------------------------------
// The state shown by each slot: the PlayerState of the player the slot shows,
// shared with it, not copied. Element 0 of its ap is the slot's GUI player,
// element 1 the transition preview player that follows the slot. The main
// window's construction gives slot s deck s's state; after that only
// SetPlayerStateGUI changes it.
inline std::array<platform::Ref<pplastate>, 2> PlayerStateGUI;
// The GUI player of a slot: element 0 of PlayerStateGUI(slot)'s ap; nothing
// while the slot's state is not set. A slot outside 0..1 raises
// OutOfRangeException.
platform::Ref<ppla> GuiPlayer(std::int64_t slot);
// The same player under its second name.
platform::Ref<ppla> PlayerStateGUI_Pla(std::int64_t slot);
// The entry loaded on main player pla(index) (a player index, not a slot);
// nothing when the player holds none.
platform::Ref<plit> playerItem(std::int64_t index);

// The selected deck that the deck keys and controller actions address:
// 0 left slot, 1 right slot, 2 "the selected deck" (never stored by the
// keys), 3 the list prelisten player, 4 the playlist prelisten player, 5 to
// 9 decks C to G, 10 to 12 the composition editors. Other values are kept
// as they are. The deck, prelisten and editor panels write it directly when
// the user clicks them.
inline std::int64_t SwitchDeckKeysv = 0;
// Stores the selected deck and shows "Sel: " with its name on the main
// window's canvas: over the slot's wave view for the left and right decks
// while it is visible, else at the canvas's own place for 50 ticks (flag
// 0) or for 70 ticks (other flags).
void SwitchDeckKeys(std::int64_t flag, std::int64_t code);
// The player index behind a slot. While an automatic mix mode keeps the
// now-playing deck on the left, slot 0 gives Globals::NowPlaying, slot 1
// Globals::otherdeck and any other value 0; otherwise the slot itself.
std::int64_t TrueIndex(std::int64_t slot);
// The slot that shows main player index, or -1 when that player is on no
// slot. In the fixed binding 2 gives -1 and other values come back
// unchanged.
std::int64_t TrueIndexBack(std::int64_t index);
// Whether the slots follow the now-playing deck rather than the fixed
// binding (slot 0 deck A, slot 1 deck B).
bool SlotsFollowNowPlaying();

// ---- The deck keys' target seen from a deck panel ------------------------
// SwitchDeckKeysv holds an on-screen deck (0 left, 1 right), not a player
// number: in the automatic modes the players may sit the other way round.
// Whether the keys address the on-screen deck that shows the player.
inline bool DeckKeysAddressPlayer(std::int64_t player)
{
    const std::int64_t slot = TrueIndexBack(player);
    return slot >= 0 && SwitchDeckKeysv == slot;
}
// A press on a deck panel's key-select button: the keys move to the
// on-screen deck that shows the player, or to the other on-screen deck
// when they address it already. Written directly: no notice is shown. A
// player on neither on-screen deck leaves the target as it is.
inline void ToggleDeckKeysForPlayer(std::int64_t player)
{
    const std::int64_t slot = TrueIndexBack(player);
    if (slot < 0)
        return;
    SwitchDeckKeysv = SwitchDeckKeysv == slot ? 1 - slot : slot;
}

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
// The crossfader position as the mixer last set it (0 fully left).
inline double crossfaderslider_value = 0.5;
// Per player index, the direction of a shortcut volume fade: -1 fading out,
// 1 fading in, 0 none.
inline std::array<std::int64_t, 3> FadeDirection{};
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
// Library track list: the entry the prelisten player was last loaded with.
inline platform::Ref<plit> PreviewItem;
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
// The prelisten player used last: the main window's list prelisten player
// or editorplayer.
inline platform::Ref<ppla> pLastPreview;
// Per player index, when the player started playing its current entry;
// empty until then.
inline std::array<std::optional<platform::Date>, 3> playdate;
// The library area's browser grip row (0 to 3) taken by the current canvas
// press; -1 while none is.
inline std::int64_t browserdragindex = -1;
// One row per grip between the library area's inner panels; column 0 = -1
// marks an absent row. Filled by the layout pass.
inline std::array<std::array<std::int64_t, 4>, 4> BrowserDragValue{
    {{-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}}};

} // namespace mawra
