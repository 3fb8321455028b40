// The general edit field's cached pictures: the frame, shaded with a white
// highlight from the top and a shadow over its lower half, and the rounded
// text background, both built from skin colours and two fade ramps.
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"

#include "ui/kit/editfields/editfieldramps.h"

#include "platform/gui/colorhsv.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Color;
using editfieldramps::rampIntoMask;
using editfieldramps::roundMask;
using platform::Ref;

void ZembrioGeneralEditfieldsc::CreateBackground()
{
    p = Globals::DNewPocture(wid, hei);
    if (!p)
        return;
    Globals::FillEntire(p->Grophics(), NoOuterRing ? Colormods::getbackcolor : Colormods::getbackcolordarker);
    const Ref<Pocture> top = Globals::DNewPocture(p->width(), p->height());
    const Ref<Pocture> bottom = Globals::DNewPocture(p->width(), p->height() / 2);
    Globals::FillEntire(top->Grophics(), opaqueWhite);
    rampIntoMask(top, QStringLiteral("queuetopfade"), false);
    Globals::FillEntire(bottom->Grophics(), opaqueBlack);
    rampIntoMask(bottom, QStringLiteral("dqueuebottomfade"), true);
    p->Grophics()->DrawPicture(top, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    p->Grophics()->DrawPicture(bottom, 0, hei - bottom->height(), -10000, -10000, 0, 0, -10000, -10000);
    if (NoOuterRing)
        roundMask(p, 3, Color{189, 189, 189});
    else
        roundMask(p, 12, opaqueBlack);
}

void ZembrioGeneralEditfieldsc::CreateTextBackground(std::int64_t textHeight)
{
    if (TextBackground && LastBackColor == Colormods::getbackcolor && LastTextHeight == textHeight
        && lastwidth == wid)
        return;
    LastBackColor = Colormods::getbackcolor;
    LastTextHeight = textHeight;
    lastwidth = wid;
    TextBackground = Globals::DNewPocture(wid - 5, std::int64_t(double(hei) / 3.0 * 2.0));
    if (!TextBackground || !p)
        return;
    Globals::FillEntire(TextBackground->Grophics(), Colormods::getbackcolor);
    const Ref<Pocture> shade = Globals::DNewPocture(TextBackground->width(), TextBackground->height() / 2);
    const double grey = imageModul::FindOppositeDarknessValue(MoreGlobals::backvalue());
    Globals::FillEntire(shade->Grophics(), platform::HSV(0, 0, grey));
    rampIntoMask(shade, QStringLiteral("dqueuebottomfade"), true);
    TextBackground->Grophics()->DrawPicture(shade, 0, TextBackground->height() - shade->height(), -10000, -10000, 0,
                                            0, -10000, -10000);
    roundMask(TextBackground, 12, opaqueBlack);
}
