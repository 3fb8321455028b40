#include "ui/sampler/samplerclass.h"

#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

SamplerClass::SamplerClass(std::int64_t number)
{
    // Without the engine library (lower layers' tests, a broken bundle) the
    // sampler keeps its settings and slots but has no engine sampler, and it
    // does not bind the library: a bundle set up later still gets its engine.
    if (platform::engineLibraryFound()) {
        try {
            handle = VORTA(samp_new)();
        } catch (const platform::FunctionNotFoundException&) {
            handle = nullptr;
        }
    }
    for (std::int64_t k = 0; k < 40; ++k) {
        auto slot = platform::New<SamplerItemClass>();
        slot->ind_ = k;
        slot->par = this;
        items[std::size_t(k)] = slot;
    }
    for (auto& row : fvalTable)
        row[0] = 0.33;
    fval(1, 0.5);
    ind = number;
    mLoaded = true;
}

SamplerClass::~SamplerClass()
{
    // The output may still mix the engine sampler: it leaves every sound
    // system that holds it first (each swap waits for the mixer's lock, so
    // no pass uses it afterwards), then the slots' voices go, then the
    // sampler itself. A slot holding another sampler is left alone.
    if (handle != nullptr) {
        try {
            for (SC* system : amo::syshap)
                if (system != nullptr && VORTA(SC_getSampler)(system, int(ind)) == handle)
                    VORTA(SC_setSampler)(system, int(ind), nullptr);
        } catch (const platform::FunctionNotFoundException&) {
            // A library that lacks them cannot have been handed the
            // sampler by Connect either; a destructor must not throw.
        }
    }
    for (Ref<SamplerItemClass>& slot : items)
        if (slot) {
            slot->dealloc();
            slot->par = nullptr;
        }
    if (handle != nullptr)
        VORTA(samp_del)(handle);
}

void SamplerClass::Connect()
{
    if (handle == nullptr)
        return;
    for (SC* system : amo::syshap)
        if (system != nullptr)
            VORTA(SC_setSampler)(system, int(ind), handle);
}

void SamplerClass::Destruct()
{
    for (Ref<SamplerItemClass>& slot : items)
        if (slot)
            slot->par = nullptr;
}

void SamplerClass::Bank(std::int64_t value)
{
    bankval = value;
    if (display)
        display->RedrawControls();
}

void SamplerClass::fvalL(std::int64_t row, std::int64_t index, double value)
{
    platform::At(platform::At(fvalTable, row), index) = value;
    if (handle != nullptr)
        VORTA(samp_setFV)(handle, int(row), int(index), float(value));
}

void SamplerClass::ival(std::int64_t index, std::int64_t value)
{
    platform::At(ivalTable, index) = value;
    if (handle != nullptr)
        VORTA(samp_setIV)(handle, int(index), int(value));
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

void SamplerClass::Editorsetflag()
{
    if (editorsetflag1 != 1)
        return;
    editorsetflag1 = 0;
    TabClass& tab = *Globals::ctab;
    platform::At(tab.SamplerEditor, ind) = true;
    tab.samplereditori(ind);
}

void sampmo::UpdateFadeInOut(const Ref<platform::MemoryBlock>& block, double fadeIn, double fadeOut)
{
    platform::MemoryBlock& data = platform::need(block, "MemoryBlock");
    VORTA(UpdateFadeInOut)(reinterpret_cast<float*>(data.Data()), int(data.Size() / 8), float(fadeIn), float(fadeOut));
}
