// The polygon of the picture tools: points in picture pixels from view
// pixels and back, truncated toward zero; the rectangle kind keeps two
// points; the bounding box's start values take part in its search.
#include "tests/ui/pictures/picturetoolstest.h"

#include "platform/exceptions.h"

#include <vector>

using platform::New;
using platform::Ref;

namespace {

// Builds small polygons, runs one polygon method at a time and compares the stored points or the
// numbers handed back with values worked out by hand. Points either go through add, which scales
// view pixels, or straight into the x and y lists when a test needs exact picture pixels. The two
// lists run in parallel, so one index names one point. Where a method draws, a recording context
// takes the place of a real one.
struct Point {
    std::int64_t x, y;
};

// Appends to both lists directly, so neither the scaling nor the two-point limit of add applies to
// these points.
Ref<polyg> polygon(std::initializer_list<Point> points, std::int64_t type = 0)
{
    auto made = New<polyg>();
    made->type = type;
    for (const Point& p : points) {
        made->x.append(p.x);
        made->y.append(p.y);
    }
    return made;
}

// A drawing context that writes down the rectangle it fills.
struct FillRecorder {
    void FillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) { filled = {x, y, w, h}; }
    std::vector<std::int64_t> filled;
};

TEST(Polygon, AddTurnsViewPixelsIntoPictureOnesTowardZero)
{
    // The product is cut, not rounded: -3 at 0.5 is -1.5 and is stored as -1, where rounding down
    // would give -2.
    struct Case {
        std::int64_t vx, vy;
        double scale;
        Point stored;
    } const cases[] = {{10, 20, 1.5, {15, 30}}, {-3, 5, 0.5, {-1, 2}}, {7, -7, 0.3, {2, -2}}};
    for (const Case& c : cases) {
        auto made = New<polyg>();
        made->add(c.vx, c.vy, c.scale);
        ASSERT_EQ(made->Count(), 1);
        EXPECT_EQ(made->lastx(), c.stored.x) << c.vx << " at " << c.scale;
        EXPECT_EQ(made->lasty(), c.stored.y) << c.vy << " at " << c.scale;
    }
}

TEST(Polygon, ARectangleKeepsItsFirstCornerAndMovesItsSecond)
{
    for (std::int64_t type : {0, 1, 2}) {
        auto made = New<polyg>();
        made->type = type;
        made->add(1, 1, 1);
        made->add(2, 2, 1);
        // With type 1 this third point overwrites the second, giving (1,1) and (9,8); the other
        // types append it.
        made->add(9, 8, 1);
        if (type == 1) {
            EXPECT_EQ(made->Count(), 2);
            EXPECT_EQ(made->x, (QList<std::int64_t>{1, 9}));
            EXPECT_EQ(made->y, (QList<std::int64_t>{1, 8}));
        } else {
            EXPECT_EQ(made->Count(), 3) << "type " << type << " appends every point";
        }
    }
    EXPECT_THROW(New<polyg>()->lastx(), platform::OutOfRangeException);
    EXPECT_THROW(New<polyg>()->lasty(), platform::OutOfRangeException);
}

TEST(Polygon, BoundingBoxesIncludeTheStartValuesOfTheSearch)
{
    struct Case {
        Ref<polyg> shape;
        double scale;
        double left, top, width, height;
    } const cases[] = {
        {polygon({{10, 20}, {30, 5}}), 2, 5, 2, 10, 7},
        {polygon({}), 3, 33333, 33333, -33333, -33333},
        {polygon({{150000, -20}}), 1, 100000, -20, 50000, 20},
    };
    // The minimum starts at 100000 and the maximum at 0, so an empty polygon at scale 3 gives
    // 33333 and -33333. The size is subtracted before the division: (20 - 5) / 2 is cut to 7,
    // while dividing first would give 10 - 2 = 8.
    for (const Case& c : cases) {
        double left = 0, top = 0, width = 0, height = 0;
        c.shape->asRect(c.scale, left, top, width, height);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST(Polygon, FlatPointListsForTheFill)
{
    const Ref<polyg> two = polygon({{10, 20}, {30, 40}});
    EXPECT_EQ(New<polyg>()->points1(2), (std::vector<std::int64_t>{0}));
    // The list opens with an extra 0, then holds x and y in turn, each divided by the scale.
    EXPECT_EQ(two->points1(2), (std::vector<std::int64_t>{0, 5, 10, 15, 20}));
    EXPECT_EQ(two->points1z(2, 3, 4, 2), (std::vector<std::int64_t>{0, 6, 8, 26, 28}));

    FillRecorder recorder;
    polygon({{30, 40}, {10, 50}})->fillrect(&recorder, 1);
    EXPECT_EQ(recorder.filled, (std::vector<std::int64_t>{30, 40, 0, 10})) << "a second corner to the left: width 0";
    EXPECT_THROW(polygon({{1, 1}})->fillrect(&recorder, 1), platform::OutOfRangeException);
    EXPECT_THROW(two->fillrect(static_cast<FillRecorder*>(nullptr), 1), platform::MissingObjectException);
}

TEST(Polygon, ACopyIsAFreePolygonOfItsOwn)
{
    const Ref<polyg> rectangle = polygon({{1, 2}, {3, 4}}, 1);
    rectangle->prop[7] = 1.0;
    rectangle->prop[19] = 0.5;
    const Ref<polyg> copy = rectangle->Duplicate();
    EXPECT_EQ(copy->type, 0);
    EXPECT_EQ(copy->x, rectangle->x);
    EXPECT_EQ(copy->y, rectangle->y);
    EXPECT_EQ(copy->prop, rectangle->prop);
    // Writing to the copy and adding a third point must leave the rectangle's own list at two
    // values.
    copy->x[0] = 99;
    copy->add(5, 5, 1);
    EXPECT_EQ(rectangle->x, (QList<std::int64_t>{1, 3}));
}

} // namespace
