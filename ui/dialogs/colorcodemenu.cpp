/*
 * Builds the colour code menu: a None entry, a separator, then one entry per code with a coloured
 * box as its icon.
 */
#include "ui/dialogs/colorcodemenu.h"

#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"

#include <algorithm>

namespace ColorCodeModule {

platform::Ref<DMenu> GetColorCodeMenu()
{
    auto menu = platform::New<DMenu>();
    menu->AddItem(QStringLiteral("None"), QString());
    menu->addsep();
    // Keeps the loop inside the name table: 12 codes with 8 names give 8 entries, and a negative
    // count gives none.
    const std::int64_t count = std::clamp<std::int64_t>(NumColorCodes, 0, std::int64_t(ColorCodeNames.size()));
    for (std::int64_t code = 0; code < count; ++code) {
        menu->AddItem(ColorCodeNames[std::size_t(code)], QString());
        menu->LastItem()->Icon = GetColorCodeBox(32, 13, ColorCodes[0][std::size_t(code)]);
    }
    menu->name = QStringLiteral("colorcode");
    return menu;
}

} // namespace ColorCodeModule
