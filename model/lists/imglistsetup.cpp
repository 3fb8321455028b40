/*
 * Works out slideshow values from raw menu numbers each time they are asked for, and keeps nothing
 * of its own between calls. A number that picks from a table is checked against the table's size
 * before it is used as an index. One outside the table falls back to a custom length, zero or
 * empty text.
 */
#include "model/lists/imglistsetup.h"

#include "base/globals/skincolors.h"
#include "base/system/screens.h"

namespace {

// The show-length menu, item by item.
const std::array<const char*, 15> showLengthItems = {"2 sec",    "5 sec",    "10 sec",   "15 sec",   "30 sec",
                                                     "1 min",    "2 min",    "3 min",    "-",        "Audio x1",
                                                     "Audio x2", "Audio x3", "Audio x4", "-",        "Other..."};
// These seconds share their positions with the first eight texts above, so both tables must change
// together.
constexpr std::array<double, 8> showLengthSeconds = {2, 5, 10, 15, 30, 60, 120, 180};
constexpr std::array<double, 6> fadeSeconds = {0, 0.5, 1, 2, 5, 10};

} // namespace

platform::Color imgListSetup::backColor() const { return intv[0] == 1 ? colorv : MoreGlobals::ListColors[17]; }

double imgListSetup::DefaultFadesecs() const
{
    // Item 3 gives 2 seconds here, and item 5, the last one in the table, gives 10.
    if (intv[2] >= 0 && intv[2] < std::int64_t(fadeSeconds.size()))
        return fadeSeconds[std::size_t(intv[2])];
    return intv[2] == 6 ? dv[1] : 0;
}

double imgListSetup::DefaultLengthSecs() const
{
    if (intv[5] >= 0 && intv[5] < std::int64_t(showLengthSeconds.size()))
        return showLengthSeconds[std::size_t(intv[5])];
    return dv[2];
}

std::int64_t imgListSetup::Disp() const
{
    // With two screens a stored 1 stays 1, while a stored 2 gives 0.
    const std::int64_t screens = std::int64_t(windowmod::Screens().size());
    return intv[3] > screens - 1 ? 0 : intv[3];
}

QString imgListSetup::intvStr(std::int64_t kind, std::int64_t item) const
{
    if (kind != 5)
        return {};
    if (item == -1)
        item = intv[5];
    if (item < 0 || item >= std::int64_t(showLengthItems.size()))
        return {};
    return QString::fromLatin1(showLengthItems[std::size_t(item)]);
}
