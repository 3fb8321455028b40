#include "platform/volumes.h"

#include "platform/text.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

// A mount point as the mount table writes it: blanks, tabs, line breaks and
// backslashes as three octal digits after a backslash.
QString unescapedMountPoint(const QByteArray& field)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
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
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QByteArray text;
    if (table.open(QIODevice::ReadOnly))
        text = table.readAll();
    return VolumesFromMountInfo(text);
}

// In a colon path a ":" of a name stands as "/", and the other way round.
QString swapSeparators(QString text)
{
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
        if (fields.size() < 5)
            continue;
        const QString mountPoint = unescapedMountPoint(fields[4]);
        if (!isVolumeMountPoint(mountPoint))
            continue;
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
        const bool holds = volume.mountPoint == QLatin1String("/") || path == volume.mountPoint
            || path.startsWith(volume.mountPoint + QLatin1Char('/'));
        if (holds && (!holder || volume.mountPoint.size() > holder->mountPoint.size()))
            holder = &volume;
    }
    const QStringList steps = path.mid(holder->mountPoint.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = swapSeparators(holder->name) + QLatin1Char(':');
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (i > 0)
            result += QLatin1Char(':');
        result += swapSeparators(steps[i]);
    }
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
        item = step.isEmpty() ? nullptr : item->Child(swapSeparators(step));
        if (!item)
            return nullptr;
    }
    return item;
}

} // namespace platform
