#include "ui/library/tabs/maintabpanelsc.h"

#include "base/globals/globalobjects.h"
#include "platform/clock.h"
#include "ui/kit/gfx/grophicscustom.h"

#include <algorithm>

std::int64_t MainTabPanelsc::TabWidth() const
{
    if (names.isEmpty())
        return 0;
    return std::min<std::int64_t>(160, wid / names.size());
}

std::int64_t MainTabPanelsc::TabAt(std::int64_t x) const
{
    const std::int64_t width = TabWidth();
    if (width <= 0 || x < 0)
        return -1;
    const std::int64_t index = x / width;
    return index < names.size() ? index : -1;
}

void MainTabPanelsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(platform::Color::FromInteger(0x202226));
    g->FillRect(0, 0, wid, hei);
    const std::int64_t width = TabWidth();
    g->TextSize(11);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::int64_t left = i * width;
        const bool selected = i == listn;
        g->ForeColor(platform::Color::FromInteger(selected ? 0x5a6270 : 0x34373d));
        g->FillRect(left + 1, 2, width - 2, hei - 2);
        g->ForeColor(platform::Color::FromInteger(selected ? 0xffffff : 0xb8bcc4));
        g->DrawStrLimitW(width - 10, names[i], -1, left + 6, hei - 6);
    }
}

bool MainTabPanelsc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    const std::int64_t index = TabAt(x);
    if (index < 0)
        return false;
    if (index != listn) {
        lastSelectedPress = 0;
        ChangeTab(index, false);
        return true;
    }
    const std::int64_t now = platform::Ticks();
    if (lastSelectedPress != 0 && now - lastSelectedPress <= Globals::DoubleClickTime) {
        lastSelectedPress = 0;
        if (doubleclick(index))
            return true;
    } else {
        lastSelectedPress = std::max<std::int64_t>(now, 1);
    }
    Draw();
    return true;
}
