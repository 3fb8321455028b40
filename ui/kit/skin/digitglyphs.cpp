// ProGrophics::LoadDigits: the three digit sets, then the check marks, the
// point markers and the drag pictures.
#include "ui/kit/skin/picturesets.h"

#include "base/globals/skincolors.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grapfuncs.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturerecipes.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using imageModul::giff;
using imageModul::giffe;
using platform::Color;
using platform::Ref;
using namespace ProGrophics::recipes;

namespace ProGrophics {

namespace {

// A new cell of that size filled with the colour, the glyph drawn into its
// mask (a glyph the skin lacks draws nothing).
Ref<giffext> cell(std::int64_t width, std::int64_t height, Color colour, const Ref<Pocture>& glyph)
{
    const Ref<giffext> result = imageModul::newgiffext(width, height);
    fill(result, colour);
    drawOver(result->mask()->Grophics(), glyph);
    return result;
}

// The faint "8" behind the digits: the colour at 16/255 opacity in the
// shape of the eight, wholly transparent at 8 bits or less.
Ref<giffext> unlitCell(std::int64_t width, std::int64_t height, Color colour, const Ref<Pocture>& eight)
{
    const Ref<Pocture> faint = Globals::DNewPocture(width, height);
    fill(faint, Color{0xEF, 0xEF, 0xEF, 0});
    drawOver(faint->mask()->Grophics(), eight);
    const Ref<giffext> result = imageModul::newgiffext(width, height);
    fill(result, colour);
    const Ref<Grophics> mask = result->mask()->Grophics();
    mask->ForeColor(opaqueWhite);
    mask->FillRect(0, 0, width, height);
    if (imageModul::bitdepth > 8)
        drawOver(mask, faint);
    return result;
}

// Entries 1 to 13 of a set of the name's glyphs: the digits, then "-", then
// ":" and ".".
template <std::size_t N>
void glyphs(std::array<Ref<giffext>, N>& set, const QString& prefix, std::int64_t cellWidth, std::int64_t narrow,
            std::int64_t height, Color (*colour)())
{
    for (int i = 1; i <= 10; ++i)
        set[i] = cell(cellWidth, height, colour(), giff(prefix + QString::number(i - 1)));
    set[13] = cell(cellWidth, height, colour(), giff(prefix + QStringLiteral("12")));
    for (int i = 11; i <= 12; ++i)
        set[i] = cell(narrow, height, colour(), giff(prefix + QString::number(i - 1)));
}

Color displayText() { return Colormods::getdisplaycolorselect; }
Color iconText() { return imageModul::iconColor(); }

// Colour in the shape of a skin picture: the first form copies by ufo and
// masks with the object, the second by newgiffext and masks with its
// picture. The global takes the copy before it is filled.
void checkStencil(Ref<giffext>& global, const Ref<giffext>& source)
{
    global = grapfuncs::ufo(source);
    fill(global, MoreGlobals::ListColors[1]);
    maskWith(global, source);
}

void pointStencil(Ref<giffext>& global, const Ref<giffext>& source, const Ref<Pocture>& shape)
{
    global = imageModul::newgiffext(source);
    fill(global, MoreGlobals::ListColors[1]);
    drawOver(global->mask()->Grophics(), shape);
}

// The drag box: the list text colour, and inside the item's shape the list
// colour where the shadow is dark. Both globals are written only when the
// picture is done.
void dragPicture(Ref<giffext>& picture, Ref<giffext>& mask, const Ref<giffext>& item, const Ref<Pocture>& shadow)
{
    const Ref<giffext> text = grapfuncs::ufo(item);
    fill(text, imageModul::ListColor_Text());
    const Ref<giffext> back = grapfuncs::ufo(item);
    fill(back, imageModul::ListColor_Back());
    const Ref<giffext> shading = grapfuncs::ufo(item);
    if (!shading)
        platform::throwMissingObject();
    drawOver(shading->Grophics(), shadow);
    maskWith(shading, item);
    const Ref<Grophics> backMask = back->mask()->Grophics();
    backMask->ForeColor(opaqueWhite);
    backMask->FillRect(0, 0, back->width(), back->height());
    drawOver(backMask, shading);
    drawOver(text->Grophics(), back);
    picture = text;
    mask = item;
}

} // namespace

void LoadDigits()
{
    glyphs(digits, QStringLiteral("digit"), 10, 4, 19, displayText);
    digits[0] = unlitCell(10, 19, displayText(), giff(QStringLiteral("digit8")));
    glyphs(smalldigits, QStringLiteral("smalldigit"), 8, 3, 16, displayText);
    glyphs(smalldigitsIC, QStringLiteral("smalldigit"), 8, 3, 16, iconText);
    smalldigits[0] = unlitCell(8, 16, displayText(), giff(QStringLiteral("smalldigit8")));

    checkStencil(DPCheckMarkOn, giffe(QStringLiteral("dcheckmarkon")));
    checkStencil(DPCheckMarkOff, giffe(QStringLiteral("dcheckmarkoff")));
    pointStencil(dpPoint, giffe(QStringLiteral("dpoint")), giff(QStringLiteral("dpoint")));
    pointStencil(DPPlayPoint, giffe(QStringLiteral("dplaypoint")), giff(QStringLiteral("dplaypoint")));
    dragPicture(DPDragPocture, DPDragPoctureMask, giffe(QStringLiteral("ddragitem")),
                giff(QStringLiteral("ddragitemshadow")));
    dragPicture(DPSingleDragPocture, DPSingleDragPoctureMask, giffe(QStringLiteral("dsingledragitem")),
                giff(QStringLiteral("dsingledragitemshadow")));
}

} // namespace ProGrophics
