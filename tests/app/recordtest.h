// Helpers of the record tests: memory streams to write into and read from,
// records built byte by byte, and the fixtures written by
// scripts/make-record-fixtures.
#pragma once

#include "base/records/bmstream.h"
#include "base/records/devicerecords.h"
#include "base/system/device.h"
#include "apptest.h"
#include "platform/memoryblock.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>

// A memory stream that grows as it is written.
inline platform::Ref<bmStream> writableStream()
{
    auto stream = platform::New<bmStream>(platform::New<platform::MemoryBlock>(0));
    stream->Resizable = true;
    return stream;
}

// The bytes written so far.
inline QByteArray writtenBytes(const platform::Ref<bmStream>& stream)
{
    stream->Finish();
    return stream->data->Bytes();
}

// A memory stream over a copy of the bytes, at position 0.
inline platform::Ref<bmStream> readableStream(const QByteArray& bytes)
{
    return platform::New<bmStream>(platform::New<platform::MemoryBlock>(bytes));
}

// The bytes that one call of the writer produces on a fresh stream.
inline QByteArray bytesOf(const std::function<void(const platform::Ref<bmStream>&)>& write)
{
    const platform::Ref<bmStream> stream = writableStream();
    write(stream);
    return writtenBytes(stream);
}

// Little-endian bytes built by hand, with the record framing: records of
// any version, with any end offset.
class RecordBytes {
public:
    RecordBytes& i8(int v) { return put(std::uint8_t(v)); }
    RecordBytes& i16(std::int64_t v) { return put(std::int16_t(v)); }
    RecordBytes& i32(std::int64_t v) { return put(std::int32_t(v)); }
    RecordBytes& f32(float v) { return put(v); }
    RecordBytes& f64(double v) { return put(v); }
    RecordBytes& raw(const QByteArray& b)
    {
        bytes += b;
        return *this;
    }
    // A counted string.
    RecordBytes& text(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8();
        i16(utf8.size());
        return raw(utf8);
    }
    // A header whose end offset is the given one.
    RecordBytes& header(std::int64_t version, std::int64_t endOffset, std::int64_t marker = 6692)
    {
        return i16(marker).i16(version).i32(endOffset);
    }
    // A header, the body and the end offset patched after it.
    RecordBytes& record(std::int64_t version, const std::function<void(RecordBytes&)>& body)
    {
        const qsizetype at = bytes.size() + 4;
        header(version, 0);
        body(*this);
        const std::int32_t end = std::int32_t(bytes.size());
        std::memcpy(bytes.data() + at, &end, 4);
        return *this;
    }
    // A device record, the valid record that tests put after the one they
    // check.
    RecordBytes& sentinel() { return record(667, [](RecordBytes& b) { b.text(QStringLiteral("next")).i32(9); }); }

    qsizetype size() const { return bytes.size(); }

    QByteArray bytes;

private:
    template <class T> RecordBytes& put(T v)
    {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        return *this;
    }
};

// The fixture of that name from scripts/make-record-fixtures.
inline QByteArray fixtureBytes(const char* name)
{
    const QString path = QStringLiteral(ZEMBRIO_RECORD_FIXTURES "/") + QString::fromLatin1(name);
    const QByteArray bytes = fileBytes(path);
    EXPECT_FALSE(bytes.isEmpty()) << "missing fixture " << path.toStdString();
    return bytes;
}

// Runs the call and answers how long it took, in seconds.
template <class F> double secondsFor(F&& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The stream stands at the device record "next" of index 9.
inline void expectSentinel(const platform::Ref<bmStream>& stream)
{
    const platform::Ref<Device> next = writers::RDevice(stream);
    ASSERT_TRUE(next) << "no record at " << stream->Position();
    EXPECT_EQ(next->Name, QStringLiteral("next"));
    EXPECT_EQ(next->Index, 9);
}
