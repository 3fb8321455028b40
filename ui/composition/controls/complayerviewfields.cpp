// Others' third section for the editing fields: the length and silence
// fields go to their own handlers, the BPM display to its own; "count" (the
// current part's repeats, shown one higher), "FX LFO" (the selected track's
// effect LFO) and "fadeinoutmax" (the part's longest fade) are answered
// here. Whole-number fields take a dragged value cut toward zero.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "ui/composition/view/viewnames.h"

#include <cmath>

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::fieldOthers(const QString& name, const Variant& value, std::int64_t code,
                                                  const Ref<sc>& control)
{
    using clview::is;
    if (is(name, "len"))
        return Others_lengthfield(value, code, control);
    if (is(name, "len prev"))
        return Others_lengthfieldprev(value, code, control);
    if (is(name, "len FX"))
        return Others_lengthfx(value, code, control);
    if (is(name, "silent A disp") || is(name, "silent B disp"))
        return others_silent_ab_disp(value, code, control);
    if (is(name, "bpm"))
        return bpmField(value, code, control);
    const bool count = is(name, "count"), lfo = is(name, "FX LFO"), fade = is(name, "fadeinoutmax");
    if (!count && !lfo && !fade)
        return std::nullopt;
    const Ref<compLayerPart> p = Curp();
    const auto whole = [&] { return std::int64_t(std::trunc(value.DoubleValue())); };
    if (count) {
        if (code == 0)
            return Variant(p ? p->nrepeatsv : std::int64_t(0));
        if (code == 2 && p)
            p->nRepeats(whole());
        return Variant();
    }
    if (lfo) {
        const Ref<complayerLayer> l = p ? p->selLayer() : nullptr;
        if (code == 0)
            return Variant(l ? l->fxLFO() : std::int64_t(0));
        if (code == 2) {
            if (!p)
                return Variant(std::int64_t(0));
            if (l)
                l->fxLFO(whole());
        }
        return Variant();
    }
    if (code == 0)
        return Variant(p ? std::int64_t(std::trunc(p->fadeinoutmax)) : std::int64_t(0));
    if (code == 2) {
        if (!p)
            return Variant(std::int64_t(0));
        p->fadeinoutmax = value.DoubleValue();
        p->update();
    }
    return Variant();
}
