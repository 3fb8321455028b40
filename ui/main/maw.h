// The main window, as far as the program has it yet: its three effect-chain
// panels, which the effects model keeps in step with parameter changes, and
// what the transition upkeep asks of it.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"
#include "ui/effects/effchainpdisplay.h"

class fadtem;
class ppla;

#include <array>
#include <cstdint>

namespace maw {

// The control set "effChainp"; empty until the main window builds it.
inline std::array<platform::Ref<effChainpDisplayClass>, 3> effChainpSet;

inline platform::Ref<effChainpDisplayClass> effChainp(std::int64_t index) { return platform::At(effChainpSet, index); }

// Brings the decks and the transition preview players in line with the
// recomputed hand-over; kind is the pass that changed it. Until the main
// window exists nothing needs it.
inline void UpdTransPlay(std::int64_t kind) { (void)kind; }
// Clears the stored transition of every audio row of the main song list.
void Cleatransis();
// Moves to the next song with the template (or the default); kinds 5 and 6
// come from the song sampler. Nothing plays until the main window exists.
inline void MoveToNextSong(std::int64_t kind, const platform::Ref<fadtem>& templ) { (void)kind, (void)templ; }
// The prelisten deck; nothing until the main window builds it.
inline platform::Ref<ppla> PreviewPlayer;

} // namespace maw
