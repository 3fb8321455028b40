// The editor player devices "Editor A" to "Editor C": one composition
// editor with every panel that belongs to it, stacked in a fixed order (the
// editor view, its composition's vocoder and analyzer panels, the
// background-file player, the editor's deck with its strip and loop view,
// the tempo modifiers, the multiband limiter with its band effect rows, and
// the effect automation panel with the row of its current effect).
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "ui/effects/mbandlimsc.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/compvocview.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "base/values/tabclass.h"
#include "ui/main/placement/bandeffectrows.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

using platform::At;
using platform::Ref;

namespace {

std::int64_t editorIndex(const QString& name)
{
    if (platform::TextEquals(name, QLatin1String("Editor A")))
        return 0;
    if (platform::TextEquals(name, QLatin1String("Editor B")))
        return 1;
    if (platform::TextEquals(name, QLatin1String("Editor C")))
        return 2;
    return -1;
}

// Both the big equaliser and its parameter panel count ("EQ Big", "Eq Big
// Param").
bool isBigEqualiser(const Ref<effe>& effect)
{
    return platform::TextEquals(effm::effName(effect->Type).left(6), QLatin1String("EQ Big"));
}

} // namespace

bool maw::UpdUIAddDevEditorPlayer(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    std::int64_t e = editorIndex(name);
    if (e < 0)
        return false;
    // The vocoder and analyzer panels follow the editor asked for, even when
    // its view shows the next editor's composition.
    const Ref<compLayer> requested = At(Globals::complayerp, e);
    // A view in sub mode shows the next editor; the last editor has none
    // after it and stays itself.
    if (At(playbackOptions::complview, e)->submode == 1 && e < 2)
        ++e;
    const Ref<complayerview> view = At(playbackOptions::complview, e);
    if (view->uihidden[0] == 0)
        UpdUIAddDevM(top, view, nullptr);

    const Ref<clext>& requestedExtras = requested->clextp;
    if (requestedExtras->CurrentcompvocNotNil()->visible)
        UpdUIAddDevM(top, requestedExtras->compvocviewp, nullptr);
    if (requestedExtras->companalyzerp->visible)
        UpdUIAddDevM(top, requestedExtras->companalyzerviewp, nullptr);

    const Ref<clext>& extras = At(Globals::complayerp, e)->clextp;
    if (extras->bkfilepla_view_visible == 1) {
        UpdUIAddDevM(top, extras->bkfilepla_view, nullptr);
        UpdUIAddDevM(top, extras->bkfilepla_view->bm, nullptr);
    }

    compLayer* document = view->Cp();
    if (document == nullptr)
        throw platform::MissingObjectException("complayerview.Cp");
    if (document->hidetheplayer == 0 && view->uihidden[1] == 0) {
        const Ref<deckaltviewsc> deck = At(playbackOptions::deckaltviewcomp, e);
        UpdUIAddDevM(top, deck, nullptr);
        UpdUIAddDevM(top, deck->bm, At(playbackOptions::loopViewComp, e));
        if (document->showTempoModifiers == 1)
            UpdUIAddDevM(top, At(Module2::tempoModifierViewComp, e), nullptr);
    }

    if (document->showmbandlim == 1) {
        UpdUIAddDevM(top, document->pmband->view, nullptr);
        UpdUIAddBandEffectRows(*this, *document->pmband, top);
    }

    if (document->hidetheplayer == 0 && document->showEffv == 1) {
        // The effect panel is placed even when already shown; its height is
        // read after the form switch, which may change it.
        const Ref<transEffDisp> panel = view->eff;
        // Its pop-ups follow the chain of the target it shows now.
        panel->Reload();
        if (!updUItestifhidden(panel)) {
            panel->s_visible(false, true);
            panel->lef = tabl;
            panel->topp = top;
            panel->isEditor(document->ShowEffPointEdit == 1);
            top += panel->hei;
        }
        const Ref<effe> current = panel->CurEff();
        At(Globals::ctab->compLayerMainCurEff, e) = current;
        // A companion only when both the current and the next unit are of
        // the big-equaliser kind.
        Ref<effe> companion;
        if (current && isBigEqualiser(current)) {
            companion = panel->CurEffP1();
            if (companion && !isBigEqualiser(companion))
                companion = nullptr;
        }
        if (current) {
            top += interf->AddEffectUnit(current, tabl, top, companion);
            current->Display()->transef = panel;
            if (companion)
                companion->Display()->transef = panel;
        }
    }
    return false;
}
