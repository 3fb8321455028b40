/*
 * Stores and restores two optional objects as framed records: the edit data of a picture, with its
 * polygons, and the set-up of an image list. A writer opens the record with writeheader, stores a
 * presence number and the fields, and closes it with writenewPos, also when there is no object.
 * The readers take the fields in exactly the writers' order, since nothing in the data marks where
 * one field ends and the next begins. Polygon counts and coordinates are checked before they are
 * used.
 */
#include "model/records/imgrecords.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/lists/imgdata.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/polyg.h"

#include <cmath>

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t imgDataVersion = 101;
constexpr std::int64_t setupVersion = 100;

// The number of x values decides the number of points. Where y is shorter, value(i) supplies 0
// instead of reading past its end, so the stored count still matches the pairs that follow.
void writePolygons(bmStream& stream, const polygar& list)
{
    stream.writeint32(list.item.size());
    for (const Ref<polyg>& polygon : list.item) {
        stream.writeint32(polygon->x.size());
        for (qsizetype i = 0; i < polygon->x.size(); ++i) {
            stream.WriteDouble(double(polygon->x[i]));
            stream.WriteDouble(double(polygon->y.value(i)));
        }
    }
}

// A stored coordinate truncated toward zero; one outside the range of the
// integers cannot come from a drawn point and marks a damaged record.
std::int64_t coordinate(double stored)
{
    // The negated comparison also catches NaN, for which every comparison is false. The limit lies
    // just below 2^63 (about 9.22e18), because converting a double beyond the integer range is
    // undefined behaviour. Within it 12.9 gives 12 and -12.9 gives -12.
    if (!(std::fabs(stored) < 9.0e18))
        throw DamagedRecordException("picture coordinate out of range");
    return std::int64_t(stored);
}

// Counts are checked against the bytes that remain, so that a damaged count
// neither runs on over zeros nor allocates beyond the data.
void readPolygons(bmStream& stream, polygar& list)
{
    const std::int64_t polygons = stream.readint32();
    if (polygons <= 0)
        return;
    // Each polygon takes at least its own 4-byte point count, so a count of 3 needs 12 bytes here.
    // The points are checked polygon by polygon below, at 16 bytes for an x and y pair.
    requireBytes(stream, polygons * 4);
    for (std::int64_t k = 0; k < polygons; ++k) {
        auto polygon = platform::New<polyg>();
        const std::int64_t points = stream.readint32();
        // A polygon without points is still appended, empty, so the later ones keep their index.
        if (points > 0) {
            requireBytes(stream, points * 16);
            for (std::int64_t i = 0; i < points; ++i) {
                polygon->x.append(coordinate(stream.ReadDouble()));
                polygon->y.append(coordinate(stream.ReadDouble()));
            }
        }
        list.item.append(polygon);
    }
}

} // namespace

void wImgData(const Ref<bmStream>& stream, const Ref<imgData>& data)
{
    const std::int64_t end = writeheader(stream, imgDataVersion);
    // The record must be closed on this path too, as the end mark from writeheader is settled by
    // writenewPos.
    if (!data) {
        stream->writeint32(0);
        writenewPos(stream, end);
        return;
    }
    stream->writeint32(1);
    for (int i = 0; i < 5; ++i)
        stream->WriteDouble(data->slide[i]);
    for (int i = 0; i < 4; ++i)
        stream->writeint32(data->iv[i]);
    WriteColor(stream, data->colorv);
    stream->writeint32(data->posl);
    stream->writeint32(data->post);
    // Both polygon lists are dereferenced unchecked, so the object must hold two lists, even if
    // they are empty.
    writePolygons(*stream, *data->arList[0]);
    writePolygons(*stream, *data->arList[1]);
    stream->writeint32(data->rotate);
    stream->writeint32(data->mods[0]);
    stream->writeint32(data->mods[1]);
    writenewPos(stream, end);
}

Ref<imgData> rImgData(const Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, imgDataVersion, 100);
    // The order of the two tests matters: after a refused header the presence number must not be
    // read, as it would be taken from whatever follows the record.
    if (version == 0 || stream->readint32() == 0)
        return nullptr;
    auto data = platform::New<imgData>();
    for (int i = 0; i < 5; ++i)
        data->slide[i] = stream->ReadDouble();
    for (int i = 0; i < 4; ++i)
        data->iv[i] = stream->readint32();
    data->colorv = ReadColor(stream);
    data->posl = stream->readint32();
    data->post = stream->readint32();
    readPolygons(*stream, *data->arList[0]);
    readPolygons(*stream, *data->arList[1]);
    // A version 100 record ends after the polygons. Reading on would consume the data behind it,
    // so these three fields keep the values a new imgData starts with.
    if (version >= 101) {
        data->rotate = stream->readint32();
        data->mods[0] = stream->readint32();
        data->mods[1] = stream->readint32();
    }
    return data;
}

void wImgListSetup(const Ref<bmStream>& stream, const Ref<imgListSetup>& setup)
{
    const std::int64_t end = writeheader(stream, setupVersion);
    if (!setup) {
        stream->writeint32(0);
        writenewPos(stream, end);
        return;
    }
    stream->writeint32(1);
    for (int i = 0; i < 3; ++i)
        stream->WriteDouble(setup->dv[i]);
    stream->writeint32(setup->plistWidth);
    WriteColor(stream, setup->colorv);
    // The seven numbers are stored without a count; a change to this bound needs the same change
    // in rImgListSetup and a new version.
    for (int i = 0; i < 7; ++i)
        stream->writeint32(setup->intv[i]);
    writenewPos(stream, end);
}

Ref<imgListSetup> rImgListSetup(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, setupVersion, -1) == 0 || stream->readint32() == 0)
        return nullptr;
    auto setup = platform::New<imgListSetup>();
    for (int i = 0; i < 3; ++i)
        setup->dv[i] = stream->ReadDouble();
    setup->plistWidth = stream->readint32();
    setup->colorv = ReadColor(stream);
    for (int i = 0; i < 7; ++i)
        setup->intv[i] = stream->readint32();
    return setup;
}

} // namespace writers
