#include "base/files/safereplace.h"

#include "platform/fileerrors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace {

const QString temporaryPrefix = QStringLiteral(".ptempfile-");

// Flushes the file's data (or a folder's entries) to the disk.
bool syncToDisk(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Whether a temporary file's writer is gone. A writer holds a lock on its
// file for as long as it writes, and the lock ends with the process, so a
// file nobody holds the lock on is a leftover even when another process has
// since been given the dead writer's number. Files copied in one step
// (".ptempfile-<process>-copy<n>") carry no lock: for those, only a process
// number no process has any more counts. While the test holds the lock the
// file is removed, so a writer that took its lock only afterwards finds its
// file gone and makes another.
void removeIfLeftover(const QString& path, const QString& name)
{
    bool isNumber = false;
    const QString rest = name.mid(temporaryPrefix.size());
    const qint64 writer = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
    if (!isNumber || writer <= 0)
        return;
    if (::kill(pid_t(writer), 0) != 0 && errno == ESRCH) {
        QFile::remove(path);
        return;
    }
    if (writer == ::getpid() || rest.section(QLatin1Char('-'), 1).startsWith(QLatin1String("copy")))
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        QFile::remove(path);
    ::close(fd);
}

// Takes the writer's lock on its new temporary file. False when the file was
// taken for a leftover and removed before the lock was held.
bool holdWriterLock(const QString& path, int& lockFd)
{
    const QByteArray encoded = QFile::encodeName(path);
    lockFd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (lockFd < 0)
        return false;
    struct stat held {};
    struct stat named {};
    if (::flock(lockFd, LOCK_EX) == 0 && ::fstat(lockFd, &held) == 0 && ::stat(encoded.constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        return true;
    ::close(lockFd);
    lockFd = -1;
    return false;
}

// Removes the temporary files that writers which no longer run left in the
// folder, once per folder and run.
void removeLeftovers(const QString& folder)
{
    static QSet<QString> cleaned;
    if (cleaned.contains(folder))
        return;
    cleaned.insert(folder);
    // The temporary files an interrupted group names are its new content.
    safereplace::FinishInterruptedGroup(folder);
    const QStringList names = QDir(folder).entryList({temporaryPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        removeIfLeftover(folder + QLatin1Char('/') + name, name);
}

} // namespace

FileReplacement::FileReplacement(const Ref<FolderItem>& target) : target_(target)
{
    const Ref<FolderItem> folder = target ? target->Parent() : nullptr;
    if (!folder || !folder->IsFolder())
        return;
    removeLeftovers(folder->NativePath());
    static int counter = 0;
    // Another writer may hold a name: the file is made only when it is new.
    for (int attempt = 0; attempt < 100 && !stream_; ++attempt) {
        temporary_ = folder->Child(temporaryPrefix + QStringLiteral("%1-%2").arg(::getpid()).arg(++counter));
        if (!temporary_)
            return;
        stream_ = BinaryStream::Create(*temporary_, false);
        if (!stream_ && temporary_->LastErrorCode() != platform::FileError::DuplicateName)
            break;
        if (stream_ && !holdWriterLock(temporary_->NativePath(), lockFd_)) {
            // The name carries this process's number and a new count, so
            // nobody else writes under it.
            stream_->Close();
            stream_ = nullptr;
            QFile::remove(temporary_->NativePath());
        }
    }
    if (!stream_)
        temporary_ = nullptr;
}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Finish()
{
    if (!stream_)
        return false;
    if (finished_)
        return true;
    stream_->Close();
    const int code = stream_->LastErrorCode();
    const bool written = code == platform::FileError::None || code == platform::FileError::EndOfFile;
    if (!written || !syncToDisk(temporary_->NativePath(), false)) {
        Discard();
        return false;
    }
    finished_ = true;
    return true;
}

bool FileReplacement::Commit(bool replace)
{
    if (!Finish())
        return false;
    bool placed = false;
    if (replace) {
        placed = ::rename(QFile::encodeName(temporary_->NativePath()).constData(),
                          QFile::encodeName(target_->NativePath()).constData())
            == 0;
    } else {
        // Renaming within the folder never replaces (FolderItem::SetName).
        temporary_->SetName(target_->Name());
        placed = temporary_->LastErrorCode() == platform::FileError::None;
    }
    if (!placed) {
        Discard();
        return false;
    }
    // The rename itself reaches the disk with the folder's entries.
    syncToDisk(target_->Parent()->NativePath(), true);
    releaseLock();
    stream_ = nullptr;
    temporary_ = nullptr;
    return true;
}

void FileReplacement::Discard()
{
    if (!stream_)
        return;
    if (!finished_)
        stream_->Close();
    QFile::remove(temporary_->NativePath());
    releaseLock();
    stream_ = nullptr;
    temporary_ = nullptr;
    finished_ = false;
}

void FileReplacement::releaseLock()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
}

namespace safereplace {

QString temporaryPrefix() { return ::temporaryPrefix; }

QString journalName() { return QStringLiteral(".groupcommit"); }

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void FinishInterruptedGroup(const QString& folder)
{
    QFile journal(folder + QLatin1Char('/') + journalName());
    if (!journal.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = journal.readAll().split('\n');
    journal.close();
    const auto path = [&folder](const QString& name) { return QFile::encodeName(folder + QLatin1Char('/') + name); };
    // Renames first, then the deletions of the files that left the group.
    // A line naming anything but plain names in this folder is ignored.
    QStringList deletions;
    bool whole = true;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> names = line.split('\t');
        if (names.size() != 2)
            continue;
        const QString from = QString::fromUtf8(names[0]);
        const QString to = QString::fromUtf8(names[1]);
        if (!isPlainName(to) || (!from.isEmpty() && !isPlainName(from)))
            continue;
        if (from.isEmpty()) {
            deletions.append(to);
            continue;
        }
        if (::access(path(from).constData(), F_OK) == 0)
            ::rename(path(from).constData(), path(to).constData());
        else if (::access(path(to).constData(), F_OK) != 0)
            whole = false; // neither renamed nor to be renamed: the member failed
    }
    if (whole) {
        for (const QString& name : deletions)
            QFile::remove(folder + QLatin1Char('/') + name);
    }
    syncToDisk(folder, true);
    QFile::remove(journal.fileName());
    syncToDisk(folder, true);
}

} // namespace safereplace
