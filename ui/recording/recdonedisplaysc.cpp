/*
 * Draws four text read-outs over a background composed in advance from the skin's colours. Each
 * update formats its value, stores the text in thistime and asks for a draw; Changed compares that
 * with lasttime, which DrawContent brings up to date at its end. Construct has to follow any
 * change of wid and hei, since the pictures take their size from them. Without a background the
 * labels and digits are still drawn.
 */
#include "ui/recording/recdonedisplaysc.h"

#include "base/common/timetext.h"
#include "platform/gui/colorhsv.h"
#include "ui/kit/editfields/editfieldramps.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <algorithm>

using platform::Color;
using platform::Ref;

namespace {

// The shade colour's value from the display colour's: darker, never below 0.
double shadeValue(double value) { return std::clamp(value - (1 - value) * 1.3 * 0.3 - 0.1, 0.0, 1.0); }

} // namespace

RecDoneDisplaysc::RecDoneDisplaysc()
{
    wid = 706;
    hei = 54;
}

void RecDoneDisplaysc::Construct() { CreateWaveBackground(); }

void RecDoneDisplaysc::CreateWaveBackground()
{
    // At least one pixel each way, so a control without a size doesn't ask for an empty picture. A
    // height of 54 gives a lower half of 27.
    const std::int64_t W = std::max<std::int64_t>(wid, 1);
    const std::int64_t H = std::max<std::int64_t>(hei, 1);
    const std::int64_t half = std::max<std::int64_t>(H / 2, 1);
    const Color display = Colormods::getdisplaycolor;
    mainpic = Globals::DNewPocture(W, H);
    topshadow = Globals::DNewPocture(W, H);
    botshadow = Globals::DNewPocture(W, half);
    if (!mainpic || !topshadow || !botshadow)
        return;
    Globals::FillEntire(mainpic->Grophics(), display);
    Globals::FillEntire(topshadow->Grophics(),
                        Colormods::JoinColors(display, Colormods::JoinColors(opaqueWhite, display)));
    editfieldramps::rampIntoMask(topshadow, QStringLiteral("queuetopfade"), false);
    // The shade keeps hue and saturation and lowers the value: 0.8 becomes 0.8 - 0.078 - 0.1 =
    // 0.622, while 0.1 would fall below zero and is held at 0.
    Globals::FillEntire(botshadow->Grophics(),
                        platform::HSV(MoreGlobals::hueval(), MoreGlobals::saturationval(),
                                      shadeValue(MoreGlobals::displayvalue())));
    editfieldramps::rampIntoMask(botshadow, QStringLiteral("dqueuebottomfade"), true);
    mainpic->Grophics()->DrawPicture(topshadow, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    // The lower shading ends at the bottom edge: with a height of 54 it starts at 27.
    mainpic->Grophics()->DrawPicture(botshadow, 0, H - botshadow->height(), -10000, -10000, 0, 0, -10000, -10000);
    // The mask comes last, when both shadings are already part of the picture.
    editfieldramps::roundMask(mainpic, 9, opaqueBlack);
}

void RecDoneDisplaysc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    ++paints;
    if (mainpic)
        g->DrawPicture(mainpic, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->ForeColor(Colormods::Mix2Colors(Colormods::gettextcolor, Colormods::getdisplaycolor, 0.5));
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    g->Bold(true);
    const std::int64_t baseline = g->TextHYC(g->TextHeight(), false, 1);
    g->DrawStrTC(QStringLiteral("Position"), 0, 5, baseline);
    g->DrawStrTC(QStringLiteral("Track"), 0, 165, baseline);
    g->DrawStrTC(QStringLiteral("Duration"), 0, 221, baseline);
    g->DrawStrTC(QStringLiteral("Total"), 0, 522, baseline);
    imageModul::DrawDigits(g, thistime[PositionText], 5, 22, 0, 0);
    imageModul::DrawDigits(g, thistime[TrackText], 165, 22, 0, 0);
    if (!thistime[TrackText].isEmpty())
        imageModul::DrawDigits(g, thistime[DurationText], 221, 22, 0, 0);
    imageModul::DrawDigits(g, thistime[TotalText], 522, 22, 0, 0);
    // Without this, Changed would stay true after the first update and the strip would count as
    // changed at every check.
    SetLastFlags();
}

void RecDoneDisplaysc::set(ReadOut which, const QString& text)
{
    thistime[std::size_t(which)] = text;
    Draw(nullptr, false, false);
}

void RecDoneDisplaysc::UpdatePosition(double seconds) { set(PositionText, Globals::formTimeHAndMS(seconds)); }

// Fills the "Total" read-out; the one labelled "Duration" belongs to the current track and is set
// by UpdateTrackDuration.
void RecDoneDisplaysc::UpdateDuration(double seconds) { set(TotalText, Globals::formTimeHAndMS(seconds)); }

// 7 gives "07" and 123 stays "123". An empty number also hides the track's duration, whose text
// stays stored.
void RecDoneDisplaysc::UpdateTrackNumber(std::int64_t number)
{
    set(TrackText, number == -1 ? QString() : QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
}

void RecDoneDisplaysc::UpdateTrackDuration(double seconds) { set(DurationText, Globals::FormatTimeWithMS(seconds)); }

bool RecDoneDisplaysc::Changed() const { return thistime != lasttime; }
