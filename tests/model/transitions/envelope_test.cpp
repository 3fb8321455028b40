// The point envelope of an effect parameter: inserting, moving and shifting
// points, changing the area's length, its stored record, the processed lists
// and the preset shapes.
#include "base/records/bmstream.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "platform/memoryblock.h"

#include <gtest/gtest.h>

#include <QString>

#include <utility>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

using Points = std::vector<std::pair<double, double>>;

// Points are appended directly rather than through Add, so they keep the order given and the
// current index is left alone. Each y is 0.5, and lenp is assigned without setLen, so no point is
// rescaled.
Ref<PointArr> envelopeWith(const std::vector<double>& xs, double length = 0)
{
    auto e = New<PointArr>();
    for (double x : xs)
        e->points->append(New<PointXY>(x, 0.5));
    e->lenp = length;
    return e;
}

std::vector<double> xsOf(const pointxylist& list)
{
    std::vector<double> xs;
    for (const Ref<PointXY>& pt : list.p)
        xs.push_back(pt->X());
    return xs;
}

// Gives x and y as pairs, so that a whole list can be compared in one expectation.
Points pointsOf(const pointxylist& list)
{
    Points out;
    for (const Ref<PointXY>& pt : list.p)
        out.emplace_back(pt->X(), pt->y());
    return out;
}

std::vector<bool> visibilityOf(const pointxylist& list)
{
    std::vector<bool> out;
    for (const Ref<PointXY>& pt : list.p)
        out.push_back(pt->pointvisible);
    return out;
}

// The block starts with no bytes, so the stream has to be resizable before a record is written to
// it.
Ref<bmStream> emptyStream()
{
    auto bytes = New<bmStream>(New<platform::MemoryBlock>(0));
    bytes->Resizable = true;
    return bytes;
}

} // namespace

// A new point goes before the first point from index 1 on whose x is not smaller. Index 0 is taken
// only when the list is empty or the new x lies below the first one, so 0.2 added to {0.2, 1}
// lands at 1.
TEST(Envelope, AddInsertsInAscendingOrderAndMakesThePointCurrent)
{
    const struct {
        std::vector<double> before;
        double x;
        std::int64_t index;
        std::vector<double> after;
    } cases[] = {
        {{}, 0.5, 0, {0.5}},
        {{0, 0.5, 1}, 0.5, 1, {0, 0.5, 0.5, 1}},   // before the equal one
        {{0.2, 1}, 0.2, 1, {0.2, 0.2, 1}},          // after an equal first point
        {{0, 1}, 1.5, 2, {0, 1, 1.5}},              // beyond the end, unchanged
        {{0.3, 1}, 0.1, 0, {0.1, 0.3, 1}},          // before the first
        {{0, 1}, 1, 1, {0, 1, 1}},                  // before the old end point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before) + " + " + std::to_string(c.x));
        const Ref<PointArr> e = envelopeWith(c.before);
        // An index that fits none of the small lists, so the expected value can only come from
        // Add.
        e->curp = 7;
        const Ref<PointXY> added = e->Add(c.x, 0.7);
        ASSERT_TRUE(added);
        EXPECT_EQ(e->curp, c.index);
        // Compares references: Add returns the very point that sits in the list, not a copy of it.
        EXPECT_EQ(e->points->point(c.index), added);
        EXPECT_EQ(added->y(), 0.7);
        EXPECT_TRUE(added->pointvisible);
        EXPECT_EQ(xsOf(*e->points), c.after);
    }

    // A full envelope refuses the next point and stays as it was.
    const Ref<PointArr> full = New<PointArr>();
    // The x values run from 0 to 0.999, which fills the list to its limit of 1000 points.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(full->Add(i / 1000.0, 0));
    // The successful calls have moved the current index, so it is set to a known value before the
    // refused one. That call returns null and must change neither the index nor the count.
    full->curp = 3;
    EXPECT_FALSE(full->Add(0.5, 1));
    EXPECT_EQ(full->Count(false), 1000);
    EXPECT_EQ(full->curp, 3);
}

TEST(Envelope, CountDeleteAndMove)
{
    const Ref<PointArr> e = envelopeWith({0, 0.4, 0.6, 1});
    // While a point is being dragged it is outside the list, and Count(true) adds it: 4 + 1 = 5.
    // Count(false) counts the list alone.
    e->moving = true;
    EXPECT_EQ(e->Count(true), 5);
    EXPECT_EQ(e->Count(false), 4);
    e->moving = false;
    EXPECT_EQ(e->Count(true), 4);

    // Point 1 may not pass its neighbour at 0.6, so 0.9 becomes 0.6, while its y of 0.3 is taken
    // as given. The two end points are held within 0 and 1.
    e->Move(1, 0.9, 0.3); // held at the next point
    e->Move(0, -0.2, 0.1);
    e->Move(3, 1.4, 0.2);
    EXPECT_EQ(xsOf(*e->points), (std::vector<double>{0, 0.6, 0.6, 1}));
    EXPECT_EQ(e->points->point(1)->y(), 0.3);

    e->curp = 2;
    // Deleting a lower index does not shift curp: it stays 2 and now means the point that was at
    // index 3. Deleting index 2 itself then leaves no current point, which is -1.
    e->Delete(0);
    EXPECT_EQ(e->curp, 2);
    e->Delete(2);
    EXPECT_EQ(e->curp, -1);
    EXPECT_EQ(e->Count(false), 2);
    EXPECT_THROW(e->Delete(5), platform::OutOfRangeException);
}

TEST(Envelope, NewLengthRescalesThePoints)
{
    // Rescaling keeps points at their time, so x becomes x * old / new: from 4 to 8, 0.5 becomes
    // 0.25. From 4 to 2, 0.75 becomes 1.5 and is dropped. With the end kept it is 1 - (1 - x) *
    // old / new, so 0 becomes 0.5 from 4 to 8. Results below 0 are held at 0.
    const struct {
        std::vector<double> before;
        double oldLength;
        bool rescale, keepEnd;
        double value;
        std::vector<double> after;
        double length;
    } cases[] = {
        {{0, 0.5, 1}, 4, false, false, 8, {0, 0.5, 1}, 8},
        {{0, 0.5, 1}, 4, true, false, 8, {0, 0.25, 0.5}, 8},
        {{0, 0.25, 0.5, 0.75, 1}, 4, true, false, 2, {0, 0.5, 1}, 2},
        {{0, 0.5, 1}, 4, true, true, 8, {0.5, 0.75, 1}, 8},
        {{0, 0.25, 0.4}, 4, true, true, 2, {0, 0, 0}, 2},
        {{0.2, 0.5, 0.9}, 0, true, false, 5, {0, 0, 0}, 5},
        {{0.2, 0.5, 0.9}, 0, true, true, 5, {1}, 5},
        {{0.2, 0.5}, 4, true, true, -3, {0.2, 0.5}, 0},
        {{0.2, 0.5}, 4, true, false, 0, {0.2, 0.5}, 0},
        // Shrinking from the start keeps the end's points where they were in time.
        {{0.5, 1}, 4, true, true, 2, {0, 1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before) + " to " + std::to_string(c.value) +
                     (c.rescale ? " rescaled" : "") + (c.keepEnd ? " keeping the end" : ""));
        const Ref<PointArr> e = envelopeWith(c.before, c.oldLength);
        // With an old length of 0 the factor is 0: the points gather at 0, or at 1 when the end is
        // kept, where a single one remains. A new length of 0 or less leaves the points alone and
        // is stored as 0.
        e->setLen(c.rescale, c.keepEnd, c.value);
        EXPECT_EQ(xsOf(*e->points), c.after);
        EXPECT_EQ(e->lenp, c.length);
        // A change of length does not mark the envelope as modified, even where points moved or
        // were dropped.
        EXPECT_FALSE(e->modified);
    }
}

TEST(Envelope, ShiftWrapsAroundAndSorts)
{
    // The sum 0.8 + 0.3 wraps to about 0.1 and is sorted before 0.5; it is written as a
    // calculation because the comparison is exact. Results of exactly 0 or 1 are not wrapped, and
    // -1.25 needs two turns to reach 0.75.
    const struct {
        std::vector<double> before;
        double amount;
        std::vector<double> after;
    } cases[] = {
        {{0.2, 0.8}, 0.3, {(0.8 + 0.3) - 1, 0.5}},
        {{0.2}, -0.2, {0}},
        {{0.5}, 0.5, {1}},
        {{0.25}, -1.5, {0.75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const Ref<PointArr> e = envelopeWith(c.before);
        e->shift_leftright(c.amount);
        EXPECT_EQ(xsOf(*e->points), c.after);
        EXPECT_TRUE(e->modified);
    }
}

TEST(Envelope, FirstPointDifferenceAndCopies)
{
    const Ref<PointArr> e = envelopeWith({0, 1});
    e->points->point(0)->sety(0.4);
    // With 0 as the last argument the call only reports whether the first point's y differs from
    // lastFirstPointy: 0.4 against 0.4 gives 0, against 0.3 gives 1.
    e->lastFirstPointy = 0.4;
    EXPECT_EQ(e->firstPointDiff(0.9, nullptr, 0), 0);
    e->lastFirstPointy = 0.3;
    EXPECT_EQ(e->firstPointDiff(0.9, nullptr, 0), 1);
    // With 1 as the last argument the first point's y is set, here to the value passed in.
    EXPECT_EQ(e->firstPointDiff(0.6, nullptr, 1), 0);
    EXPECT_EQ(e->points->point(0)->y(), 0.6);
    // When a previous envelope is given, the y of its last point, 0.2, is used instead of the 0.6
    // passed in.
    const Ref<PointArr> previous = envelopeWith({0, 1});
    previous->points->point(1)->sety(0.2);
    e->firstPointDiff(0.6, previous, 1);
    EXPECT_EQ(e->points->point(0)->y(), 0.2);
    EXPECT_EQ(New<PointArr>()->firstPointDiff(0.6, previous, 0), 0);

    e->once = true;
    e->processpointsmode = 2;
    e->modified = true;
    e->points->point(1)->pointvisible = false;
    e->processPoints();
    // The copy takes over the mode, the once flag and the points as new objects. It gets its own
    // id, starts unmodified and shows each point, even the one hidden in the source.
    const Ref<PointArr> copy = e->Duplicate();
    EXPECT_TRUE(copy->once);
    EXPECT_EQ(copy->processpointsmode, 2);
    EXPECT_FALSE(copy->modified);
    EXPECT_NE(copy->points_uniqueid, e->points_uniqueid);
    EXPECT_EQ(copy->pointsproc->ubound(), -1);
    EXPECT_EQ(pointsOf(*copy->points), pointsOf(*e->points));
    EXPECT_NE(copy->points->point(1), e->points->point(1));
    EXPECT_EQ(visibilityOf(*copy->points), (std::vector<bool>{true, true}));
    EXPECT_EQ(PointXY(0, 0.25).YR(), 0.75);
}

TEST(Envelope, RecordsOfEachContainerVersion)
{
    const Ref<PointArr> empty = New<PointArr>();
    // Set to -1 so that the second field can be told from the zeros around it when the record is
    // read back.
    empty->curp = -1;
    const Ref<PointArr> two = envelopeWith({});
    two->points->append(New<PointXY>(0, 0.2));
    two->points->append(New<PointXY>(1, 0.8));
    two->curp = 1;
    two->lenp = 4;
    two->start = 2.5;
    two->processpointsmode = 2;

    Ref<bmStream> bytes = emptyStream();
    empty->Write(*bytes);
    // Four integers of 4 bytes and two doubles of 8 make 32 bytes.
    EXPECT_EQ(bytes->Position(), 32);
    bytes->SetPosition(0);
    EXPECT_EQ(bytes->rnn(), 0);
    EXPECT_EQ(bytes->rnn(), -1);
    EXPECT_EQ(bytes->rdd(), 0.0);
    EXPECT_EQ(bytes->rdd(), 0.0);
    EXPECT_EQ(bytes->rnn(), 0);
    EXPECT_EQ(bytes->rnn(), 0);

    bytes = emptyStream();
    two->Write(*bytes);
    // Each point adds two doubles, so two points give 32 + 2 * 16 = 64.
    EXPECT_EQ(bytes->Position(), 64);
    // A reserved first field that is not 0 reads the same.
    bytes->SetPosition(0);
    bytes->wnn(9);
    for (std::int64_t version : {731, 732}) {
        SCOPED_TRACE(version);
        bytes->SetPosition(0);
        const Ref<PointArr> read = New<PointArr>();
        read->Read(*bytes, version);
        EXPECT_EQ(bytes->Position(), 64);
        EXPECT_EQ(read->curp, 1);
        EXPECT_EQ(read->lenp, 4);
        EXPECT_EQ(read->start, 2.5);
        EXPECT_EQ(read->processpointsmode, 2);
        EXPECT_EQ(pointsOf(*read->points), (Points{{0, 0.2}, {1, 0.8}}));
        EXPECT_FALSE(read->once);
        EXPECT_EQ(read->lastFirstPointy, 0);
    }

    // Older containers have no mode field: 60 bytes, and the next record
    // begins right after the last point.
    bytes = emptyStream();
    two->Write(*bytes);
    // The mode is the last field, at bytes 60 to 63. Writing the next record over it gives the
    // layout of the older containers.
    bytes->SetPosition(60);
    empty->Write(*bytes);
    bytes->SetPosition(0);
    const Ref<PointArr> old = New<PointArr>();
    old->Read(*bytes, 730);
    // Reading must stop at 60. Taking four bytes more for a mode would put the next record out of
    // step, and its current index would not come out as -1.
    EXPECT_EQ(bytes->Position(), 60);
    EXPECT_EQ(old->processpointsmode, 0);
    EXPECT_EQ(old->Count(false), 2);
    const Ref<PointArr> next = New<PointArr>();
    next->Read(*bytes, 730);
    EXPECT_EQ(next->curp, -1);

    // A dragged point is outside the list and not written.
    two->moving = true;
    bytes = emptyStream();
    two->Write(*bytes);
    EXPECT_EQ(bytes->Position(), 64);
}

TEST(Envelope, ProcessedLists)
{
    // In mode 1 the fall from 1 to 0 gets a hidden point just after 0.5, at the next point's y.
    // Mode 2 closes the curve into a loop with hidden points at 0 and 1: between 0.75 and 0.25 of
    // the next turn the edge lies halfway, so y is (0.6 + 0.2) / 2 = 0.4. With both ends present,
    // nothing is built.
    const struct {
        std::int64_t mode;
        Points source;
        Points processed; // empty: the accessors give the raw points
        std::vector<bool> visible;
    } cases[] = {
        {1, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, {true, true}},
        {1, {{0, 0}, {0.5, 1}, {1, 0}}, {{0, 0}, {0.5, 1}, {0.5002, 0}, {1, 0}}, {true, true, false, true}},
        {2, {{0, 0.3}, {1, 0.6}}, {}, {}},
        {2, {{0.25, 0.2}, {0.75, 0.6}}, {{0, 0.4}, {0.25, 0.2}, {0.75, 0.6}, {1, 0.4}}, {false, true, true, false}},
        {2, {{0, 0.3}, {0.5, 0.9}, {0.8, 0.6}}, {{0, 0.3}, {0.5, 0.9}, {0.8, 0.6}, {1, 0.3}}, {true, true, true, false}},
        {2, {{0.4, 0.7}}, {{0.4, 0.7}}, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.source) + " mode " + std::to_string(c.mode));
        auto e = New<PointArr>();
        for (const auto& [x, y] : c.source)
            e->points->append(New<PointXY>(x, y));
        e->processpointsmode = c.mode;
        e->processPoints();
        const Points processed = pointsOf(*e->pointsproc);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(processed.size(), c.processed.size());
        for (std::size_t i = 0; i < processed.size(); ++i) {
            EXPECT_NEAR(processed[i].first, c.processed[i].first, 1e-12) << i;
            EXPECT_NEAR(processed[i].second, c.processed[i].second, 1e-12) << i;
        }
        // Inserted points are hidden. If one leads the list, the user's first point is at index 1
        // instead of 0.
        EXPECT_EQ(visibilityOf(*e->pointsproc), c.visible);
        const Ref<pointxylist>& used = e->points_processed();
        EXPECT_EQ(used, c.processed.empty() ? e->points : e->pointsproc);
        EXPECT_EQ(e->Count_processed(false), used->ubound() + 1);
        // The user's points themselves are in the processed list.
        if (!c.processed.empty())
            EXPECT_EQ(e->pointsproc->point(c.visible[0] ? 0 : 1), e->points->point(0));
    }

    // Without points or without a mode nothing is processed; a mode the
    // program does not know leaves the processed list as it was.
    auto e = envelopeWith({0.25, 0.75});
    e->processpointsmode = 2;
    e->processPoints();
    ASSERT_EQ(e->Count_processed(false), 4);
    // Mode 0 makes the accessor return the raw points but does not empty the processed list: its
    // four entries show again once the mode is 7.
    e->processpointsmode = 0;
    e->processPoints();
    EXPECT_EQ(e->points_processed(), e->points);
    e->processpointsmode = 7;
    e->processPoints();
    EXPECT_EQ(e->Count_processed(false), 4);
    e->points->Clear();
    e->processPoints();
    EXPECT_EQ(e->Count_processed(false), 0);
}

TEST(Envelope, PresetShapesThroughReset)
{
    const struct {
        const char* name;
        Points points;
        std::int64_t curp;
        double length;
    } cases[] = {
        {"Clear Param", {}, -1, 0},
        {"Clear All Params", {}, -1, 0},
        {"", {}, -1, 0},
        {"Mid 2 Up", {{0, 0}, {0.33333, 1}, {0.66666, 1}, {1, 0}}, 0, 4},
        {"mid 2 down", {{0, 1}, {0.33333, 0}, {0.66666, 0}, {1, 1}}, 0, 4},
        {"1 0", {{0, 1}, {1, 0}}, 0, 4},
        {"MID UP", {{0, 0}, {0.5, 1}, {1, 0}}, 0, 4},
        {"Mid Sideways", {}, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with three points and a length, so that leftovers would show after the reset.
        const Ref<PointArr> e = envelopeWith({0, 0.5, 1}, 4);
        e->start = 1.5;
        e->curp = 2;
        e->processpointsmode = 1;
        e->processPoints();
        e->Reset(QString::fromLatin1(c.name));
        EXPECT_EQ(pointsOf(*e->points), c.points);
        // The names are matched without regard to letter case. An unknown one such as "Mid
        // Sideways" still removes the points but keeps the length and sets the index to 0, whereas
        // the clearing names give -1 and length 0.
        EXPECT_EQ(e->curp, c.curp);
        EXPECT_EQ(e->lenp, c.length);
        EXPECT_EQ(e->start, 1.5);
        EXPECT_TRUE(e->modified);
        EXPECT_EQ(e->processpointsmode, 1);
        // Reset empties the processed list but keeps the mode, so processPoints has to run again
        // before a processed shape is available.
        EXPECT_EQ(e->pointsproc->ubound(), -1);
    }
}
