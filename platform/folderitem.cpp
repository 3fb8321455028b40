#include "platform/folderitem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int fileErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return FileError::None;
    case ENOENT:
    case ENOTDIR:
        return FileError::FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileError::AccessDenied;
    case ENOMEM:
        return FileError::NotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY:
        return FileError::FileInUse;
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
        return FileError::InvalidName;
    case EEXIST:
        return FileError::DuplicateName;
    case ENOSPC:
        return FileError::DiskFull;
    default:
        return FileError::IOError;
    }
}

// One listing of a folder, kept while the folder is unchanged. The folder's
// modification time tells; since file systems stamp it with a coarse clock,
// a listing taken within a moment of the last change is not trusted again.
struct FolderItem::Listing {
    QStringList names;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec taken{};
};

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

bool entryExists(const QString& path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

bool isFolderPath(const QString& path)
{
    struct stat st;
    return ::stat(encoded(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool validName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool nameOrder(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

// A rename that never replaces an existing entry.
int renameNoReplace(const QString& from, const QString& to)
{
    if (::renameat2(AT_FDCWD, encoded(from).constData(), AT_FDCWD, encoded(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // The file system cannot refuse by itself: test first.
    if (entryExists(to))
        return EEXIST;
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0 ? 0 : errno;
}

// Copies a file to a hidden temporary name beside the target, flushes it to
// the disk and only then gives it the target's name, which it never takes
// from an existing file: a copy that stops half-way leaves no half-written
// file under the target's name. The temporary name follows the program's
// (".ptempfile-<process>-..."), so a later writer in that folder removes a
// copy whose process died. Returns the FileError code.
int copyFile(const std::filesystem::path& source, const QString& to)
{
    namespace fs = std::filesystem;
    static int counter = 0;
    const QString folder = QFileInfo(to).path();
    const QString temporary =
        joined(folder, QStringLiteral(".ptempfile-%1-copy%2").arg(::getpid()).arg(++counter));
    std::error_code error;
    fs::copy_file(source, fs::path(encoded(temporary).toStdString()), fs::copy_options::none, error);
    int code = error ? fileErrorFromErrno(error.value()) : FileError::None;
    if (code == FileError::None) {
        const int fd = ::open(encoded(temporary).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0)
            code = FileError::IOError;
        if (fd >= 0)
            ::close(fd);
    }
    if (code == FileError::None)
        code = fileErrorFromErrno(renameNoReplace(temporary, to));
    if (code != FileError::None)
        ::unlink(encoded(temporary).constData());
    return code;
}

// Copies a file, or a folder with everything in it, to a place where nothing
// is yet. Returns the FileError code.
int copyEntry(const QString& from, const QString& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path source(encoded(from).toStdString());
    const fs::path target(encoded(to).toStdString());
    const auto status = fs::status(source, error);
    if (error)
        return fileErrorFromErrno(error.value());
    if (!fs::is_directory(status))
        return copyFile(source, to);
    if (!fs::create_directory(target, error))
        return error ? fileErrorFromErrno(error.value()) : FileError::DuplicateName;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return error ? fileErrorFromErrno(error.value()) : FileError::None;
}

int removeEntry(const QString& path, bool withContent)
{
    std::error_code error;
    const std::filesystem::path target(encoded(path).toStdString());
    if (withContent)
        std::filesystem::remove_all(target, error);
    else
        std::filesystem::remove(target, error);
    return error ? fileErrorFromErrno(error.value()) : FileError::None;
}

Ref<FolderItem> locationItem(QStandardPaths::StandardLocation location, const QString& below = {})
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        return nullptr;
    return New<FolderItem>(below.isEmpty() ? path : joined(path, below));
}

} // namespace

FolderItem::FolderItem(const QString& nativePath)
    : path_(QDir::cleanPath(QDir::isAbsolutePath(nativePath) ? nativePath
                                                             : QDir::current().absoluteFilePath(nativePath)))
{
}

Ref<FolderItem> FolderItem::FromURLPath(const QString& url)
{
    static const QLatin1String scheme("file://");
    static const QLatin1String localhost("localhost/");
    if (!url.startsWith(scheme, Qt::CaseInsensitive))
        return nullptr;
    QStringView rest = QStringView(url).mid(scheme.size());
    if (rest.startsWith(localhost, Qt::CaseInsensitive))
        rest = rest.mid(localhost.size() - 1);
    if (!rest.startsWith(QLatin1Char('/')))
        return nullptr;
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(rest.toUtf8()));
    if (path.contains(QChar(0)))
        return nullptr;
    return New<FolderItem>(path);
}

Ref<FolderItem> FolderItem::sibling(const QString& name) const
{
    const Ref<FolderItem> parent = Parent();
    return parent ? New<FolderItem>(joined(parent->path_, name)) : nullptr;
}

Ref<FolderItem> FolderItem::Child(const QString& name) const
{
    if (!validName(name))
        return nullptr;
    const QString exact = joined(path_, name);
    if (!entryExists(exact)) {
        for (const QString& entry : listing()->names) {
            if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
                return New<FolderItem>(joined(path_, entry));
        }
    }
    return New<FolderItem>(exact);
}

Ref<FolderItem> FolderItem::Parent() const
{
    if (path_ == QLatin1String("/"))
        return nullptr;
    const qsizetype slash = path_.lastIndexOf(QLatin1Char('/'));
    return New<FolderItem>(slash <= 0 ? QStringLiteral("/") : path_.left(slash));
}

bool FolderItem::Exists() const
{
    struct stat st;
    return ::stat(encoded(path_).constData(), &st) == 0;
}

bool FolderItem::IsFolder() const { return isFolderPath(path_); }

bool FolderItem::Visible() const { return !Name().startsWith(QLatin1Char('.')); }

QString FolderItem::Name() const
{
    if (path_ == QLatin1String("/"))
        return path_;
    return path_.mid(path_.lastIndexOf(QLatin1Char('/')) + 1);
}

void FolderItem::SetName(const QString& name)
{
    const Ref<FolderItem> renamed = validName(name) ? sibling(name) : nullptr;
    if (!renamed) {
        lastError_ = FileError::InvalidName;
        return;
    }
    if (renamed->path_ == path_) {
        lastError_ = FileError::None;
        return;
    }
    if (entryExists(path_)) {
        lastError_ = fileErrorFromErrno(renameNoReplace(path_, renamed->path_));
        if (lastError_ != FileError::None)
            return;
    } else {
        lastError_ = FileError::None;
    }
    path_ = renamed->path_;
    listing_.reset();
}

qint64 FolderItem::Length() const
{
    struct stat st;
    if (::stat(encoded(path_).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return st.st_size;
}

std::optional<Date> FolderItem::ModificationDate() const
{
    struct stat st;
    if (::stat(encoded(path_).constData(), &st) != 0)
        return std::nullopt;
    return Date::FromDateTime(QDateTime::fromMSecsSinceEpoch(std::int64_t(st.st_mtim.tv_sec) * 1000
                                                             + st.st_mtim.tv_nsec / 1000000));
}

std::optional<Date> FolderItem::CreationDate() const
{
    struct statx st;
    if (::statx(AT_FDCWD, encoded(path_).constData(), 0, STATX_BTIME | STATX_MTIME, &st) != 0)
        return std::nullopt;
    const struct statx_timestamp& stamp = (st.stx_mask & STATX_BTIME) != 0 ? st.stx_btime : st.stx_mtime;
    return Date::FromDateTime(QDateTime::fromMSecsSinceEpoch(std::int64_t(stamp.tv_sec) * 1000
                                                             + stamp.tv_nsec / 1000000));
}

std::shared_ptr<const FolderItem::Listing> FolderItem::listing() const
{
    static const auto empty = std::make_shared<const Listing>();
    struct stat st;
    if (::stat(encoded(path_).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        listing_.reset();
        return empty;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    constexpr std::int64_t trustedAfter = 100'000'000; // ns between the last change and the listing
    if (listing_ && listing_->device == st.st_dev && listing_->inode == st.st_ino
        && nanoseconds(listing_->modified) == nanoseconds(st.st_mtim)
        && nanoseconds(listing_->taken) - nanoseconds(st.st_mtim) > trustedAfter)
        return listing_;

    auto fresh = std::make_shared<Listing>();
    fresh->device = st.st_dev;
    fresh->inode = st.st_ino;
    fresh->modified = st.st_mtim;
    fresh->taken = now;
    fresh->names = QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::NoSort);
    std::sort(fresh->names.begin(), fresh->names.end(), nameOrder);
    listing_ = std::move(fresh);
    return listing_;
}

int FolderItem::Count() const { return int(listing()->names.size()); }

Ref<FolderItem> FolderItem::Item(int index) const
{
    const auto current = listing();
    if (index < 1 || index > current->names.size())
        return nullptr;
    return New<FolderItem>(joined(path_, current->names.at(index - 1)));
}

void FolderItem::CreateAsFolder()
{
    if (::mkdir(encoded(path_).constData(), 0777) == 0) {
        lastError_ = FileError::None;
        return;
    }
    const int error = errno;
    if (error == EEXIST)
        lastError_ = isFolderPath(path_) ? FileError::None : FileError::DuplicateName;
    else if (error == ENOENT)
        lastError_ = FileError::DestinationDoesNotExist;
    else
        lastError_ = fileErrorFromErrno(error);
}

namespace {

// Where a copy or move to the destination goes: into it when it is a folder,
// onto it otherwise. Sets the code that stops the operation, if any.
QString targetPath(const QString& source, const FolderItem& destination, int& code)
{
    QString target = destination.NativePath();
    if (destination.IsFolder())
        target = joined(target, FolderItem(source).Name());
    const Ref<FolderItem> folder = FolderItem(target).Parent();
    if (!entryExists(source))
        code = FileError::FileNotFound;
    else if (!folder || !folder->IsFolder())
        code = FileError::DestinationDoesNotExist;
    else if (entryExists(target))
        code = FileError::DuplicateName;
    else if (target.startsWith(source + QLatin1Char('/')))
        code = FileError::InvalidName; // a folder into itself
    else
        code = FileError::None;
    return target;
}

} // namespace

void FolderItem::CopyFileTo(const FolderItem& destination)
{
    int code = FileError::None;
    const QString target = targetPath(path_, destination, code);
    lastError_ = code != FileError::None ? code : copyEntry(path_, target);
}

void FolderItem::MoveFileTo(const FolderItem& destination)
{
    const Ref<FolderItem> trash = SpecialFolder::Trash();
    if (trash && destination.path_ == trash->path_) {
        if (!entryExists(path_)) {
            lastError_ = FileError::FileNotFound;
            return;
        }
        QString filed;
        if (!QFile::moveToTrash(path_, &filed)) {
            lastError_ = FileError::AccessDenied;
            return;
        }
        lastError_ = FileError::None;
        path_ = QDir::cleanPath(filed);
        listing_.reset();
        return;
    }

    int code = FileError::None;
    const QString target = targetPath(path_, destination, code);
    if (code == FileError::None) {
        const int error = renameNoReplace(path_, target);
        if (error == EXDEV) {
            // Another volume: copy, and remove the original only once the
            // copy is whole.
            code = copyEntry(path_, target);
            if (code == FileError::None)
                code = removeEntry(path_, true);
        } else {
            code = fileErrorFromErrno(error);
        }
    }
    lastError_ = code;
    if (code == FileError::None) {
        path_ = target;
        listing_.reset();
    }
}

void FolderItem::Delete()
{
    if (!entryExists(path_)) {
        lastError_ = FileError::FileNotFound;
        return;
    }
    lastError_ = removeEntry(path_, false);
}

QString FolderItem::URLPath() const
{
    // The characters a file URL's path may hold as they are; every other
    // byte of the UTF-8 path is written as a percent escape.
    static const QByteArray kept = "/!$&'()*+,;=:@~";
    QString url = QStringLiteral("file://") + QString::fromLatin1(path_.toUtf8().toPercentEncoding(kept));
    if (!url.endsWith(QLatin1Char('/')) && IsFolder())
        url += QLatin1Char('/');
    return url;
}

namespace SpecialFolder {

Ref<FolderItem> Preferences() { return locationItem(QStandardPaths::GenericConfigLocation); }
Ref<FolderItem> ApplicationData() { return locationItem(QStandardPaths::GenericDataLocation); }
Ref<FolderItem> Documents() { return locationItem(QStandardPaths::DocumentsLocation); }
Ref<FolderItem> Music() { return locationItem(QStandardPaths::MusicLocation); }
Ref<FolderItem> Desktop() { return locationItem(QStandardPaths::DesktopLocation); }
Ref<FolderItem> Temporary() { return locationItem(QStandardPaths::TempLocation); }
Ref<FolderItem> Trash() { return locationItem(QStandardPaths::GenericDataLocation, QStringLiteral("Trash/files")); }

} // namespace SpecialFolder

} // namespace platform
