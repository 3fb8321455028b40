// The waveform view's drawing pass: background, the band of the recent past,
// each wave in the skin's texture through the wave picture's outline, the
// loop shading, the marker columns and the composition overlays.
#include "ui/decks/wave/wavec.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "recording/recdonemarker.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Ref;

namespace {

constexpr Color white{255, 255, 255};
// A mask grey leaving 47 % opacity (played tint, centre line).
constexpr Color grey47{0x88, 0x88, 0x88};
// A mask grey leaving 66 % opacity (loop and silence shading).
constexpr Color grey66{0x56, 0x56, 0x56};

// NaN and infinity become 0, since converting them to an integer is undefined; finite values are
// cut towards zero.
std::int64_t trunc64(double v)
{
    return std::isfinite(v) ? std::int64_t(std::trunc(v)) : 0;
}

// Inverts the rows y1 to y2 of column x once.
void invertColumn(const Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y1, std::int64_t y2)
{
    g->DrawLineInverted(x, y1, x, y2);
}

} // namespace

// Brings the pictures up to the current size, paints the background, then shows either the notice
// or the wave, and last records what was shown for the change test. That record is made even when
// only the background was drawn.
void wavec::Event_DrawContent(const Ref<GrophicsCustom>& gc, bool, std::int64_t)
{
    if (!gc)
        return;
    if (widout() != createdwidth || !WavePocture[std::size_t(thiswavestart())] || heiout() != createdheight)
        CreateWavePocture();
    gc->ForeColor(MoreGlobals::ListColors[0]);
    gc->fillEntire();
    if (pla && pla->Settingsp)
        pla->Settingsp->loopredrawwave = 0;
    if (Entirev() == 0) {
        gc->ForeColor(Colormods::Mix2Colors(MoreGlobals::ListColors[0], MoreGlobals::ListColors[1], 0.73));
        gc->FillRect(2, 0, prefmo::wsp1, hei);
    }
    const bool content = pla && pla->HasContent();
    if (messagemode == 1) {
        gc->ForeColor(MoreGlobals::ListColors[1]);
        gc->TextSize(20);
        gc->TextFont(Globals::ListTextFont);
        const QString notice = QStringLiteral("Key Input");
        // Centred by the measured text width: 100 pixels of text in a view 400 wide start at 150.
        gc->DrawStrTC(notice, 0, trunc64((double(wid) - gc->strWid(notice, 0)) / 2), 46);
    } else if (content && pla->inspconv) {
        g = gc;
        DrawWC(gc);
    }
    lastplaitem = pla ? pla->TheItem : nullptr;
    lasthascontent = content;
    lastmessagemode = messagemode;
    last_clp_waveparam_showfadeout = clp_waveparam_showfadeout;
    // The composition editor's effect-point display follows the position;
    // it comes with the composition editor.
}

// Works in three stages: each wave is composed in the mask of its texture picture and drawn, then
// the marker times are gathered in poses, then the markers are inverted over the finished waves.
// The later stages rely on pos1, the time at the left edge, which the wave loop sets.
void wavec::DrawWC(const Ref<GrophicsCustom>& gc)
{
    if (!gc || !pla)
        return;
    const bool shifted = clp && entirec == 0;
    // Both cases put the centre line on the same picture row: with heiout() 110 it is 50 + 4 or 54
    // + 0. What s really moves is the finished picture, drawn 4 pixels lower for a composition
    // layer.
    const std::int64_t m = shifted ? (heiout() - 10) / 2 : (heiout() - 2) / 2;
    const std::int64_t s = shifted ? 4 : 0;
    const Ref<compLayerPart> part = clp ? clp->Curp() : nullptr;

    // The time shown at the play mark. In loop view it is the loop memory's point instead of the
    // position: p = 10 and l = 4 give 14 with loopcuemode 1, otherwise 10, and never less than 0.
    pos1v = positionval;
    if (!clp && pla->Settingsp && pla->Settingsp->loopviewb() == 1 && pla->TheItem) {
        if (const Ref<bookmarkpl> memory = pla->TheItem->loopMemGet())
            pos1v = pla->loopcuemode == 1 ? std::max(0.0, memory->p + memory->l) : std::max(0.0, memory->p);
    }
    const double wsp = double(prefmo::wsp1);

    for (std::int64_t k = thiswavestart(); k <= thiswaveend(); ++k) {
        const Ref<wavecpic> w = WavePocture[std::size_t(k)];
        const Ref<Pocture> c = wavePocture2nd[std::size_t(k)];
        if (!w || !c)
            continue;
        if (entirec == 1)
            w->nzoom(-1);
        std::int64_t f = 1;
        if (clp_waveparam_showfadeout == 1 && part) {
            // Multiplying by the output tempo turns playing time into time along the wave: a part
            // of 8 seconds at tempo 1.5 covers 12 seconds of it.
            w->addit(Conv(), w->uc_pixeltosec(wsp * ProGrophics::GUIzoom) + part->lenSecsScaled() * pla->OutputTempo(),
                     part->fadeinoutmax * part->fadeout, -1);
            f = 0;
        } else {
            w->addit(Conv(), -1, -1, -1);
        }
        // Starts the picture wsp pixels' worth of time early, so that pos1v falls on the play mark
        // and not on the left edge.
        w->Draw(pos1v - w->uc_pixeltosec(wsp), Conv(), f);

        if (Entirev() == 1) {
            // The tint picture is kept between passes and made again only when the view's size
            // changes; it is 4 pixels narrower to leave 2 free on either side.
            if (!wholewavemsk || wid != wholewavemsk->width() + 4 || hei != wholewavemsk->height()) {
                wholewavemsk = Globals::DNewPocture(wid - 4, hei);
                wholewavemsk->Grophics()->ForeColor(MoreGlobals::ListColors[1]);
                wholewavemsk->Grophics()->FillRect(0, 0, wholewavemsk->width(), wholewavemsk->height());
            }
            const Ref<::Grophics>& mg = wholewavemsk->mask()->Grophics();
            // In these masks white is fully transparent and darker is more opaque. Clearing to
            // white first removes the tint of the previous pass, which would otherwise remain
            // after a jump backwards.
            mg->ForeColor(white);
            mg->FillRect(0, 0, wholewavemsk->width(), wholewavemsk->height());
            const double duration = pla->Duration();
            // With wid 404, position 60 of 240 seconds tints 100 columns. An unknown duration of 0
            // gives no tint and avoids the division.
            const std::int64_t a = duration > 0 ? trunc64(pla->Position(0) / duration * double(wid - 4)) : 0;
            lastaposi = a;
            if (a > 0) {
                mg->ForeColor(grey47);
                mg->FillRect(0, 0, a, hei);
            }
            gc->DrawPicture(wholewavemsk, 2, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
        }

        // How many pixels into the wave picture the left edge lies. At 50 pixels per second, with
        // the edge at 28 seconds and the picture starting at 27, copying begins at column 50. In
        // whole-wave mode it begins at 0.
        lastapos = Entirev() == 1 ? 0 : w->uc_sectopixel() * (pos1v - w->uc_pixeltosec(wsp) - w->position);

        // The texture picture is reused, so its mask is wiped before the centre line and the
        // wave's outline go in; otherwise earlier outlines would show through.
        const Ref<::Grophics>& cm = c->mask()->Grophics();
        cm->ForeColor(white);
        cm->FillRect(0, 0, c->width(), c->height());
        cm->ForeColor(grey47);
        cm->DrawLine(0, m + s, wid, m + s);
        cm->DrawPicture(w, 0, 0, widout(), w->hei(), trunc64(lastapos), 0, widout(), w->hei());

        // Must be set before the shading calls, which place their edges by it. The value from the
        // last wave drawn also serves the markers after the loop.
        pos1 = Entirev() == 1 ? 0 : pos1v - w->uc_pixeltosec(wsp);
        clpDrawSilentAb(nullptr);
        // Shades the mask itself, so it has to follow the outline and precede the drawing of the
        // texture picture.
        Drawwc_looparea(k, 0, 0);
        gc->DrawPicture(c, 2, wavetop(k) + 1 + s, wid - 4, c->height() - 2, 1.0, 0, 0, c->width() - 4,
                        c->height() - 2, false, false);
    }

    // Marker times of this pass.
    poses.clear();
    for (const Ref<RecDoneMarkerClass>& marker : TrackMarkers)
        if (marker)
            poses.push_back(marker->Position);
    if (const Ref<plit> entry = pla->TheItem) {
        if (sSplits == 1)
            for (std::int64_t i = 0; i < entry->spPreCount(); ++i)
                poses.push_back(entry->spPre[int(i)]);
        if (sBookmarks == 1) {
            const Ref<Song>& song = entry->Song();
            // At most one start marker is added: the entry's own start time wins over the song's,
            // and -1 means not set in both.
            if (entry->pstarttime != -1)
                poses.push_back(entry->pstarttime);
            else if (song && !song->starttime.isEmpty() && song->starttime[0] != -1)
                poses.push_back(song->starttime[0]);
            if (song)
                for (int i = 1; i < song->pstarttime.size(); ++i)
                    if (song->pstarttime[i])
                        poses.push_back(song->pstarttime[i]->p);
        }
        // The end is marked only when the entry has no spPre times, which were added above.
        if (sSplits == 1 && entry->spID != 0 && entry->spPreCount() == 0 && entry->spEnd != 0)
            poses.push_back(entry->spEnd);
    }

    if (posasLine != -1) {
        const std::int64_t x = trunc64(posToPixel(posasLine, pos1));
        if (x >= 0 && x < wid)
            invertColumn(gc, x, hei / 2, hei - 1);
    }
    lposasline = posasLine;

    // A part exists only when clp does, so clp is used in this block without a further test.
    if (Entirev() == 0 && part) {
        const bool reversed = pla->pst() && pla->pst()->reverse == 1;
        if (clp->cuelengthmodev == 0 && tempPosition != -1) {
            const double base = wascued && isDown ? pos1v : pla->StartTime(1);
            // Base 20, tempPosition 4 and tempo 1.25 give a marker at 25, or at 15 when the deck
            // plays in reverse.
            const double offset = pla->OutputTempo() * tempPosition;
            const double t = reversed ? base - offset : base + offset;
            poses.push_back(t);
            const std::int64_t x = trunc64(posToPixel(t, pos1));
            indx = x;
            if (x >= 0 && x < wid)
                invertColumn(gc, x, hei / 2, hei - 1);
        }
        if (clp->cuelengthmodev == 0) {
            // The layers' decks come with the composition editor: every deck
            // counts as not the part's first layer.
            const double length = part->lenSecsScaled() * pla->OutputTempo();
            const double base =
                wascued && isDown && clp->clextp->wavepoints_modev != 1 ? pos1v : pla->StartTime(1);
            poses.push_back(reversed ? base - length : base + length);
        }
        clpDrawSilentAB_bkfile(gc);
    }

    // Inverting a column twice would restore it, so two times that fall on the same pixel must
    // draw only one marker.
    std::vector<std::int64_t> drawn;
    for (const double t : poses) {
        gc->ForeColor(MoreGlobals::ListColors[1]);
        const std::int64_t x = trunc64(posToPixel(t, pos1));
        indx = x;
        if (x >= 0 && x < wid && std::find(drawn.begin(), drawn.end(), x) == drawn.end()) {
            drawn.push_back(x);
            invertColumn(gc, x, 0, hei - 1);
        }
    }

    if (Entirev() == 0)
        clpDrawGrid(gc);
}

void wavec::Drawwc_looparea(const Ref<GrophicsCustom>&)
{
    // Shades slot 0, the single wave.
    Drawwc_looparea(0, 0, 0);
}

// Darkens the mask columns before the loop's start and after its end and leaves the loop itself
// clear. LoopStartLenGet must run first, as it supplies l1 and l2. A start of 0 means no shading,
// and a length of 0 shades only the part before the start.
void wavec::Drawwc_looparea(std::int64_t index, std::int64_t, std::int64_t)
{
    LoopStartLenGet();
    const Ref<Pocture> c = index >= 0 && index < 4 ? wavePocture2nd[std::size_t(index)] : nullptr;
    if (l1 != 0 && shadepicwhite && c) {
        const std::int64_t x1 = trunc64(posToPixel(l1, pos1));
        indx = x1;
        const Ref<::Grophics>& sg = shadepicwhite->mask()->Grophics();
        sg->ForeColor(white);
        sg->FillRect(0, 0, shadepicwhite->width(), shadepicwhite->height());
        sg->ForeColor(grey66);
        if (x1 > 0)
            sg->FillRect(0, 0, x1, hei);
        if (l2 != 0) {
            const Ref<wavecpic> main = wavePocturemain();
            const double pps = main ? main->uc_sectopixel() : 0;
            // With the left edge at 10 seconds, 50 pixels per second, l1 = 12 and l2 = 4, the loop
            // ends at column 300. An end beyond the view is held at wid, which leaves nothing to
            // shade on the right.
            const std::int64_t x2 = trunc64(std::min(double(wid), pps * (l1 + l2 - pos1)));
            indx = x2;
            if (wid - x2 > 0)
                sg->FillRect(x2, 0, wid - x2, hei);
        }
        c->mask()->Grophics()->DrawPicture(shadepicwhite, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    }
    // Stored even when nothing was shaded, so the values always match the latest call.
    looplastl1 = l1;
    looplastl2 = l2;
}
