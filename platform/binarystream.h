// Binary streams over a file or a memory block: a position, a length that can
// be set, and typed reads and writes in the stream's byte order (big-endian
// unless set otherwise).
//
// Reading past the end never raises: a typed read that finds too few bytes
// gives 0 (false, 0.0), a byte read gives the bytes there are, the position
// moves past what was there, and LastErrorCode becomes FileError::EndOfFile
// (-39). A write past the end of a file or a block extends it. LastErrorCode
// keeps the code of the last operation that failed, 0 while none has; the end
// of the file never replaces another error, so a writer that read past the
// end still learns of a failed write.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/memoryblock.h"

QT_BEGIN_NAMESPACE
class QFile;
QT_END_NAMESPACE

namespace platform {

class FolderItem;

class BinaryStream : public Object {
public:
    // The file of the item, at position 0. Nothing when it cannot be opened
    // (missing, a folder, not permitted); the item's LastErrorCode tells why.
    static Ref<BinaryStream> Open(const FolderItem& item, bool readWrite = false);
    // A new empty file, open for reading and writing. An existing file is
    // emptied when overwrite is set; otherwise nothing is created and the
    // item's LastErrorCode is FileError::DuplicateName.
    static Ref<BinaryStream> Create(const FolderItem& item, bool overwrite);

    // Reads and writes the block in place, from position 0. A missing block
    // raises MissingObjectException.
    explicit BinaryStream(Ref<MemoryBlock> block);
    ~BinaryStream();
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    bool LittleEndian() const { return littleEndian_; }
    void SetLittleEndian(bool value) { littleEndian_ = value; }

    qint64 Position() const;
    // Any position from 0 on; past the end reads find nothing.
    void SetPosition(qint64 position);
    qint64 Length() const;
    // Cuts or extends (with zero bytes) the file or block.
    void SetLength(qint64 length);
    // Position at or past the end.
    bool Eof() const;

    int LastErrorCode() const { return lastError_; }

    void Flush();
    // Closes the file; reads and writes afterwards fail with FileError::NotOpen.
    void Close();

    qint8 ReadInt8() { return read<qint8>(); }
    quint8 ReadUInt8() { return read<quint8>(); }
    qint16 ReadInt16() { return read<qint16>(); }
    quint16 ReadUInt16() { return read<quint16>(); }
    qint32 ReadInt32() { return read<qint32>(); }
    quint32 ReadUInt32() { return read<quint32>(); }
    qint64 ReadInt64() { return read<qint64>(); }
    quint64 ReadUInt64() { return read<quint64>(); }
    float ReadSingle() { return read<float>(); }
    double ReadDouble() { return read<double>(); }
    // Any byte but 0 is true.
    bool ReadBoolean() { return read<bool>(); }
    // Up to count bytes.
    QByteArray Read(qint64 count);
    // A text behind a one-byte count of its UTF-8 bytes.
    QString ReadPString();

    void WriteInt8(qint8 v) { write(v); }
    void WriteUInt8(quint8 v) { write(v); }
    void WriteInt16(qint16 v) { write(v); }
    void WriteUInt16(quint16 v) { write(v); }
    void WriteInt32(qint32 v) { write(v); }
    void WriteUInt32(quint32 v) { write(v); }
    void WriteInt64(qint64 v) { write(v); }
    void WriteUInt64(quint64 v) { write(v); }
    void WriteSingle(float v) { write(v); }
    void WriteDouble(double v) { write(v); }
    void WriteBoolean(bool v) { write(v); }
    void Write(const QByteArray& bytes);
    // Texts of more than 255 UTF-8 bytes are cut at the last whole character
    // that fits.
    void WritePString(const QString& text);

private:
    BinaryStream(std::unique_ptr<QFile> file, bool writable);

    template <class T> T read()
    {
        char bytes[sizeof(T)];
        return readExactly(bytes, sizeof(T)) ? byteorder::load<T>(bytes, littleEndian_) : T{};
    }
    template <class T> void write(T value)
    {
        char bytes[sizeof(T)];
        byteorder::store<T>(bytes, value, littleEndian_);
        writeBytes(bytes, sizeof(T));
    }
    // Reads up to count bytes into out; returns how many there were.
    qint64 readBytes(char* out, qint64 count);
    // True when all count bytes were there.
    bool readExactly(char* out, qint64 count);
    void writeBytes(const char* bytes, qint64 count);
    void fail(int code);
    void failFromFile();

    std::unique_ptr<QFile> file_;
    bool writable_ = true;
    bool closed_ = false;
    Ref<MemoryBlock> block_;
    qint64 position_ = 0; // memory blocks only; a file keeps its own
    bool littleEndian_ = false;
    int lastError_ = 0;
};

} // namespace platform
