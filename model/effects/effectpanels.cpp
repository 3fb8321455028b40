/*
 * Holds the installed panels, which effectPanels() reads and setEffectPanels() exchanges.
 */
#include "model/effects/effectpanels.h"

#include "base/common/installedanswer.h"

namespace {

// Being constinit, it is ready before any dynamic initialization runs.
constinit InstalledAnswer<EffectPanels> effectPanelsAnswer;

} // namespace

EffectPanels& effectPanels() { return effectPanelsAnswer.get(); }

EffectPanels* setEffectPanels(EffectPanels* panels) { return effectPanelsAnswer.set(panels); }
