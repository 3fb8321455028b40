// The ways into the effect chain window and the name window: editing a
// chain in the window, or through it without showing it (emptying the
// chain, appending one effect), and asking for a new name of an effect or
// of a chain. Chains are given directly, by tab position, or by grid slot
// and index; the left deck's slot 0 edits the right deck's chain of the
// same index with it.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class effChain;
class effe;

namespace effm {

// Shows the chain window on the chain and its partner.
void ChainEdit(const platform::Ref<effChain>& chain);
// The chains of the tab position, then the action: -2 shows the window, -1
// empties the chains, 0 or more appends the effect of that row of the
// window's available list; the last two apply at once, without the window.
// A position without a chain does nothing.
void ChainEdit(std::int64_t position, std::int64_t action);
// The same for the chain at (slot, index) of the grid; slot -1 does nothing.
void ChainEdit_(std::int64_t slot, std::int64_t index, std::int64_t action);
// Asks for a new name of the effect ("effect name edit") or of the chain of
// the tab position ("effect container name edit"), the current name
// selected; a position without a chain asks nothing.
void NameEdit(const platform::Ref<effe>& effect);
void NameEdit(std::int64_t position);

} // namespace effm
