#include "ui/dialogs/colorcodemenu.h"

#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace ColorCodeModule {

namespace {

constexpr int iconSide = 12;

// A box of the code's colour, framed by its darker role.
platform::Ref<Pocture> colourBox(std::int64_t code)
{
    const platform::Color fill = ColorCodes[0][std::size_t(code)];
    const platform::Color frame = ColorCodes[1][std::size_t(code)];
    QImage image(iconSide, iconSide, QImage::Format_ARGB32);
    image.fill(QColor(frame.red, frame.green, frame.blue));
    QPainter painter(&image);
    painter.fillRect(1, 1, iconSide - 2, iconSide - 2, QColor(fill.red, fill.green, fill.blue));
    painter.end();
    return pocturemodule::NewPocture(image);
}

} // namespace

platform::Ref<DMenu> GetColorCodeMenu()
{
    auto menu = platform::New<DMenu>();
    menu->AddItem(QStringLiteral("None"), QString());
    menu->addsep();
    const std::int64_t count = std::min<std::int64_t>(NumColorCodes, std::int64_t(ColorCodeNames.size()));
    for (std::int64_t code = 0; code < count; ++code) {
        menu->AddItem(ColorCodeNames[std::size_t(code)], QString());
        menu->LastItem()->Icon = colourBox(code);
    }
    return menu;
}

} // namespace ColorCodeModule
