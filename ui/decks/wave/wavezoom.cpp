// The waveform view's zoom: a value from 0 (closest) to 1 (widest) per zoom
// shortcut, mapped onto the wave pictures' zoom; beyond the widest zoom the
// view shows the whole wave.
#include "ui/decks/wave/wavec.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalsettings.h"
#include "model/lists/views/browserkeys.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/skin/progrophics.h"

#include <algorithm>

using platform::Ref;

double wavec::Zoom()
{
    return pZoomv[std::size_t(zoomshortcut_index & 1)];
}

double wavec::pzoom()
{
    return Zoom();
}

// Turns the stored 0 to 1 value into the pictures' scale. Where the tempo is visible, 0.5 at
// GUIzoom 1 and tempo 2 becomes 1.0.
double wavec::zoominternalscaling(double value)
{
    double s = value * ProGrophics::GUIzoom;
    if (pla && prefmo::tempowaveformvisible(Globals::widerwaves)) {
        const double tempo = pla->OutputTempo();
        if (tempo != 1)
            s = std::max(0.01, s);
        s *= tempo;
    }
    return s;
}

// Stores the value in the active slot and the preferences, then applies it to each band picture. A
// changed value also ends the whole-wave view, unless entirec fixes it.
void wavec::Zoom(std::int64_t stage, bool noredraw, double value)
{
    if (value != Zoom()) {
        if (entirec == -1 && pla)
            pla->wholewave = 0;
        // This runs before the new value is stored. It calls Zoom again with the old value, which
        // equals Zoom() and so ends the recursion.
        updateWhole();
    }
    Zoomshortcut_validset();
    const std::size_t slot = std::size_t(zoomshortcut_index & 1);
    pZoomv[slot] = value;
    prefmo::deckzoom_dualpreference[slot] = value;
    if (wavePocturemain()) {
        const double s = Entirev() == 1 ? Zoom() : zoominternalscaling(Zoom());
        for (std::int64_t i = thiswavestart(); i <= thiswaveend(); ++i) {
            const Ref<wavecpic>& picture = WavePocture[std::size_t(i)];
            if (!picture)
                continue;
            picture->nzoom(Globals::WaveZoomInRange(s));
            picture->scalm = stage;
            picture->sca = stage != 0 ? 2.0 : 1.5;
        }
    }
    if (!noredraw) {
        redrawNow();
        zoomStripsRedraw();
    }
}

void wavec::Setzoom(bool out)
{
    if (out) {
        // The std::min below makes the steps end at exactly 1, so this comparison is reliable:
        // 0.95 goes to 1, and the next step out shows the whole wave.
        if (Zoom() == 1) {
            if (Entirev() == 0) {
                if (entirec == -1 && pla)
                    pla->wholewave = 1;
                updateWhole();
            }
            return;
        }
        Zoom(0, false, std::min(1.0, Zoom() + 0.1));
    } else {
        Zoom(0, false, std::max(0.0, Zoom() - 0.1));
    }
    zoomStripsStepped();
}

// Keeps the smaller zoom in slot 0. Values 0.8 and 0.3 with index 0 become 0.3 and 0.8 with index
// 1, so Zoom() still returns 0.8.
bool wavec::Zoomshortcut_validset()
{
    const double a = pZoomv[0];
    const double b = pZoomv[1];
    if (a <= b)
        return false;
    pZoomv[0] = b;
    pZoomv[1] = a;
    zoomshortcut_index = 1 - zoomshortcut_index;
    zoomShortcutButtonRedraw();
    return true;
}

void wavec::Zoomshortcutapply(std::int64_t toggle)
{
    if (toggle == 1)
        zoomshortcut_index = 1 - zoomshortcut_index;
    Zoomshortcut_validset();
    Zoom(0, false, Zoom());
}

void wavec::updateWhole()
{
    const std::int64_t e = Entirev();
    if (e != lastwholewave) {
        nodraw = 1;
        // Noted before the rebuild, because CreateWavePocture lets events run and a call arriving
        // then must not see the same change again.
        lastwholewave = e;
        mainpic = nullptr;
        CreateWavePocture();
        lastaposi = -1;
        nodraw = 0;
        redrawNow();
        return;
    }
    if (!wavePocturemain())
        return;
    Zoom(0, true, Zoom());
    // A view that has not drawn its whole-song picture yet has none to
    // update.
    if (!wavePoctureall)
        return;
    if (Entirev() == 1) {
        // The width leaves out the same four margin pixels as the pointer and position
        // calculations, so all three agree on a column.
        wavePoctureall->setwhole(wid - 4);
        lastwholewave = 1;
    }
    wavePoctureall->Clearb(true);
}
