// The sampler panel's switches, its position and bank selection, and the
// controls strip's switches.
#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"

using platform::New;
using platform::Ref;
using platform::TextEquals;
using platform::Variant;

namespace {

Ref<fourmodebuttonRA> makeSwitch(scContainer& holder, const QString& label, const QString& name,
                                 std::int64_t left, std::int64_t top)
{
    auto button = New<fourmodebuttonRA>(label, name, false, 0);
    holder.adder(0, button, left, top, false);
    return button;
}

} // namespace

// ---- The panel ---------------------------------------------------------------------------

bool SamplerDisplayClass::adders()
{
    const std::int64_t left = wid - 84;
    headphones = makeSwitch(*this, QStringLiteral("Phones"), QStringLiteral("headphones"), left, 4);
    controlbutton = makeSwitch(*this, QStringLiteral("Controls"), QStringLiteral("Controls"), left, 29);
    edit = makeSwitch(*this, QStringLiteral("Edit"), QStringLiteral("Edit"), left, 54);
    limiterbutton = makeSwitch(*this, QStringLiteral("Limiter"), QStringLiteral("Limiter"), left, 79);
    return true;
}

Ref<SamplerClass> SamplerDisplayClass::sampler() const { return Sampler.Get(); }

Variant SamplerDisplayClass::interfacEvents(const QString& name, const Variant&, std::int64_t code, std::int64_t,
                                            const Ref<sc>&, bool, bool)
{
    if (code != 0 && code != 2)
        return {};
    const Ref<SamplerClass> target = sampler();
    if (!target)
        return {};
    const bool asks = code == 0;
    if (TextEquals(name, QStringLiteral("headphones"))) {
        if (asks)
            return Variant(target->headphones());
        target->headphones(!target->headphones());
    } else if (TextEquals(name, QStringLiteral("Controls"))) {
        if (asks)
            return Variant(target->Controls());
        target->Controls(!target->Controls());
    } else if (TextEquals(name, QStringLiteral("Edit"))) {
        if (asks)
            return Variant(target->Editor());
        pressEdit(*target);
    } else if (TextEquals(name, QStringLiteral("Limiter"))) {
        if (asks)
            return Variant(target->ival(0) == 1);
        target->ival(0, target->ival(0) == 1 ? 0 : 1);
    }
    return {};
}

void SamplerDisplayClass::pressEdit(SamplerClass& target)
{
    if (mawra::samplereditor && mawra::samplereditor->samplersource)
        mawra::samplereditor->samplersource->ClearSample(false, false, QString());
    if (SourceBusy())
        return;
    if (target.Editor()) {
        // Closing: no visible panel's sampler keeps the editor.
        for (std::size_t k = 0; k < sampmo::disp.size(); ++k) {
            const Ref<SamplerDisplayClass>& panel = sampmo::disp[k];
            if (panel && panel->s_Visibleget())
                platform::At(Globals::ctab->SamplerEditor, std::int64_t(k)) = false;
        }
        target.Editor(false);
    } else {
        target.Editor(true);
    }
    for (const Ref<SamplerDisplayClass>& panel : sampmo::disp)
        if (panel && panel->edit)
            panel->edit->Refresh();
}

bool SamplerDisplayClass::SourceBusy()
{
    const Ref<samplereditorsc>& editor = mawra::samplereditor;
    return editor && editor->samplersource && editor->samplersource->LoadingMode;
}

void SamplerDisplayClass::pressselect(std::int64_t position, std::int64_t flag)
{
    if (SourceBusy())
        return;
    StoreProperties();
    sampler()->Selected(position);
    SelectChanged(flag);
    DrawSelectButtons();
}

void SamplerDisplayClass::SelectBank(std::int64_t bank)
{
    if (SourceBusy())
        return;
    StoreProperties();
    sampler()->Bank(bank);
    SelectChanged(0);
}

// ---- The controls strip ------------------------------------------------------------------

bool SamplerControlsDisplaysc::adders()
{
    btn = {makeSwitch(*this, QStringLiteral("Reverse"), QStringLiteral("Reverse"), 4, 4),
           makeSwitch(*this, QStringLiteral("Multi"), QStringLiteral("Multi"), 84, 4)};
    return true;
}

Ref<SamplerClass> SamplerControlsDisplaysc::sampler() const
{
    return ind >= 0 && ind < std::int64_t(sampmo::Main.size()) ? sampmo::Main[std::size_t(ind)] : nullptr;
}

Variant SamplerControlsDisplaysc::interfacEvents(const QString& name, const Variant&, std::int64_t code,
                                                 std::int64_t, const Ref<sc>&, bool, bool)
{
    for (std::size_t i = 0; i < btn.size(); ++i) {
        if (!btn[i] || !TextEquals(name, btn[i]->s_name))
            continue;
        if (code == 2) {
            SetBValue(std::int64_t(i));
        } else if (code == 0) {
            const Ref<SamplerClass> target = sampler();
            const Ref<SamplerItemClass> clip = target ? target->CurrentSample() : nullptr;
            if (!clip)
                return Variant(false);
            return Variant(i == 0 ? clip->Reverse() : clip->Polyphonic());
        }
    }
    return {};
}

void SamplerControlsDisplaysc::SetBValue(std::int64_t index)
{
    const Ref<SamplerClass> target = sampler();
    const Ref<SamplerItemClass> clip = target ? target->CurrentSample() : nullptr;
    if (!clip)
        return;
    if (index == 0)
        clip->Reverse(!clip->Reverse());
    else if (index == 1)
        clip->ival(0, 1 - clip->ival(0));
    Refresh();
}
