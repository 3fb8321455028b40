// bmStream: the application's reader and writer of binary data, with typed
// reads and writes of booleans, integers, floats, counted strings and raw
// bytes at a position of its own, in one of two modes fixed when it is built:
//
// - memory mode: the bytes of a memory block, read and written in place,
//   always least significant byte first. Reading past the end gives zero
//   values (false, 0, 0.0) and leaves the position at the end; a write that
//   finds no room is dropped, unless Resizable is set, when the block grows
//   by what the write needs plus 400 bytes (Finish cuts it to the length).
// - file mode: every read and write goes through a platform binary stream,
//   in that stream's byte order; its errors are the stream's (lasterrorcode).
//
// Counted strings are an unsigned 16-bit byte count and the bytes, read back
// as UTF-8 (bytes that are not UTF-8 as Latin-1, written back as they were:
// storedtext.h); a text of more than 65,535 bytes is cut at the last whole
// character that fits.
//
// Every operation can be overridden; the short forms (Rbb, rnn, wss, ...)
// call their long forms.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "platform/text.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The bytes of a counted string: cut at the last whole UTF-8 character that
// fits a 16-bit count.
QByteArray countedStringBytes(QByteArray bytes);

class bmStream : public platform::Object {
public:
    // File mode over the caller's open stream, from its position: the caller
    // keeps the file (destruction leaves it open, Close closes it). Over
    // nothing, every read and write raises MissingObjectException.
    explicit bmStream(const platform::Ref<platform::BinaryStream>& stream);
    // Memory mode over a copy of the stream's bytes from its position on.
    bmStream(const platform::Ref<platform::BinaryStream>& stream, int);
    // Memory mode reading the other stream's block with a position of its own;
    // every write is refused.
    explicit bmStream(const platform::Ref<bmStream>& other);
    // File mode over the file, opened read-only in the given byte order
    // (true: little-endian) and closed on destruction. A missing file, or
    // one that cannot be opened, gives an empty memory-mode stream.
    bmStream(const platform::Ref<platform::FolderItem>& file, bool littleEndian, const platform::Ref<platform::MemoryBlock>&);
    // Memory mode over the caller's block, whose whole size is content; the
    // block is set little-endian. Nothing raises MissingObjectException.
    explicit bmStream(const platform::Ref<platform::MemoryBlock>& block);
    // Memory mode over a copy of the other stream's whole content.
    bmStream(const platform::Ref<bmStream>& other, int);

    ~bmStream() override;
    bmStream(const bmStream&) = delete;
    bmStream& operator=(const bmStream&) = delete;

    // Memory mode: whether a write of that many bytes at the position finds
    // room; extends the length, or grows a Resizable block, to hold it.
    virtual bool checkPos(std::int64_t count);
    // Closes the platform stream, if any.
    virtual void Close();
    virtual bool Eof() const;
    // A Resizable block is cut to the length.
    virtual void Finish();
    virtual std::int64_t Length() const;
    // File mode: the byte order of the platform stream. Memory mode stays
    // little-endian.
    virtual void SetLittleEndian(bool littleEndian);
    virtual std::int64_t Position() const;
    // Any position; in file mode the platform stream moves with it.
    virtual void SetPosition(std::int64_t position);
    // The last error code of the platform stream, 0 without one.
    virtual int lasterrorcode() const;

    virtual bool ReadBoolean();
    virtual std::uint8_t readUint8();
    virtual std::int64_t readint16();
    virtual std::int64_t ReadUInt16();
    virtual std::int64_t readint32();
    virtual std::uint32_t ReadUint32();
    virtual std::uint32_t ReadULong();
    virtual std::int64_t Readint64();
    virtual float ReadSingle();
    virtual double ReadDouble();
    // Up to count bytes; fewer at the end.
    virtual QByteArray Read(std::int64_t count);
    // The same bytes as a text in that encoding.
    virtual QString Read(std::int64_t count, platform::TextEncoding encoding);
    virtual QString ReadString();

    virtual void WriteBoolean(bool value);
    virtual void writeUint8(std::int64_t value);
    virtual void writeint16(std::int64_t value);
    virtual void WriteUint16(std::int64_t value);
    virtual void writeint32(std::int64_t value);
    virtual void WriteUint32(std::uint32_t value);
    virtual void Writeint64(std::int64_t value);
    virtual void WriteSingle(float value);
    virtual void WriteDouble(double value);
    // The bytes as they are, without a count.
    virtual void Write(const QByteArray& bytes);
    // A counted string of the text's stored bytes (storedtext.h), or of the
    // bytes as they are.
    virtual void WriteString(const QString& text);
    virtual void WriteString(const QByteArray& bytes);

    // Short forms.
    bool Rbb() { return ReadBoolean(); }
    // A boolean byte as 1 or 0.
    std::int64_t rbi() { return ReadBoolean() ? 1 : 0; }
    double rdd() { return ReadDouble(); }
    std::int64_t rnn() { return readint32(); }
    QString rss() { return ReadString(); }
    void Wbb(bool value) { WriteBoolean(value); }
    // True exactly for 1.
    void wbi(std::int64_t value) { WriteBoolean(value == 1); }
    void wdd(double value) { WriteDouble(value); }
    void wnn(std::int64_t value) { writeint32(value); }
    void wss(const QString& text) { WriteString(text); }
    void wss(const QByteArray& bytes) { WriteString(bytes); }

    platform::Ref<platform::MemoryBlock> data;  // memory mode: the bytes
    std::int64_t datasize = 0;      // the length
    std::int64_t datasizeb = 0;     // memory mode: the bytes that data holds room for
    bool FileModeb = false;
    platform::Ref<platform::BinaryStream> fs;   // file mode: the platform stream
    bool mp3 = false;               // free for the stream's users
    bool noclose = false;           // destruction leaves fs open
    std::int64_t Positionval = 0;
    bool Resizable = false;         // memory mode: writes beyond the room grow data

private:
    template <class T> T readValue();
    template <class T> void writeValue(T value);
    // The platform stream, at the position the next operation starts from.
    platform::BinaryStream& stream(std::int64_t at);
    // The block's bytes, for an access of count bytes at offset.
    char* bytes(std::int64_t offset, std::int64_t count) const;
    void copyIntoMemory(QByteArray bytes);
};

// The bytes between the stream's position and its end.
inline std::int64_t bytesRemaining(const bmStream& stream) { return stream.Length() - stream.Position(); }
