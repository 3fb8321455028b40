// What the main window's MIDI handlers ask of the MIDI control module: the
// deck indices behind the controller's deck actions, the effect parameter a
// mapping addresses, the waveform jog and position scrolling, and the factor
// of the list scroll controls (the temporary knobs are the controls' own:
// ui/kit/controls/tempknobs.h). Everything runs on the main thread.
#pragma once

#include "input/midi/mappingindex.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class KeyShortcutContainer;
class MidiProperty;
class effe;
class effedisp;
class ppla;

namespace midiMod {

// The factor of the relative list scroll controls, 1 or 10; the list action
// "Controller Scroll 1x/10x" switches it.
inline std::int64_t listsscroll10x = 1;

// Per deck index (0 to 19): the tick count of the last jog move of the deck,
// 0 while no search loop waits to be ended; and the tick and target of the
// last encoder position step.
inline std::array<std::int64_t, 20> ScrollWaveformExitTicks{};
inline std::array<std::int64_t, 20> scrollpositioninfticks{};
inline std::array<double, 20> scrollpositioninfset{};
// How long a jog must rest before the slow pass ends its search loop, for a
// playing and for a paused deck; 0 never.
inline double resumeaftersecs = 0.3;
inline double resumeaftersecspaused = 0.3;

// The deck index scheme of the controller's deck actions: 0 left deck, 1
// right deck, 2 the selected deck, 3 the library prelisten player, 4 the
// playlist prelisten (editor) player, 5 to 9 decks C to G, 10 to 12 the
// editor decks, 13 the last prelisten player. Nothing for any other index or
// where the player is not there yet.
platform::Ref<ppla> deckByInd(std::int64_t index);
// The lowest deck index that resolves to this very player; 0 when none does.
std::int64_t deckIndByPla(const platform::Ref<ppla>& player);

// The effect an effect mapping (grouping 1, or 5 for its LED) addresses:
// knob A or B's current effect of its chain (selector 700), the chain's
// first (701) or last (702) effect, or the ind(2)-th effect of the type
// ind(1) names; Deck Left and Right mean the playing and the other deck in
// the automatic modes. Nothing for any other mapping.
platform::Ref<effe> midieffect_(const platform::Ref<MidiProperty>& property);
// Applies a value to the effect parameter the mapping addresses (element 3
// of its ind): absolute sets it, else relative adds to it, else (mode -1) a
// press flips it: below 0.05 it becomes 1, otherwise 0; else (mode not -1)
// the effect is switched on or off. -1 stands for "not given". The effect's
// panel is made when it has none. Nothing when the mapping addresses no
// effect.
void midieffects(const platform::Ref<MidiProperty>& property, double absolute, double relative, double extra,
                 std::int64_t mode);
// Adds the amount to the effect parameter the mapping addresses, whatever
// the amount: an encoder step of exactly -1 is a step, not "not given".
void midieffectsAdd(const platform::Ref<MidiProperty>& property, double amount);

// An effect key (ind: chain, selector, knob or instance, as a mapping's)
// switches the effect it selects on or off, through mk111, the one mapping
// every effect key shares (made on the first key).
inline platform::Ref<MidiProperty> mk111;
void midieffectskey(const platform::Ref<KeyShortcutContainer>& shortcut);
// The effect that knob slot 0 or 1 of the chain currently addresses (its
// counter taken modulo the chain's number of effects): its name, and its
// panel (nothing when it has none). The empty text and nothing for an empty
// chain or a chain or slot outside the knob table.
QString effnamecurrent(std::int64_t chain, std::int64_t slot);
platform::Ref<effedisp> effcurrentdisp(std::int64_t chain, std::int64_t slot);

// The absolute waveform scroll controls of a deck (names without their deck
// prefix): the "scroll position" family moves the play position at once,
// the "scroll jog" family moves the deck's search loop; a name ending in
// "set" also stores the result. Any other name does nothing.
void wavescroll(const QString& name, double value, const platform::Ref<ppla>& deck, std::int64_t index,
                const platform::Ref<MidiProperty>& property);
void wavescrollpos(const QString& name, double value, const platform::Ref<ppla>& deck, std::int64_t index,
                   const platform::Ref<MidiProperty>& property);
// One encoder step of the play position: continues from the previous
// step's target when that came less than 20 ticks ago, else from the deck's
// position; mode "set" also stores the result.
void wavescroll_inf(const QString& mode, double value, const platform::Ref<ppla>& deck, std::int64_t index,
                    const platform::Ref<MidiProperty>& property);


} // namespace midiMod
