// How the self-drawn text field draws itself: a cached, shaded and rounded
// field background with the filter icon, a cached inner text background,
// the selection or the caret, the characters at the x of the character map
// (or the placeholder "Search"), and the clear button while there is text.
// The map is measured once per text change; drawing never measures.
#include "ui/kit/textfields/zembrioeditfieldsc.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Color;
using platform::Ref;

namespace {

// Read at each call, but the pictures cached below keep the colour they were built with.
Color iconColour() { return MoreGlobals::ListColors[2]; }
// The placeholder and the selection highlight.
Color averagedColour() { return Colormods::JoinColors(MoreGlobals::ListColors[2], Colormods::getbackcolor); }

// A picture filled with the colour whose mask is the given half of the
// skin picture stretched over it.
Ref<Pocture> shading(std::int64_t w, std::int64_t h, Color colour, const QString& name, bool lowerHalf)
{
    const Ref<Pocture> shade = Globals::DNewPocture(w, h);
    shade->Grophics()->ForeColor(colour);
    shade->Grophics()->FillRect(0, 0, shade->width(), shade->height());
    const Ref<Pocture> fade = imageModul::giff(name);
    // Without the skin picture the plain colour fill is returned, its mask not drawn on.
    if (fade) {
        // Of a skin picture 40 high, the upper half is rows 0 to 19 and the lower half starts at
        // row 20.
        const std::int64_t half = fade->height() / 2;
        shade->mask()->Grophics()->DrawPicture(fade, 0, 0, shade->width(), shade->height(), 0, lowerHalf ? half : 0,
                                               fade->width(), half, 1.0, false, false);
    }
    return shade;
}

// White mask, then a black rounded rectangle with corners of diameter 12.
void roundShape(const Ref<Pocture>& picture)
{
    const Ref<Grophics>& mask = picture->mask()->Grophics();
    mask->ForeColor(opaqueWhite);
    mask->FillRect(0, 0, picture->width(), picture->height());
    mask->ForeColor(opaqueBlack);
    // Drawn over the white fill, so white remains just outside the rounded corners.
    ProGrophics::FillRoundRectTC(mask, 0, 0, picture->width(), picture->height(), 12, 12, 0);
}

} // namespace

void ZembrioEditfieldsc::CreateBackground()
{
    p = Globals::DNewPocture(wid, hei);
    if (!p)
        return;
    const Ref<Grophics>& g = p->Grophics();
    g->ForeColor(Colormods::getbackcolordarker);
    g->FillRect(0, 0, p->width(), p->height());
    const Ref<Pocture> top = shading(p->width(), p->height(), opaqueWhite, QStringLiteral("queuetopfade"), false);
    // The lower shade covers half the field: with hei 24 it is 12 high and is placed at y 12.
    const Ref<Pocture> bottom =
        shading(p->width(), p->height() / 2, opaqueBlack, QStringLiteral("dqueuebottomfade"), true);
    g->DrawPicture(top, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    g->DrawPicture(bottom, 0, hei - bottom->height(), ownSize, ownSize, 0, 0, ownSize, ownSize);
    roundShape(p);

    if (const Ref<Pocture> filter = imageModul::giff(QStringLiteral("FilterIconMask"))) {
        // The skin picture serves purely as the mask; the visible colour is the icon colour.
        const Ref<Pocture> icon = Globals::DNewPocture(filter->width(), filter->height());
        icon->Grophics()->ForeColor(iconColour());
        icon->Grophics()->FillRect(0, 0, icon->width(), icon->height());
        icon->mask()->Grophics()->DrawPicture(filter, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        g->DrawPicture(icon, 3, (hei - icon->height()) / 2, ownSize, ownSize, 0, 0, ownSize, ownSize);
    }

    const Ref<Pocture> clear = imageModul::giff(QStringLiteral("clearicon"));
    const Ref<Pocture> active = imageModul::giff(QStringLiteral("cleariconActive"));
    // ClearButton is not assigned in this case, and DrawContent tests it before drawing.
    if (!clear)
        return;
    // Two states stacked in one picture, normal above and active below; DrawContent picks the half
    // by ClearActiveValue. Without the active picture the lower half of the mask stays white.
    ClearButton = Globals::DNewPocture(clear->width(), clear->height() * 2);
    ClearButton->Grophics()->ForeColor(iconColour());
    ClearButton->Grophics()->FillRect(0, 0, ClearButton->width(), ClearButton->height());
    const Ref<Grophics>& mask = ClearButton->mask()->Grophics();
    mask->ForeColor(opaqueWhite);
    mask->FillRect(0, 0, ClearButton->width(), ClearButton->height());
    mask->DrawPicture(clear, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    if (active)
        mask->DrawPicture(active, 0, ClearButton->height() / 2, ownSize, ownSize, 0, 0, ownSize, ownSize);
}

void ZembrioEditfieldsc::CreateTextBackground(std::int64_t textHeight)
{
    // DrawContent calls this whenever the picture's height differs from the text height, which can
    // be at every draw since the height made below follows hei. This test then keeps the existing
    // picture.
    if (TextBackground && Colormods::getbackcolor == LastBackColor && textHeight == LastTextHeight
        && wid == lastwidth)
        return;
    LastBackColor = Colormods::getbackcolor;
    LastTextHeight = textHeight;
    lastwidth = wid;
    // The width must agree with the wid - 28 - 26 + 5 that DrawContent compares with, which is
    // also wid - 49. With hei 24 the height is 16, and drawing at hei / 6 = 4 leaves 4 rows above
    // and below.
    TextBackground = Globals::DNewPocture(wid - 49, 2 * hei / 3);
    if (!TextBackground || !p)
        return;
    const Ref<Grophics>& g = TextBackground->Grophics();
    g->ForeColor(Colormods::getbackcolor);
    g->FillRect(0, 0, TextBackground->width(), TextBackground->height());
    const double v = imageModul::FindOppositeDarknessValue(MoreGlobals::backvalue());
    // The value is scaled to a grey level and its fraction dropped, so 0.5 gives 127; it has to
    // lie between 0 and 1 to fit the byte.
    const auto level = std::uint8_t(platform::Trunc(v * 255.0));
    const Ref<Pocture> bottom = shading(TextBackground->width(), TextBackground->height() / 2,
                                        Color{level, level, level}, QStringLiteral("dqueuebottomfade"), true);
    g->DrawPicture(bottom, 0, TextBackground->height() - bottom->height(), ownSize, ownSize, 0, 0, ownSize, ownSize);
    roundShape(TextBackground);
}

void ZembrioEditfieldsc::CreateMap()
{
    // A tiny picture kept just for measuring, so the map can be made outside a draw.
    if (!temp) {
        tempp = Globals::DNewPocture(4, 4);
        temp = tempp->Grophics();
    }
    // Font and size must match those DrawContent sets for the characters, or the drawn text and
    // the map drift apart.
    temp->TextFont(Globals::ListTextFont);
    temp->TextSize(12);
    charLim = 0;
    // The text starts at x 28, where DrawContent also puts the placeholder.
    std::int64_t x = 28;
    for (std::int64_t i = 1; i <= NumChars(); ++i) {
        // Each character is measured alone and gets one extra pixel before truncation: a width of
        // 6.4 advances x by 7.
        const std::int64_t advance = platform::Trunc(Globals::strWid(temp, Char(i), 0) + 1);
        // During the loop charLim counts the characters whose right edge passes wid - 32; after
        // it, the count is turned into an index.
        if (x + advance > wid - 32)
            ++charLim;
        CharMap(i, x);
        x += advance;
    }
    // With 10 characters of which 3 pass the edge, the result is 8, the first of those three. When
    // none passes it is NumChars() + 1, so the drawing loop needs its second bound.
    charLim = NumChars() + 1 - charLim;
    // One entry more than there are characters, holding the x where the text ends; an empty text
    // has entry 1 at 28.
    CharMap(NumChars() + 1, x);
}

void ZembrioEditfieldsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Cleared before the early returns, so a draw that stops for lack of a picture also counts as
    // done.
    Modified = false;
    lastfocus = mehasfocus;
    // The background is kept while the width stays the same; p has to be none for it to be rebuilt
    // at an unchanged width.
    if (!p || p->width() != wid)
        CreateBackground();
    if (!p)
        return;
    g->DrawPicture(p, 0, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);

    const std::int64_t th = g->TextHeight();
    if (!TextBackground || TextBackground->width() != wid - 28 - 26 + 5 || TextBackground->height() != th)
        CreateTextBackground(th);
    if (!TextBackground)
        return;
    g->DrawPicture(TextBackground, 23, hei / 6, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);

    const std::int64_t top = (hei - th) / 2;
    // The highlight and the caret exclude each other, and both are drawn before the characters so
    // that the text lies on top. Neither is drawn when it would begin at or beyond wid - 32.
    if (SelLength() != 0) {
        g->ForeColor(averagedColour());
        if (SelAreaLeft() < wid - 32)
            g->BevelFillRoundRectTC(SelAreaLeft(), top, SelAreaWidth(), th, 3, true);
    } else if (mehasfocus && !BlinkCursor() && SelAreaLeft() < wid - 32) {
        g->ForeColor(iconColour());
        g->FillRect(SelAreaLeft(), top, 1, th);
    }

    g->ForeColor(iconColour());
    g->TextFont(Globals::ListTextFont);
    g->TextSize(12);
    const std::int64_t baseline = g->TextHYC(Dihei(), false, 1.0);
    if (NumChars() > 0) {
        for (std::int64_t i = 1; i <= charLim && i <= NumChars(); ++i)
            g->DrawStrTC(Char(i), 0, CharMap(i), baseline);
    } else if (!mehasfocus) {
        // The placeholder needs an empty field without focus; an empty field with focus shows no
        // text.
        g->ForeColor(averagedColour());
        g->DrawStrTC(QStringLiteral("Search"), 0, 28, baseline);
    }

    if (NumChars() > 0 && ClearButton) {
        // The picture holds both states, so half its height is one button: at 32 high, the active
        // state is read from row 16.
        const std::int64_t h = ClearButton->height() / 2;
        const std::int64_t w = ClearButton->width();
        g->DrawPicture(ClearButton, ClearButtonLeft(), ClearButtonTop(), w, h, 1.0, 0, ClearActiveValue ? h : 0, w,
                       h, false, false);
    }
}
