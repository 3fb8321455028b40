// Text files read and written as UTF-8.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform {

class BinaryStream;
class FolderItem;
class TextInputStream;
class TextOutputStream;
using TextInputStreamPtr = std::shared_ptr<TextInputStream>;
using TextOutputStreamPtr = std::shared_ptr<TextOutputStream>;

class TextInputStream {
public:
    // nullptr when the file cannot be opened; the item's LastErrorCode tells why.
    static TextInputStreamPtr Open(const FolderItem& item);
    ~TextInputStream();

    // The next line without its end. CR, LF and CR LF each end one line; an
    // empty line gives an empty text, and so does reading at the end.
    QString ReadLine();
    // Everything not read yet.
    QString ReadAll();
    bool Eof() const;
    void Close();

private:
    explicit TextInputStream(std::shared_ptr<BinaryStream> stream);
    // The next byte without taking it, or -1 at the end.
    int peek();

    std::shared_ptr<BinaryStream> stream_;
    QByteArray buffer_; // read ahead from the file
    qsizetype next_ = 0; // first byte of buffer_ not taken yet
};

class TextOutputStream {
public:
    // A new file, replacing one of the same name.
    static TextOutputStreamPtr Create(const FolderItem& item);
    // Writes at the end of the file, which is created when missing.
    static TextOutputStreamPtr Append(const FolderItem& item);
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
    explicit TextOutputStream(std::shared_ptr<BinaryStream> stream);

    std::shared_ptr<BinaryStream> stream_;
    QString delimiter_ = QStringLiteral("\n");
};

} // namespace platform
