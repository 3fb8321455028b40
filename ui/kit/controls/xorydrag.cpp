#include "ui/kit/controls/xorydrag.h"

#include <cmath>
#include <cstdlib>

namespace {

// Beyond this displacement from the start the larger one decides at once.
constexpr double clearDisplacement = 20;
// The recent movement is summed over at most this many steps.
constexpr std::size_t lastKeptIndex = 12;

} // namespace

void XorYdrag::init(std::int64_t x, std::int64_t y)
{
    prevx.clear();
    prevy.clear();
    Add(x, y);
}

double XorYdrag::Add(std::int64_t x, std::int64_t y)
{
    prevx.push_back(x);
    prevy.push_back(y);
    if (prevx.size() == 1) {
        startx = double(x);
        starty = double(y);
        return 0;
    }
    const double h = startx - double(x);
    const double v = starty - double(y);
    if (std::abs(h) > clearDisplacement || std::abs(v) > clearDisplacement)
        return std::abs(v) < std::abs(h) ? h : v;

    std::int64_t acrossSum = 0;
    std::int64_t downSum = 0;
    for (std::size_t i = 1; i < prevx.size(); ++i) {
        acrossSum += std::llabs(prevx[i] - prevx[i - 1]);
        downSum += std::llabs(prevy[i] - prevy[i - 1]);
    }
    if (prevx.size() - 1 >= lastKeptIndex) {
        prevx.erase(prevx.begin());
        prevy.erase(prevy.begin());
    }
    return downSum < acrossSum ? h : v;
}
