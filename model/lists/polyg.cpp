/*
 * Stores corner points as whole picture pixels in two parallel lists and gives them back in view
 * pixels, as a box or as flat coordinate lists. The scale is not kept, so each call has to pass
 * the one in force, and it must not be 0. Adding a point keeps x and y equally long, which the
 * loops rely on when they index y by the count of x.
 */
#include "model/lists/polyg.h"

#include <algorithm>

using platform::Ref;

namespace {

std::int64_t polygTrunc(double v) { return static_cast<std::int64_t>(v); }

} // namespace

void polyg::add(std::int64_t vx, std::int64_t vy, double scale)
{
    const std::int64_t px = polygTrunc(double(vx) * scale);
    const std::int64_t py = polygTrunc(double(vy) * scale);
    if (type == 1 && x.size() >= 2) {
        x[1] = px;
        y[1] = py;
        return;
    }
    x.append(px);
    y.append(py);
}

std::int64_t polyg::lastx() const
{
    if (x.isEmpty())
        throw platform::OutOfRangeException("polyg::lastx: no points");
    return x.last();
}

std::int64_t polyg::lasty() const
{
    if (y.isEmpty())
        throw platform::OutOfRangeException("polyg::lasty: no points");
    return y.last();
}

Ref<polyg> polyg::Duplicate() const
{
    auto copy = platform::New<polyg>();
    copy->x = x;
    copy->y = y;
    copy->prop = prop;
    return copy;
}

void polyg::asRect(double scale, double& left, double& top, double& width, double& height) const
{
    // Without points these starting values remain, so at scale 1 the result is left 100000 and
    // width -100000.
    std::int64_t minX = 100000, minY = 100000, maxX = 0, maxY = 0;
    for (std::int64_t v : x) {
        minX = std::min(minX, v);
        maxX = std::max(maxX, v);
    }
    for (std::int64_t v : y) {
        minY = std::min(minY, v);
        maxY = std::max(maxY, v);
    }
    // The size is cut from the difference, not from the cut edges: x from 3 to 8 at scale 2 gives
    // left 1 and width 2, though 8 alone would land on 4.
    width = double(polygTrunc(double(maxX - minX) / scale));
    height = double(polygTrunc(double(maxY - minY) / scale));
    left = double(polygTrunc(double(minX) / scale));
    top = double(polygTrunc(double(minY) / scale));
}

std::array<std::int64_t, 4> polyg::rectBox(double scale) const
{
    if (x.size() < 2 || y.size() < 2)
        throw platform::OutOfRangeException("polyg::fillrect: fewer than two points");
    const double x0 = double(x[0]) / scale, y0 = double(y[0]) / scale;
    const double x1 = double(x[1]) / scale, y1 = double(y[1]) / scale;
    return {polygTrunc(x0), polygTrunc(y0), polygTrunc(std::max(0.0, x1 - x0)), polygTrunc(std::max(0.0, y1 - y0))};
}

std::vector<std::int64_t> polyg::points1(double scale) const
{
    std::vector<std::int64_t> flat{0};
    for (qsizetype i = 0; i < x.size(); ++i) {
        flat.push_back(polygTrunc(double(x[i]) / scale));
        flat.push_back(polygTrunc(double(y[i]) / scale));
    }
    return flat;
}

std::vector<std::int64_t> polyg::points1z(double scale, std::int64_t offsetX, std::int64_t offsetY, double zoom) const
{
    double left = 0, top = 0, width = 0, height = 0;
    asRect(scale, left, top, width, height);
    std::vector<std::int64_t> flat{0};
    for (qsizetype i = 0; i < x.size(); ++i) {
        // left is already a whole number, so a corner can keep a fraction that the zoom enlarges:
        // 11 as the smallest x at scale 2 is 5.5, left is 5, and zoom 4 without an offset gives 2.
        flat.push_back(polygTrunc((double(x[i]) / scale - left + double(offsetX)) * zoom));
        flat.push_back(polygTrunc((double(y[i]) / scale - top + double(offsetY)) * zoom));
    }
    return flat;
}
