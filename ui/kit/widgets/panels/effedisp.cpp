#include "ui/kit/widgets/panels/effedisp.h"

#include "model/effects/effe.h"
#include "ui/kit/controls/sccontainer.h"

namespace {

// Answers the dry/wet knob's value questions from the panel's unit: code 0
// reads float parameter 0, code 2 sets it.
class DryWetOwner : public scContainer {
public:
    explicit DryWetOwner(platform::WeakRef<effedisp> p) : panel(std::move(p)) {}
    platform::Variant interfacEvents(const QString&, const platform::Variant& value, std::int64_t code, std::int64_t,
                                     const platform::Ref<sc>&, bool, bool) override
    {
        const platform::Ref<effedisp> shown = panel.Get();
        const platform::Ref<effe> unit = shown ? shown->Effect.Get() : nullptr;
        if (!unit)
            return {};
        if (code == 0)
            return platform::Variant(unit->fParam(0));
        if (code == 2)
            unit->fParam(0, value.DoubleValue());
        return {};
    }
    platform::WeakRef<effedisp> panel;
};

} // namespace

void effedisp::Construct()
{
    dw = platform::New<knob28RA>();
    dw->Constructor();
    dwOwner = platform::New<DryWetOwner>(platform::Self(this));
    dw->parentInv = dwOwner;
}

QString effedisp::FParamString(std::int64_t index, double value) const
{
    platform::Ref<effe> unit = Effect.Get();
    return unit ? unit->fParamString(index, value) : QString();
}
