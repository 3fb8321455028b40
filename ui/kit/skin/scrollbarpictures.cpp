/*
 * Fills the global scroll-bar pieces in two passes, the vertical bar first and then the horizontal
 * one. Within a pass the pieces are looked up by name, the thumb parts going through Colorize on
 * the way, and only then are the arrows and highlights painted on top. That order matters because
 * buttonIcon and highlight draw straight into the object a global already holds. The skin colours
 * must be loaded before CreateGrophics2 runs, since it reads the hue and saturation at its start.
 */
#include "ui/kit/skin/scrollbarpictures.h"

#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/colorize.h"
#include "ui/kit/skinmanager/icontint.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using imageModul::giff;
using imageModul::giffe;
using platform::Ref;

namespace imageModul {

Ref<giffext> sbBackMiddle, sbBackTop, sbBarBottom, sbBarBottomMask, sbBarMiddle, SBBarMiddleMask, sbBarTop,
    sbBarTopMask, sbDownButton, sbUpButton;
Ref<giffext> vbBackMiddle, vbBackLeft, vbBarRight, vbBarRightMask, vbBarMiddle, vbBarMiddleMask, vbBarLeft,
    vbBarLeftMask, vbRightButton, vbLeftButton;

} // namespace imageModul

namespace Globals {

namespace {

using namespace imageModul;

// The picture goes to DrawPicture unchecked, so a missing icon or light mask is left to the calls
// that receive it; only the target piece is checked, by the callers.
void drawAt(const Ref<Grophics>& target, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    target->DrawPicture(picture, x, y, -10000, -10000, 0, 0, -10000, -10000, 1.0, false, false);
}

// The arrow in the icon colour in both states of the button: the second
// one half its height down (or half its width across).
void buttonIcon(const Ref<giffext>& button, const Ref<Pocture>& icon, bool across)
{
    // One shape serves both states, so the two arrows cannot differ in colour or outline.
    const Ref<Pocture> shape = GetIconMask(icon, false);
    if (!button)
        platform::throwMissingObject();
    const Ref<Grophics> graphics = button->Grophics();
    drawAt(graphics, shape, 0, 0);
    // Half an odd size is truncated: a button 31 high gets its second arrow at y = 15, the same as
    // one 30 high.
    if (across)
        drawAt(graphics, shape, platform::Trunc(double(button->width()) / 2), 0);
    else
        drawAt(graphics, shape, 0, platform::Trunc(double(button->height()) / 2));
}

// Paints into the piece itself and returns nothing, so the piece must already be recoloured: a
// Colorize after this would work on the white light too.
void highlight(const Ref<giffext>& piece, const Ref<Pocture>& lightMask)
{
    const Ref<Pocture> light = PoctureToColorMask(lightMask, platform::Color{255, 255, 255, 0});
    if (!piece)
        platform::throwMissingObject();
    drawAt(piece->Grophics(), light, 0, 0);
}

} // namespace

void CreateGrophics2()
{
    // Read once for both bars, so the six thumb parts share one tint.
    const double hue = platform::Hue(ListColor_Back());
    const double saturation = platform::Saturation(ListColor_Back());

    sbBackMiddle = giffe(QStringLiteral("dsbBackMiddle"));
    sbBackTop = giffe(QStringLiteral("dsbBackTop"));
    sbBarBottom = Colorize(giffe(QStringLiteral("dsbBarBottom")), hue, saturation);
    sbBarBottomMask = giffe(QStringLiteral("dsbBarBottomMask"));
    sbBarMiddle = Colorize(giffe(QStringLiteral("dsbBarMiddle")), hue, saturation);
    SBBarMiddleMask = giffe(QStringLiteral("dsbBarMiddleMask"));
    sbBarTop = Colorize(giffe(QStringLiteral("dsbBarTop")), hue, saturation);
    sbBarTopMask = giffe(QStringLiteral("dsbBarTopMask"));
    sbDownButton = giffe(QStringLiteral("dsbDownButton"));
    sbUpButton = giffe(QStringLiteral("dsbUpButton"));
    // A missing up button throws here, when the ten vertical pieces are already set but no
    // horizontal one is; those keep their earlier values.
    buttonIcon(sbUpButton, giff(QStringLiteral("dsbUpButtonIcon")), false);
    buttonIcon(sbDownButton, giff(QStringLiteral("dsbDownButtonIcon")), false);
    highlight(sbBarTop, giff(QStringLiteral("dsbBarTopLightMask")));
    highlight(sbBarMiddle, giff(QStringLiteral("dsbBarMiddleLightMask")));
    highlight(sbBarBottom, giff(QStringLiteral("dsbBarBottomLightMask")));

    vbBackMiddle = giffe(QStringLiteral("dvbBackMiddle"));
    vbBackLeft = giffe(QStringLiteral("dvbBackLeft"));
    vbBarRight = Colorize(giffe(QStringLiteral("dvbBarRight")), hue, saturation);
    vbBarRightMask = giffe(QStringLiteral("dvbBarRightMask"));
    vbBarMiddle = Colorize(giffe(QStringLiteral("dvbBarMiddle")), hue, saturation);
    vbBarMiddleMask = giffe(QStringLiteral("dvbBarMiddleMask"));
    vbBarLeft = Colorize(giffe(QStringLiteral("dvbBarLeft")), hue, saturation);
    vbBarLeftMask = giffe(QStringLiteral("dvbBarLeftMask"));
    vbRightButton = giffe(QStringLiteral("dvbRightButton"));
    vbLeftButton = giffe(QStringLiteral("dvbLeftButton"));
    // The horizontal bar's buttons hold their two states side by side, hence the step across
    // instead of down.
    buttonIcon(vbLeftButton, giff(QStringLiteral("dvbLeftButtonIcon")), true);
    buttonIcon(vbRightButton, giff(QStringLiteral("dvbRightButtonIcon")), true);
    highlight(vbBarLeft, giff(QStringLiteral("dvbBarLeftLightMask")));
    highlight(vbBarMiddle, giff(QStringLiteral("dvbBarMiddleLightMask")));
    highlight(vbBarRight, giff(QStringLiteral("dvbBarRightLightMask")));
}

} // namespace Globals
