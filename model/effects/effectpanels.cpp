#include "model/effects/effectpanels.h"

namespace {

EffectPanels noPanels;
EffectPanels* installedPanels = nullptr;

} // namespace

EffectPanels& effectPanels() { return installedPanels ? *installedPanels : noPanels; }

EffectPanels* setEffectPanels(EffectPanels* panels)
{
    EffectPanels* const before = installedPanels;
    installedPanels = panels;
    return before;
}
