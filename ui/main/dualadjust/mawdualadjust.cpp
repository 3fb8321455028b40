// The main window's two Dual Adjust pads: their target menus shown on the
// canvas under the pad's own name, and their axes bound to the crossfader,
// the strips' filter, pan and volume, the decks' pitch sliders, the main
// sampler's volumes and the listed effects. Every move goes through the
// control or object the interface shows, so its display follows; the slow
// pass reads the same objects back onto the points.
#include "ui/main/maw.h"

#include "model/decks/mawradecks.h"
#include "model/effects/dualadjusttargets.h"
#include "model/effects/effe.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

using platform::Ref;

namespace {

cfmixersc* padMixer() { return dynamic_cast<cfmixersc*>(mawra::cfmixerp.get()); }

// The strip control of a deck target on the side; nothing for another side
// or a mixer without it.
valuetempsetsc* padStripControl(std::int64_t target, std::int64_t side)
{
    cfmixersc* mixer = padMixer();
    if (!mixer)
        return nullptr;
    if (target == dualadjust::Crossfader)
        return mixer->crossfaderslider.get();
    if (side != 0 && side != 1)
        return nullptr;
    const std::size_t s = std::size_t(side);
    switch (target) {
    case dualadjust::Filter: return mixer->filterslider[s].get();
    case dualadjust::Pan: return mixer->panknob[s].get();
    case dualadjust::Volume: return mixer->volumeslider[s].get();
    default: return nullptr;
    }
}

valuetempsetsc* padPitchSlider(std::int64_t side)
{
    if (side != 0 && side != 1)
        return nullptr;
    const Ref<PlayerContainer>& panel = mawra::plaview[std::size_t(side)];
    return panel ? panel->pitchslider.get() : nullptr;
}

} // namespace

void maw::ConnectDualAdjust(const Ref<DualAdjustsc>& pad, std::int64_t index)
{
    const platform::WeakRef<maw> weak = platform::Self(this);
    pad->OpenMenuE = [weak, index](DualAdjustsc& p, const Ref<DMenu>& menu, std::int64_t x, std::int64_t y) {
        if (const Ref<maw> window = weak.Get())
            window->DualAdjustBackground_OpenMenuE(p, menu, x, y, index);
    };
    pad->AdjustControlE = [weak](DualAdjustsc&, std::int64_t target, std::int64_t side, double value) {
        if (const Ref<maw> window = weak.Get())
            window->DualAdjustBackground_AdjustControlE(target, side, value);
    };
}

void maw::DualAdjustBackground_OpenMenuE(DualAdjustsc& pad, const Ref<DMenu>& menu, std::int64_t x, std::int64_t y,
                                         std::int64_t index)
{
    menu->name = QStringLiteral("Dual Adjust ") + QString::number(index + 1);
    if (interf)
        interf->ShowMenu(menu, x + pad.RealLeft(), y + pad.RealTop());
}

void maw::DualAdjustBackground_AdjustControlE(std::int64_t target, std::int64_t side, double value)
{
    if (target == dualadjust::Rate) {
        if (valuetempsetsc* slider = padPitchSlider(side))
            slider->value(1 - value);
        return;
    }
    if (target >= dualadjust::Crossfader && target <= dualadjust::Volume) {
        if (valuetempsetsc* control = padStripControl(target, side))
            control->value(value);
        return;
    }
    if (target >= dualadjust::Sample1Volume && target <= dualadjust::Sample5Volume) {
        // The main sampler; the first one until the layout names another.
        if (const Ref<SamplerClass> sampler = sampmo::maine ? sampmo::maine : sampmo::Main[0])
            sampler->Gain(target - dualadjust::Sample1Volume, value);
        return;
    }
    if (target < dualadjust::FirstEffect)
        return;
    const Ref<effe> effect = dualadjust::EffectAt(target, mawra::TrueIndex(side));
    if (!effect)
        return;
    effect->fParam(dualadjust::ParameterOf(*effect), value);
    if (const Ref<effedisp> panel = effect->Display())
        panel->RedrawControls();
}

bool maw::DualAdjustBackground_TargetValue(std::int64_t target, std::int64_t side, double& value)
{
    if (target == dualadjust::Rate) {
        valuetempsetsc* slider = padPitchSlider(side);
        if (!slider)
            return false;
        value = 1 - slider->value();
        return true;
    }
    if (target >= dualadjust::Crossfader && target <= dualadjust::Volume) {
        valuetempsetsc* control = padStripControl(target, side);
        if (!control)
            return false;
        value = control->value();
        return true;
    }
    if (target >= dualadjust::Sample1Volume && target <= dualadjust::Sample5Volume) {
        if (!sampmo::Main[0])
            return false;
        value = sampmo::Main[0]->Gain(target - dualadjust::Sample1Volume);
        return true;
    }
    if (target < dualadjust::FirstEffect)
        return false;
    const Ref<effe> effect = dualadjust::EffectAt(target, mawra::TrueIndex(side));
    if (!effect)
        return false;
    value = effect->fParam(dualadjust::ParameterOf(*effect));
    return true;
}
