// The length fields: "len" the current part's length, "len prev" the
// previous part's, "len FX" the selected track's effect length. A part in
// sync mode (a sync mode and a BPM) shows and stores a whole count of note
// values; otherwise seconds as heard. The fields ask for their decimals
// (value 1) and drag step (value 2) at every drag step, so Shift and Option
// take effect at once. Taking hold stores an undo step; a right click opens
// the length menu, a double click the value dialog. Without its target a
// field answers false to everything and shows 0. The timer's step that
// keeps "Cue Pa" and the effect points up to date is here too.
#include "ui/composition/view/complayerview.h"

#include "base/system/keyboardstate.h"
#include "composition/complayerpart.h"
#include "platform/format.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <cmath>

using platform::Ref;
using platform::Variant;

namespace {

bool inSyncMode(const compLayerPart& p) { return p.lenmodev != 0 && p.bpm() != 0; }

// The drag step of "len prev" and "len FX".
double otherLengthStep(const compLayer& c)
{
    if (Keyboard::AsyncShiftKey())
        return 0.02;
    return c.lenSecs3Decimals() == 1 ? 0.0005 : 0.002;
}

QString lengthText(const compLayer& c, double value)
{
    return platform::Format(value, c.lenSecs3Decimals() == 1 ? QStringLiteral("#.###") : QStringLiteral("#.##"));
}

// What "len" and "len prev" share; the drag step and keys differ.
struct PartLengthField {
    const char* menu;
    const char* valueKey;
    double (*step)(const compLayer&, const compLayerPart&);
};

Variant partLengthEvent(complayerview& view, const Ref<compLayerPart>& p, const PartLengthField& field,
                               const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    if (!p)
        return Variant(false);
    compLayer& c = *view.clp;
    const bool sync = inSyncMode(*p);
    switch (code) {
    case 0:
        if (value.IntegerValue() == 1)
            return Variant(std::int64_t(sync ? 0 : (c.lenSecs3Decimals() == 1 ? 3 : 2)));
        if (value.IntegerValue() == 2)
            return Variant(field.step(c, *p));
        return Variant(sync ? double(p->lenBPM()) : p->lenSecsScaled());
    case 2:
        if (sync)
            p->lenBPM(std::int64_t(std::floor(value.DoubleValue() + 0.5)));
        else
            p->lenFromScaled(value.DoubleValue());
        view.waveDrawDirt();
        return Variant(true);
    case 8:
        if (view.RightClick()) {
            c.undoStore(QStringLiteral("set part length from menu"), 0);
            view.ShowLenMenu(control, QString::fromLatin1(field.menu));
            return Variant(true);
        }
        c.undoStore(QStringLiteral("set part length"), 0);
        return Variant();
    case 9: {
        c.undoStore(QStringLiteral("set part length"), 0);
        const double shown = sync ? double(p->lenBPM()) : p->lenSecsScaled();
        valuewin::instance()->Construct(Ref<sc>(platform::Self(&view)), lengthText(c, shown),
                                        QString::fromLatin1(field.valueKey));
        return Variant(true);
    }
    default: return Variant();
    }
}

} // namespace

Variant complayerview::Others_lengthfield(const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    static const PartLengthField field{"set len menu", "len set", [](const compLayer&, const compLayerPart& p) {
                                           if (inSyncMode(p))
                                               return Keyboard::AsyncShiftKey() ? 0.05 : 0.03;
                                           if (Keyboard::AsyncShiftKey())
                                               return 0.02;
                                           return Keyboard::AsyncOptionKey() ? 0.0005 : 0.002;
                                       }};
    return partLengthEvent(*this, Curp(), field, value, code, control);
}

Variant complayerview::Others_lengthfieldprev(const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    static const PartLengthField field{"set len menu prev", "len set prev",
                                       [](const compLayer& c, const compLayerPart&) { return otherLengthStep(c); }};
    return partLengthEvent(*this, Curp_prev(), field, value, code, control);
}

Variant complayerview::Others_lengthfx(const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    const Ref<complayerLayer> l = Sellayer();
    if (!l)
        return Variant(false);
    compLayer& c = *clp;
    switch (code) {
    case 0:
        if (value.IntegerValue() == 1)
            return Variant(std::int64_t(c.lenSecs3Decimals() == 1 ? 3 : 2));
        if (value.IntegerValue() == 2)
            return Variant(otherLengthStep(c));
        return Variant(l->lengthfx());
    case 2: l->lengthfx(value.DoubleValue()); return Variant();
    case 8:
        if (RightClick()) {
            c.undoStore(QStringLiteral("set FX part length from menu"), 0);
            ShowLenMenu(control, QStringLiteral("set len menu FX"));
            return Variant(true);
        }
        c.undoStore(QStringLiteral("set FX part length"), 0);
        return Variant();
    case 9:
        c.undoStore(QStringLiteral("set FX part length"), 0);
        valuewin::instance()->Construct(Ref<sc>(platform::Self(this)), lengthText(c, l->lengthfx()),
                                        QStringLiteral("len set FX"));
        return Variant(true);
    default: return Variant();
    }
}

void complayerview::timer_effectpoints()
{
    if (cueb)
        cueb->Draw(nullptr, false, false);
    effectpointsruns = (effectpointsruns + 1) % 2;
    if (effectpointsruns == 0 && eff)
        eff->timernoparams();
}
