// The composition-layer overlays of the waveform view: the silence shading
// before marker A and after marker B of the deck state, the "In" label of
// the background file, the beat grid of the current part, and the switch of
// the part's fade-out display.
#include "ui/decks/wave/wavec.h"

#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/doevents.h"
#include "platform/gui/keystate.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/decks/wave/clpopts.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

void wavec::clpDrawSilentAb(const Ref<GrophicsCustom>&)
{
    const Ref<pplastate> state = pla ? pla->pst() : nullptr;
    const double a = state ? state->silentab[0] : -1;
    const double b = state ? state->silentab[1] : -1;
    l1 = a;
    l2 = b;
    const Ref<Pocture> target = wavePocture2ndmain();
    if ((a != -1 || b != -1) && shadepicwhite && target) {
        const auto trunc64 = [](double v) { return std::isfinite(v) ? std::int64_t(std::trunc(v)) : 0; };
        const std::int64_t xa = a == -1 ? 0 : trunc64(posToPixel(a, pos1));
        indx = xa;
        const Ref<::Grophics>& sg = shadepicwhite->mask()->Grophics();
        sg->ForeColor(platform::Color{255, 255, 255});
        sg->FillRect(0, 0, shadepicwhite->width(), shadepicwhite->height());
        sg->ForeColor(platform::Color{0x56, 0x56, 0x56});
        if (xa > 0)
            sg->FillRect(0, 0, xa, hei);
        if (b != -1) {
            const Ref<wavecpic> main = wavePocturemain();
            const double pps = main ? main->uc_sectopixel() : 0;
            const std::int64_t xb = trunc64(std::min(double(wid), pps * (b - pos1)));
            indx = xb;
            if (wid - xb > 0)
                sg->FillRect(xb, 0, wid - xb, hei);
        }
        target->mask()->Grophics()->DrawPicture(shadepicwhite, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    }
    silentlastl1 = a;
    silentlastl2 = b;
}

void wavec::clpDrawSilentAB_bkfile(const Ref<GrophicsCustom>&)
{
    // Only the background file's view has options, and only options with
    // the silence marks turned on draw them; the layers' decks come with the
    // composition editor: without them the label is left out.
    if (!clpoptsp || !clpoptsp->showsilentabonmainfilewave || !clp || !clp->Curp())
        return;
}

void wavec::clpDrawGrid(const Ref<GrophicsCustom>& gc)
{
    const Ref<compLayerPart> part = clp ? clp->Curp() : nullptr;
    if (!part || !gc || !pla)
        return;
    gc->ForeColor(Colormods::getdisplaycolorselect);
    const std::int64_t mode = part->gridModev;
    if (mode == 0)
        return;
    // The layers' decks come with the composition editor: the view's deck
    // counts as not the part's first layer deck.
    double step = part->bpmAsSecs(0, -1, 0);
    if (mode == 1)
        step = part->bpmAsSecsScaledGrid(0) * pla->OutputTempo();
    else if (mode == 2)
        step = part->bpmAsSecsGrid(0, pla->BPM());
    const Ref<wavecpic> main = wavePocturemain();
    const double pps = main ? main->uc_sectopixel() : 0;
    const double stepPx = pps * step;
    if (!(step > 0))
        return;
    const double origin =
        mode == 1 ? (wascued && isDown ? pos1v : pla->StartTime(1)) : part->gridAdjust() * step * 4;
    if (!(4 * stepPx > 4))
        return;
    double t = origin;
    for (std::int64_t i = 0;; ++i) {
        const double px = posToPixel(t, pos1);
        const std::int64_t x = std::isfinite(px) ? std::int64_t(std::trunc(px)) : wid;
        indx = x;
        if (x >= wid)
            break;
        if (x >= 0) {
            if (i % 4 == 0) {
                gc->ForeColor(Colormods::wavegridcolor());
                gc->DrawLine(x, 0, x, (hei - 1) / 2);
            } else if (stepPx > 7) {
                gc->ForeColor(Colormods::wavegridcolorb());
                gc->DrawLine(x, 0, x, (hei - 1) / 6);
            }
        }
        t += step;
        if (x < -10000)
            break;
        platform::DoEvents();
    }
}

void wavec::Clp_waveparam_test(std::int64_t mode, bool redraw)
{
    if (!clp)
        return;
    bool show = false;
    if (mode == 1)
        show = !isDown && platform::KeyState::Shift();
    else if (mode == 2)
        show = platform::KeyState::Shift();
    const std::int64_t value = show ? 1 : 0;
    if (value == clp_waveparam_showfadeout)
        return;
    clp_waveparam_showfadeout = value;
    if (wavePoctureall)
        wavePoctureall->Clearb(true);
    if (redraw)
        redrawNow();
}
