// Memory blocks: a run of bytes with typed access at byte offsets, in the
// block's byte order (little-endian unless set otherwise). Access outside the
// block raises OutOfRangeException. Binary streams over a block read and
// write it in place, so the block is shared through a Ref.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/byteorder.h"
#include "platform/ref.h"

namespace platform {

class MemoryBlock : public Object {
public:
    // size zero-filled bytes; a negative size raises OutOfRangeException.
    explicit MemoryBlock(qint64 size = 0);
    explicit MemoryBlock(QByteArray bytes);

    qint64 Size() const { return bytes_.size(); }
    // Keeps the bytes that fit; new bytes are zero.
    void SetSize(qint64 size);

    bool LittleEndian() const { return littleEndian_; }
    void SetLittleEndian(bool value) { littleEndian_ = value; }

    char* Data() { return bytes_.data(); }
    const char* Data() const { return bytes_.constData(); }
    const QByteArray& Bytes() const { return bytes_; }

    qint8 Int8Value(qint64 offset) const { return value<qint8>(offset); }
    quint8 UInt8Value(qint64 offset) const { return value<quint8>(offset); }
    qint16 Int16Value(qint64 offset) const { return value<qint16>(offset); }
    quint16 UInt16Value(qint64 offset) const { return value<quint16>(offset); }
    qint32 Int32Value(qint64 offset) const { return value<qint32>(offset); }
    quint32 UInt32Value(qint64 offset) const { return value<quint32>(offset); }
    qint64 Int64Value(qint64 offset) const { return value<qint64>(offset); }
    quint64 UInt64Value(qint64 offset) const { return value<quint64>(offset); }
    float SingleValue(qint64 offset) const { return value<float>(offset); }
    double DoubleValue(qint64 offset) const { return value<double>(offset); }
    // Any byte but 0 is true.
    bool BooleanValue(qint64 offset) const { return value<bool>(offset); }

    void SetInt8Value(qint64 offset, qint8 v) { setValue(offset, v); }
    void SetUInt8Value(qint64 offset, quint8 v) { setValue(offset, v); }
    void SetInt16Value(qint64 offset, qint16 v) { setValue(offset, v); }
    void SetUInt16Value(qint64 offset, quint16 v) { setValue(offset, v); }
    void SetInt32Value(qint64 offset, qint32 v) { setValue(offset, v); }
    void SetUInt32Value(qint64 offset, quint32 v) { setValue(offset, v); }
    void SetInt64Value(qint64 offset, qint64 v) { setValue(offset, v); }
    void SetUInt64Value(qint64 offset, quint64 v) { setValue(offset, v); }
    void SetSingleValue(qint64 offset, float v) { setValue(offset, v); }
    void SetDoubleValue(qint64 offset, double v) { setValue(offset, v); }
    void SetBooleanValue(qint64 offset, bool v) { setValue(offset, v); }

    // Raw bytes.
    QByteArray StringValue(qint64 offset, qint64 length) const;
    void SetStringValue(qint64 offset, const QByteArray& bytes);

    // A text behind a one-byte count of its UTF-8 bytes. Texts of more than
    // 255 bytes are cut at the last whole character that fits.
    QString PString(qint64 offset) const;
    void SetPString(qint64 offset, const QString& text);

private:
    // Raises OutOfRangeException unless offset .. offset + length lies inside.
    void check(qint64 offset, qint64 length) const;

    template <class T> T value(qint64 offset) const
    {
        check(offset, sizeof(T));
        return byteorder::load<T>(bytes_.constData() + offset, littleEndian_);
    }
    template <class T> void setValue(qint64 offset, T v)
    {
        check(offset, sizeof(T));
        byteorder::store<T>(bytes_.data() + offset, v, littleEndian_);
    }

    QByteArray bytes_;
    bool littleEndian_ = true;
};


// The UTF-8 bytes of a text cut to at most 255 bytes at a character boundary:
// the content of a text behind a one-byte count.
QByteArray pascalStringBytes(const QString& text);

} // namespace platform
