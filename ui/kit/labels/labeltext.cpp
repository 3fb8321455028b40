/*
 * Does the placing and shortening for one line of text, and looks up skin colours with a range
 * check. Callers first get x from alignedLeft, then pass it to cutToFit with the same box width.
 */
#include "ui/kit/labels/labeltext.h"

#include "base/globals/skincolors.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"

#include <string>

namespace labeltext {

// A text 60.7 wide in a box of 100 starts at (100 - 60) / 2 = 20 centred and at 39 on the right. A
// text wider than the box gives a negative start.
std::int64_t alignedLeft(std::int64_t align, std::int64_t boxWidth, double textWidth)
{
    switch (align) {
    case 1:
        return (boxWidth - platform::Trunc(textWidth)) / 2;
    case 2:
        return platform::Trunc(double(boxWidth) - textWidth);
    default:
        return 0;
    }
}

QString cutToFit(const GrophicsCustom& g, QString text, std::int64_t boxWidth, std::int64_t x)
{
    // Measured again after each cut, while x stays as given. A low surrogate at the end goes
    // together with the unit before it, so no half character is left. At x 0 in a box of 100, a
    // text 130 wide with characters of 10 loses three.
    while (!text.isEmpty() && double(boxWidth) < g.strWid(text, 0) + double(x))
        text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
    return text;
}

platform::Color skinColour(std::int64_t index)
{
    if (index < 0 || index >= std::int64_t(MoreGlobals::ListColors.size()))
        throw platform::OutOfRangeException("skin colour " + std::to_string(index));
    return MoreGlobals::ListColors[std::size_t(index)];
}

} // namespace labeltext
