// A sampler's clips played and stopped, and its routing, tab flags and
// limiter.
#include "base/globals/globalobjects.h"
#include "model/bridge/amo.h"
#include "platform/checked.h"
#include "base/values/tabclass.h"
#include "ui/registry/panelhost.h"
#include "ui/sampler/samplerclass.h"

using platform::Ref;

void SamplerClass::Play(std::int64_t position, std::int64_t mode)
{
    PlayL(position + 5 * Bank(), mode);
    display->Refresh();
}

void SamplerClass::PlayL(std::int64_t slot, std::int64_t mode)
{
    if (const Ref<SamplerItemClass>& clip = platform::At(items, slot))
        clip->Play(mode);
}

void SamplerClass::Stop(std::int64_t position)
{
    if (const Ref<SamplerItemClass>& clip = platform::At(items, position + 5 * Bank()))
        clip->Stop();
    display->Refresh();
}

Ref<SamplerItemClass> SamplerClass::CurrentSample() const
{
    const std::int64_t slot = Selected() + 5 * Bank();
    if (slot < 0 || slot >= std::int64_t(items.size()))
        return nullptr;
    return items[std::size_t(slot)];
}

void SamplerClass::Load(std::int64_t slot, const Ref<SamplerClipClass>& clip, const Ref<platform::MemoryBlock>& data)
{
    Ref<SamplerItemClass>& item = platform::At(items, slot);
    if (!item)
        item = platform::New<SamplerItemClass>();
    item->clip = clip;
    item->data = data;
    if (display)
        display->Refresh();
}

void SamplerClass::Clear(std::int64_t slot)
{
    platform::At(items, slot) = nullptr;
    if (display)
        display->Refresh();
}

void SamplerClass::headphones(bool value)
{
    headphonesv = value;
    amo::SetSamplerHeadphones(ind, value);
}

bool SamplerClass::Controls() const { return platform::At(Globals::ctab->SamplerControls, ind); }

void SamplerClass::Controls(bool value)
{
    platform::At(Globals::ctab->SamplerControls, ind) = value;
    panelhost::Host().UpdUI(false, 0, 0);
}

bool SamplerClass::Editor() const { return platform::At(Globals::ctab->SamplerEditor, ind); }

void SamplerClass::Editor(bool value)
{
    TabClass& tab = *Globals::ctab;
    platform::At(tab.SamplerEditor, ind) = value;
    if (value)
        tab.samplereditori(ind);
    panelhost::Host().UpdUI(false, 0, 0);
}

void SamplerClass::ival(std::int64_t index, std::int64_t value)
{
    platform::At(ivalTable, index) = value;
    if (handle != nullptr)
        VORTA(samp_setIV)(handle, int(index), int(value));
}
