// The application-wide tempo-mode state: the user's default set-up per type,
// the user's named presets, the shared registry that is asked for the type
// list, and the tempo-modifier panels of the main window. Every set-up in
// the two stores belongs to its store; whoever hands one to a deck or to the
// master adjust panel hands out a copy.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <array>
#include <cstdint>

class tempoModeDefine;
class tempoModeSetup;
class tempoModifiersc;

namespace Module2 {

// Slot i: the user's default set-up of type i, or nothing when the type's
// factory defaults apply. Only slots 0 to 9 belong to registered types.
extern std::array<platform::Ref<tempoModeSetup>, 14> tempoModeDefaultv;
// The user's presets of all types, in ascending order of name.
extern QList<platform::Ref<tempoModeSetup>> tempoModePreset;
// Made at start-up with the type list and no parameter sets.
extern platform::Ref<tempoModeDefine> tempomodedefinep;
// The panel shared by the two main decks, one per further deck view (decks
// C to G) and one per composition deck view; set while the main window is
// built.
extern platform::Ref<tempoModifiersc> tempoModifierView;
extern std::array<platform::Ref<tempoModifiersc>, 5> tempoModifierViewA;
extern std::array<platform::Ref<tempoModifiersc>, 3> tempoModifierViewComp;

// A new set-up of that type (0 to 13; others raise OutOfRangeException) for
// the caller to own: a copy of the stored default, or the type's factory
// defaults with an empty name.
platform::Ref<tempoModeSetup> tempoModeDefaultGet(std::int64_t type);
// Puts the presets in ascending order of name, letter case aside; presets of
// equal names keep their order.
void sortTempoModePresets();

} // namespace Module2
