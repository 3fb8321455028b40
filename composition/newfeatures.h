// The composition vocoder's place in the main sound system, as far as the
// program has it yet: the engine vocoder, once the composition editor makes
// one, is handed to the main system whenever that system starts.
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
