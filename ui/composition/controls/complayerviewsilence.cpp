// The silence marks of the selected track: "Silent A Set" and "Silent B
// Set" set their mark to the track player's position (a right click clears
// it) and are lit while it is set; the fields "silent A disp" and "silent B
// disp" show and drag it. The control's index_for_events says which mark:
// 0 mark A, 1 mark B. No undo step is stored for a mark.
#include "ui/composition/view/complayerview.h"

#include "composition/clext.h"
#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/exceptions.h"
#include "ui/composition/view/viewnames.h"

using platform::Ref;
using platform::Variant;

namespace {

// The deck state holding the selected track's marks; a track without a
// player or a state fails.
Ref<pplastate> silenceState(const complayerLayer& layer)
{
    const Ref<ppla> player = layer.pla();
    platform::need(player, "complayerLayer.pla");
    const Ref<pplastate> state = player->pst();
    platform::need(state, "ppla.pst");
    return state;
}

std::size_t silenceMark(const Ref<sc>& control) { return control && control->index_for_events == 1 ? 1 : 0; }

} // namespace

std::optional<Variant> complayerview::silenceButtons(const QString& name, std::int64_t code, const Ref<sc>& control)
{
    using clview::is;
    const bool a = is(name, "Silent A Set");
    if (!a && !is(name, "Silent B Set"))
        return std::nullopt;
    const Ref<complayerLayer> l = Sellayer();
    if (!l)
        return Variant(false);
    // A key action presses without a control: the name says the mark.
    const std::size_t i = control ? silenceMark(control) : (a ? 0 : 1);
    if (code == 0)
        return Variant(silenceState(*l)->silentab[i] != -1);
    if (code != 2)
        return std::nullopt;
    silenceState(*l)->silentab[i] = RightClick() ? -1.0 : l->pla()->Position(0);
    l->pla()->updatesilentab();
    for (const Ref<sc>& field : {clp->clextp->silent_A_disp, clp->clextp->silent_b_disp})
        if (field)
            field->Draw(nullptr, false, false);
    return std::nullopt;
}

Variant complayerview::others_silent_ab_disp(const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    const Ref<complayerLayer> l = Sellayer();
    if (!l)
        return Variant(false);
    const std::size_t i = silenceMark(control);
    if (code == 0)
        return Variant(silenceState(*l)->silentab[i]);
    if (code == 2) {
        silenceState(*l)->silentab[i] = value.DoubleValue();
        l->pla()->updatesilentab();
    }
    return Variant();
}
