/*
 * Moves typed values between callers and either a memory block or a platform stream. The typed
 * methods funnel into readValue and writeValue, while raw bytes and counted strings go through
 * Read and Write. Positionval is the authoritative position in both modes, and the platform stream
 * is brought to it before an access. Memory writes first ask checkPos for room, then bytes() for
 * the address. datasize bounds memory reads; datasizeb bounds memory writes and runs ahead of it
 * after a growth, until Finish levels the two.
 */
#include "base/records/bmstream.h"

#include "base/records/storedtext.h"
#include "platform/byteorder.h"

#include <algorithm>
#include <type_traits>

using platform::Ref;
using platform::BinaryStream;

namespace {

// Spare room saves a resize on every small write: 4 bytes written to an empty Resizable block make
// it 404 bytes, so the next 400 fit without SetSize.
constexpr std::int64_t growthSlack = 400;
constexpr qsizetype countedStringLimit = 65535;

} // namespace

QByteArray countedStringBytes(QByteArray bytes)
{
    if (bytes.size() <= countedStringLimit)
        return bytes;
    qsizetype end = countedStringLimit;
    // bytes[end] is the first byte to be dropped. While it is a UTF-8 continuation byte (10xxxxxx)
    // the cut would split a character, so it moves back to the lead byte, which goes too. A
    // three-byte character at 65534 to 65536 gives a cut at 65534.
    while (end > 0 && (std::uint8_t(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

// Positionval starts at the stream's own position, so reading carries on where the caller stopped.
bmStream::bmStream(const Ref<BinaryStream>& stream) : FileModeb(true), fs(stream), noclose(true)
{
    if (fs) {
        datasize = fs->Length();
        Positionval = fs->Position();
    }
}

// The unnamed int only selects this overload; its value is ignored.
bmStream::bmStream(const Ref<BinaryStream>& stream, int)
{
    if (!stream)
        platform::throwMissingObject();
    copyIntoMemory(stream->Read(stream->Length()));
}

// The block is shared, not copied, and datasize is a snapshot of the other's length. datasizeb
// stays 0, which is what makes checkPos refuse writes while Resizable is clear.
bmStream::bmStream(const platform::Ref<bmStream>& other) : data(other->data), datasize(other->datasize) {}

// FileModeb is set only once the file is open, so both early returns leave memory mode with length
// 0, where typed reads yield zero values.
bmStream::bmStream(const platform::Ref<platform::FolderItem>& file, bool littleEndian, const platform::Ref<platform::MemoryBlock>&)
{
    if (!file)
        return;
    Ref<BinaryStream> opened = BinaryStream::Open(*file);
    if (!opened)
        return;
    opened->SetLittleEndian(littleEndian);
    datasize = opened->Length();
    fs = std::move(opened);
    FileModeb = true;
}

bmStream::bmStream(const platform::Ref<platform::MemoryBlock>& block) : data(block)
{
    if (!data)
        platform::throwMissingObject();
    data->SetLittleEndian(true);
    datasize = datasizeb = data->Size();
}

// Reading moves the other stream: it is rewound first and its old position is not restored.
bmStream::bmStream(const platform::Ref<bmStream>& other, int)
{
    other->SetPosition(0);
    copyIntoMemory(other->Read(other->Length()));
}

bmStream::~bmStream()
{
    if (FileModeb && !noclose && fs)
        fs->Close();
}

void bmStream::copyIntoMemory(QByteArray bytes)
{
    data = platform::New<platform::MemoryBlock>(std::move(bytes));
    data->SetLittleEndian(true);
    datasize = datasizeb = data->Size();
}

BinaryStream& bmStream::stream(std::int64_t at)
{
    if (!fs)
        platform::throwMissingObject();
    // The platform stream may have been moved by its owner since the last access, so its position
    // is compared each time and a seek made only when it differs.
    if (fs->Position() != at)
        fs->SetPosition(at);
    return *fs;
}

char* bmStream::bytes(std::int64_t offset, std::int64_t count) const
{
    if (!data)
        platform::throwMissingObject();
    // The block may have been cut behind the stream's back (a view on
    // another stream's block): never step outside it.
    if (offset < 0 || offset + count > data->Size())
        return nullptr;
    return data->Data() + offset;
}

// Must run before bytes(), which accepts only ranges inside the block's present size. With
// datasize 10, datasizeb 410 and position 8, a 4-byte write fits and datasize becomes 12. The
// length is extended here, before the bytes are stored.
bool bmStream::checkPos(std::int64_t count)
{
    const std::int64_t end = Positionval + count;
    if (Positionval < 0 || count < 0)
        return false;
    if (end <= datasizeb) {
        datasize = std::max(datasize, end);
        return true;
    }
    if (!Resizable)
        return false;
    if (!data)
        platform::throwMissingObject();
    data->SetSize(end + growthSlack);
    datasize = end;
    datasizeb = end + growthSlack;
    return true;
}

void bmStream::Close()
{
    if (fs)
        fs->Close();
}

bool bmStream::Eof() const { return Positionval >= datasize; }

void bmStream::Finish()
{
    if (!Resizable)
        return;
    if (!data)
        platform::throwMissingObject();
    // Lowering datasizeb along with the block keeps the room honest: a later write past the end
    // grows the block again.
    datasizeb = datasize;
    data->SetSize(datasize);
}

std::int64_t bmStream::Length() const { return datasize; }

void bmStream::SetLittleEndian(bool littleEndian)
{
    if (FileModeb && fs)
        fs->SetLittleEndian(littleEndian);
}

std::int64_t bmStream::Position() const { return Positionval; }

// Memory mode does not clamp: a position outside the content is kept, and the next typed read
// returns zero and moves to the end.
void bmStream::SetPosition(std::int64_t position)
{
    Positionval = position;
    if (FileModeb && fs)
        fs->SetPosition(std::max<std::int64_t>(position, 0));
}

int bmStream::lasterrorcode() const { return fs ? fs->LastErrorCode() : 0; }

// In memory mode a value is read whole or not at all: an int32 at position 8 of 10 bytes gives 0
// and leaves the position at 10.
template <class T> T bmStream::readValue()
{
    constexpr std::int64_t width = sizeof(T);
    if (FileModeb) {
        BinaryStream& file = stream(Positionval);
        Positionval += width;
        if constexpr (std::is_same_v<T, bool>)
            return file.ReadBoolean();
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            return file.ReadUInt8();
        else if constexpr (std::is_same_v<T, std::int16_t>)
            return file.ReadInt16();
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            return file.ReadUInt16();
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return file.ReadInt32();
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return file.ReadUInt32();
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return file.ReadInt64();
        else if constexpr (std::is_same_v<T, float>)
            return file.ReadSingle();
        else
            return file.ReadDouble();
    }
    if (Positionval >= 0 && Positionval + width <= datasize) {
        if (const char* at = bytes(Positionval, width)) {
            Positionval += width;
            // The order is passed explicitly as little-endian, so the block's own flag plays no
            // part here.
            return platform::byteorder::load<T>(at, true);
        }
    }
    Positionval = datasize;
    return T{};
}

// File mode raises datasize itself, since checkPos serves memory mode only. A refused memory write
// leaves Positionval unmoved, which WriteString relies on.
template <class T> void bmStream::writeValue(T value)
{
    constexpr std::int64_t width = sizeof(T);
    if (FileModeb) {
        BinaryStream& file = stream(Positionval);
        Positionval += width;
        datasize = std::max(datasize, Positionval);
        if constexpr (std::is_same_v<T, bool>)
            file.WriteBoolean(value);
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            file.WriteUInt8(value);
        else if constexpr (std::is_same_v<T, std::int16_t>)
            file.WriteInt16(value);
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            file.WriteUInt16(value);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            file.WriteInt32(value);
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            file.WriteUInt32(value);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            file.WriteInt64(value);
        else if constexpr (std::is_same_v<T, float>)
            file.WriteSingle(value);
        else
            file.WriteDouble(value);
        return;
    }
    if (!checkPos(width))
        return;
    if (char* at = bytes(Positionval, width)) {
        platform::byteorder::store<T>(at, value, true);
        Positionval += width;
    }
}

bool bmStream::ReadBoolean() { return readValue<bool>(); }
std::uint8_t bmStream::readUint8() { return readValue<std::uint8_t>(); }
// The template type decides the sign before widening: bytes FF FF give -1 here and 65535 from
// ReadUInt16.
std::int64_t bmStream::readint16() { return readValue<std::int16_t>(); }
std::int64_t bmStream::ReadUInt16() { return readValue<std::uint16_t>(); }
std::int64_t bmStream::readint32() { return readValue<std::int32_t>(); }
std::uint32_t bmStream::ReadUint32() { return readValue<std::uint32_t>(); }
std::uint32_t bmStream::ReadULong() { return ReadUint32(); }
std::int64_t bmStream::Readint64() { return readValue<std::int64_t>(); }
float bmStream::ReadSingle() { return readValue<float>(); }
double bmStream::ReadDouble() { return readValue<double>(); }

QByteArray bmStream::Read(std::int64_t count)
{
    if (count <= 0)
        return {};
    if (FileModeb) {
        BinaryStream& file = stream(Positionval);
        Positionval += count;
        // The request is capped at what the file still holds, and at 0 when the position lies past
        // its end.
        return file.Read(std::min(count, std::max<std::int64_t>(file.Length() - file.Position(), 0)));
    }
    if (Positionval < 0 || Positionval >= datasize)
        return {};
    const std::int64_t available = std::min(count, datasize - Positionval);
    const char* at = bytes(Positionval, available);
    if (!at)
        return {};
    Positionval += available;
    return QByteArray(at, available);
}

QString bmStream::Read(std::int64_t count, platform::TextEncoding encoding)
{
    return platform::DecodeText(Read(count), encoding);
}

// Bytes 03 00 41 42 43 give "ABC" and advance the position by 5. In memory mode a lone last byte
// cannot hold a count, so it is skipped and the text is empty.
QString bmStream::ReadString()
{
    if (FileModeb) {
        BinaryStream& file = stream(Positionval);
        // The count is read straight from the platform stream, so Positionval is advanced by hand;
        // otherwise Read would seek back onto the count.
        Positionval += 2;
        const std::int64_t count = file.ReadUInt16();
        return storedtext::fromStored(Read(count));
    }
    if (Positionval + 2 > datasize) {
        Positionval = datasize;
        return {};
    }
    const std::int64_t count = readValue<std::uint16_t>();
    return storedtext::fromStored(Read(count));
}

void bmStream::WriteBoolean(bool value) { writeValue<bool>(value); }
// The integer writers narrow without a range check and keep the low bits: writeUint8(300) stores
// 44.
void bmStream::writeUint8(std::int64_t value) { writeValue<std::uint8_t>(std::uint8_t(value)); }
void bmStream::writeint16(std::int64_t value) { writeValue<std::int16_t>(std::int16_t(value)); }
void bmStream::WriteUint16(std::int64_t value) { writeValue<std::uint16_t>(std::uint16_t(value)); }
void bmStream::writeint32(std::int64_t value) { writeValue<std::int32_t>(std::int32_t(value)); }
void bmStream::WriteUint32(std::uint32_t value) { writeValue<std::uint32_t>(value); }
void bmStream::Writeint64(std::int64_t value) { writeValue<std::int64_t>(value); }
void bmStream::WriteSingle(float value) { writeValue<float>(value); }
void bmStream::WriteDouble(double value) { writeValue<double>(value); }

void bmStream::Write(const QByteArray& bytesToWrite)
{
    const std::int64_t count = bytesToWrite.size();
    if (FileModeb) {
        BinaryStream& file = stream(Positionval);
        Positionval += count;
        datasize = std::max(datasize, Positionval);
        file.Write(bytesToWrite);
        return;
    }
    // An empty write stops before checkPos, which could otherwise stretch the length up to a
    // position beyond it.
    if (count == 0 || !checkPos(count))
        return;
    if (char* at = bytes(Positionval, count)) {
        std::copy(bytesToWrite.cbegin(), bytesToWrite.cend(), at);
        Positionval += count;
    }
}

void bmStream::WriteString(const QString& text) { WriteString(storedtext::toStored(text)); }

// Cutting comes first, so the count always fits 16 bits and matches the bytes that follow. Writes
// return nothing, so an unmoved position is the sign that the count was refused.
void bmStream::WriteString(const QByteArray& raw)
{
    const QByteArray content = countedStringBytes(raw);
    const std::int64_t before = Positionval;
    WriteUint16(content.size());
    if (Positionval == before)
        return; // no room for the count: the bytes are not written either
    Write(content);
}
