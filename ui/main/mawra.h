// The main window's registry of its decks, lists and panels, as far as the
// program has them yet: the deck players and the two transition preview
// players, the decks shown as interface decks A and B, the song lists, the
// two mixer panels whose visibility the effects read, the value read-out of
// the crossfader mixer, the source list's extension and the transition view;
// and the panels whose backgrounds the re-skin pass sets.
#pragma once

#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class BrowserClass;
class PlayerContainer;
class plit;
class plistertsyd;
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

// The deck numbers shown as interface deck A (slot 0) and B (slot 1).
inline std::array<std::int64_t, 2> PlayerStateGUI{0, 1};
// The player bound to interface deck slot 0 or 1.
inline platform::Ref<ppla> GuiPlayer(std::int64_t slot) { return deckPlayer(platform::At(PlayerStateGUI, slot)); }

// The deck that the "Selected Deck" key actions address: 0 left, 1 right,
// 3 and 4 the prelisten players, 5 to 9 decks C to G, 10 to 12 the
// composition editors.
inline std::int64_t SwitchDeckKeysv = 0;
// Selects the deck that the selected-deck keys address and shows "Sel: "
// with its name on the main window's canvas, over that deck's wave view for
// the left and right decks (mawdeckcommands.cpp). The flag, when not 0 and
// no wave view shows, gives the box a longer time at the canvas's own place.
void SwitchDeckKeys(std::int64_t flag, std::int64_t code);
// The player of on-screen deck 0 or 1, by its deck number.
inline std::int64_t TrueIndex(std::int64_t slot) { return platform::At(PlayerStateGUI, slot); }
// The on-screen deck (0 or 1) that shows the player, or -1 when neither does.
inline std::int64_t TrueIndexBack(std::int64_t player)
{
    for (std::size_t slot = 0; slot < PlayerStateGUI.size(); ++slot)
        if (PlayerStateGUI[slot] == player)
            return std::int64_t(slot);
    return -1;
}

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
// The direction of a shortcut volume fade of on-screen deck 0 and 1; 0 for
// none.
inline std::array<std::int64_t, 2> FadeDirection{};
// Turns player k's headphone cue over (ui/mixer/mixerheadphones.cpp).
void ToggleHeadphones(std::int64_t player);
// Sets player k's headphone cue to on, and the mixer's cue button of the
// on-screen deck that shows the player, unless the cue is already so.
void ToggleHeadphonesWithValue(std::int64_t player, bool on);
// Binds the on-screen decks' players after PlayerStateGUI changed: the
// mixer's BPM display and filter type selector of each on-screen deck take
// its player, whose tempo then goes to that BPM display
// (ui/mixer/mixerdeckbinding.cpp).
void SetPlayerStateGUI();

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
// player panels of on-screen decks A and B, the now-playing panel, the
// playlist area, the sampler editor, the wave deck strips under decks A and
// B, and the transition editor.
inline std::array<platform::Ref<PlayerContainer>, 2> playerbackground;
inline platform::Ref<playingsonginfosc> playingsonginfo;
inline platform::Ref<PlaylistContainer> playlistarea;
inline platform::Ref<samplereditorsc> samplereditor;
inline std::array<platform::Ref<wavedeckbottomsc>, 2> wavedeckbottom;
inline platform::Ref<transitioneditormaw> transitionbackground;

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
inline std::int64_t SearchTicks = 0;
// The slow pass's part of the search (mawsourcespanel.cpp).
void SearchWhenDue();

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

} // namespace mawra
