/*
 * Builds, paints and measures the face of a captioned check box without keeping any state. Callers
 * hold the two marks and hand them to draw, so tinting is done in buildMarks alone. The font and
 * size set in draw and in width must stay the same, or the measured width would not fit the
 * painted caption.
 */
#include "ui/kit/widgets/checks/checkboxface.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/icontint.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace checkboxface {

void buildMarks(Ref<Pocture>& on, Ref<Pocture>& off)
{
    const platform::Color tint = imageModul::iconColor();
    on = imageModul::PoctureToColorMask(imageModul::giff(QStringLiteral("dcheckmarkon")), tint);
    off = imageModul::PoctureToColorMask(imageModul::giff(QStringLiteral("dcheckmarkoff")), tint);
}

void draw(const Ref<GrophicsCustom>& g, bool value, const QString& text, const Ref<Pocture>& on,
          const Ref<Pocture>& off)
{
    // Without a mark the caption is still drawn, at the same place.
    if (const Ref<Pocture>& mark = value ? on : off)
        g->DrawPicture(mark, 0, 2, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->ForeColor(imageModul::iconColor());
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    g->DrawStrTC(text, 0, 21, g->TextHYC(-1, false, 1));
}

std::int64_t width(const QString& text)
{
    const Ref<Pocture> scratch = Globals::DNewPocture(32, 32);
    const Ref<Grophics> g = scratch->Grophics();
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    // 21 is the caption's left edge in draw and 3 the room after it: a text 40 wide gives 64.
    return platform::Trunc(Globals::strWid(g, text, 0) + 21 + 3);
}

} // namespace checkboxface
