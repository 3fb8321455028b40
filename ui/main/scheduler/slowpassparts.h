// What the slow pass's steps share: the test for a step's object, the main
// decks and the main controls panel.
#pragma once

#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "platform/ref.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/maincontrolssc.h"

namespace slowpass {

// Whether a step's object is there. Every object the pass uses exists once
// the window is constructed, so a missing one then raises the missing-object
// failure, which ends the pass. A window still being built has not got all
// of them yet; until then a step waits for its object.
template <class T>
bool present(const maw& window, const platform::Ref<T>& object)
{
    if (object)
        return true;
    if (window.Constructed)
        platform::throwMissingObject();
    return false;
}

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

// The main controls panel, nothing while the window, not yet constructed,
// has only the plain container of its fade selector.
inline platform::Ref<maincontrolssc> mainControls(const maw& window)
{
    if (!window.Constructed && !platform::IsA<maincontrolssc>(mawra::maincontrolsp))
        return nullptr;
    const platform::Ref<maincontrolssc> panel = platform::Cast<maincontrolssc>(mawra::maincontrolsp);
    present(window, panel);
    return panel;
}

} // namespace slowpass
