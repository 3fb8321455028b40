// The large knob's coloured background, built once and kept until the skin
// changes.
#include "ui/kit/values/knobs/knob38scexternalvalue.h"

#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturerecipes.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace {

// A new picture of the size filled with the colour, whose mask is the shape
// drawn into white.
Ref<Pocture> shaped(std::int64_t w, std::int64_t h, platform::Color colour, const Ref<Pocture>& shape)
{
    Ref<Pocture> p = Globals::DNewPocture(w, h);
    Globals::FillEntire(p->Grophics(), colour);
    Globals::FillEntire(p->mask()->Grophics(), opaqueWhite);
    ProGrophics::recipes::drawOver(p->mask()->Grophics(), shape);
    return p;
}

} // namespace

void Knob38scExternalValue::displaycoloredbk_create()
{
    const std::int64_t W = Diwid();
    const std::int64_t H = Dihei();
    const Ref<Pocture> art = imageModul::giff(QStringLiteral("dknobamountdarkmi"));
    const Ref<Pocture> ring = imageModul::giff(QStringLiteral("dknobamountmask"));
    for (const Ref<Pocture>& p : {art, ring})
        if (p)
            Globals::FillEntire(p->mask()->Grophics(), opaqueBlack);

    const Ref<Pocture> p3 = Globals::DNewPocture(W, H);
    if (art)
        ProGrophics::recipes::drawOver(p3->Grophics(), art);
    if (ring)
        ProGrophics::recipes::drawOver(p3->mask()->Grophics(), ring);

    const Ref<Pocture> p2 = shaped(W, H, platform::HSV(0, 0, displaycoloredbk_opacity), p3);
    displaycoloredbk_dp[0] = shaped(W, H, MoreGlobals::ListColors[1], p2);
}
