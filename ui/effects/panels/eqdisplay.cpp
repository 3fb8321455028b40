// The equaliser panel: one of the three bands at a time, its curve from the
// engine's filter.
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "platform/softlib.h"
#include "vorta.h"
#include "platform/text.h"
#include "ui/effects/panels/eqmagnitudedisplay.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/values/knobs/knob28ra.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Knob k of the band edits float 3 x band + k; the knobs that read inverted
// in a band: Freq of the high shelf, Q of the mid band.
struct BandKnob {
    const char* name;
    std::int64_t offset;
    std::int64_t invertedIn;
    std::int64_t left;
};
constexpr BandKnob bandKnobs[] = {{"Freq", 0, 2, 381}, {"Q", 1, 1, 425}, {"Gain", 2, -1, 469}};

} // namespace

void EQDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_eqbk")), false));
    for (const BandKnob& spec : bandKnobs) {
        const Ref<knob28RA> knob = New<knob28RA>();
        knob->Constructor(QLatin1String(spec.name));
        if (spec.offset == 2)
            knob->Middlepointset(true);
        adder(0, knob, spec.left, 30, false);
    }
    const Ref<modebuttonRA> mode = New<modebuttonRA>();
    mode->s_name = QStringLiteral("Mode");
    mode->wid = 100;
    mode->hei = 41;
    mode->picFromName(imageModul::picname(QStringLiteral("eq_modebutton")));
    mode->AcceptDown = true;
    adder(0, mode, 16, 27, false);
    display = New<EqualizerMagnitudeDisplayRA>();
    display->s_name = QStringLiteral("display");
    display->wid = 238;
    display->hei = 37;
    adder(0, display, 127, 28, false);
}

Variant EQDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                            const Ref<sc>&, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    const std::int64_t band = unit->mode;
    for (const BandKnob& spec : bandKnobs) {
        if (!platform::TextEquals(name, QLatin1String(spec.name)))
            continue;
        const std::int64_t index = 3 * band + spec.offset;
        const bool inverted = band == spec.invertedIn;
        if (kind == 0)
            return Variant(inverted ? 1 - unit->fParam(index) : unit->fParam(index));
        if (kind == 2) {
            const double v = value.DoubleValue();
            unit->fParam(index, inverted ? 1 - v : v);
            display->Draw(nullptr, false, false);
        }
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("Mode"))) {
        if (kind == 0)
            return Variant(band);
        if (kind == 2) {
            unit->mode = band == 2 ? 0 : band + 1;
            RedrawControls();
        }
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("display")) && kind == 22)
        return Variant(New<MagnitudeArray>(GetMagnitudeArray(value.IntegerValue())));
    return {};
}

std::vector<double> EQDisplayClass::GetMagnitudeArray(std::int64_t count)
{
    const Ref<effe> unit = Effect.Get();
    const std::int64_t band = unit->mode;
    const double pf = unit->fParam(3 * band);
    const double frequency = 20 + 19980 * pf * pf * pf;
    const double gain = 48 * unit->fParam(3 * band + 2) - 24;
    deq* filter = VORTA(EQMagnitude_Create)(int(band), float(frequency), float(unit->fParam(3 * band + 1)),
                                            float(gain));
    std::vector<double> values(std::size_t(std::max<std::int64_t>(count, 0) + 1));
    for (std::int64_t i = 0; i <= count && count > 0; ++i) {
        const double x = std::pow(double(i) / double(count), 3);
        values[std::size_t(i)] = VORTA(EQMagnitude_Value)(filter, float(20 + 15980 * x)) / 24.0;
    }
    if (count == 0)
        values[0] = VORTA(EQMagnitude_Value)(filter, 20.0f) / 24.0;
    VORTA(EQMagnitude_Destroy)(filter);
    return values;
}
