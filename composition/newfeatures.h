// The composition vocoder's place in the main sound system, as far as the
// program has it yet: the vocoder's panel, made once at launch, and the
// engine vocoder, once the composition editor makes one, handed to the main
// system whenever that system starts.
#pragma once

#include "composition/compositionpanels.h"
#include "model/bridge/newfeaturesvocoder.h"
#include "platform/ref.h"

class compVocview;

namespace newfeatures {

// The panel of the main system's vocoder; nothing before init.
inline platform::Ref<compVocview> cdvocviewp;

// Makes the vocoder's panel and hands the vocoder to the main system. The
// start-up runs it once, right after the first start of the sound system,
// before the main window is built.
inline void init()
{
    compositionPanels().buildVocoderPanel(cdvocviewp);
    cdvoc_tosoundcard();
}

} // namespace newfeatures
