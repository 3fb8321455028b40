// The transition devices. "Transition Editor" places the navigator (while
// in use) and the editor panel, then the sample and effects devices beneath
// it when the setting "transition sample" or the tab's option hands them to
// the editor (variant 100). Asked for by the pass itself (variant 0), a
// device so handed over places nothing, so no panel is laid out twice.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"

using platform::Ref;

namespace {

// The chains of the transition samples are rows 30 on, slot 9.
constexpr std::int64_t sampleChainRow = 30;
constexpr std::int64_t sampleChainSlot = 9;

bool settingOn(const char* key)
{
    return Globals::Prefs && Globals::Prefs->Int(QLatin1String(key), 0) == 1;
}

// Shows the control at the placement left and the running top and moves
// the top below it.
void placeBelow(const Ref<sc>& control, std::int64_t left, std::int64_t& top)
{
    control->s_visible(false, true);
    control->lef = left;
    control->topp = top;
    top += control->hei;
}

} // namespace

bool maw::UpdUIAddDevTransition(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant)
{
    const auto is = [&name](const char* device) { return platform::TextEquals(name, QLatin1String(device)); };
    if (is("Transition Editor")) {
        const Ref<transitioneditormaw> editor = mawra::transitionbackground();
        if (editor->s_Visibleget())
            return true;
        if (!updUItestifhidden(editor)) {
            if (Globals::IsTransitionNavigator() && !TransitionNavigator->s_Visibleget())
                placeBelow(TransitionNavigator, tabl, top);
            placeBelow(editor, tabl, top);
        }
        if (settingOn("transition sample"))
            UpdUIAddDev(QStringLiteral("Transition Sample"), top, mode, 100);
        if (Globals::ctab->boolv[0])
            UpdUIAddDev(QStringLiteral("Transition Effects"), top, mode, 100);
        return false;
    }

    if (is("Transition Sample")) {
        if (variant == 0 && settingOn("transition sample"))
            return false;
        const Ref<smpmod::smpPlayViewsc> view = smpmod::smpPlayViewp;
        if (!updUItestifhidden(view))
            placeBelow(view, tabl, top);
        const std::int64_t s = view->wave->sind;
        // A sample index without a chain row or a prelisten deck shows
        // neither.
        const auto& rows = effm::Container;
        const bool hasChain = s >= 0 && sampleChainRow + s < std::int64_t(std::size(rows));
        if (settingOn("transition sample view chain") && hasChain) {
            top += interf->AddEffects(0, tabl, top, sampleChainRow + s, sampleChainSlot);
            const Ref<effChain> chain = platform::At(platform::At(rows, sampleChainRow + s), sampleChainSlot);
            view->viewchainid = chain ? chain->presetid : -1;
        } else {
            view->viewchainid = -1;
        }
        const auto& decks = playbackOptions::deckaltview_transitionsampleprelisten;
        if (settingOn("transition sample deck visible") && s >= 0 && s < std::int64_t(decks.size())) {
            const Ref<deckaltviewsc> deck = decks[std::size_t(s)];
            UpdUIAddDevM(top, deck, nullptr);
            UpdUIAddDevM(top, deck->bm, nullptr);
        }
        return false;
    }

    if (is("Transition Effects")) {
        TabClass& tab = *Globals::ctab;
        if (variant == 0 && tab.boolv[0])
            return false;
        const Ref<transEffDisp> effects = pTransEff;
        effects->Reload();
        if (effects->s_Visibleget())
            return false;
        if (!updUItestifhidden(effects)) {
            effects->s_visible(false, true);
            effects->lef = tabl;
            effects->topp = top;
            effects->isEditor(tab.boolv[1]);
            top += effects->hei;
        }
        // The current effect's unit is placed even while the editor is hidden.
        const Ref<effe> current = effects->CurEff();
        tab.fxmaincureff = current;
        if (current) {
            top += interf->AddEffectUnit(current, tabl, top, nullptr);
            current->Display()->transef = effects;
        }
        return false;
    }
    return false;
}
