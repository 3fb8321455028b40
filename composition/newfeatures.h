// The composition vocoder's place in the main sound system, as far as the
// program has it yet: the vocoder's panel, made once at launch, and the
// engine vocoder, once the composition editor makes one, handed to the main
// system whenever that system starts.
#pragma once

#include "composition/compvocview.h"
#include "model/bridge/amo.h"
#include "platform/ref.h"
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

// The panel of the main system's vocoder; nothing before init.
inline platform::Ref<compVocview> cdvocviewp;

// Makes the vocoder's panel and hands the vocoder to the main system. The
// start-up runs it once, right after the first start of the sound system,
// before the main window is built.
inline void init()
{
    cdvocviewp = platform::New<compVocview>();
    cdvocviewp->Constructor();
    cdvocviewp->Construct();
    cdvoc_tosoundcard();
}

} // namespace newfeatures
