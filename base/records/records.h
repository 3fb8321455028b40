// Framed records: every object the application keeps on disk is one record,
// an 8-byte header and the record's body:
//
//   int16 marker 6692, int16 version, int32 end offset, body
//
// The end offset is the stream position of the first byte after the record,
// counted from the start of the stream; it is written as 0 and patched when
// the body is complete. A reader names the newest version it knows and the
// oldest it still reads; a record outside that range is skipped whole by its
// end offset, so newer or retired versions never derail the rest of a file.
// All numbers follow the byte order of the stream.
//
// The primitive values of record bodies: booleans (one byte), int32, doubles,
// counted strings (uint16 byte count, UTF-8 bytes), string arrays (int32
// count, then strings), data blocks (int32 byte count, raw bytes), colours
// (red, green, blue bytes; read back opaque), dates (a double of total
// seconds since 1904, 0.0 for none) and pictures (a framed record of version
// 667 holding an int32 byte count and PNG bytes, 0 for none).
//
// Record files come from disk and may be damaged or foreign. Whenever a
// reader would have to follow an offset or a length that the data cannot
// hold (an end offset that does not lie beyond the header or lies past the
// end of the stream, a negative byte count, a count of elements the remaining
// bytes cannot hold) it raises DamagedRecordException instead: no reader
// seeks outside the data, loops on an end offset that does not move forward,
// or allocates more than the bytes that remain.
#pragma once

#include "base/records/bmstream.h"
#include "platform/binarystream.h"
#include "platform/color.h"
#include "platform/date.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class Pocture;

// A record that cannot be read: its offsets or lengths do not fit its data.
class DamagedRecordException : public platform::RuntimeException {
public:
    using platform::RuntimeException::RuntimeException;
};

namespace writers {

inline constexpr std::int64_t recordMarker = 6692;
inline constexpr std::int64_t pictureVersion = 667;

// Writes the header with an end offset of 0; returns the end offset's
// position, for writenewPos.
std::int64_t writeheader(const platform::Ref<bmStream>& stream, std::int64_t version);
std::int64_t writeheader(const platform::Ref<platform::BinaryStream>& stream, std::int64_t version);
// Patches the end offset at that position with the current position.
void writenewPos(const platform::Ref<bmStream>& stream, std::int64_t endOffsetPosition);
void writenewPos(const platform::Ref<platform::BinaryStream>& stream, std::int64_t endOffsetPosition);
// Reads a header. Accepted (the version is current, or lies between minimum
// and current; a minimum of -1 admits only current): answers the version and
// leaves the stream at the body. Refused (another version, or no marker):
// answers 0 and leaves the stream at the record's end offset.
std::int64_t checkHeader(const platform::Ref<bmStream>& stream, std::int64_t current, std::int64_t minimum);
std::int64_t checkHeader(const platform::Ref<platform::BinaryStream>& stream, std::int64_t current,
                         std::int64_t minimum);

// Counted strings on a plain stream. A text of more than 65,535 bytes is cut
// at the last whole character that fits, so that its count matches the bytes
// written and it reads back whole. With no stream nothing is written.
QString ReadString(const platform::Ref<platform::BinaryStream>& stream);
QString rss(const platform::Ref<platform::BinaryStream>& stream);
void WriteString(const platform::Ref<platform::BinaryStream>& stream, const QString& text);
void wss(const platform::Ref<platform::BinaryStream>& stream, const QString& text);

// Booleans, int32 (the low 32 bits written, read back sign-extended) and
// doubles on a plain stream.
bool rbb(const platform::Ref<platform::BinaryStream>& stream);
std::int64_t rnn(const platform::Ref<platform::BinaryStream>& stream);
void wnn(const platform::Ref<platform::BinaryStream>& stream, std::int64_t value);
double rdd(const platform::Ref<platform::BinaryStream>& stream);
void wdd(const platform::Ref<platform::BinaryStream>& stream, double value);

// A string array: the int32 count, then each element as a counted string. An
// element of more than 65,535 bytes is cut, in the array too.
void WriteStrings(const platform::Ref<bmStream>& stream, QStringList& strings);
// A data block: the int32 byte count and the bytes. A count beyond the data
// gives the bytes there are.
QByteArray ReadData(const platform::Ref<bmStream>& stream);
void WriteData(const platform::Ref<bmStream>& stream, const QByteArray& bytes);

// Colours: red, green, blue. Reading from no stream gives black.
platform::Color ReadColor(const platform::Ref<bmStream>& stream);
platform::Color ReadColor(const platform::Ref<platform::BinaryStream>& stream);
void WriteColor(const platform::Ref<bmStream>& stream, platform::Color colour);
void WriteColor(const platform::Ref<platform::BinaryStream>& stream, platform::Color colour);

// Dates as their total seconds; 0.0 stands for none.
std::optional<platform::Date> rDate(const platform::Ref<bmStream>& stream);
void wDate(const platform::Ref<bmStream>& stream, const std::optional<platform::Date>& date);

// Pictures as PNG bytes: framed (version 667), or bare (the byte count and
// the bytes). A count of 0, or bytes that are no PNG picture, give none. A
// bare picture's count beyond the rest of the stream (or negative) raises
// DamagedRecordException before anything is read. Defined with the picture
// type, in ui/kit/gfx/picturerecords.cpp.
platform::Ref<Pocture> RPocture(const platform::Ref<bmStream>& stream);
void WPocture(const platform::Ref<bmStream>& stream, const platform::Ref<Pocture>& picture);
platform::Ref<Pocture> RPoctureNH(const platform::Ref<platform::BinaryStream>& stream);

// A record stream in file mode over the stream, from its position; none for
// no stream. No byte order is set.
platform::Ref<bmStream> bmSt(const platform::Ref<platform::BinaryStream>& stream);

// Guards of the readers: DamagedRecordException unless the stream still
// holds that many bytes (a negative count never fits).
void requireBytes(const bmStream& stream, std::int64_t count);
void requireBytes(const platform::BinaryStream& stream, std::int64_t count);
// An int32 count of elements of at least `size` bytes each, which the
// stream must still hold: a count the rest of the stream cannot hold raises
// DamagedRecordException before anything is made. A negative count is
// answered as it is and reads no element.
std::int64_t readCount(const platform::Ref<bmStream>& stream, std::int64_t size);
std::int64_t readCount(const platform::Ref<platform::BinaryStream>& stream, std::int64_t size);

} // namespace writers

namespace Module1 {

// A record stream in file mode over the stream, from its position; none for
// no stream. No byte order is set.
platform::Ref<bmStream> newbmstream(const platform::Ref<platform::BinaryStream>& stream);
// The file opened read-only, or for reading and writing, as a file-mode
// record stream; none when it cannot be opened. The file must be given.
platform::Ref<bmStream> openasbmstream(const platform::Ref<platform::FolderItem>& file, bool writable);

} // namespace Module1
