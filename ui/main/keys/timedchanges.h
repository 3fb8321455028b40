// Deck keys that move a value control over time instead of setting it at
// once (the fade keys on a deck's volume slider), and the step of the
// volume keys. The running changes stand in keybmod::destsc, which the main
// window's fast timer advances with keybmod::destsc_upd.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class KeyShortcutContainer;
class ppla;
class valuetempsetsc;

namespace keybmod {

// Starts a change of the control to 1 (target 1), to 0 (target 0) or, with
// target -1, away from where it is or turning a change under way round,
// over the given seconds (at least 0.5). A move up on a deck that is not
// playing sets the control to 0 and waits for the deck to start. Nothing
// without a control; a missing deck counts as playing.
void keybfader(const platform::Ref<ppla>& deck, const platform::Ref<valuetempsetsc>& control, double seconds,
               std::int64_t target);

// The volume keys' step: fval(0) (0 to 100) / 100 * 0.2 + 0.01, at least
// 0.01.
double volstep(const KeyShortcutContainer& record);

} // namespace keybmod
