#include "ui/sampler/samplerclass.h"

#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/kit/values/knobs/knob28ra.h"

void SamplerClass::Editorsetflag()
{
    if (editorsetflag1 != 1)
        return;
    editorsetflag1 = 0;
    TabClass& tab = *Globals::ctab;
    platform::At(tab.SamplerEditor, ind) = true;
    tab.samplereditori(ind);
}

void SamplerDisplayClass::SelectChanged(std::int64_t flag)
{
    ++selectChanges;
    if (mawra::samplereditor)
        mawra::samplereditor->Refresh();
    if (cnt)
        cnt->Refresh();
    if (flag != 0)
        return;
    for (std::size_t k = 0; k < 3; ++k)
        if (sampmo::disp[k])
            sampmo::disp[k]->Refresh();
}

bool SamplerClass::ReadGain(std::int64_t position, double& value) const
{
    if (position < 0 || position > 4)
        return false;
    const platform::Ref<SamplerItemClass>& item = platform::At(items, bankv * 5 + position);
    if (!item)
        return false;
    value = item->Gain;
    return true;
}

void SamplerClass::Gain(std::int64_t position, double value)
{
    if (position < 0 || position > 4)
        return;
    const platform::Ref<SamplerItemClass>& item = platform::At(items, bankv * 5 + position);
    if (!item)
        return;
    item->Gain = value;
    if (display)
        if (const platform::Ref<knob28RA>& knob = display->gain[std::size_t(position)])
            knob->Draw(nullptr, false, false);
}
