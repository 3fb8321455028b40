// The large equalisers "EQ Big" and "Eq Big Param": per band a column of
// frequency, gain and Q knobs on floats 3 x band + 0, 2 and 1, and the
// combined curve of the three bands from the engine's filters.
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "platform/exceptions.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "ui/effects/panels/eqmagnitudedisplay.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// A band's knobs: name, the parameter offset within the band, the top.
struct BigEQKnob {
    const char* name;
    // Also the knob's second index in bandKnobs, which the event handler turns back into the
    // parameter number.
    std::int64_t offset;
    std::int64_t top;
};
// Offsets follow the parameters (frequency, Q, gain), but the tops put Gain at 52 above Q at 82,
// so the column reads Freq, Gain, Q on screen.
constexpr BigEQKnob bigEQKnobs[3] = {{"Freq", 0, 4}, {"Q", 1, 82}, {"Gain", 2, 52}};

// A filter kind per band, two rows of per-band flags that turn a knob's value round, and the
// background factor. Both panels run the same code and differ by these values.
constexpr BigEQPanel::Twin bigEQTwin = {{0, 1, 2}, {false, false, true}, {false, true, false}, 1};
constexpr BigEQPanel::Twin bigEQParamTwin = {{1, 1, 1}, {false, false, false}, {true, true, true}, 2};

} // namespace

EQDisplayClassBig::EQDisplayClassBig() : BigEQPanel(QStringLiteral("EQDisplayClassBig"), bigEQTwin) {}

EQDisplayClassBigPa::EQDisplayClassBigPa() : BigEQPanel(QStringLiteral("EQDisplayClassBigPa"), bigEQParamTwin) {}

void BigEQPanel::beforeConstruct()
{
    efwid = 512;
    efhei = 115;
}

// The knob columns stand at 420, 450 and 480. The curve display runs from 3 to 410, so widening it
// by more than 10 would reach the first column.
void BigEQPanel::AddEffectControls()
{
    BD(imageModul::texturedbk(wid, hei, twin_.backgroundFactor));
    for (std::size_t band = 0; band < 3; ++band) {
        const std::int64_t left = 420 + 30 * std::int64_t(band);
        // Freq, then Q, then Gain, as the control list holds them.
        for (const std::size_t k : {std::size_t(0), std::size_t(1), std::size_t(2)}) {
            const BigEQKnob& spec = bigEQKnobs[k];
            const Ref<knob28RA> knob = New<knob28RA>();
            knob->Constructor(QLatin1String(spec.name));
            // The three frequency knobs reset to 0.25, 0.5 and 0.75. These are knob positions:
            // where a knob is inverted, the matching parameter is one minus that.
            if (spec.offset == 0)
                knob->resetval_ = double(band + 1) / 4;
            else if (spec.offset == 1)
                knob->resetval_ = 0.2;
            else {
                // The middle, 0.5, is the neutral gain: 48 x 0.5 - 24 = 0 in GetMagnitudeArray.
                knob->Middlepointset(true);
                knob->resetval_ = 0.5;
                gaink[band] = knob;
            }
            // Stored by offset, so that 3 x band + k in the event handler names this knob's
            // parameter.
            bandKnobs[band][std::size_t(spec.offset)] = knob;
            adder(0, knob, left, spec.top, false);
        }
    }
    display = New<EqualizerMagnitudeDisplayRA>();
    display->s_name = QStringLiteral("display");
    display->wid = 407;
    display->hei = 108;
    adder(0, display, 3, 4, false);
}

// Knobs are recognised by object, not by name, because the three bands use the same three names.
// Only the display is found by name.
Variant BigEQPanel::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                        const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    for (std::size_t band = 0; band < 3; ++band)
        for (std::size_t k = 0; k < 3; ++k) {
            if (!control || control != bandKnobs[band][k])
                continue;
            const std::int64_t index = 3 * std::int64_t(band) + std::int64_t(k);
            // Inversion applies both ways, so the knob reads back what was set: 0.3 is stored as
            // 0.7 and shown as 0.3 again. Gain is never inverted.
            const bool inverted = (k == 0 && twin_.invertedFreq[band]) || (k == 1 && twin_.invertedQ[band]);
            if (kind == 0)
                return Variant(inverted ? 1 - unit->fParam(index) : unit->fParam(index));
            if (kind == 2) {
                const double v = value.DoubleValue();
                unit->fParam(index, inverted ? 1 - v : v);
                // One curve is the sum of all bands, so a change to any knob needs it redrawn.
                if (display)
                    display->Draw(nullptr, false, false);
            }
            return {};
        }
    if (platform::TextEquals(name, QStringLiteral("display")) && kind == 22)
        return Variant(New<MagnitudeArray>(GetMagnitudeArray(value.IntegerValue())));
    return {};
}

// Returns count + 1 values, both ends included, so a caller sizing by count alone would miss the
// last point.
std::vector<double> BigEQPanel::GetMagnitudeArray(std::int64_t count)
{
    const Ref<effe> unit = Effect.Get();
    platform::need(unit, "the large equaliser's effect");
    // Keeps the division by count below valid; a count of 0 or less gives two points.
    count = std::max<std::int64_t>(count, 1);
    std::vector<double> values(std::size_t(count + 1), 0.0);
    double most = 0;
    for (std::int64_t band = 0; band < 3; ++band) {
        const double pf = unit->fParam(3 * band);
        const double pq = unit->fParam(3 * band + 1);
        const double pg = unit->fParam(3 * band + 2);
        // The frequency follows the cube of the parameter: 0.5 gives 20 + 19980 x 0.125 = 2517.5.
        // A gain parameter of 0.75 gives 12.
        deq* const filter = VORTA(EQMagnitude_Create)(int(twin_.kinds[std::size_t(band)]),
                                                      float(20 + 19980 * pf * pf * pf), float(pq), float(48 * pg - 24));
        for (std::int64_t j = 0; j <= count; ++j) {
            // Cubing spaces the points closer at low frequencies: the middle one lies at 20 +
            // 15980 x 0.125 = 2017.5. The curve ends at 16000, though a band can be set up to
            // 20000.
            const double x = std::pow(double(j) / double(count), 3);
            double& v = values[std::size_t(j)];
            // Divided by 24, the largest gain a band can be given, so a band adding 24 at a point
            // adds 1 to the curve there.
            v += VORTA(EQMagnitude_Value)(filter, float(20 + 15980 * x)) / 24.0;
            most = std::max(most, v);
        }
        // Each filter lives for one pass of the band loop; an early exit added above would have to
        // destroy it too.
        VORTA(EQMagnitude_Destroy)(filter);
    }
    // A sum that rose to 1.5 has every point divided by 1.5, which keeps the shape and holds the
    // top at 1 or below. A curve that stays under 1 keeps its height.
    if (most > 1)
        for (double& v : values)
            v /= most;
    return values;
}
