#include "ui/effects/effectpresetwin.h"

#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"

using platform::Ref;

Ref<EffectPresetWin> EffectPresetWin::instance()
{
    static const Ref<EffectPresetWin> window = platform::New<EffectPresetWin>();
    return window;
}

void EffectPresetWin::Construct()
{
    rows.clear();
    for (const Ref<effepres>& preset : effm::Presets)
        rows.push_back(preset);
    for (const Ref<tempoModeSetup>& preset : Module2::tempoModePreset)
        rows.push_back(preset);
}
