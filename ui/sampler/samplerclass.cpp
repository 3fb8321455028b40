#include "ui/sampler/samplerclass.h"

#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"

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
