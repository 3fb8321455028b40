// The effect devices: "Effects 1" to "Effects 3" show the chain panel of one
// of the tab's effect positions, the chain's units below it and a closing
// strip; "Effect Param" shows the transition effects editor with the panel
// of its selected unit below it. The canvas places the units and tells us
// the height they took.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/effects/effe.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "base/values/tabclass.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

using platform::Ref;

namespace {

struct EffectChain {
    const char* name;
    std::int64_t position;
    // Whether the user can hide the closing strip; the later chains always
    // close their column.
    bool stripMayHide;
};

const EffectChain effectChains[] = {
    {"Effects 1", 0, true},
    {"Effects 2", 1, false},
    {"Effects 3", 2, false},
};

// Shows the control at the running top, in the device column.
void show(const Ref<sc>& control, std::int64_t left, std::int64_t top)
{
    control->s_visible(false, true);
    control->lef = left;
    control->topp = top;
}

} // namespace

bool maw::UpdUIAddDevEffects(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    for (const EffectChain& device : effectChains) {
        if (!platform::TextEquals(name, QLatin1String(device.name)))
            continue;
        const Ref<effChainpDisplayClass> chainPanel = effChainp(device.position);
        const Ref<scContainer> strip = EffectsBottom(device.position);
        if (!chainPanel || !strip)
            throw platform::MissingObjectException("UpdUIAddDevEffects");
        if (!updUItestifhidden(chainPanel)) {
            chainPanel->helpWheret = name;
            show(chainPanel, tabl, top);
            top += chainPanel->hei;
        }
        // The units come whether or not the chain panel shows.
        top += interf->AddEffects(device.position, tabl, top, -1, -1);
        if (!device.stripMayHide || !updUItestifhidden(strip)) {
            show(strip, tabl, top);
            top = platform::Trunc(double(top) + ProGrophics::WithGUIZoom(13));
        }
        return false;
    }

    if (!platform::TextEquals(name, QStringLiteral("Effect Param")))
        return false;
    const Ref<transEffDisp>& editor = pTransEff;
    if (!editor)
        throw platform::MissingObjectException("UpdUIAddDevEffects");
    // Already placed in this pass, by the transition effects device.
    if (editor->s_Visibleget())
        return true;
    if (!updUItestifhidden(editor)) {
        show(editor, tabl, top);
        editor->isEditor(Globals::ctab->boolv[1]);
        top += editor->hei;
    }
    const Ref<effe> unit = editor->CurEff();
    if (!unit)
        return false;
    top += interf->AddEffectUnit(unit, tabl, top, nullptr);
    if (const Ref<effedisp> panel = unit->Display())
        panel->transef = editor;
    return false;
}
