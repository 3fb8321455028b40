/*
 * Keeps an envelope's points in ascending x and derives a second list from them for the step and
 * wrap-around modes. Add, Delete, Move, setLen and the shift work on the user's points and leave
 * the derived list as it was, so processPoints has to run after an edit before points_processed
 * reflects it. Only the user's points go into the stored record; the derived list can be rebuilt
 * from them and the mode.
 */
#include "model/transitions/pointarr.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/effects/effengine.h"
#include "model/effects/pointxylist.h"
#include "platform/checked.h"
#include "platform/text.h"

#include <QString>

#include <algorithm>
#include <vector>

using platform::New;
using platform::Ref;

PointArr::PointArr()
    : points(New<pointxylist>()), points_uniqueid(effm::points_uniqueid_new()), pointsproc(New<pointxylist>())
{
}

Ref<PointXY> PointArr::Add(double x, double y)
{
    // The limit counts the points in the list only, so a point held by a drag does not use up a
    // place.
    if (Count(false) >= maxPoints)
        return nullptr;
    Ref<PointXY> pt = New<PointXY>(x, y);
    std::vector<Ref<PointXY>>& list = points->p;
    if (list.empty()) {
        list.push_back(pt);
        curp = 0;
    } else if (x < list.front()->X()) {
        list.insert(list.begin(), pt);
        curp = 0;
    } else {
        // The first place at or after an existing x and not past the next
        // one; a list out of order (a damaged record) may offer none.
        const std::size_t last = list.size() - 1;
        for (std::size_t i = 0; i <= last; ++i) {
            // An equal x goes in front of the existing point: with x at 0, 0.5 and 1, adding 0.5
            // already matches at i = 0, lands at index 1 and sets curp to 1.
            if (x >= list[i]->X() && (i == last || x <= list[i + 1]->X())) {
                list.insert(list.begin() + std::ptrdiff_t(i + 1), pt);
                curp = std::int64_t(i + 1);
                break;
            }
        }
    }
    return pt;
}

std::int64_t PointArr::Count(bool includeDragged) const
{
    return points->ubound() + 1 + (includeDragged && moving ? 1 : 0);
}

void PointArr::Delete(std::int64_t index)
{
    // Called for its index check alone, because erase does not check the iterator it is given.
    platform::At(points->p, index);
    points->p.erase(points->p.begin() + std::ptrdiff_t(index));
    if (index == curp)
        curp = -1;
}

void PointArr::Move(std::int64_t index, double x, double y)
{
    const Ref<PointXY> pt = points->point(index);
    // The neighbours bound the x so that the list stays sorted without a new sort: between points
    // at 0.2 and 0.6, a request for 0.9 ends at 0.6. The y is stored without a limit.
    const double lower = index == 0 ? 0.0 : points->point(index - 1)->X();
    const double upper = index == points->ubound() ? 1.0 : points->point(index + 1)->X();
    pt->setX(std::max(lower, std::min(upper, x)));
    pt->sety(y);
}

Ref<PointArr> PointArr::Duplicate() const
{
    // The constructor gives the copy its new identity. The derived list, the modified flag and
    // lastFirstPointy are not carried over, so until processPoints runs on the copy,
    // points_processed answers its user points.
    Ref<PointArr> copy = New<PointArr>();
    copy->curp = curp;
    copy->lenp = lenp;
    copy->start = start;
    copy->once = once;
    copy->processpointsmode = processpointsmode;
    for (const Ref<PointXY>& pt : points->p)
        copy->points->append(New<PointXY>(*pt));
    return copy;
}

std::int64_t PointArr::firstPointDiff(double level, const Ref<PointArr>& previous, std::int64_t mode)
{
    if (points->p.empty())
        return 0;
    // The last value of a previous envelope takes precedence over the level passed in, so the two
    // envelopes join without a jump.
    if (previous && !previous->points->p.empty())
        level = previous->points->p.back()->y();
    if (mode == 1) {
        points->p.front()->sety(level);
        return 0;
    }
    // An exact comparison; lastFirstPointy is only read here, so the answer stays 1 until other
    // code updates it or the point changes.
    return points->p.front()->y() != lastFirstPointy ? 1 : 0;
}

void PointArr::setLen(bool rescale, bool keepEnd, double value)
{
    value = std::max(0.0, value);
    // A new length of 0 skips the rescaling, which would divide by it; the points then keep their
    // fractions.
    if (rescale && value > 0) {
        const double old = lenp;
        const double ratio = old / value;
        std::vector<Ref<PointXY>>& list = points->p;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Unlimited before the shift, so with keepEnd a point keeps its
            // time measured from the area's end.
            double n = list[i]->X() * ratio;
            // Going from 10 to 5 seconds the ratio is 2. A point at 0.75 lies 2.5 seconds before
            // the end; 1.5 plus (5 - 10) / 5 gives 0.5, again 2.5 seconds before the end.
            if (keepEnd)
                n += (value - old) / value;
            n = std::min(1.0, std::max(0.0, n));
            list[i]->setX(n);
            // As x ascends, the points after this one would be pulled to 1 as well, so one point
            // remains at the end.
            if (n == 1.0) {
                list.erase(list.begin() + std::ptrdiff_t(i + 1), list.end());
                break;
            }
        }
    }
    lenp = value;
}

void PointArr::shift_leftright(double amount)
{
    for (const Ref<PointXY>& pt : points->p) {
        double x = pt->X() + amount;
        // Both ends count as inside: 0.9 shifted by 0.2 wraps to 0.1, while a sum of exactly 1
        // stays 1.
        while (x > 1)
            x -= 1;
        while (x < 0)
            x += 1;
        pt->setX(x);
    }
    sortpoints();
    modified = true;
}

void PointArr::sortpoints()
{
    // Stable, so points that share an x keep their order and a vertical jump keeps its direction.
    std::stable_sort(points->p.begin(), points->p.end(),
                     [](const Ref<PointXY>& a, const Ref<PointXY>& b) { return a->X() < b->X(); });
}

void PointArr::Read(bmStream& stream, std::int64_t formatVersion)
{
    // Skips the leading integer that Write puts there as 0; the order of the reads must match
    // Write field by field.
    stream.rnn();
    curp = stream.rnn();
    lenp = stream.rdd();
    start = stream.rdd();
    const std::int64_t n = stream.rnn();
    // A damaged count stops at the end of the data.
    for (std::int64_t i = 0; i < n && !stream.Eof(); ++i) {
        const double x = stream.rdd();
        const double y = stream.rdd();
        points->append(New<PointXY>(x, y));
    }
    if (formatVersion > 730)
        processpointsmode = stream.rnn();
}

void PointArr::Write(bmStream& stream) const
{
    stream.wnn(0);
    stream.wnn(curp);
    stream.wdd(lenp);
    stream.wdd(start);
    stream.wnn(Count(false));
    for (const Ref<PointXY>& pt : points->p) {
        stream.wdd(pt->X());
        stream.wdd(pt->y());
    }
    // Written unconditionally, so a record from here must be read with a version above 730, or
    // this integer stays in the stream and shifts what follows.
    stream.wnn(processpointsmode);
}

void PointArr::Read(const Ref<platform::BinaryStream>& stream, std::int64_t formatVersion)
{
    Read(*writers::bmSt(stream), formatVersion);
}

void PointArr::Write(const Ref<platform::BinaryStream>& stream) const { Write(*writers::bmSt(stream)); }

namespace {

struct PresetShape {
    const char* name;
    std::vector<std::pair<double, double>> points;
};

const std::vector<PresetShape>& presetShapes()
{
    static const std::vector<PresetShape> shapes = {
        {"0 0", {{0, 0}, {1, 0}}},
        {"0 1", {{0, 0}, {1, 1}}},
        {"1 0", {{0, 1}, {1, 0}}},
        {"Mid Up", {{0, 0}, {0.5, 1}, {1, 0}}},
        {"Mid 2 Up", {{0, 0}, {0.33333, 1}, {0.66666, 1}, {1, 0}}},
        {"Mid Down", {{0, 1}, {0.5, 0}, {1, 1}}},
        {"Mid 2 Down", {{0, 1}, {0.33333, 0}, {0.66666, 0}, {1, 1}}},
    };
    return shapes;
}

} // namespace

void PointArr::Reset(const QString& shape)
{
    modified = true;
    points->Clear();
    pointsproc->Clear();
    if (shape.isEmpty() || platform::TextEquals(shape, QStringLiteral("Clear Param")) ||
        platform::TextEquals(shape, QStringLiteral("Clear All Params"))) {
        curp = -1;
        // Clearing also sets the length to 0, whereas a preset keeps it and stretches over it, its
        // x being fractions.
        setLen(false, false, 0);
        return;
    }
    for (const PresetShape& preset : presetShapes()) {
        if (platform::TextEquals(shape, QString::fromLatin1(preset.name))) {
            for (const auto& [x, y] : preset.points)
                points->append(New<PointXY>(x, y));
            break;
        }
    }
    curp = 0;
}

void PointArr::processPoints(const Ref<pointxylist>& source)
{
    if (points->p.empty()) {
        pointsproc->Clear();
        return;
    }
    if (processpointsmode != 1 && processpointsmode != 2)
        return;
    std::vector<Ref<PointXY>> built;
    const std::vector<Ref<PointXY>>& src = source->p;
    const auto derived = [](double x, double y) {
        Ref<PointXY> pt = New<PointXY>(x, y);
        pt->pointvisible = false;
        return pt;
    };
    if (processpointsmode == 1) {
        // Steps: from the second point on the value jumps just after each
        // point to the next point's value and holds it.
        for (std::size_t k = 0; k < src.size(); ++k) {
            // With points (0, 0), (0.5, 1) and (1, 0.3), k = 2 adds (0.5002, 0.3), so 0.3 holds up
            // to the end. The stretch between the first two points gets no extra point.
            if (k >= 2)
                built.push_back(derived(src[k - 1]->X() + 0.0002, src[k]->y()));
            built.push_back(src[k]);
        }
    } else if (!src.empty()) {
        // Wrap-around: both ends take the value of the straight line from the
        // last point to the first point shifted one area length on.
        const std::size_t n = src.size();
        const double t = src.front()->X();
        const double o = src.back()->X();
        const double h = src.front()->y();
        const double g = src.back()->y();
        const double m = (1 - o) + t;
        // Happens when the first point is at 0 and the last at 1, leaving no room to join; the
        // emptied list makes points_processed fall back to the user's points.
        if (m == 0) {
            pointsproc->Clear();
            return;
        }
        // With the first point (0.2, 1) and the last (0.6, 0), m is 0.6 and both a0 and a1 come to
        // about 0.667, so the value at 1 meets the value at 0.
        const double a0 = (t / m) * g + (1 - t / m) * h;
        const double a1 = ((1 - o) / m) * h + (1 - (1 - o) / m) * g;
        if (n > 1 && t > 0)
            built.push_back(derived(0, a0));
        built.insert(built.end(), src.begin(), src.end());
        if (n > 1 && o < 1)
            built.push_back(derived(1, a1));
    }
    pointsproc->Clear();
    for (const Ref<PointXY>& pt : built)
        pointsproc->append(pt);
}

void PointArr::processPoints()
{
    if (processpointsmode != 0)
        processPoints(points);
}

const Ref<pointxylist>& PointArr::points_processed() const
{
    // The mode is tested too, because processPoints does nothing in mode 0 and may leave an older
    // derived list behind.
    return processpointsmode != 0 && pointsproc->ubound() >= 0 ? pointsproc : points;
}

std::int64_t PointArr::Count_processed(bool) const { return points_processed()->ubound() + 1; }
