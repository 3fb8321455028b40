#include "ui/effects/panels/draglrsc.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"

using platform::Ref;
using platform::Variant;

namespace {

// Codes of the holder's interface events.
constexpr std::int64_t dragLRDraggedCode = 3;
constexpr std::int64_t dragLRReleasedCode = 33;

} // namespace

dragLRsc::dragLRsc()
{
    wid = 100;
    hei = 19;
}

void dragLRsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const platform::Color back = Colormods::getdisplaycolor;
    g->ForeColor(down ? Colormods::getdisplaycolormid : back);
    g->FillRect(0, 0, wid, hei);
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->DrawRect(0, 0, wid, hei);
    // Arrows at both ends say which way the strip is dragged.
    g->DrawStrTC(QStringLiteral("<"), -1, 3, g->TextHYC(hei, false, 1.0));
    g->DrawStrTC(QStringLiteral(">"), -1, wid - 9, g->TextHYC(hei, false, 1.0));
    g->TextFont(QStringLiteral("System"));
    g->TextSize(10);
    const double textWidth = g->strWid(labeli, -1);
    g->DrawStrTC(labeli, -1, std::int64_t((double(wid) - textWidth) / 2), g->TextHYC(hei, false, 1.0));
}

double dragLRsc::Shift(std::int64_t x) const
{
    return wid > 0 ? double(x - downx) / double(wid) * precision : 0.0;
}

bool dragLRsc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    down = true;
    downx = x;
    Draw(nullptr, false, false);
    return true;
}

void dragLRsc::MouseDrag(std::int64_t x, std::int64_t)
{
    if (down && !mouseupmode)
        interfaceEvents(s_name, Variant(Shift(x)), dragLRDraggedCode);
}

void dragLRsc::MouseUp(std::int64_t x, std::int64_t)
{
    if (!down)
        return;
    down = false;
    Draw(nullptr, false, false);
    if (mouseupmode)
        interfaceEvents(s_name, Variant(Shift(x)), dragLRReleasedCode);
}
