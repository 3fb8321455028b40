#include "platform/textstream.h"

#include "platform/binarystream.h"
#include "platform/folderitem.h"

namespace platform {

Ref<TextInputStream> TextInputStream::Open(const FolderItem& item)
{
    auto stream = BinaryStream::Open(item, false);
    return stream ? Ref<TextInputStream>(std::shared_ptr<TextInputStream>(new TextInputStream(std::move(stream))))
                  : nullptr;
}

TextInputStream::TextInputStream(Ref<BinaryStream> stream) : stream_(std::move(stream)) {}

TextInputStream::~TextInputStream() = default;

int TextInputStream::peek()
{
    if (next_ == buffer_.size()) {
        buffer_ = stream_->Read(4096);
        next_ = 0;
        if (buffer_.isEmpty())
            return -1;
    }
    return quint8(buffer_.at(next_));
}

QString TextInputStream::ReadLine()
{
    QByteArray line;
    for (int c = peek(); c >= 0; c = peek()) {
        ++next_;
        if (c == '\n')
            break;
        if (c == '\r') {
            if (peek() == '\n')
                ++next_;
            break;
        }
        line.append(char(c));
    }
    return QString::fromUtf8(line);
}

QString TextInputStream::ReadAll()
{
    QByteArray rest = buffer_.mid(next_);
    buffer_.clear();
    next_ = 0;
    rest.append(stream_->Read(stream_->Length() - stream_->Position()));
    return QString::fromUtf8(rest);
}

bool TextInputStream::Eof() const { return next_ == buffer_.size() && stream_->Eof(); }

void TextInputStream::Close() { stream_->Close(); }

Ref<TextOutputStream> TextOutputStream::Create(const FolderItem& item)
{
    auto stream = BinaryStream::Create(item, true);
    return stream ? Ref<TextOutputStream>(std::shared_ptr<TextOutputStream>(new TextOutputStream(std::move(stream))))
                  : nullptr;
}

Ref<TextOutputStream> TextOutputStream::Append(const FolderItem& item)
{
    auto stream = item.Exists() ? BinaryStream::Open(item, true) : BinaryStream::Create(item, false);
    if (!stream)
        return nullptr;
    stream->SetPosition(stream->Length());
    return Ref<TextOutputStream>(std::shared_ptr<TextOutputStream>(new TextOutputStream(std::move(stream))));
}

Ref<TextOutputStream> TextOutputStream::On(Ref<BinaryStream> stream)
{
    if (!stream)
        throwMissingObject();
    return Ref<TextOutputStream>(std::shared_ptr<TextOutputStream>(new TextOutputStream(std::move(stream))));
}

TextOutputStream::TextOutputStream(Ref<BinaryStream> stream) : stream_(std::move(stream)) {}

TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::Write(const QString& text) { stream_->Write(text.toUtf8()); }

void TextOutputStream::WriteLine(const QString& text) { Write(text + delimiter_); }

void TextOutputStream::Flush() { stream_->Flush(); }

void TextOutputStream::Close() { stream_->Close(); }

int TextOutputStream::LastErrorCode() const { return stream_->LastErrorCode(); }

} // namespace platform
