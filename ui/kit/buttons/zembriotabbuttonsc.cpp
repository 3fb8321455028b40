#include "ui/kit/buttons/zembriotabbuttonsc.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"

bool ZembrioTabButtonsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    Down(true);
    MouseDown(x, y);
    return true;
}

void ZembrioTabButtonsc::MouseUp(std::int64_t x, std::int64_t y)
{
    if (x >= 0 && y >= 0 && x < wid && y < hei)
        UpActionValid();
    MouseUp();
    Down(false);
}

void ZembrioTabButtonsc::OpenAction() { Open(); }

void ZembrioTabButtonsc::Down(bool value)
{
    DownValue = value;
    s_dirtb = true;
    Draw(nullptr, false, false);
}

void ZembrioTabButtonsc::Toggle(bool on)
{
    ToggleValue = on;
    ToggleSet(on);
    s_dirtb = true;
    Draw(nullptr, false, false);
}

void ZembrioTabButtonsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The face: lit for the active tab, darker while pressed; the open side
    // of an end tab has no edge.
    const platform::Color face = DownValue ? platform::Color{0x30, 0x30, 0x30}
                                 : ToggleValue ? platform::Color{0x70, 0x70, 0x70}
                                               : platform::Color{0x48, 0x48, 0x48};
    g->ForeColor(face);
    g->FillRect(0, 0, Diwid(), Dihei());
    g->ForeColor(platform::Color{0x20, 0x20, 0x20});
    if (!LeftSide)
        g->FillRect(0, 0, 1, Dihei());
    if (!RightSide)
        g->FillRect(Diwid() - 1, 0, 1, Dihei());
    g->TextFont(QStringLiteral("Geneva"));
    g->TextSize(11);
    g->ForeColor(ToggleValue ? Colormods::gettextcolor : platform::Color{0xb0, 0xb0, 0xb0});
    const std::int64_t x = std::int64_t((double(Diwid()) - g->strWid(labeli, 0)) / 2);
    g->DrawStrTC(labeli, 0, x, g->TextHYC(Dihei(), false, 1));
}
