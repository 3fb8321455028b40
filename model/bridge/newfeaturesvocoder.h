// The composition vocoder's engine object and its hand-over to the main
// sound system, which the sound system's start repeats; the vocoder's panel
// comes with composition/newfeatures.h.
#pragma once

#include "model/bridge/amo.h"
#include "vorta.h"

namespace newfeatures {

// The composition vocoder's engine object; nothing until one is made.
inline compVocoder* vocoder = nullptr;

// Hands the vocoder to the main system (SC_setPtr kind 0); nothing without one.
inline void cdvoc_tosoundcard()
{
    if (vocoder != nullptr)
        amo::CP_SC_setPtr(0, 0, vocoder);
}

} // namespace newfeatures
