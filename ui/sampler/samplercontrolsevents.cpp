// The controls strip's answers: slider and switch values read from the
// sampler and its selected slot, and written straight back.
#include "platform/format.h"
#include "platform/variant.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"

using platform::Ref;
using platform::Variant;

// Connects the sliders and switches of a controls strip to one sampler and its selected slot.
// interfacEvents finds the sending control by identity and turns its position in slid or btn into
// the index that the getters and setters switch on, so the order of those arrays decides what a
// control means. Nothing is cached here: the getters and setters look the sampler up again through
// ind. An ind outside sampmo::Main gives null, which the getters answer with 0, false or an empty
// text and the setters ignore.
Ref<SamplerClass> SamplerControlsDisplaysc::sampler() const
{
    return ind >= 0 && ind < std::int64_t(sampmo::Main.size()) ? sampmo::Main[std::size_t(ind)] : nullptr;
}

double SamplerControlsDisplaysc::Getvalue(std::int64_t index) const
{
    const Ref<SamplerClass> s = sampler();
    if (!s)
        return 0;
    // Indices 0 to 2 belong to the selected slot, 4 and 5 to the sampler itself. Index 3 has no
    // case and reads 0.
    switch (index) {
    case 0:
        return s->CurrentSample()->Rate();
    case 1:
        return s->CurrentSample()->Tempo();
    case 2:
        return s->CurrentSample()->Pitch();
    case 4:
        return s->fval(0);
    case 5:
        return s->fvalv(0, 1);
    default:
        return 0;
    }
}

void SamplerControlsDisplaysc::Setvalue(std::int64_t index, double value)
{
    const Ref<SamplerClass> s = sampler();
    if (!s)
        return;
    // The cases must stay paired with those in Getvalue, or a slider would show something other
    // than what it stored.
    switch (index) {
    case 0:
        s->CurrentSample()->Rate(value);
        break;
    case 1:
        s->CurrentSample()->Tempo(value);
        break;
    case 2:
        s->CurrentSample()->Pitch(value);
        break;
    case 4:
        s->fval(0, value);
        break;
    case 5:
        s->fvalL(0, 1, value);
        break;
    default:
        break;
    }
}

QString SamplerControlsDisplaysc::GetTextValue(std::int64_t index) const
{
    const Ref<SamplerClass> s = sampler();
    if (!s)
        return QString();
    switch (index) {
    case 0:
    case 1:
    case 2:
        return s->CurrentSample()->Textvalue(index);
    case 4:
        // The stored value is scaled for display alone: 0.5 reads as 150%, 1.0 as 300%.
        return platform::Format(s->fval(0) * 300, QStringLiteral("#")) + QStringLiteral("%");
    case 5:
        return platform::Format(s->fvalv(0, 1) * 100, QStringLiteral("#")) + QStringLiteral("%");
    default:
        return QString();
    }
}

bool SamplerControlsDisplaysc::Getbvalue(std::int64_t index) const
{
    const Ref<SamplerClass> s = sampler();
    if (!s)
        return false;
    if (index == 0)
        return s->CurrentSample()->Reverse();
    if (index == 1)
        return s->CurrentSample()->ivalv[0] == 1;
    return false;
}

// The bool is ignored: a call flips the stored state, so a repeated call undoes the first. For
// switch 1, 1 - ivalv[0] swaps 0 and 1 and relies on the value being one of the two.
void SamplerControlsDisplaysc::SetBValue(std::int64_t index, bool)
{
    const Ref<SamplerClass> s = sampler();
    if (!s)
        return;
    const Ref<SamplerItemClass> slot = s->CurrentSample();
    if (index == 0)
        slot->Reverse(!slot->Reverse());
    else if (index == 1)
        slot->ival(0, 1 - slot->ivalv[0]);
}

Variant SamplerControlsDisplaysc::interfacEvents(const QString&, const Variant& value, std::int64_t code,
                                                 std::int64_t, const Ref<sc>& control, bool, bool)
{
    for (std::size_t i = 0; i < slid.size(); ++i) {
        const Ref<HorizontalSliderRA>& slider = slid[i];
        // Empty array places are skipped before the comparison, so a null control cannot match one
        // of them.
        if (!slider || slider.get() != control.get())
            continue;
        const auto index = std::int64_t(i);
        // Code 0 asks for the value, 2 stores a new one, and 31 asks for the caption, which is the
        // value's text while mentered is 1 and the slider's name otherwise.
        if (code == 0)
            return Variant(Getvalue(index));
        if (code == 2)
            Setvalue(index, value.DoubleValue());
        else if (code == 31)
            return Variant(slider->mentered == 1 ? GetTextValue(index) : slider->s_name);
        return {};
    }
    for (std::size_t j = 0; j < btn.size(); ++j) {
        if (!btn[j] || btn[j].get() != control.get())
            continue;
        if (code == 0)
            return Variant(Getbvalue(std::int64_t(j)));
        if (code == 2)
            SetBValue(std::int64_t(j), value.BooleanValue());
        return {};
    }
    return {};
}
