// The piecewise-linear parameter map.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/paramsense.h"

// Gives a map its number of points, then each point by index, and probes it on, between and beyond
// them.
TEST(ParameterMap, InterpolatesBetweenPointsAndClampsOutside)
{
    struct Point { float x, y; };
    struct Case {
        std::string name;
        std::vector<Point> points;
        std::vector<Point> probes;  // input, expected output
    };
    // 0.625 lies halfway from 0.25 to 1, so it gives 0.15 + 0.5 * 0.85 = 0.575. NaN gives the last
    // y. With both points at 0.5, the input 0.4 gives 2 - 0.1 * 1 = 1.9.
    const std::vector<Case> cases = {
        {"three points", {{0, 0.1f}, {0.25f, 0.15f}, {1, 1}},
         {{-5, 0.1f}, {0, 0.1f}, {0.25f, 0.15f}, {0.625f, 0.575f}, {1, 1}, {7, 1}, {NAN, 1}}},
        {"one point", {{0.3f, 4}}, {{-1, 4}, {0.3f, 4}, {2, 4}}},
        {"zero span counts as 1", {{0.5f, 1}, {0.5f, 2}}, {{0.5f, 2}, {0.4f, 1.9f}, {0.6f, 2}}},
    };
    for (const Case& c : cases) {
        paramsense map;
        map.setNumPoints(static_cast<int>(c.points.size()));
        for (size_t i = 0; i < c.points.size(); ++i)
            map.setPoint(static_cast<int>(i), c.points[i].x, c.points[i].y);
        for (Point p : c.probes)
            EXPECT_NEAR(map.convertValue(p.x), p.y, 1e-6) << c.name << " at " << p.x;
    }
}
