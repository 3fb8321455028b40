// The automation envelope of one effect parameter: an area that begins at
// `start` and lasts `lenp` on its owner's time line, and the points inside
// it, each an x (0 at the area's start, 1 at its end) and a value y, in
// ascending x.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class bmStream;
class pointxylist;

namespace platform {
class BinaryStream;
}

class PointXY : public platform::Object {
public:
    PointXY(double x, double y) : xv(x), yv(y) {}
    // Copies x and y; the copy is a visible point whatever the other's flag.
    PointXY(const PointXY& other) : platform::Object(), xv(other.xv), yv(other.yv) {}

    double X() const { return xv; }
    double y() const { return yv; }
    void setX(double value) { xv = value; }
    void sety(double value) { yv = value; }
    double YR() const { return 1 - yv; }

    double xv = 0;
    double yv = 0;
    // False for points derived from the user's (steps, wrap-around ends,
    // the point editor's edge points): not drawn as handles.
    bool pointvisible = true;
};

class PointArr : public platform::Object {
public:
    static constexpr std::int64_t maxPoints = 1000;

    // An empty envelope with an identity of its own (effm::points_uniqueid_new).
    PointArr();

    // Inserts a new point in ascending x and makes it the current one;
    // nothing (and no change) when the envelope is full.
    platform::Ref<PointXY> Add(double x, double y);
    // The number of the user's points, plus the one being dragged when asked.
    std::int64_t Count(bool includeDragged) const;
    std::int64_t Current() const { return curp; }
    // Removes the point at index; removing the current point leaves none current.
    void Delete(std::int64_t index);
    // Moves the point at index, keeping its x between its neighbours' (0 and 1 at the ends).
    void Move(std::int64_t index, double x, double y);
    // A copy with its own identity and copies of the points; the current
    // point, length, start, once switch and processing mode are copied.
    platform::Ref<PointArr> Duplicate() const;
    // Mode 1 puts the first point to level (or to the last value of previous
    // when that has points) and answers 0; otherwise answers 1 when the first
    // point differs from what the engine last received.
    std::int64_t firstPointDiff(double level, const platform::Ref<PointArr>& previous, std::int64_t mode);
    // Sets the length (negative gives 0). With rescale the points keep their
    // place in seconds, measured from the area's start, or from its end with
    // keepEnd; points pulled to the end beyond the first are removed.
    void setLen(bool rescale, bool keepEnd, double value);
    // Shifts every x by amount, wrapping around within 0..1, then sorts.
    void shift_leftright(double amount);
    void sortpoints();

    // The envelope record: int32 0, int32 curp, float64 lenp, float64 start,
    // int32 n, n pairs of float64 (x, y), and from container version 731 on
    // int32 processpointsmode. Read appends the points it reads.
    void Read(bmStream& stream, std::int64_t formatVersion);
    void Write(bmStream& stream) const;
    void Read(const platform::Ref<platform::BinaryStream>& stream, std::int64_t formatVersion);
    void Write(const platform::Ref<platform::BinaryStream>& stream) const;

    // Replaces the points by a named preset shape ("0 0", "0 1", "1 0",
    // "Mid Up", "Mid Down", "Mid 2 Up", "Mid 2 Down", any letter case); an
    // empty name, "Clear Param" and "Clear All Params" clear the envelope.
    void Reset(const QString& shape);

    // Rebuilds the processed list from source: steps (mode 1) or a
    // wrap-around joining the right end to the left (mode 2).
    void processPoints(const platform::Ref<pointxylist>& source);
    // Processes the user's points when there is a processing mode.
    void processPoints();
    // The processed list when there is a processing mode and that list is
    // not empty, else the user's points.
    const platform::Ref<pointxylist>& points_processed() const;
    std::int64_t Count_processed(bool includeDragged) const;

    std::int64_t curp = 0;
    double lastFirstPointy = 0;
    double lenp = 0;
    // The point editor holds a point outside the list while it drags it.
    bool moving = false;
    platform::Ref<pointxylist> points;
    double start = 0;
    bool once = false;
    bool modified = false;
    std::int64_t points_uniqueid = 0;
    double start_aboutto = 0;
    std::int64_t processpointsmode = 0;
    platform::Ref<pointxylist> pointsproc;
    std::int64_t p = 0;
};
