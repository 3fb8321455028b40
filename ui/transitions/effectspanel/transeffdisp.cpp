// The transition effects panel's model: its two constructions, where the
// edited chain, effect, point set and envelope are found for the chosen side
// or target, and its small services (Start, Reload, Reset, isEditor).
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/pointarr.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>

using platform::Ref;

// Taking a composition means layer mode, so clMode is 1 here together with clp; several methods
// test one or the other.
transEffDisp::transEffDisp(compLayer* composition) : clMode(1), clp(composition) { Constructor_m(); }

void transEffDisp::Constructor_m()
{
    wid = 1024;
    hei = 160;
}

// Picks which of an effect's two point sets is edited. Layer mode uses set 0. In transition mode
// the two sides use opposite sets: with finfout_edited_constant at 1, row 0 gives 1 and row 1
// gives 0.
std::int64_t transEffDisp::af() const
{
    if (clMode == 1)
        return 0;
    const std::int64_t row = prepopup ? prepopup->listn() : 0;
    return row == 0 ? finfout_edited_constant : 1 - finfout_edited_constant;
}

// Finds the chain being edited. A chain set on the panel wins over all arguments; otherwise -1 for
// side or chainIndex means the one chosen in the pop-up. The result may be null even with create
// 1, for instance without an entry.
Ref<effChain> transEffDisp::CurChain(std::int64_t create, std::int64_t side, std::int64_t chainIndex)
{
    if (chain)
        return chain;
    const std::int64_t s = side == -1 ? (prepopup ? prepopup->listn() : 0) : side;
    // Follows the side just worked out, not the pop-up row: asked for side 1 with the constant at
    // 1, it gives chain 0 even while row 0 is selected.
    const std::int64_t c =
        chainIndex == -1 ? (s == 0 ? finfout_edited_constant : 1 - finfout_edited_constant) : chainIndex;
    // Reading the chain of a composition target makes none: making one
    // binds it to the engine, which an edit (create 1) needs anyway.
    if (clMode == 1)
        return clp ? clp->effChain(s, create) : nullptr;
    // In this mode the chain comes from the player state of the deck; otherwise it comes from the
    // state of the list entry.
    if (Globals::mmoMan()) {
        const Ref<ppla> deck = mawra::deckPlayer(s);
        const Ref<pplastate> state = deck ? deck->PlayerState() : nullptr;
        return state ? state->efft(c, create) : nullptr;
    }
    const Ref<plit> entry = mawra::sublist ? mawra::sublist->AudioItemN(s, 0) : nullptr;
    if (!entry)
        return nullptr;
    return entry->pstCreateIf()->efft(c, create);
}

// Any index outside the chain gives null, including the -1 of a pop-up without a selection, so
// callers can pass rows unchecked.
Ref<effe> transEffDisp::navef(std::int64_t effectIndex)
{
    const Ref<effChain> edited = CurChain(0, -1, -1);
    if (!edited || effectIndex < 0 || effectIndex >= edited->Count())
        return nullptr;
    return edited->Eff[std::size_t(effectIndex)];
}

Ref<effe> transEffDisp::CurEff() { return navef(popup ? popup->listn() : -1); }

Ref<effe> transEffDisp::CurEffP1()
{
    const std::int64_t row = popup ? popup->listn() : -1;
    // Without this test a missing selection would turn into row 0 and return the first effect as
    // the next one.
    return row == -1 ? nullptr : navef(row + 1);
}

// Gives the envelope selected by effect, set and parameter row. create 1 makes a missing point
// set, but not a missing effect.
Ref<PointArr> transEffDisp::Curp(std::int64_t create)
{
    const Ref<effe> e = CurEff();
    if (!e)
        return nullptr;
    // Bound by reference, so that the set made below belongs to the effect.
    Ref<pointarrc>& set = e->pPoints[std::size_t(af())];
    if (!set) {
        if (create != 1)
            return nullptr;
        set = platform::New<pointarrc>();
    }
    // No parameter row (a type without parameter definitions) is row 0, as
    // the point editor reads it.
    const std::int64_t row = std::max<std::int64_t>(0, subpopup ? subpopup->listn() : 0);
    if (row >= pointarrc::places)
        return nullptr;
    return set->params[std::size_t(row)];
}

Ref<pointarrc> transEffDisp::Curp_()
{
    const Ref<effe> e = CurEff();
    return e ? e->pPoints[std::size_t(af())] : nullptr;
}

// Unlike Curp, a parameter index of -1 is not taken as row 0 but gives null, and no set is made.
Ref<PointArr> transEffDisp::nav(std::int64_t effectIndex, std::int64_t paramIndex)
{
    const Ref<effe> e = navef(effectIndex);
    const Ref<pointarrc> set = e ? e->pPoints[std::size_t(af())] : nullptr;
    if (!set || paramIndex < 0 || paramIndex >= pointarrc::places)
        return nullptr;
    return set->params[std::size_t(paramIndex)];
}

// The fallbacks differ on purpose of use: without pop-ups the side is 0, a valid one, while the
// effect is -1, meaning none.
std::int64_t transEffDisp::listn(std::int64_t which)
{
    if (which == 0)
        return prepopup ? prepopup->listn() : 0;
    if (which == 1)
        return popup ? popup->listn() : -1;
    return 0;
}

void transEffDisp::SetMainForView()
{
    if (clMode != 0)
        return;
    if (const Ref<transViewsc> view = main.Get())
        view->Draw(nullptr, false, false);
}

// The chains are set first, so that the pop-ups are loaded from them.
void transEffDisp::Start()
{
    SetChains();
    LoadSubPopup(0);
    LoadSubPopup(1);
}

void transEffDisp::Reload()
{
    // Stays 1 for the whole refresh and drops back at the end; a return added in between would
    // leave it set.
    onlyview = 1;
    LoadSubPopup(0);
    if (popup)
        popup->listn(popup->listn());
    xydispedit_draw();
    onlyview = 0;
}

void transEffDisp::Reset(const QString& name)
{
    if (!pxydisp)
        return;
    // This one name covers parameters 0 to 19; any other name goes to the current envelope only
    // and is interpreted by its own Reset.
    if (name.compare(QLatin1String("Clear All Params"), Qt::CaseInsensitive) == 0) {
        for (std::int64_t i = 0; i < 20; ++i) {
            const Ref<PointArr> envelope = pxydisp->Points(-1, i, 1);
            if (!envelope)
                return;
            envelope->Reset(name);
        }
    } else {
        const Ref<PointArr> envelope = pxydisp->Points(-1, -1, 1);
        if (!envelope)
            return;
        envelope->Reset(name);
    }
    xydispedit_draw();
    SetMainForView();
    if (clMode == 0)
        if (const Ref<transViewsc> view = main.Get())
            view->Draw(nullptr, false, false);
    // Comes last, as it may open a question, and the drawing should already show the reset
    // envelopes.
    Updated();
}

void transEffDisp::isEditor(bool show)
{
    editorform = show;
    if (!pxydisp)
        return;
    // Only layer mode changes the editor's height, and it must do so before the panel height is
    // computed from it.
    if (clMode == 1) {
        pxydisp->hei = clp && clp->ShowEffPointEditAddHeight == 1 ? 174 : 74;
        pxydisp->init();
    }
    pxydisp->s_visible(false, show);
    // Room for the editor plus a margin of 8, or just the row of controls: with the editor at 28
    // and 74 high the panel is 110, with 174 it is 210, and hidden it is 26.
    hei = show ? pxydisp->topp + pxydisp->hei + 8 : 26;
}
