/*
 * Reads and writes bytes at a moving position, over either a file or a memory block. file_ decides
 * which: when it is null, block_ and position_ are used, otherwise the QFile keeps the position.
 * Reads and writes funnel through readBytes and writeBytes, and failures are not thrown but kept
 * in lastError_, so callers look at the result or the error afterwards. After Close the stream
 * reports position and length 0, and reading, writing or moving records NotOpen.
 */
#include "platform/binarystream.h"

#include "platform/exceptions.h"
#include "platform/folderitem.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens the item's file with POSIX flags, so that a failure keeps its errno
// for the item's error code, and hands the descriptor to a QFile.
std::unique_ptr<QFile> openFile(const FolderItem& item, int flags)
{
    const QByteArray path = QFile::encodeName(item.NativePath());
    const int fd = ::open(path.constData(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Saved at once, since the calls below may change errno.
        const int error = errno;
        const Ref<FolderItem> parent = item.Parent();
        // ENOENT while creating means a folder on the way is missing, which is reported apart from
        // a missing file.
        item.setLastErrorCode(error == ENOENT && (flags & O_CREAT) && parent && !parent->IsFolder()
                                  ? FileError::DestinationDoesNotExist
                                  : fileErrorFromErrno(error));
        return nullptr;
    }
    struct stat st;
    // Opening a folder for reading succeeds on POSIX systems, so folders are turned away here.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        item.setLastErrorCode(FileError::AccessDenied);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    const QIODevice::OpenMode mode = (flags & O_ACCMODE) == O_RDONLY ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    // From here on the QFile closes the descriptor; if it did not take it, it is closed by hand.
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        item.setLastErrorCode(FileError::IOError);
        return nullptr;
    }
    item.setLastErrorCode(FileError::None);
    return file;
}

} // namespace

Ref<BinaryStream> BinaryStream::Open(const FolderItem& item, bool readWrite)
{
    auto file = openFile(item, readWrite ? O_RDWR : O_RDONLY);
    return file ? Ref<BinaryStream>(std::shared_ptr<BinaryStream>(new BinaryStream(std::move(file), readWrite)))
                : nullptr;
}

Ref<BinaryStream> BinaryStream::Create(const FolderItem& item, bool overwrite)
{
    // Without overwrite, O_EXCL makes the call fail on an existing file and leaves its content
    // alone; with it, the content is emptied.
    auto file = openFile(item, O_RDWR | O_CREAT | (overwrite ? O_TRUNC : O_EXCL));
    return file ? Ref<BinaryStream>(std::shared_ptr<BinaryStream>(new BinaryStream(std::move(file), true))) : nullptr;
}

BinaryStream::BinaryStream(std::unique_ptr<QFile> file, bool writable)
    : file_(std::move(file)), writable_(writable)
{
}

BinaryStream::BinaryStream(Ref<MemoryBlock> block) : block_(std::move(block))
{
    if (!block_)
        throw MissingObjectException("binary stream over a missing memory block");
}

BinaryStream::~BinaryStream() = default;

void BinaryStream::fail(int code)
{
    // Reaching the end does not hide an earlier error, while any other code replaces what was
    // recorded.
    if (code == FileError::EndOfFile && lastError_ != FileError::None)
        return;
    lastError_ = code;
}

void BinaryStream::failFromFile()
{
    fail(file_->error() == QFileDevice::ResourceError ? FileError::DiskFull : FileError::IOError);
    // Cleared so that the next failure is judged by its own cause.
    file_->unsetError();
}

qint64 BinaryStream::Position() const
{
    if (closed_)
        return 0;
    return file_ ? file_->pos() : position_;
}

void BinaryStream::SetPosition(qint64 position)
{
    if (closed_) {
        fail(FileError::NotOpen);
        return;
    }
    // A negative position becomes 0. One past the end is accepted in memory: reads there give
    // nothing, and a write grows the block.
    position = std::max<qint64>(position, 0);
    if (!file_)
        position_ = position;
    else if (!file_->seek(position))
        failFromFile();
}

qint64 BinaryStream::Length() const
{
    if (closed_)
        return 0;
    return file_ ? file_->size() : block_->Size();
}

void BinaryStream::SetLength(qint64 length)
{
    if (closed_) {
        fail(FileError::NotOpen);
        return;
    }
    length = std::max<qint64>(length, 0);
    if (!file_)
        block_->SetSize(length);
    else if (!writable_)
        fail(FileError::WritePermission);
    else if (!file_->resize(length))
        failFromFile();
}

bool BinaryStream::Eof() const { return Position() >= Length(); }

void BinaryStream::Flush()
{
    if (file_ && !closed_ && !file_->flush())
        failFromFile();
}

void BinaryStream::Close()
{
    if (closed_)
        return;
    if (file_) {
        // Flushed before closed_ is set, because Flush does nothing on a closed stream.
        Flush();
        file_->close();
    }
    closed_ = true;
}

qint64 BinaryStream::readBytes(char* out, qint64 count)
{
    if (closed_) {
        fail(FileError::NotOpen);
        return 0;
    }
    if (count <= 0)
        return 0;
    qint64 got = 0;
    if (file_) {
        got = file_->read(out, count);
        if (got < 0) {
            failFromFile();
            return 0;
        }
    } else {
        // With 10 bytes, position 8 and count 5 this gives 2; at position 12 the difference is -2
        // and gives 0.
        got = std::clamp<qint64>(block_->Size() - position_, 0, count);
        if (got > 0) {
            std::memcpy(out, block_->Data() + position_, got);
            position_ += got;
        }
    }
    if (got < count)
        fail(FileError::EndOfFile);
    return got;
}

bool BinaryStream::readExactly(char* out, qint64 count) { return readBytes(out, count) == count; }

QByteArray BinaryStream::Read(qint64 count)
{
    if (closed_) {
        fail(FileError::NotOpen);
        return {};
    }
    if (count <= 0)
        return {};
    // Room for the bytes that remain at most: a count read from damaged data
    // must not reserve gigabytes before the read finds nothing.
    const qint64 available = std::clamp<qint64>(Length() - Position(), 0, count);
    QByteArray bytes(available, Qt::Uninitialized);
    // Cut to what was really read, so no uninitialised bytes are returned.
    bytes.truncate(readBytes(bytes.data(), available));
    // readBytes was asked only for the available bytes and saw no shortfall: asking for 1000 with
    // 10 left returns 10 and records EndOfFile here.
    if (bytes.size() < count)
        fail(FileError::EndOfFile);
    return bytes;
}

QString BinaryStream::ReadPString()
{
    // One length byte comes first, so the text has at most 255 bytes of UTF-8.
    const quint8 length = ReadUInt8();
    return QString::fromUtf8(Read(length));
}

void BinaryStream::writeBytes(const char* bytes, qint64 count)
{
    if (closed_) {
        fail(FileError::NotOpen);
        return;
    }
    if (count <= 0)
        return;
    if (!file_) {
        // Subtracting avoids an overflow in the sum. With size 10, position 8 and count 4, 8 is
        // above 6 and the block grows to 12; a write inside the block keeps its size.
        if (position_ > block_->Size() - count)
            block_->SetSize(position_ + count);
        std::memcpy(block_->Data() + position_, bytes, count);
        position_ += count;
    } else if (!writable_) {
        fail(FileError::WritePermission);
    } else if (file_->write(bytes, count) != count) {
        failFromFile();
    }
}

void BinaryStream::Write(const QByteArray& bytes) { writeBytes(bytes.constData(), bytes.size()); }

void BinaryStream::WritePString(const QString& text)
{
    const QByteArray bytes = pascalStringBytes(text);
    // The length must fit one byte, so this relies on pascalStringBytes giving at most 255 bytes.
    WriteUInt8(quint8(bytes.size()));
    Write(bytes);
}

} // namespace platform
