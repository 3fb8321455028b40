#include "ui/kit/widgets/sliders/slidersc.h"

#include "base/globals/skincolors.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Ref;

namespace {

// A picture of the colour whose mask starts all transparent.
Ref<Pocture> blankShape(std::int64_t width, std::int64_t height, Color colour)
{
    const Ref<Pocture> p = Globals::DNewPocture(width, height);
    Globals::FillEntire(p->Grophics(), colour);
    Globals::FillEntire(p->mask()->Grophics(), opaqueWhite);
    return p;
}

// The three pieces of a rail into the mask: the left piece at 0, the middle
// piece repeated from 6 on, the right piece flush with the end. The middle
// and right pieces must exist (their widths are needed).
void railPieces(const Ref<Grophics>& mask, std::int64_t width, const QString& left, const QString& mid,
                const QString& right)
{
    mask->DrawPicture(imageModul::giff(left), 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    const Ref<Pocture> piece = imageModul::giff(mid);
    const std::int64_t w = piece->width();
    const std::int64_t n = std::lround(double(width) / double(w));
    for (std::int64_t j = 0; j <= n; ++j)
        mask->DrawPicture(piece, 6 + j * w, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    const Ref<Pocture> end = imageModul::giff(right);
    mask->DrawPicture(end, width - end->width(), 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
}

} // namespace

// ---- Value --------------------------------------------------------------

std::int64_t Slidersc::PixelValue() const { return platform::Trunc(double(wid - 14) * ValueInternal); }

std::int64_t Slidersc::Value() const
{
    // A value set through Value(v) reads back as v: the division and the
    // product in doubles can land a hair below it (29 of 0..100 gives
    // 28.999...), which truncation would turn into the step below.
    const double exact = double(MaxValue - MinValue) * ValueInternal + double(MinValue);
    const double nearest = std::round(exact);
    return platform::Trunc(std::abs(exact - nearest) < 1e-9 ? nearest : exact);
}

void Slidersc::Value(std::int64_t v)
{
    // Equal bounds leave no range to place the value in.
    ValueInternal = MaxValue == MinValue ? 0.0 : double(v - MinValue) / double(MaxValue - MinValue);
    Draw(nullptr, false, false);
    ValueChanged(v);
}

void Slidersc::eMidiKnob(double x)
{
    Value(MinValue + std::int64_t(std::lround(x * double(MaxValue - MinValue))));
}

// ---- Mouse --------------------------------------------------------------

bool Slidersc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (x < lastsliderleft || x > lastsliderleft + 14)
        return false;
    startx = x;
    startval = ValueInternal;
    return true;
}

void Slidersc::dragTo(std::int64_t x)
{
    const std::int64_t travel = wid - 7;
    // A slider 7 pixels wide or less has no travel: the thumb stays.
    const double p = travel > 0 ? double(x - startx) / double(travel) + startval : startval;
    ValueInternal = std::max(0.0, std::min(1.0, p));
}

void Slidersc::MouseDrag(std::int64_t x, std::int64_t)
{
    dragTo(x);
    ValueChanged(Value());
    Draw(nullptr, false, false);
}

void Slidersc::MouseUp(std::int64_t x, std::int64_t)
{
    dragTo(x);
    valuechangedup(Value());
    Draw(nullptr, false, false);
}

// ---- Drawing ------------------------------------------------------------

void Slidersc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t track = wid - 14;
    if (!Background || wid != Background->width() + 14) {
        // Kept only once whole: a missing piece fails the drawing again next time.
        const Ref<Pocture> rail = blankShape(track, 5, MoreGlobals::ListColors[15]);
        railPieces(rail->mask()->Grophics(), track, QStringLiteral("dsliderrailleft"),
                   QStringLiteral("dsliderrailmid"), QStringLiteral("dsliderrailright"));
        const Ref<Pocture> groove = blankShape(track, 5, Color::FromInteger(0x222222));
        railPieces(groove->mask()->Grophics(), track, QStringLiteral("dsliderinrailleft"),
                   QStringLiteral("dsliderinrailmid"), QStringLiteral("dsliderinrailright"));
        rail->Grophics()->DrawPicture(groove, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        Background = rail;
    }
    if (!SliderPic) {
        SliderPic = blankShape(13, 16, Color::FromInteger(0x666666));
        SliderPic->mask()->Grophics()->DrawPicture(imageModul::giff(QStringLiteral("dslidermask")), 0, 0, ownSize,
                                                   ownSize, 0, 0, ownSize, ownSize);
        const Ref<Pocture> light = blankShape(13, 16, Color::FromInteger(0xBBBBB0));
        light->mask()->Grophics()->DrawPicture(imageModul::giff(QStringLiteral("dsliderlightmask")), 0, 0, ownSize,
                                               ownSize, 0, 0, ownSize, ownSize);
        SliderPic->Grophics()->DrawPicture(light, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    }
    const std::int64_t pv = PixelValue();
    g->DrawPicture(Background, 7, 5, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    g->DrawPicture(SliderPic, pv + 1, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    lastsliderleft = pv;
    LastPixelValue = pv;
}
