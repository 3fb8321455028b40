// Others' third section for the document's displays: the title label (the
// document's name; a press opens the document menu), the play position in
// the current part, its current repeat, the position and length of the
// whole composition, and the multiple-apply parameter field. Every other
// code of these names answers nothing, so a display starts no drag.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "base/common/timetext.h"
#include "composition/clext.h"
#include "composition/complayerpart.h"
#include "platform/format.h"
#include "platform/variant.h"
#include "ui/kit/labels/labelscra.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::docOthers(const QString& name, const Variant& value, std::int64_t code,
                                                const Ref<sc>& control)
{
    compLayer& c = *clp;
    if (clview::is(name, "title")) {
        if (code == 8)
            Showtitlemenu(control ? control : Ref<sc>(title));
        else if (code == 1)
            return Variant(c.FileName());
        return Variant();
    }
    if (clview::is(name, "Multi menu param disp"))
        return others_multimenu_paramdisp(value, code, control);
    if (clview::is(name, "pos")) {
        if (code != 0)
            return Variant();
        const Ref<compLayerPart> p = Curp();
        if (p && p->lenmodev >= 1 && p->bpm() > 0)
            return Variant(c.partPosition4S());
        const QString secs = platform::Format(c.partPositionSecs(), QStringLiteral("#.##"));
        return Variant(secs == QLatin1String("0") || secs.isEmpty() ? QString() : secs);
    }
    if (clview::is(name, "count pos")) {
        if (code != 0)
            return Variant();
        const std::int64_t count = Curp() ? c.Cp_getint(4, 0, 0, 0) + 1 : 0;
        return Variant(platform::Format(double(count), QStringLiteral("00")));
    }
    if (clview::is(name, "pos song") || clview::is(name, "len song")) {
        if (code != 0)
            return Variant();
        const double total = c.totalDurationSecs();
        if (total == 0)
            return Variant(QString());
        const double shown = clview::is(name, "pos song") ? c.totalPositionSecs() : total;
        return Variant(Globals::FormatTime_minutesorhours(shown, total));
    }
    return std::nullopt;
}

Variant complayerview::others_multimenu_paramdisp(const Variant& value, std::int64_t code, const Ref<sc>&)
{
    clext& extras = *clp->clextp;
    if (code == 0)
        return Variant(extras.multimenu_paramf1);
    if (code == 2)
        extras.multimenu_paramf1 = value.DoubleValue();
    return Variant();
}
