// The main decks as the slow pass's display steps reach them.
#pragma once

#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "ui/main/scheduler/slowpassparts.h"

namespace slowpass {

// Main deck index (0 deck A, 1 deck B). Once the window is constructed both
// exist, and a missing one raises its failure, which ends the pass; a window
// still being built answers nothing until it has them.
inline platform::Ref<ppla> mainDeck(const maw& window, std::int64_t index)
{
    if (!window.Constructed && index >= mawra::pla.size())
        return nullptr;
    const platform::Ref<ppla> deck = platform::At(mawra::pla, index);
    return present(window, deck) ? deck : nullptr;
}

} // namespace slowpass
