// The deck part of the main window's registry (namespace mawra, beside the
// panels of ui/registry/mawra.h): the players by number, the transition preview,
// editor and prelisten players, the states the two on-screen decks show, and
// the addressing between slots and players.
//
// Two index spaces: a player index is the index into pla (0 deck A, 1 deck
// B, for life); a slot is an on-screen deck (0 left, 1 right). Which player
// a slot shows changes at run time; TrueIndex and TrueIndexBack convert.
#pragma once

#include "model/decks/ppla.h"
#include "platform/date.h"
#include "platform/ref.h"

#include <QList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class plit;
class pplastate;

namespace mawra {

// The decks' objects by deck number: A first, then B.
inline QList<platform::Ref<ppla>> pla;
// The deck player of the number, nothing when there is none.
inline platform::Ref<ppla> deckPlayer(std::int64_t deck)
{
    return deck >= 0 && deck < pla.size() ? pla[qsizetype(deck)] : nullptr;
}

// The two transition preview players; element 0 holds the entry whose
// transition samples are previewed.
inline std::array<platform::Ref<ppla>, 2> transitionpreview;
inline platform::Ref<ppla> previewPlayer(std::int64_t index)
{
    return index == 0 || index == 1 ? transitionpreview[std::size_t(index)] : nullptr;
}

// The transition editor's deck; nothing until the main window builds it.
inline platform::Ref<ppla> editorplayer;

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

// Which transition the transition view previews: 0 the coming one, 1 a later
// one. The slots follow the now-playing deck while a later one is previewed.
// The interface installs the source that reads its view; without one (and
// before the view exists) the coming transition is previewed.
using PreviewedTransitionSource = std::function<std::int64_t()>;
// Installs the source (an empty one removes it) and answers the one
// installed before.
PreviewedTransitionSource setPreviewedTransitionSource(PreviewedTransitionSource source);
// The source's answer, 0 without one.
std::int64_t previewedTransition();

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

// ---- The mixer's crossfader and the shortcut fades -------------------------
// The crossfader position as the mixer last set it (0 fully left).
inline double crossfaderslider_value = 0.5;
// Per player index, the direction of a shortcut volume fade: -1 fading out,
// 1 fading in, 0 none.
inline std::array<std::int64_t, 3> FadeDirection{};

// ---- Prelisten --------------------------------------------------------------
// Library track list: the entry the prelisten player was last loaded with.
inline platform::Ref<plit> PreviewItem;
// The prelisten player used last: the main window's list prelisten player
// or editorplayer.
inline platform::Ref<ppla> pLastPreview;

// Per player index, when the player started playing its current entry;
// empty until then.
inline std::array<std::optional<platform::Date>, 3> playdate;

} // namespace mawra
