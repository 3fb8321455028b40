/*
 * Ties a knob to parameter 0 of an effect looked up at each use; without one, turning does nothing
 * and texts are empty.
 */
#include "ui/effects/effedisp.h"

#include "model/effects/effe.h"

void effedisp::Construct()
{
    dw = platform::New<knob28RA>();
    dw->ValueChanged = [this](double value) {
        if (platform::Ref<effe> unit = Effect.Get())
            unit->fParam(0, value);
    };
}

QString effedisp::FParamString(std::int64_t index, double value) const
{
    platform::Ref<effe> unit = Effect.Get();
    return unit ? unit->fParamString(index, value) : QString();
}
