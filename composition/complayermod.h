// The composition editor's module state.
#pragma once

#include "composition/complayerprefs.h"
#include "platform/ref.h"

class compLayer;

namespace complayermod {

// The composition document that a visible composition editor view shows;
// the editor panels set it while they show one. Nothing when none shows.
inline platform::Ref<compLayer> visibleLayer;
// The document shown in a visible editor view, or nothing; choose is kept
// for the editor's own callers.
inline platform::Ref<compLayer> compLayerGetVisible(bool choose)
{
    (void)choose;
    return visibleLayer;
}

// The editor's preferences: the metronome's sound file and the silence
// analyzer's settings; made with their initial values before the settings
// are read.
inline platform::Ref<complayerprefs> complayerprefsp;

} // namespace complayermod
