/*
 * Stores texts as a 32-bit byte count and UTF-8 bytes, so a text may be longer than the 65535
 * bytes that a 16-bit count can express.
 */
#include "base/records/p662.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"

namespace p662 {

QString readString662(const platform::Ref<bmStream>& stream)
{
    const std::int64_t count = stream->readint32();
    if (count < 0)
        throw DamagedRecordException("negative text length " + std::to_string(count));
    return QString::fromUtf8(stream->Read(count));
}

void WriteString662(const platform::Ref<bmStream>& stream, const QString& text)
{
    if (!stream)
        return;
    // Converted first, because the count is of bytes, not characters: "é" counts as 2.
    const QByteArray bytes = text.toUtf8();
    stream->writeint32(bytes.size());
    stream->Write(bytes);
}

void WriteString662(const platform::Ref<platform::BinaryStream>& stream, const QString& text)
{
    if (!stream)
        return;
    const QByteArray bytes = text.toUtf8();
    stream->WriteInt32(qint32(bytes.size()));
    stream->Write(bytes);
}

} // namespace p662
