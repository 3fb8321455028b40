#include "model/effects/effectpanels.h"

namespace {

EffectPanels none;
EffectPanels* installed = nullptr;

} // namespace

EffectPanels& effectPanels() { return installed ? *installed : none; }

EffectPanels* setEffectPanels(EffectPanels* panels)
{
    EffectPanels* const before = installed;
    installed = panels;
    return before;
}
