/*
 * Opens list rows into two panes and paints them as layers. Load fills the panes from the list's
 * selection, the clock sets crossf and outf and asks for a redraw, and DrawContent turns those
 * values into opacities. Each pane has an off-screen picture with its own drawing context, which
 * must match the view's size, so Resized has to follow a change of wid or hei. Once Closer has
 * emptied the panes, drawing and the clock return early.
 */
#include "ui/pictures/slideshow/slideshowview.h"

#include "base/globals/globalsettings.h"
#include "model/decks/mawradecks.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "platform/gui/colorhsv.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/slideshow/slideshowwin.h"
#include "ui/pictures/wapic.h"

#include <cmath>

using platform::Ref;

slideShowView::slideShowView()
{
    wid = 1024;
    hei = 768;
    for (Ref<picaltsc>& slot : view) {
        slot = platform::New<picaltsc>(1);
        slot->wid = wid;
        slot->hei = hei;
        slot->slideMode = 1;
        slot->singlemode = true;
    }
    // Makes the off-screen pictures as well, so that pt and dgt are set before the first fade is
    // drawn.
    Resized();
}

void slideShowView::Resized()
{
    for (std::size_t i = 0; i < view.size(); ++i) {
        if (!view[i])
            continue;
        view[i]->wid = wid;
        view[i]->hei = hei;
        if (!pt[i] || pt[i]->width() != wid || pt[i]->height() != hei)
            pt[i] = imageModul::dnewPocture32(wid, hei);
        // The context belongs to one picture, so it has to be renewed whenever pt is replaced.
        dgt[i] = platform::New<GrophicsCustom>(pt[i]->Grophics());
    }
}

Ref<plit> slideShowView::slotEntry(std::size_t slot) const
{
    const Ref<picaltsc>& pane = view[slot];
    if (!pane)
        return nullptr;
    const Ref<plit> entry = pane->pl();
    // A pane holding its default entry counts as empty; the clock then falls back to the settings'
    // lengths.
    return entry == pane->defaultpl ? nullptr : entry;
}

void slideShowView::Load(std::int64_t which, std::int64_t tries)
{
    const Ref<piclistsc> panel = weblist.Get();
    if (!panel || !panel->plist)
        return;
    songListsc& list = *panel->plist;
    for (std::int64_t i = 0; i < 2; ++i) {
        if (which != -1 && which != i)
            continue;
        const Ref<picaltsc>& pane = view[std::size_t(i)];
        if (!pane)
            continue;
        const std::int64_t count = list.ListCount();
        // Read again for each slot, since a failed picture in slot 0 may have moved the selection.
        const std::int64_t s = list.listn();
        Ref<plit> entry;
        // With 5 rows and row 4 selected, slot 1 asks for row 5: it gets row 0 when intv[4] is 1,
        // otherwise nothing.
        if (s + i < count)
            entry = s + i >= 0 ? list.plit(s + i) : nullptr;
        else if (panel->Setup()->intv[4] == 1)
            entry = list.plit(0);
        // The clock sets this mark after the last row; until Started or UpdLoop clears it, slots
        // are loaded empty.
        if (reachedEnd == 1)
            entry = nullptr;
        pane->OpenImage(entry, nullptr, 0);
        if (!entry)
            continue;
        const Ref<wapic> first = pane->picx.value(0);
        if (first && first->p)
            continue;
        // The calls with tries 0 to 19 may go on and the one with 20 stops, which also bounds the
        // recursion when no picture opens.
        if (tries > retries - 1)
            continue;
        // The selection itself moves on, for slot 1 too. With row 3 selected and row 4 failing,
        // row 4 becomes the selection and slot 1 tries row 5, so the next switch, one row on,
        // lands on the picture that slot 1 holds.
        const std::int64_t again = list.listn();
        list.listn(true, again + 1 == list.ListCount() ? 0 : again + 1);
        Load(i, tries + 1);
    }
}

void slideShowView::Reset()
{
    Pos_set = platform::Microseconds();
    crossf = 0;
    redraw();
    axNpos = 0;
    axSwitPl = nullptr;
    // No slot number is -1, so the clock's first switch after a restart is not taken for one
    // already made.
    axNSwitN = -1;
    axNf = 0;
}

double slideShowView::hsvvrev(double v)
{
    // Near the middle the formula below would give almost the background's own brightness (0.5 for
    // 0.5), so the text goes to an extreme: 0.4 gives 1, 0.6 gives 0. Further out, 0.9 gives 0.42.
    if (std::abs(v - 0.5) < 0.2)
        return v < 0.5 ? 1 : 0;
    return 0.6 * (1 - v) + 0.4 * v;
}

void slideShowView::Closer()
{
    view = {};
    win = nullptr;
}

bool slideShowView::doubleClick(std::int64_t, std::int64_t)
{
    if (const Ref<slideshowwin> window = win.Get())
        window->DoubleClicked();
    return false;
}

void slideShowView::drawFaded(const Ref<GrophicsCustom>& g, std::size_t slot, double opacity)
{
    view[slot]->DrawContentA(dgt[slot]);
    // Black is opaque, white transparent: the grey of 1 - opacity.
    const int grey = int(std::lround((1 - opacity) * 255));
    // Opacity 0.25 gives grey 191. The opacity must lie within 0 to 1, or the grey no longer fits
    // a byte; the clock keeps to that range.
    Globals::FillEntire(pt[slot]->mask()->Grophics(), platform::Color{std::uint8_t(grey), std::uint8_t(grey), std::uint8_t(grey)});
    g->DrawPicture(pt[slot], 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

void slideShowView::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Ref<piclistsc> panel = weblist.Get();
    if (!panel || !view[0] || !view[1])
        return;
    const Ref<imgListSetup> setup = panel->Setup();
    // Set on each drawing, so a changed background colour needs no more than a redraw.
    for (const Ref<picaltsc>& pane : view) {
        pane->colorsI[0] = 1;
        pane->colors[0] = setup->backColor();
    }
    // -1 means no fade-out, while 0 is a real opacity: the picture is gone and the background
    // alone remains.
    if (outf != -1) {
        g->ForeColor(view[0]->backColor());
        g->fillEntire();
        drawFaded(g, 0, outf);
    } else {
        view[0]->DrawContentA(g);
    }
    if (crossf > 0)
        drawFaded(g, 1, crossf);
    if (setup->showSongINfo() == 1)
        drawSongBand(g);
}

void slideShowView::drawSongBand(const Ref<GrophicsCustom>& g)
{
    const Ref<ppla> deck = mawra::deckPlayer(Globals::NowPlaying);
    const platform::Color background = view[0]->backColor();
    g->ForeColor(background);
    // Filled before the deck is checked, so the band stays in place, empty, when nothing is
    // loaded.
    g->FillRect(0, hei - bandHeight, wid, bandHeight);
    if (!deck || !deck->TheItem)
        return;
    g->ForeColor(platform::HSV(platform::Hue(background), platform::Saturation(background),
                               hsvvrev(platform::Value(background))));
    // The size has to be set before the text is measured for centring.
    g->TextSize(11);
    const ::plit& entry = *deck->TheItem;
    QString text = entry.Title(0);
    if (!entry.Artist().isEmpty())
        text = entry.Artist() + QStringLiteral(" - ") + text;
    if (!entry.Album().isEmpty())
        text = text + QStringLiteral("  : ") + entry.Album();
    const std::int64_t w = std::int64_t(g->strWid(text, 0));
    // A text wider than the view gets a negative x and loses the same amount at both ends: 1100 in
    // 1024 starts at -38.
    const std::int64_t x = std::int64_t(double(wid - w) / 2);
    const std::int64_t y = g->TextAscent() + hei - 19;
    g->DrawStrTC(text, 0, x, y);
}
