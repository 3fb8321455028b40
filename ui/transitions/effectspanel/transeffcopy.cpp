// The transition effects panel's automation copies (slot 0 every envelope
// of the current effect's point set in use, slot 1 the current envelope,
// both taken and given back as duplicates), the typed and dragged point
// value of layer mode, and Updated, which every automation edit ends in: it
// hands the current effect's envelopes to the engine, after asking once per
// envelope whose changed first point would be heard at once.
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effeparamdefinition.h"
#include "model/effects/effgrid.h"
#include "model/effects/pointarrc.h"
#include "model/lists/playlistsaveopts.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/pointarr.h"
#include "ui/dialogs/valuedialogs.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// Transition mode needs the view to show a transition with an entry on the
// side chosen.
bool transEffSideShown(const Ref<transViewsc>& view, std::int64_t side)
{
    // The range test has to come before item is indexed, as the side comes from a pop-up row that
    // may be -1.
    return view->Curt() && side >= 0 && side <= 1 && view->item[std::size_t(side)];
}

bool transEffDeckPlaying()
{
    const Ref<ppla> deck = mawra::deckPlayer(Globals::NowPlaying);
    return deck && deck->IsPlaying();
}

} // namespace

// The range test comes first, so any mode may be asked about; Paste relies on this before it
// indexes copied.
bool transEffDisp::HasCopy(std::int64_t mode) const
{
    return mode >= 0 && mode < std::int64_t(copied.size()) && copied[std::size_t(mode)];
}

// Takes envelopes from the set that af() selects, the same one Curp and Paste use. When there is
// no effect or no set, an earlier copy is left as it was.
void transEffDisp::Copy(std::int64_t mode)
{
    const std::int64_t side = prepopup ? prepopup->listn() : 0;
    if (clp == nullptr) {
        const Ref<transViewsc> view = main.Get();
        if (!view || !transEffSideShown(view, side))
            return;
    }
    const Ref<effe> e = CurEff();
    const Ref<pointarrc> source = e ? e->pPoints[std::size_t(af())] : nullptr;
    if (!source)
        return;
    // No selected parameter row (-1) counts as row 0, as in Curp.
    const std::int64_t r = std::max<std::int64_t>(0, subpopup ? subpopup->listn() : 0);
    if (mode == 0) {
        copied[0] = New<pointarrc>();
        // Duplicates, so that later edits of the effect do not change the copy.
        for (std::size_t i = 0; i < std::size_t(pointarrc::places); ++i)
            copied[0]->params[i] = source->params[i]->Duplicate();
    } else if (mode == 1 && r < pointarrc::places) {
        // A single envelope is kept at place 0 whatever row it came from, which lets Paste put it
        // on another parameter: copied from row 5, it can go to row 2.
        copied[1] = New<pointarrc>();
        copied[1]->params[0] = source->params[std::size_t(r)]->Duplicate();
    }
}

// Writes duplicates again, so one copy can be pasted several times without the targets sharing
// envelopes.
void transEffDisp::Paste(std::int64_t mode)
{
    if (!HasCopy(mode))
        return;
    const Ref<pointarrc> c = copied[std::size_t(mode)];
    if (const Ref<effe> e = CurEff()) {
        const Ref<transViewsc> view = main.Get();
        // Layer mode has no view and passes; in transition mode the chosen side must have an
        // entry.
        if (view && !transEffSideShown(view, prepopup ? prepopup->listn() : 0))
            return;
        // A reference, so that a set made here is stored in the effect itself and not in a local.
        Ref<pointarrc>& target = e->pPoints[std::size_t(af())];
        if (!target)
            target = New<pointarrc>();
        const std::int64_t r = std::max<std::int64_t>(0, subpopup ? subpopup->listn() : 0);
        if (mode == 0) {
            for (std::size_t i = 0; i <= 30; ++i)
                target->params[i] = c->params[i]->Duplicate();
        } else if (r < pointarrc::places) {
            target->params[std::size_t(r)] = c->params[0]->Duplicate();
        }
    }
    xydispedit_draw();
    SetMainForView();
    if (const Ref<transViewsc> view = main.Get())
        view->Draw(nullptr, false, false);
    Updated();
}

// Shows the height of the point edited last, turned into text by the effect's parameter
// definition. Without such a point the level is 0; without an effect or definition the text is
// empty.
QString transEffDisp::clp_get_pointvalueinfo()
{
    const double level = pxydisp && pxydisp->lastpoint_edited ? pxydisp->lastpoint_edited->y() : 0;
    const Ref<effe> e = CurEff();
    if (!e || !e->effeparamdefinitionp)
        return QString();
    return e->effeparamdefinitionp->param_to_str(e->listn, level);
}

void transEffDisp::clp_set_pointvalueinfo_ask()
{
    // The dialog does not block: the answer arrives later in actionc, which passes it to
    // clp_set_pointvalueinfo.
    prefmo::valueAskwaitnonmodal(clp_get_pointvalueinfo(), QStringLiteral("point value"), platform::Self(this),
                                  QStringLiteral("Value"));
}

void transEffDisp::clp_set_pointvalueinfo(const QString& text)
{
    const Ref<effe> e = CurEff();
    if (!e || !e->effeparamdefinitionp)
        return;
    // Points live between 0 and 1, so a typed value outside is pulled to the nearer end: 1.3
    // becomes 1 and -0.2 becomes 0.
    const double level = std::max(0.0, std::min(1.0, e->effeparamdefinitionp->str_to_param(e->listn, text)));
    // Looked up only now, since the selection can change while the dialog is open; without a point
    // the answer is dropped.
    const Ref<PointXY> point = pxydisp ? pxydisp->lastpoint_edited : nullptr;
    if (!point)
        return;
    point->sety(level);
    Updated();
    // pxydisp needs no test from here on, as the point was found through it.
    if (const Ref<PointArr> shown = pxydisp->Points(-1, -1, 0))
        shown->modified = true;
    pxydisp->Draw(nullptr, false, false);
    if (pointvalueinfodisp)
        pointvalueinfodisp->Draw(nullptr, false, false);
}

void transEffDisp::clp_valuedrag(double amount)
{
    const Ref<PointArr> envelope = clp_Curpointarr();
    if (!envelope)
        return;
    envelope->shift_leftright(amount);
    if (pxydisp)
        pxydisp->Draw(nullptr, false, false);
    Updated();
}

// Ends in updatePoints, which passes the envelopes on, unless the user cancels. The question comes
// up only when the edit could be heard at once: the effect is enabled, its chain is not bypassed
// and the deck is playing.
void transEffDisp::Updated()
{
    const Ref<effe> e = CurEff();
    if (!e)
        return;
    const Ref<effChain> edited = CurChain(0, -1, -1);
    const std::int64_t p = af();
    // Demanding p == 1 rules out layer mode, where af() is 0, and keeps the index p - 1 used below
    // at 0.
    const bool guarded = effm::transEffSafe == 1 && e->EnabledVal && edited && edited->bypassv == 0 &&
                         Globals::mmoAS() && p == 1 && transEffDeckPlaying();
    for (std::int64_t i = 0; guarded && i < pointarrc::places; ++i) {
        const Ref<pointarrc> cur = e->pPoints[std::size_t(p)];
        if (!cur)
            continue;
        const Ref<pointarrc> other = e->pPoints[std::size_t(p - 1)];
        const double v = e->fParam(i);
        const Ref<PointArr> o = other ? other->params[std::size_t(i)] : nullptr;
        // The question is modal: playback may have changed meanwhile.
        const bool navigating = mawra::sublist && mawra::sublist->audioNavi != 0;
        const bool mainMode = playbackOptions::saveOpts && playbackOptions::saveOpts->mainMode;
        if (navigating || !mainMode || !transEffDeckPlaying())
            continue;
        const Ref<PointArr> envelope = cur->params[std::size_t(i)];
        // With 0 as last argument the call serves as the test, 1 meaning that the question is due;
        // the Restore answer calls it again with 1.
        if (envelope->firstPointDiff(v, o, 0) != 1)
            continue;
        const std::int64_t answer = Globals::messAskerL(
            QStringLiteral("Adjusted first point affects playback immediately. Apply?"), QStringLiteral("Cancel"),
            QStringLiteral("Apply"), QStringLiteral("Restore"));
        // Cancel leaves before updatePoints, so nothing is handed over, not even for envelopes
        // already answered. The edited points stay in the envelope.
        if (answer == 0)
            return;
        // Restore redraws at once and goes on with the next envelope; Apply (1) needs no step of
        // its own.
        if (answer == 2) {
            envelope->firstPointDiff(v, o, 1);
            xydispedit_draw();
        }
    }
    e->updatePoints();
}
