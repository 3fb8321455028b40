#include "model/lists/imglistsetup.h"

#include "base/globals/skincolors.h"
#include "base/system/screens.h"

#include <array>

platform::Color imgListSetup::backColor() const
{
    return intv[0] == 1 ? colorv : MoreGlobals::ListColors[17];
}

double imgListSetup::DefaultFadesecs() const
{
    switch (intv[2]) {
    case 1: return 0.5;
    case 2: return 1;
    case 3: return 2;
    case 4: return 5;
    case 5: return 10;
    case 6: return dv[1];
    default: return 0;
    }
}

double imgListSetup::DefaultLengthSecs() const
{
    static constexpr std::array<double, 8> seconds{2, 5, 10, 15, 30, 60, 120, 180};
    const std::int64_t choice = intv[5];
    return choice >= 0 && choice < std::int64_t(seconds.size()) ? seconds[std::size_t(choice)] : dv[2];
}

std::int64_t imgListSetup::Disp() const
{
    return intv[3] < std::int64_t(windowmod::Screens().size()) ? intv[3] : 0;
}

QString imgListSetup::intvStr(std::int64_t kind, std::int64_t position) const
{
    static const std::array<const char*, 15> lengths{"2 sec", "5 sec",    "10 sec",   "15 sec",   "30 sec",
                                                     "1 min", "2 min",    "3 min",    "-",        "Audio x1",
                                                     "Audio x2", "Audio x3", "Audio x4", "-",     "Other..."};
    if (kind != 5)
        return {};
    const std::int64_t choice = position == -1 ? intv[5] : position;
    if (choice < 0 || choice >= std::int64_t(lengths.size()))
        return {};
    return QString::fromLatin1(lengths[std::size_t(choice)]);
}
