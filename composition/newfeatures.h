// The sound card's vocoder: its settings, whose engine vocoder 0 mixes decks
// C and D in the main sound system, and its panel, made once at launch and
// kept for the whole run. The sound system's start hands the engine vocoder
// over again after every restart (model/bridge/newfeaturesvocoder.h).
#pragma once

#include "composition/compositionpanels.h"
#include "composition/compvoc.h"
#include "model/bridge/newfeaturesvocoder.h"
#include "platform/ref.h"

class compVocview;

namespace newfeatures {

// The sound card vocoder's settings; nothing before init.
inline platform::Ref<compvoc> cdvocp;
// Its panel; nothing before init.
inline platform::Ref<compVocview> cdvocviewp;

// Makes the settings and the panel and hands the engine vocoder to the main
// system, when that system exists (else its next start does). The start-up
// runs it once, right after the first start of the sound system, before the
// main window is built.
inline void init()
{
    // A vocoder made before goes only once the sound system holds the new
    // one, so that the mixer never plays a deleted vocoder.
    const platform::Ref<compvoc> before = cdvocp;
    cdvocp = platform::New<compvoc>();
    vocoder = cdvocp->cpp[0];
    compositionPanels().buildVocoderPanel(cdvocviewp, cdvocp);
    cdvoc_tosoundcard();
}

} // namespace newfeatures
