// Volumes and colon-separated absolute paths.
//
// A volume is a mount point: the start-up volume "/" first, then every file
// system mounted on /mnt, or below /mnt, /media or /run/media, in the order
// of the system's mount table. A volume's name is the name of its mount
// point's folder; the start-up volume is named "Computer".
//
// A colon-separated absolute path, the form older data stores, is the
// volume's name and then each folder and the file name below the mount point,
// each followed by ":" but the last: "Computer:home:ann:a.mp3". A folder's
// path ends in ":" ("Computer:home:"), a volume's is its name and ":". Since
// ":" separates the steps, a ":" inside a name is written as "/" and read
// back as ":".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/folderitem.h"

namespace platform {

inline const QString StartupVolumeName = QStringLiteral("Computer");

struct VolumeInfo {
    QString name;
    QString mountPoint;
};

// The volumes of a mount table in the text of /proc/self/mountinfo, the
// start-up volume first.
QList<VolumeInfo> VolumesFromMountInfo(const QByteArray& mountInfo);

int VolumeCount();
// The mount point of volume `index`, 0 being the start-up volume; nothing
// outside 0 to VolumeCount() - 1.
Ref<FolderItem> Volume(int index);

// From now on the volumes after the start-up volume are these mount points,
// in this order, in place of the mount table's; nullptr gives the mount table
// back. The caller keeps the list alive while it is in force. Tests use it to
// make temporary folders volumes.
void SetInjectedMountPoints(const QStringList* mountPoints);

// The colon-separated absolute path of an item, through the volume whose
// mount point holds it most closely.
QString AbsolutePath(const FolderItem& item);
// The item a colon-separated absolute path names: the volume of that name
// (ignoring letter case) and the steps below it. Nothing when no volume has
// that name, the text has no ":", or a step is no possible name.
Ref<FolderItem> FolderItemFromAbsolutePath(const QString& path);

} // namespace platform
