#include "model/transitions/pointarr.h"

#include "base/records/bmstream.h"
#include "model/effects/effengine.h"
#include "platform/text.h"
#include "model/effects/pointxylist.h"

#include <QString>

using platform::New;
using platform::Ref;

PointArr::PointArr()
    : points(New<pointxylist>()), points_uniqueid(effm::points_uniqueid_new()), pointsproc(New<pointxylist>())
{
}

std::int64_t PointArr::Count(bool) const { return points->ubound() + 1; }

Ref<PointArr> PointArr::Duplicate() const
{
    Ref<PointArr> copy = New<PointArr>();
    copy->curp = curp;
    copy->lenp = lenp;
    copy->start = start;
    copy->once = once;
    copy->processpointsmode = processpointsmode;
    for (const Ref<PointXY>& pt : points->p)
        copy->points->append(New<PointXY>(pt->X(), pt->y()));
    return copy;
}

void PointArr::Read(bmStream& stream, std::int64_t formatVersion)
{
    stream.rnn();
    curp = stream.rnn();
    lenp = stream.rdd();
    start = stream.rdd();
    const std::int64_t n = stream.rnn();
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
    stream.wnn(processpointsmode);
}

void PointArr::Reset(const QString& shape)
{
    modified = true;
    points->Clear();
    pointsproc->Clear();
    if (shape.isEmpty() || platform::TextEquals(shape, QStringLiteral("Clear Param")) ||
        platform::TextEquals(shape, QStringLiteral("Clear All Params"))) {
        curp = -1;
        lenp = 0;
    }
}

void PointArr::processPoints()
{
    if (processpointsmode == 0)
        return;
    pointsproc->Clear();
    for (const Ref<PointXY>& pt : points->p)
        pointsproc->append(pt);
}

const Ref<pointxylist>& PointArr::points_processed() const
{
    return processpointsmode != 0 && pointsproc->ubound() >= 0 ? pointsproc : points;
}

std::int64_t PointArr::Count_processed(bool) const { return points_processed()->ubound() + 1; }
