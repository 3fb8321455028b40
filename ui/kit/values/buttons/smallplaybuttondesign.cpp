/*
 * Writes one fixed design into the button passed in, taking only the icon, its left edge and the
 * LED's hue and left edge from the caller.
 */
#include "ui/kit/values/buttons/smallplaybuttondesign.h"

#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/advancedbuttonsc.h"

void smallPlayButtonDesign(advancedbuttonsc& button, const QString& icon, std::int64_t iconLeft, double ledHue,
                           std::int64_t ledLeft)
{
    button.wid = 60;
    button.hei = 38;
    // Each of these three flags alone keeps the LED's shape out of RealMask; ledinbutton also
    // moves the LED with the pressed face.
    button.ledinbutton = true;
    button.LedWithin = true;
    button.smallled = true;
    button.specialmaskx = 2;
    button.specialmasky = 7;
    button.specialmaskw = 2;
    button.specialmaskh = 2;
    button.specialcolor = platform::Color{0xFF, 0, 0};
    button.PicR(ProGrophics::dpplaybuttonsmall);
    // RealMask reads this once and keeps its result, so the design belongs before the first
    // drawing.
    button.picmask = imageModul::giffe(QStringLiteral("dplaybuttonsmallmask"), QString(), 0, QString(), false);
    button.icon = imageModul::giff(icon, QString(), 0, QString(), false);
    button.iconleft = iconLeft;
    button.icontop = 14;
    button.ledhue = ledHue;
    button.ledleft = ledLeft;
    button.ledtop = 17;
}
