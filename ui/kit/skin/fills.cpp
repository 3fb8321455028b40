/*
 * Fills or outlines whole drawing areas by passing the target's own size to its drawing calls.
 * Apart from the form that takes a colour, these use whatever colour is current, so the caller
 * sets it first. The object passed in must exist, since it is used straight away.
 */
#include "ui/kit/skin/fills.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"

namespace Globals {

void FillEntire(const platform::Ref<Grophics>& graphics) { graphics->FillRect(0, 0, graphics->Width(), graphics->Height()); }

void FillEntire(const platform::Ref<Grophics>& graphics, platform::Color colour)
{
    graphics->ForeColor(colour);
    FillEntire(graphics);
}

void FillEntire(const platform::Ref<Grophics>& graphics, std::int64_t inset)
{
    // The inset comes off both ends of each side, hence the doubling: 100 x 40 with an inset of 3
    // fills 94 x 34 from (3, 3).
    graphics->FillRect(inset, inset, graphics->Width() - 2 * inset, graphics->Height() - 2 * inset);
}

void FillEntire(const platform::Ref<Pocture>& picture)
{
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
}

void FillPolTC(const platform::Ref<Grophics>& graphics, const std::vector<std::int64_t>& points)
{
    graphics->FillPolygon(points);
}

void drawentire(const platform::Ref<GrophicsCustom>& context) { context->DrawRect(0, 0, context->Width(), context->Height()); }

} // namespace Globals
