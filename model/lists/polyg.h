// One polygon drawn on a picture with the picture tools: its corners in
// picture pixels, the tool parameters and its kind (1 a rectangle spanned by
// its first two points, any other value a free polygon). The operations turn
// view pixels into picture pixels (times the scale) and back (divided by
// it), always dropping the fraction toward zero.
#pragma once

#include "platform/exceptions.h"
#include "platform/ref.h"

#include <QList>

#include <array>
#include <cstdint>
#include <vector>

class polyg : public platform::Object {
public:
    // Adds the view point (vx, vy) as a picture point; a rectangle that has
    // two points already gets its second point replaced instead.
    void add(std::int64_t vx, std::int64_t vy, double scale);
    std::int64_t Count() const { return x.size(); }
    // OutOfRangeException without points.
    std::int64_t lastx() const;
    std::int64_t lasty() const;
    // A copy of the points and parameters; its kind is 0, a free polygon.
    platform::Ref<polyg> Duplicate() const;
    // The bounding box in view pixels. The search starts from 100000 for the
    // smallest and from 0 for the largest values, so those bound the box.
    void asRect(double scale, double& left, double& top, double& width, double& height) const;
    // The first two points as left, top, width and height in view pixels (a
    // negative extent becomes 0); OutOfRangeException below two points.
    std::array<std::int64_t, 4> rectBox(double scale) const;
    // Fills the rectangle of rectBox with the context's current colour;
    // MissingObjectException for no context.
    template <class Context>
    void fillrect(const Context& g, double scale) const
    {
        const std::array<std::int64_t, 4> box = rectBox(scale);
        platform::need(g, "the drawing context").FillRect(box[0], box[1], box[2], box[3]);
    }
    // The points in view pixels as a flat list for a polygon fill: a
    // placeholder 0, then x0, y0, x1, y1, ...
    std::vector<std::int64_t> points1(double scale) const;
    // The same moved into the bounding box's frame, shifted by the offsets
    // and zoomed.
    std::vector<std::int64_t> points1z(double scale, std::int64_t offsetX, std::int64_t offsetY, double zoom) const;

    QList<std::int64_t> x;
    QList<std::int64_t> y;
    std::array<double, 20> prop{};
    std::int64_t type = 0;
};
