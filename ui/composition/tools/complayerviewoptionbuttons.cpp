// The editor's on/off option buttons and its "Multi", "Arrange" and
// "Main F" tool buttons. A state query answers whether the button is lit
// and changes nothing; the press (the release for "+") flips one setting
// between 0 and 1, then makes the setting's follow-up call. The effect
// preference and the debug flag belong to the whole program, every other
// setting to the view's document.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "composition/clext.h"
#include "composition/complayermod.h"
#include "model/effects/effengine.h"
#include "platform/variant.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

namespace {

// An integer setting flipped by its button: lit while it is 1.
struct clobFlag {
    const char* name;
    std::int64_t& (*value)(compLayer&);
    void (*after)(compLayer&);
};

const clobFlag clobFlags[] = {
    {"UI Effi", [](compLayer& c) -> std::int64_t& { return c.clextp->UI_partchangemode; }, nullptr},
    {"Beat", [](compLayer& c) -> std::int64_t& { return c.clextp->metronome_enabledv; },
     [](compLayer& c) { c.clextp->metronome_update(); }},
    {"Samples", [](compLayer& c) -> std::int64_t& { return c.clextp->onesamplemode; },
     [](compLayer& c) { c.clextp->onesamplemode_cp_update(); }},
    {"Hide Pla", [](compLayer& c) -> std::int64_t& { return c.hidetheplayer; },
     [](compLayer&) { panelhost::Host().UpdUI(false, 0, 0); }},
};

} // namespace

std::optional<Variant> complayerview::optionButtons(const QString& name, std::int64_t code, const Ref<sc>& control)
{
    if (clview::is(name, "-- FX")) {
        const std::int64_t e = effm::globaleffectpreference[0];
        if (code == 0)
            return Variant(e == 1);
        if (code == 2)
            effm::cp_setGlobalEffectPreference(0, 0, 0, 1 - e, 0.0);
        return Variant(clview::decline);
    }
    if (clview::is(name, "Debug")) {
        if (code == 0)
            return Variant(complayermod::debug_b);
        if (code == 2)
            complayermod::debug_b = !complayermod::debug_b;
        return Variant(clview::decline);
    }
    for (const clobFlag& flag : clobFlags) {
        if (!clview::is(name, flag.name))
            continue;
        std::int64_t& value = flag.value(*clp);
        if (code == 0)
            return Variant(value == 1);
        if (code == 2) {
            value = 1 - value;
            if (flag.after)
                flag.after(*clp);
        }
        return Variant(clview::decline);
    }
    clext& extras = *clp->clextp;
    if (clview::is(name, "Wave Points")) {
        if (code == 0)
            return Variant(extras.wavepoints_modev == 1);
        if (code == 2)
            extras.wavepoints_mode(std::min<std::int64_t>(1 - extras.wavepoints_modev, 1));
        return Variant(clview::decline);
    }
    if (clview::is(name, "+")) {
        if (code == 0)
            return Variant(clp->morecontrols[0] == 1);
        if (code == 33) {
            clp->morecontrols[0] = 1 - clp->morecontrols[0];
            clp->morecontrolsupdate();
        }
        return Variant(clview::decline);
    }
    if (clview::is(name, "Multi")) {
        if (code == 2)
            showmultiapplymenu(control);
        // A query goes on to the common end: never lit.
        return code == 0 ? std::nullopt : std::optional<Variant>(Variant(clview::decline));
    }
    if (clview::is(name, "Arrange")) {
        if (code == 0)
            return Variant(false);
        if (code == 2)
            extras.secondrearrange_begin();
        return Variant(clview::decline);
    }
    if (clview::is(name, "Main F"))
        return code == 0 ? std::nullopt : std::optional<Variant>(Variant(clview::decline));
    return std::nullopt;
}
