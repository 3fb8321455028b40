// The menus the editing controls open: the length menus ("set len menu"
// for the current part, "set len menu prev" for the previous part, "set len
// menu FX" for the selected track's effect length), the grid length menu and
// the tempo menu, and what their choices do. "Loop Length" reads the loop
// of the target track's player; a track without a player or a loop changes
// nothing.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "model/songs/bookmarks.h"
#include "ui/composition/view/viewnames.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/displays/digiteditsc.h"
#include "ui/kit/widgets/displays/bpmdisplayscra.h"

#include <optional>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The loop's length of the track's player at the speed it plays (unscaled
// when the part scales its length by its first track and that is the
// track); nothing without a player or a loop (a loop of no length).
std::optional<double> loopLength(const compLayerPart& part, const Ref<complayerLayer>& track)
{
    const Ref<ppla> player = track ? track->pla() : nullptr;
    if (!player || !player->LoopInstance || player->LoopInstance->loopout <= 0)
        return std::nullopt;
    const double loop = player->LoopInstance->loopout;
    if (part.scaleLengthToRatev == 1 && part.listn() == 0)
        return loop;
    return loop / player->OutputTempo();
}

} // namespace

void complayerview::ShowLenMenu(const Ref<sc>& control, const QString& name)
{
    auto menu = New<DMenu>();
    menu->AddItem(QStringLiteral("Zero"), QString());
    menu->AddItem(QStringLiteral("File Length"), QString());
    const Ref<compLayerPart> p = Curp();
    if (p && p->selLayer())
        menu->AddItem(QStringLiteral("Loop Length"), QString());
    menu->AddItem(QStringLiteral("Halve"), QString());
    menu->AddItem(QStringLiteral("Double"), QString());
    showMenuAt(menu, control, name);
}

bool complayerview::editMenus(const QString& menuName, const Ref<DMenu>& menu)
{
    using clview::is;
    const QString t = menu->text();
    if (is(menuName, "set len menu") || is(menuName, "set len menu prev")) {
        const Ref<compLayerPart> p = is(menuName, "set len menu") ? Curp() : Curp_prev();
        if (!p)
            return true;
        if (is(t, "Zero")) {
            p->len(0);
        } else if (is(t, "File Length")) {
            p->autoLen();
            if (syncb)
                syncb->Draw(nullptr, false, false);
        } else if (is(t, "Loop Length")) {
            if (const std::optional<double> loop = loopLength(*p, p->selLayer()))
                p->len(*loop);
        } else if (is(t, "Halve")) {
            p->lenFromScaled(p->lenSecsScaled() / 2);
        } else if (is(t, "Double")) {
            p->lenFromScaled(p->lenSecsScaled() * 2);
        }
        lenpDrawN();
        return true;
    }
    if (is(menuName, "set len menu FX")) {
        const Ref<complayerLayer> l = Sellayer();
        if (!l)
            return true;
        const Ref<compLayerPart> p = Curp();
        if (is(t, "Zero")) {
            l->lengthfx(0);
        } else if (is(t, "File Length")) {
            l->lengthfx(p->autoLen_get());
            if (syncb)
                syncb->Draw(nullptr, false, false);
        } else if (is(t, "Loop Length")) {
            if (const std::optional<double> loop = loopLength(*p, l))
                l->lengthfx(*loop);
        } else if (is(t, "Halve")) {
            l->lengthfx(l->lengthfx() / 2);
        } else if (is(t, "Double")) {
            l->lengthfx(l->lengthfx() * 2);
        }
        if (lenfxp)
            lenfxp->Draw(nullptr, false, false);
        return true;
    }
    if (is(menuName, "grid len menu")) {
        const Ref<compLayerPart> p = Curp();
        if (!p)
            return true;
        p->gridLenMode = menu->SelectedItem() + 1;
        DrawAllControls2();
        waveDrawDirt();
        return true;
    }
    if (is(menuName, "bpm menu")) {
        if (is(t, "Halve"))
            clp->setBPM(0, 1);
        else if (is(t, "Double"))
            clp->setBPM(0, 2);
        else if (const Ref<DMenuitem> item = menu->SelectedDMenuitem())
            clp->setBPM(item->Tag.DoubleValue(), 0);
        return true;
    }
    return false;
}
