/*
 * Frames records and supplies the field readers and writers they share, for both kinds of stream.
 * A record opens with an int16 marker, an int16 version and an int32 end offset, 8 bytes in all.
 * writeheader leaves the offset at 0 and returns its place, and writenewPos fills it in once the
 * body is written. checkHeader either accepts the version and stands at the body, or jumps to the
 * end offset and returns 0. Small overloads for each stream kind let one template serve both.
 */
#include "base/records/records.h"

#include "base/records/storedtext.h"

#include <QtGlobal>

using platform::BinaryStream;
using platform::Ref;

namespace writers {

namespace {

// The stream's position and length, whatever its kind.
std::int64_t positionOf(const bmStream& stream) { return stream.Position(); }
std::int64_t positionOf(const BinaryStream& stream) { return stream.Position(); }
std::int64_t lengthOf(const bmStream& stream) { return stream.Length(); }
std::int64_t lengthOf(const BinaryStream& stream) { return stream.Length(); }

// The typed reads and writes the header needs, whatever the stream's kind.
std::int64_t readInt16(bmStream& stream) { return stream.readint16(); }
std::int64_t readInt16(BinaryStream& stream) { return stream.ReadInt16(); }
std::int64_t readInt32(bmStream& stream) { return stream.readint32(); }
std::int64_t readInt32(BinaryStream& stream) { return stream.ReadInt32(); }
void writeInt16(bmStream& stream, std::int64_t value) { stream.writeint16(value); }
void writeInt16(BinaryStream& stream, std::int64_t value) { stream.WriteInt16(qint16(value)); }
void writeInt32(bmStream& stream, std::int64_t value) { stream.writeint32(value); }
void writeInt32(BinaryStream& stream, std::int64_t value) { stream.WriteInt32(qint32(value)); }
std::uint8_t readByte(bmStream& stream) { return stream.readUint8(); }
std::uint8_t readByte(BinaryStream& stream) { return stream.ReadUInt8(); }
void writeByte(bmStream& stream, std::uint8_t value) { stream.writeUint8(value); }
void writeByte(BinaryStream& stream, std::uint8_t value) { stream.WriteUInt8(value); }

// Colours: red, green, blue; read back opaque.
template <class Stream> platform::Color readColour(Stream& stream)
{
    const std::uint8_t red = readByte(stream);
    const std::uint8_t green = readByte(stream);
    const std::uint8_t blue = readByte(stream);
    return {red, green, blue, 0};
}

// Only the three components go out, so transparency is lost in the record.
template <class Stream> void writeColour(Stream& stream, platform::Color colour)
{
    writeByte(stream, colour.red);
    writeByte(stream, colour.green);
    writeByte(stream, colour.blue);
}

// The result is the place of the end offset, not of the body: a header begun at 100 returns 104,
// and the body starts at 108.
template <class Stream> std::int64_t writeHeaderOn(Stream& stream, std::int64_t version)
{
    writeInt16(stream, recordMarker);
    writeInt16(stream, version);
    const std::int64_t endOffsetPosition = positionOf(stream);
    writeInt32(stream, 0);
    return endOffsetPosition;
}

// Puts the position back at the end, so that writing goes on behind the record. With a header at
// 100 and a body of 20 bytes, 128 is written at 104. The offset counts from the start of the
// stream, so a finished record cannot be moved to another position as it is.
template <class Stream> void patchEndOffset(Stream& stream, std::int64_t endOffsetPosition)
{
    const std::int64_t end = positionOf(stream);
    stream.SetPosition(endOffsetPosition);
    writeInt32(stream, end);
    stream.SetPosition(end);
}

// Moves to the end offset held at start + 4, which must lie beyond the
// header and within the data.
template <class Stream> void skipRecord(Stream& stream, std::int64_t start)
{
    stream.SetPosition(start + 4);
    const std::int64_t end = readInt32(stream);
    // The smallest valid end is start + 8, a record without a body. An end before that could send
    // a reader back over the same bytes again and again.
    if (end < start + 8 || end > lengthOf(stream))
        throw DamagedRecordException("record end offset " + std::to_string(end) + " at "
                                     + std::to_string(start) + " lies outside its data");
    stream.SetPosition(end);
}

// A minimum of -1 accepts the current version alone; any other opens the range from minimum to
// current. With 670 and 667, version 668 is accepted, while 666 and 671 are skipped.
template <class Stream> std::int64_t checkHeaderOn(Stream& stream, std::int64_t current, std::int64_t minimum)
{
    const std::int64_t start = positionOf(stream);
    // The whole header must fit, so the reads of marker, version and end offset below stay within
    // the data.
    if (start < 0 || start + 8 > lengthOf(stream))
        throw DamagedRecordException("no record header at " + std::to_string(start) + " of "
                                     + std::to_string(lengthOf(stream)));
    // Even with a different marker the value at start + 4 is taken as an end offset; if it is not
    // plausible, skipRecord raises the exception.
    if (readInt16(stream) != recordMarker) {
        skipRecord(stream, start);
        return 0;
    }
    const std::int64_t version = readInt16(stream);
    if (version == current || (minimum != -1 && minimum <= version && version <= current)) {
        // Steps over the end offset without looking at it, so the caller has to read the body
        // exactly to its end.
        stream.SetPosition(start + 8);
        return version;
    }
    skipRecord(stream, start);
    return 0;
}

template <class Stream> void requireBytesOn(const Stream& stream, std::int64_t count)
{
    // Compares with the bytes left instead of adding count to the position, a sum that could
    // overflow for a huge count.
    if (count < 0 || count > lengthOf(stream) - positionOf(stream))
        throw DamagedRecordException("a record needs " + std::to_string(count) + " bytes at "
                                     + std::to_string(positionOf(stream)) + " of "
                                     + std::to_string(lengthOf(stream)));
}

} // namespace

// Call this before the body and keep the result for writenewPos. Each nested record needs a result
// of its own.
std::int64_t writeheader(const Ref<bmStream>& stream, std::int64_t version) { return writeHeaderOn(*stream, version); }
std::int64_t writeheader(const Ref<BinaryStream>& stream, std::int64_t version)
{
    return writeHeaderOn(*stream, version);
}

void writenewPos(const Ref<bmStream>& stream, std::int64_t endOffsetPosition)
{
    patchEndOffset(*stream, endOffsetPosition);
}
void writenewPos(const Ref<BinaryStream>& stream, std::int64_t endOffsetPosition)
{
    patchEndOffset(*stream, endOffsetPosition);
}

std::int64_t checkHeader(const Ref<bmStream>& stream, std::int64_t current, std::int64_t minimum)
{
    return checkHeaderOn(*stream, current, minimum);
}
std::int64_t checkHeader(const Ref<BinaryStream>& stream, std::int64_t current, std::int64_t minimum)
{
    return checkHeaderOn(*stream, current, minimum);
}

QString ReadString(const Ref<BinaryStream>& stream)
{
    const qint64 count = stream->ReadUInt16();
    return storedtext::fromStored(stream->Read(count));
}

QString rss(const Ref<BinaryStream>& stream) { return ReadString(stream); }

void WriteString(const Ref<BinaryStream>& stream, const QString& text)
{
    if (!stream)
        return;
    // The count is taken from the final bytes, after conversion, so that it agrees with what
    // follows it.
    const QByteArray bytes = countedStringBytes(storedtext::toStored(text));
    stream->WriteUInt16(quint16(bytes.size()));
    stream->Write(bytes);
}

void wss(const Ref<BinaryStream>& stream, const QString& text) { WriteString(stream, text); }

bool rbb(const Ref<BinaryStream>& stream) { return stream->ReadBoolean(); }
std::int64_t rnn(const Ref<BinaryStream>& stream) { return stream->ReadInt32(); }
// Cut to 32 bits: 4294967301, which is 2^32 + 5, goes out as 5.
void wnn(const Ref<BinaryStream>& stream, std::int64_t value) { stream->WriteInt32(qint32(value)); }
double rdd(const Ref<BinaryStream>& stream) { return stream->ReadDouble(); }
void wdd(const Ref<BinaryStream>& stream, double value) { stream->WriteDouble(value); }

void WriteStrings(const Ref<bmStream>& stream, QStringList& strings)
{
    if (!stream)
        return;
    stream->writeint32(strings.size());
    for (QString& element : strings) {
        const QByteArray bytes = countedStringBytes(storedtext::toStored(element));
        // Changes the caller's list: each element becomes what its stored bytes read back as, so
        // the list in memory agrees with the record.
        element = storedtext::fromStored(bytes);
        stream->WriteString(bytes);
    }
}

QByteArray ReadData(const Ref<bmStream>& stream)
{
    const std::int64_t count = stream->readint32();
    // Refused before the read; a count of 0 is valid and gives an empty block.
    if (count < 0)
        throw DamagedRecordException("negative data block length " + std::to_string(count));
    return stream->Read(count);
}

void WriteData(const Ref<bmStream>& stream, const QByteArray& bytes)
{
    if (!stream)
        return;
    stream->writeint32(bytes.size());
    stream->Write(bytes);
}

// Without a stream the result is a default colour, whereas WriteColor needs its stream to be
// present.
platform::Color ReadColor(const Ref<bmStream>& stream) { return stream ? readColour(*stream) : platform::Color{}; }
platform::Color ReadColor(const Ref<BinaryStream>& stream) { return stream ? readColour(*stream) : platform::Color{}; }
void WriteColor(const Ref<bmStream>& stream, platform::Color colour) { writeColour(*stream, colour); }
void WriteColor(const Ref<BinaryStream>& stream, platform::Color colour) { writeColour(*stream, colour); }

std::optional<platform::Date> rDate(const Ref<bmStream>& stream)
{
    const double seconds = stream->ReadDouble();
    // 0 is what wDate writes for no date, so a date whose total is exactly 0 seconds also reads
    // back as none.
    if (seconds == 0.0)
        return std::nullopt;
    return platform::Date(seconds);
}

void wDate(const Ref<bmStream>& stream, const std::optional<platform::Date>& date)
{
    stream->WriteDouble(date ? date->TotalSeconds() : 0.0);
}

Ref<bmStream> bmSt(const Ref<BinaryStream>& stream) { return Module1::newbmstream(stream); }

void requireBytes(const bmStream& stream, std::int64_t count) { requireBytesOn(stream, count); }
void requireBytes(const BinaryStream& stream, std::int64_t count) { requireBytesOn(stream, count); }

namespace {

// Only a positive count is checked; zero or less is returned as it is, and a loop up to it does
// not run. The count itself has been read by then, so the bytes left are those behind it: 3
// elements of 8 bytes need 24. This stops a damaged count before the caller starts to build
// anything.
template <class Stream> std::int64_t checkedCount(const Stream& stream, std::int64_t count, std::int64_t size)
{
    if (count > 0)
        requireBytes(stream, count * size);
    return count;
}

} // namespace

std::int64_t readCount(const Ref<bmStream>& stream, std::int64_t size)
{
    return checkedCount(*stream, stream->readint32(), size);
}

std::int64_t readCount(const Ref<BinaryStream>& stream, std::int64_t size)
{
    return checkedCount(*stream, stream->ReadInt32(), size);
}

} // namespace writers

namespace Module1 {

Ref<bmStream> newbmstream(const Ref<BinaryStream>& stream)
{
    return stream ? platform::New<bmStream>(stream) : nullptr;
}

Ref<bmStream> openasbmstream(const Ref<platform::FolderItem>& file, bool writable)
{
    // No file at all raises an exception, while a file that does not open gives none, so callers
    // have two cases to handle.
    if (!file)
        platform::throwMissingObject();
    const Ref<BinaryStream> opened = BinaryStream::Open(*file, writable);
    if (!opened)
        return nullptr;
    auto stream = platform::New<bmStream>(opened);
    // newbmstream leaves this field alone, as its caller already holds the stream passed in; here
    // the opened stream is known only to the bmStream returned.
    stream->noclose = false;
    return stream;
}

} // namespace Module1
