/*
 * Lists the mounted volumes and translates between file items and colon-separated paths. Volume,
 * VolumeCount and both path functions take their list from currentVolumes, which uses the injected
 * mount points if set and otherwise a cached parse of the system's mount table. Either way the
 * start-up volume comes first, and AbsolutePath depends on its being there.
 */
#include "platform/volumes.h"

#include "platform/text.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform {

namespace {

// A mount point as the mount table writes it: blanks, tabs, line breaks and
// backslashes as three octal digits after a backslash.
QString unescapedMountPoint(const QByteArray& field)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash: "My\040Disk" becomes "My Disk", as octal 40
        // is a blank. A backslash without a valid code is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                bytes += char(code);
                i += 3;
                continue;
            }
        }
        bytes += field[i];
    }
    return QFile::decodeName(bytes);
}

bool isVolumeMountPoint(const QString& path)
{
    // The closing slashes keep out "/mnt2", and also "/media" and "/run/media" themselves.
    return path == QLatin1String("/mnt") || path.startsWith(QLatin1String("/mnt/"))
        || path.startsWith(QLatin1String("/media/")) || path.startsWith(QLatin1String("/run/media/"));
}

const QStringList* injectedMountPoints = nullptr;

QList<VolumeInfo> currentVolumes()
{
    if (injectedMountPoints) {
        QList<VolumeInfo> volumes{{StartupVolumeName, QStringLiteral("/")}};
        for (const QString& mountPoint : *injectedMountPoints)
            volumes.append({FolderItem(mountPoint).Name(), FolderItem(mountPoint).NativePath()});
        return volumes;
    }
    // Reading the mount table costs about as much as opening a small file,
    // and every file item made asks for it. The table stays open, and its
    // volumes are read again only after the system marks the open table
    // with a priority event, which it does for every mount and unmount.
    static std::mutex lock;
    static int table = -1;
    static bool fresh = false;
    static QList<VolumeInfo> volumes;
    const std::lock_guard<std::mutex> held(lock);
    if (table < 0)
        table = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    // An empty table yields the start-up volume alone; table stays negative, so the next call
    // tries to open it again.
    if (table < 0)
        return VolumesFromMountInfo(QByteArray());
    // Asks without waiting, and before the read, so that a mount made during the read marks the
    // table again for the next call.
    pollfd changed{table, POLLPRI, 0};
    if (::poll(&changed, 1, 0) > 0 && (changed.revents & (POLLPRI | POLLERR)) != 0)
        fresh = false;
    if (!fresh) {
        QByteArray text;
        char block[4096];
        ::lseek(table, 0, SEEK_SET);
        for (ssize_t got; (got = ::read(table, block, sizeof block)) > 0;)
            text.append(block, got);
        volumes = VolumesFromMountInfo(text);
        fresh = true;
    }
    // The copy is made while the lock is still held, so callers can walk their list while another
    // thread refreshes this one.
    return volumes;
}

// In a colon path a ":" of a name stands as "/", and the other way round.
QString swapSeparators(QString text)
{
    // Swapping twice restores the text, so one function serves both directions: "a:b" becomes
    // "a/b", then "a:b" again.
    for (QChar& c : text) {
        if (c == QLatin1Char(':'))
            c = QLatin1Char('/');
        else if (c == QLatin1Char('/'))
            c = QLatin1Char(':');
    }
    return text;
}

} // namespace

QList<VolumeInfo> VolumesFromMountInfo(const QByteArray& mountInfo)
{
    QList<VolumeInfo> volumes{{StartupVolumeName, QStringLiteral("/")}};
    for (const QByteArray& line : mountInfo.split('\n')) {
        // Fields: id, parent id, device, root, mount point, ...
        const QList<QByteArray> fields = line.split(' ');
        // Also skips the empty piece after the last line break.
        if (fields.size() < 5)
            continue;
        const QString mountPoint = unescapedMountPoint(fields[4]);
        if (!isVolumeMountPoint(mountPoint))
            continue;
        // A folder mounted over more than once has several lines in the table but counts as one
        // volume.
        const bool known = std::any_of(volumes.begin(), volumes.end(),
                                       [&](const VolumeInfo& v) { return v.mountPoint == mountPoint; });
        if (!known)
            volumes.append({FolderItem(mountPoint).Name(), FolderItem(mountPoint).NativePath()});
    }
    return volumes;
}

void SetInjectedMountPoints(const QStringList* mountPoints) { injectedMountPoints = mountPoints; }

int VolumeCount() { return int(currentVolumes().size()); }

Ref<FolderItem> Volume(int index)
{
    const QList<VolumeInfo> volumes = currentVolumes();
    if (index < 0 || index >= volumes.size())
        return nullptr;
    return New<FolderItem>(volumes[index].mountPoint);
}

QString AbsolutePath(const FolderItem& item)
{
    const QString path = item.NativePath();
    const VolumeInfo* holder = nullptr;
    const QList<VolumeInfo> volumes = currentVolumes();
    for (const VolumeInfo& volume : volumes) {
        // The added slash keeps "/mnt/disk2" from counting as inside "/mnt/disk". The root is
        // tested apart, since adding a slash to it would give "//".
        const bool holds = volume.mountPoint == QLatin1String("/") || path == volume.mountPoint
            || path.startsWith(volume.mountPoint + QLatin1Char('/'));
        if (holds && (!holder || volume.mountPoint.size() > holder->mountPoint.size()))
            holder = &volume;
    }
    // The root holds any path, so holder is set by now. With "/mnt/disk" as holder,
    // "/mnt/disk/music/b.mp3" leaves "/music/b.mp3", whose leading empty part is skipped.
    const QStringList steps = path.mid(holder->mountPoint.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = swapSeparators(holder->name) + QLatin1Char(':');
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (i > 0)
            result += QLatin1Char(':');
        result += swapSeparators(steps[i]);
    }
    // A volume's own path already ends in the ":" after its name, so it gets no second one.
    if (!steps.isEmpty() && item.IsFolder())
        result += QLatin1Char(':');
    return result;
}

Ref<FolderItem> FolderItemFromAbsolutePath(const QString& path)
{
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return nullptr;
    const QString volumeName = swapSeparators(path.left(colon));
    Ref<FolderItem> item;
    for (const VolumeInfo& volume : currentVolumes()) {
        // When two volumes share a name, the first in the list is taken.
        if (TextEquals(volume.name, volumeName)) {
            item = New<FolderItem>(volume.mountPoint);
            break;
        }
    }
    if (!item)
        return nullptr;
    QStringList steps = path.mid(colon + 1).split(QLatin1Char(':'));
    if (steps.last().isEmpty())
        steps.removeLast(); // a folder's path ends in ":"
    for (const QString& step : steps) {
        // An empty step in the middle, as in "Computer:home::a.mp3", makes the whole path name
        // nothing.
        item = step.isEmpty() ? nullptr : item->Child(swapSeparators(step));
        if (!item)
            return nullptr;
    }
    return item;
}

} // namespace platform
