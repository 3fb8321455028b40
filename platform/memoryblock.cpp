/*
 * Implements the sizing, bounds checks and byte or text access of a memory block. Access goes
 * through check before any byte is touched, and the length-prefixed texts are built from the
 * byte-wise calls.
 */
#include "platform/memoryblock.h"

#include "platform/exceptions.h"

#include <string>

namespace platform {

namespace {

qsizetype checkedSize(qint64 size)
{
    if (size < 0)
        throw OutOfRangeException("memory block size " + std::to_string(size));
    return qsizetype(size);
}

} // namespace

MemoryBlock::MemoryBlock(qint64 size) : bytes_(checkedSize(size), '\0') {}

MemoryBlock::MemoryBlock(QByteArray bytes) : bytes_(std::move(bytes)) {}

void MemoryBlock::SetSize(qint64 size)
{
    const qsizetype old = bytes_.size();
    bytes_.resize(checkedSize(size));
    if (bytes_.size() > old)
        std::memset(bytes_.data() + old, 0, bytes_.size() - old);
}

void MemoryBlock::check(qint64 offset, qint64 length) const
{
    // Subtracting avoids the overflow that offset + length could cause. With size 10 and length 4
    // the last valid offset is 6; a length of 12 gives -2 and refuses every offset. Zero bytes at
    // the very end are allowed.
    if (offset < 0 || length < 0 || offset > bytes_.size() - length)
        throw OutOfRangeException("memory block access at " + std::to_string(offset) + ", " + std::to_string(length)
                                  + " bytes, size " + std::to_string(bytes_.size()));
}

QByteArray MemoryBlock::StringValue(qint64 offset, qint64 length) const
{
    check(offset, length);
    return bytes_.mid(offset, length);
}

void MemoryBlock::SetStringValue(qint64 offset, const QByteArray& bytes)
{
    check(offset, bytes.size());
    std::memcpy(bytes_.data() + offset, bytes.constData(), bytes.size());
}

QString MemoryBlock::PString(qint64 offset) const
{
    const quint8 length = UInt8Value(offset);
    return QString::fromUtf8(StringValue(offset + 1, length));
}

void MemoryBlock::SetPString(qint64 offset, const QString& text)
{
    const QByteArray bytes = pascalStringBytes(text);
    // Checks count byte and text together, so a text that does not fit raises before the count is
    // overwritten.
    check(offset, bytes.size() + 1);
    SetUInt8Value(offset, quint8(bytes.size()));
    SetStringValue(offset + 1, bytes);
}

QByteArray pascalStringBytes(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= 255)
        return bytes;
    // Index 255 is the first byte that must go. After 254 ASCII bytes, a two-byte character has
    // its second byte there, so end steps back to 254 and the character is dropped whole.
    qsizetype end = 255;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (quint8(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

} // namespace platform
