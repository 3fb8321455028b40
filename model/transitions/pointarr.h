// The automation envelope of one effect parameter, as far as the effects
// model needs it yet: an area that begins at `start` and lasts `lenp` on its
// owner's time line, and the points inside it, each an x (0 at the area's
// start, 1 at its end) and a value y.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class bmStream;
class pointxylist;

class PointXY : public platform::Object {
public:
    PointXY(double x, double y) : xv(x), yv(y) {}

    double X() const { return xv; }
    double y() const { return yv; }

    double xv = 0;
    double yv = 0;
    bool pointvisible = true;
};

class PointArr : public platform::Object {
public:
    // An empty envelope with an identity of its own (effm::points_uniqueid_new).
    PointArr();

    // The number of the user's points.
    std::int64_t Count(bool includeDragged) const;
    // A copy with its own identity and copies of the points; the current
    // point, length, start, once switch and processing mode are copied.
    platform::Ref<PointArr> Duplicate() const;

    // The envelope record: int32 0, int32 curp, float64 lenp, float64 start,
    // int32 n, n pairs of float64 (x, y), and from container version 731 on
    // int32 processpointsmode. Read appends the points it reads.
    void Read(bmStream& stream, std::int64_t formatVersion);
    void Write(bmStream& stream) const;

    // Marks the envelope modified and empties its points; an empty shape
    // name (and "Clear Param", "Clear All Params") also sets no current
    // point and length 0.
    void Reset(const QString& shape);

    // Brings the processed list up to date: with a processing mode it holds
    // the user's points.
    void processPoints();
    // The processed list when there is a processing mode and that list is
    // not empty, else the user's points.
    const platform::Ref<pointxylist>& points_processed() const;
    std::int64_t Count_processed(bool includeDragged) const;

    std::int64_t curp = 0;
    double lastFirstPointy = 0;
    double lenp = 0;
    platform::Ref<pointxylist> points;
    double start = 0;
    bool once = false;
    bool modified = false;
    std::int64_t points_uniqueid = 0;
    std::int64_t processpointsmode = 0;
    platform::Ref<pointxylist> pointsproc;
};
