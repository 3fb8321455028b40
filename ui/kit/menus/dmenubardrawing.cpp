// The menu bar's layout and painting: title cells of a 10-pixel margin, the
// bold title text and another 10 pixels, touching, from the left; the fade
// overlays over the bar and over each cell; the clock right-aligned 5
// pixels from the right edge when the titles leave at least 40 pixels.
#include "ui/kit/menus/dmenubar.h"

#include "base/globals/globalsettings.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefs.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace {

// A picture of that size in the colour, shown only as far as the skin's
// fade picture, stretched over its mask, lets it.
Ref<Pocture> fadeFill(std::int64_t width, std::int64_t height, platform::Color colour)
{
    const Ref<Pocture> fill = Globals::DNewPocture(width, height);
    const Ref<Grophics>& g = fill->Grophics();
    g->ForeColor(colour);
    g->FillRect(0, 0, fill->width(), fill->height());
    fill->mask()->Grophics()->DrawPicture(imageModul::giff(QStringLiteral("dqueuebottomfade")), 0, 0,
                                          fill->width(), fill->height(), 0, 0, -10000, -10000);
    return fill;
}

} // namespace

void DMenuBar::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t) { Build(g, true); }

void DMenuBar::dropFills()
{
    headingfill = nullptr;
    headingfillselected = nullptr;
}

void DMenuBar::makeFills()
{
    if (headingfill && headingfill->width() == widout() && headingfill->height() == heiout())
        return;
    headingfill = fadeFill(widout(), heiout(),
                           Colormods::Mix2Colors(imageModul::MenuColor_Text(), imageModul::MenuColor_Back(), 0.7));
    headingfillselected = fadeFill(widout(), heiout(), imageModul::MenuColor_Text());
}

void DMenuBar::Build(const Ref<GrophicsCustom>& g, bool draw)
{
    // The title of an open bar menu stays highlighted after the release.
    const std::int64_t h = barMenuShown() ? lastselecteditem : SelectedItem;
    if (Items.isEmpty())
        return;
    ItemWidth.assign(std::size_t(Items.size()), 0);
    ItemLeft.assign(std::size_t(Items.size()), 0);

    const std::int64_t textSize = prefmo::menubartextsize();
    const Ref<Pocture> measuring = Globals::DNewPocture(20, 20);
    const Ref<Grophics>& m = measuring->Grophics();
    m->TextSize(textSize);
    m->TextFont(Globals::ListTextFont);
    m->Bold(true);

    std::int64_t baseline = 0;
    if (draw) {
        g->ForeColor(imageModul::MenuColor_Back());
        g->FillRect(0, 0, wid, hei);
        makeFills();
        g->DrawPicture(headingfill, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
        // The vertical offset of the texts in a box of the row height, in
        // the bar's own font and size.
        g->TextFont(Globals::ListTextFont);
        g->TextSize(textSize);
        baseline = Globals::textHYCD(g, prefmo::menubartextsize_rowheight());
    }

    std::int64_t x = 0;
    for (qsizetype i = 0; i < Items.size(); ++i) {
        const QString& title = Items[i];
        const std::int64_t w = platform::Trunc(Globals::strWid(m, title, 0)) + 20;
        if (draw) {
            const Ref<Pocture> cell = Globals::DNewPocture(w, heiout());
            auto c = platform::New<GrophicsCustom>(cell);
            c->Bold(i == 0);
            c->TextSize(textSize);
            c->TextFont(Globals::ListTextFont);
            const bool highlighted = i == h;
            c->ForeColor(highlighted ? imageModul::MenuColor_BackSel() : imageModul::MenuColor_Back());
            c->fillEntire();
            c->ForeColor(highlighted ? imageModul::MenuColor_TextSel() : imageModul::MenuColor_Text());
            c->DrawStrTC(title, 0, 10, baseline);
            c->DrawPicture(highlighted ? headingfillselected : headingfill, 0, 0, cell->width(), cell->height(), 1.0,
                           0, 0, cell->width(), cell->height(), false, false);
            g->DrawPicture(cell, x, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
        }
        ItemLeft[std::size_t(i)] = x;
        ItemWidth[std::size_t(i)] = w;
        x += w;
    }

    const bool hideClock = Globals::Prefs && Globals::Prefs->Int(QStringLiteral("hide clock"), 0) != 0;
    if (draw && g && x < wid - 40 && !hideClock) {
        g->TextSize(textSize);
        g->TextFont(Globals::ListTextFont);
        g->ForeColor(imageModul::MenuColor_Text());
        const std::int64_t cw = platform::Trunc(g->strWid(clockval, 0));
        g->DrawStrTC(clockval, 0, wid - cw - 5, baseline);
    }
}
