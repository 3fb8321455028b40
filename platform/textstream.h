// Text files read and written as UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/ref.h"

namespace platform {

class BinaryStream;
class FolderItem;
class TextInputStream;
class TextOutputStream;

class TextInputStream : public Object {
public:
    // Nothing when the file cannot be opened; the item's LastErrorCode tells why.
    static Ref<TextInputStream> Open(const FolderItem& item);
    ~TextInputStream();

    // The next line without its end. CR, LF and CR LF each end one line; an
    // empty line gives an empty text, and so does reading at the end.
    QString ReadLine();
    // Everything not read yet.
    QString ReadAll();
    bool Eof() const;
    void Close();

private:
    explicit TextInputStream(Ref<BinaryStream> stream);
    // The next byte without taking it, or -1 at the end.
    int peek();

    Ref<BinaryStream> stream_;
    QByteArray buffer_; // read ahead from the file
    qsizetype next_ = 0; // first byte of buffer_ not taken yet
};

class TextOutputStream : public Object {
public:
    // A new file, replacing one of the same name.
    static Ref<TextOutputStream> Create(const FolderItem& item);
    // Writes at the end of the file, which is created when missing.
    static Ref<TextOutputStream> Append(const FolderItem& item);
    // Writes onto a stream that is open already (a replacement file's, a
    // memory block's); closing the writer closes the stream.
    static Ref<TextOutputStream> On(Ref<BinaryStream> stream);
    ~TextOutputStream();

    void Write(const QString& text);
    // The text and the line end (Delimiter).
    void WriteLine(const QString& text = {});
    // The line end of WriteLine: "\n" unless set.
    QString Delimiter() const { return delimiter_; }
    void SetDelimiter(const QString& value) { delimiter_ = value; }
    void Flush();
    void Close();
    // As BinaryStream::LastErrorCode: 0 while every write went through.
    int LastErrorCode() const;

private:
    explicit TextOutputStream(Ref<BinaryStream> stream);

    Ref<BinaryStream> stream_;
    QString delimiter_ = QStringLiteral("\n");
};

} // namespace platform
