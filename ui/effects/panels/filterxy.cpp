#include "ui/effects/panels/filterxy.h"

#include "input/keys/modifierkeys.h"
#include "model/effects/effe.h"
#include "platform/exceptions.h"
#include "ui/effects/panels/typepanels.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/colormods.h"

#include <algorithm>

using platform::Ref;

namespace {

Ref<effe> unitOf(const FilterXYRA& pad)
{
    const Ref<FilterDisplayClass> panel = pad.eff.Get();
    const Ref<effe> unit = panel ? panel->Effect.Get() : nullptr;
    if (!unit)
        throw platform::MissingObjectException("FilterXYRA");
    return unit;
}

} // namespace

double FilterXYRA::GetX(std::int64_t marker) { return unitOf(*this)->fParam(marker == 0 ? 1 : 3); }

double FilterXYRA::GetY(std::int64_t marker) { return unitOf(*this)->fParam(marker == 0 ? 2 : 4); }

std::int64_t FilterXYRA::twomode()
{
    const Ref<FilterDisplayClass> panel = eff.Get();
    if (!panel)
        throw platform::MissingObjectException("FilterXYRA");
    const Ref<effe> unit = panel->Effect.Get();
    return unit && unit->IParam(0, 0) == 2 ? 1 : 0;
}

bool FilterXYRA::ContentChanged()
{
    const std::int64_t n = twomode();
    if (n != l1)
        return true;
    for (std::int64_t i = 0; i <= n; ++i)
        if (GetX(i) * double(wid - 8) != lastx[std::size_t(i)] ||
            (1 - GetY(i)) * double(hei - 8) != lasty[std::size_t(i)])
            return true;
    return false;
}

void FilterXYRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t n = twomode();
    for (std::int64_t i = 0; i <= n; ++i) {
        const double px = GetX(i) * double(wid - 8);
        const double py = (1 - GetY(i)) * double(hei - 8);
        lastx[std::size_t(i)] = px;
        lasty[std::size_t(i)] = py;
        if (!g)
            continue;
        g->DrawPicture(ProGrophics::dpfilterdiamondg, std::int64_t(px), std::int64_t(py), -10000, -10000, 1.0, 0, 0,
                       -10000, -10000, false);
        if (i == 1) {
            g->TextSize(10);
            g->TextFont(QStringLiteral("System"));
            g->ForeColor(Colormods::gettextcolor);
            const QString label = unitOf(*this)->IParam(0, 2) == 1 ? QStringLiteral("bp2") : QStringLiteral("hp");
            g->DrawStrTC(label, 0, std::int64_t(px + 9), std::int64_t(double(g->TextAscent()) + py - 2));
        }
    }
    l1 = n;
}

bool FilterXYRA::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    shift1 = Globals::KeyboardShiftKey() ? 1 : 0;
    SetXY(x, y);
    return true;
}

void FilterXYRA::MouseDrag(std::int64_t x, std::int64_t y) { SetXY(x, y); }

void FilterXYRA::SetXY(std::int64_t x, std::int64_t y)
{
    const double h = std::max(0.0, std::min(1.0, double(x - 4) / double(wid - 8)));
    const double v = std::max(0.0, std::min(1.0, double(y - 4) / double(hei - 8)));
    const Ref<effe> unit = unitOf(*this);
    unit->fParam(shift1 == 1 ? 3 : 1, h);
    unit->fParam(shift1 == 1 ? 4 : 2, 1 - v);
    Draw(nullptr, false, false);
}
