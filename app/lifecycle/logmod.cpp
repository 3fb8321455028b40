#include "app/lifecycle/logmod.h"

#include "platform/folderitem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace logmod {

bool appendToRegularFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW refuses a link in the file's place; O_NONBLOCK keeps a FIFO
    // there from blocking the open, and the check below refuses it.
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (written && left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            written = false;
            break;
        }
        at += n;
        left -= n;
    }
    ::close(fd);
    return written;
}

QString desktopLogPath()
{
    const platform::Ref<platform::FolderItem> desktop = platform::SpecialFolder::Desktop();
    if (!desktop)
        return {};
    return QDir(desktop->NativePath()).filePath(QStringLiteral("zembrixx_exception_log.txt"));
}

void logtofile(const QString& text, std::int64_t noTimeStamp)
{
    const QString path = desktopLogPath();
    if (path.isEmpty())
        return;
    // A crash report is the only trace the user gets: a missing desktop
    // folder is made rather than losing it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes = text.toUtf8();
    bytes += '\n';
    if (noTimeStamp == 0) {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale = QLocale::system();
        bytes += (locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ")
                  + locale.toString(now.time(), QLocale::LongFormat))
                     .toUtf8();
        bytes += '\n';
    }
    appendToRegularFile(path, bytes);
}

void cp_logglobal_init() {}

} // namespace logmod
