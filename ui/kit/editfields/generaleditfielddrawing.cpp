// The general edit field's drawing: the cached frame and text background,
// the selection or the blinking caret, then each character on its own at
// its map position less the scroll; and the clear area's geometry.
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Color;

namespace {

Color generalSelectionColour(bool noOuterRing)
{
    if (noOuterRing)
        return platform::HSV(0.8 * MoreGlobals::hueval() + 0.2 * MoreGlobals::backhue(),
                             0.8 * MoreGlobals::textsaturationval() + 0.2 * MoreGlobals::backsaturation(),
                             0.6 * MoreGlobals::textvalueval() + 0.4 * MoreGlobals::backvalue());
    return Colormods::JoinColors(MoreGlobals::ListColors[2], Colormods::getbackcolor);
}

} // namespace

void ZembrioGeneralEditfieldsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    Modified = false;
    lastfocus = mehasfocus;
    if (!p || p->width() != wid)
        CreateBackground();
    if (!p)
        return;
    g->DrawPicture(p, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);

    // The caret and selection are as high as the text they stand on, so the
    // text's font is set before they are measured.
    g->TextFont(Globals::ListTextFont);
    g->TextSize(12);
    const std::int64_t textHeight = g->TextHeight();
    if (!TextBackground || TextBackground->width() != wid - 5 || TextBackground->height() != textHeight)
        CreateTextBackground(textHeight);
    if (!TextBackground)
        return;
    if (!NoOuterRing)
        g->DrawPicture(TextBackground, 0, std::int64_t((double(hei) - double(hei) / 3.0 * 2.0) / 2.0), -10000, -10000,
                       1.0, 0, 0, -10000, -10000, false, false);

    const std::int64_t top = (hei - textHeight) / 2;
    if (SelLength() != 0) {
        g->ForeColor(generalSelectionColour(NoOuterRing));
        g->BevelFillRoundRectTC(SelAreaLeft() - scrollposition, top, SelAreaWidth(), textHeight, 3, true);
    } else if (mehasfocus && !BlinkCursor()) {
        g->ForeColor(MoreGlobals::ListColors[NoOuterRing ? 1 : 2]);
        g->FillRect(SelAreaLeft() - scrollposition, top, 1, textHeight);
    }

    g->ForeColor(NoOuterRing ? imageModul::iconColor() : MoreGlobals::ListColors[2]);
    if (numchars() == 0)
        return;
    const std::int64_t y = g->TextHYC(Dihei(), false, 1.0);
    for (std::int64_t i = 0; i < numchars(); ++i)
        g->DrawStrTC(characters.at(i), 0, CharMap(i) - scrollposition, y);
}

std::int64_t ZembrioGeneralEditfieldsc::SelAreaLeft() const { return CharMap(SelStart() + 1); }

std::int64_t ZembrioGeneralEditfieldsc::SelAreaWidth() const
{
    return CharMap(SelStart() + SelLength() + 1) - SelAreaLeft();
}

std::int64_t ZembrioGeneralEditfieldsc::ClearButtonWidth() const
{
    const platform::Ref<Pocture> icon = imageModul::giff(QStringLiteral("clearicon"));
    return icon ? icon->width() : 0;
}

std::int64_t ZembrioGeneralEditfieldsc::ClearButtonTop() const
{
    return std::int64_t((double(hei) - double(ClearButtonWidth())) / 2.0);
}

std::int64_t ZembrioGeneralEditfieldsc::ClearButtonLeft() const { return wid - 5 + ClearButtonTop(); }
