// Volumes from the mount table, and colon-separated absolute paths.
#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(Volumes, MountPointsOfRemovableAndMountedDisksAfterTheStartupVolume)
{
    const QByteArray table = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                             "23 22 0:5 / /proc rw - proc proc rw\n"
                             "30 22 8:17 / /media/ann/My\\040Music rw - vfat /dev/sdb1 rw\n"
                             "31 22 8:33 / /mnt rw - ext4 /dev/sdc1 rw\n"
                             "32 22 8:49 / /run/media/bob/Back\\134up rw - ext4 /dev/sdd1 rw\n"
                             "33 22 8:50 / /home rw - ext4 /dev/sda2 rw\n"
                             "34 22 8:17 / /media/ann/My\\040Music rw - vfat /dev/sdb1 rw\n"
                             "short line\n";
    const QList<VolumeInfo> volumes = VolumesFromMountInfo(table);
    ASSERT_EQ(volumes.size(), 4);
    EXPECT_EQ(volumes[0].name, QStringLiteral("Computer"));
    EXPECT_EQ(volumes[0].mountPoint, QStringLiteral("/"));
    EXPECT_EQ(volumes[1].name, QStringLiteral("My Music"));
    EXPECT_EQ(volumes[1].mountPoint, QStringLiteral("/media/ann/My Music"));
    EXPECT_EQ(volumes[2].name, QStringLiteral("mnt"));
    EXPECT_EQ(volumes[3].name, QStringLiteral("Back\\up"));
}

TEST(Volumes, StartupVolumeComesFirst)
{
    ASSERT_GE(VolumeCount(), 1);
    EXPECT_EQ(Volume(0)->NativePath(), QStringLiteral("/"));
    EXPECT_EQ(Volume(-1), nullptr);
    EXPECT_EQ(Volume(VolumeCount()), nullptr);
}

namespace {

bool writeProcFile(const char* path, const QByteArray& text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text) == text.size();
}

bool listsVolumeAt(const char* mountPoint)
{
    for (int i = 0; i < VolumeCount(); ++i)
        if (Volume(i)->NativePath() == QLatin1String(mountPoint))
            return true;
    return false;
}

// In a mount namespace of its own: the volumes read once, a disk mounted and
// unmounted, the volumes asked for after each. Exits 0 when each change was
// seen, with a code naming the first step that failed otherwise.
[[noreturn]] void mountAndUnmountInOwnNamespace()
{
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    // A user namespace of its own where the system allows one; a process
    // that may mount already (root with the right to) needs only the mount
    // namespace.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        // The caller's own ids as root of the new user namespace, so files
        // can be made on what it mounts.
        if (!writeProcFile("/proc/self/setgroups", "deny")
            || !writeProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(user) + " 1")
            || !writeProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(group) + " 1"))
            std::exit(10);
    } else if (::unshare(CLONE_NEWNS) != 0) {
        std::exit(2);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        std::exit(3);
    // A writable /mnt to make the disk's mount point in.
    if (::mount("none", "/mnt", "tmpfs", 0, nullptr) != 0 || ::mkdir("/mnt/disk", 0700) != 0)
        std::exit(4);
    const int before = VolumeCount();
    if (listsVolumeAt("/mnt/disk"))
        std::exit(5);
    if (::mount("none", "/mnt/disk", "tmpfs", 0, nullptr) != 0)
        std::exit(6);
    if (VolumeCount() != before + 1 || !listsVolumeAt("/mnt/disk"))
        std::exit(7);
    if (::umount("/mnt/disk") != 0)
        std::exit(8);
    if (VolumeCount() != before || listsVolumeAt("/mnt/disk"))
        std::exit(9);
    std::exit(0);
}

} // namespace

// The volumes follow the system's mounts and unmounts, however often they
// are asked for between two changes. Run in a fresh process, in a mount
// namespace of its own, so nothing is mounted for anyone else.
TEST(Volumes, AMountAndAnUnmountAreSeen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(mountAndUnmountInOwnNamespace(), testing::ExitedWithCode(0), "");
}

TEST(Volumes, InjectedMountPointsStandInForTheMountTable)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QStringList mounts{temp.path() + QStringLiteral("/IPOD"), temp.path() + QStringLiteral("/Other")};
    for (const QString& mount : mounts)
        ASSERT_TRUE(QDir().mkpath(mount));
    const int before = VolumeCount();
    SetInjectedMountPoints(&mounts);
    EXPECT_EQ(VolumeCount(), 3);
    EXPECT_EQ(Volume(0)->NativePath(), QStringLiteral("/"));
    EXPECT_EQ(Volume(1)->NativePath(), mounts[0]);
    EXPECT_EQ(Volume(2)->NativePath(), mounts[1]);
    // Paths on an injected volume go through its name.
    EXPECT_EQ(AbsolutePath(FolderItem(mounts[0])), QStringLiteral("IPOD:"));
    Ref<FolderItem> back = FolderItemFromAbsolutePath(QStringLiteral("other:"));
    EXPECT_TRUE(back && back->NativePath() == mounts[1]);
    SetInjectedMountPoints(nullptr);
    EXPECT_EQ(VolumeCount(), before);
    EXPECT_EQ(FolderItemFromAbsolutePath(QStringLiteral("other:")), nullptr);
}

TEST(ColonPaths, RoundTripThroughTheStartupVolume)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.path() + QStringLiteral("/Old Mix");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/a:b.mp3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const QString steps = QString(folder).mid(1).replace(QLatin1Char('/'), QLatin1Char(':'));
    EXPECT_EQ(AbsolutePath(FolderItem(folder)), QStringLiteral("Computer:") + steps + QStringLiteral(":"));
    const QString filePath = QStringLiteral("Computer:") + steps + QStringLiteral(":a/b.mp3");
    EXPECT_EQ(AbsolutePath(FolderItem(file.fileName())), filePath);
    EXPECT_EQ(AbsolutePath(FolderItem(QStringLiteral("/"))), QStringLiteral("Computer:"));

    Ref<FolderItem> back = FolderItemFromAbsolutePath(filePath);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NativePath(), file.fileName());
    EXPECT_TRUE(back->Exists());
    // The volume's name in any letter case; a folder's trailing ":".
    back = FolderItemFromAbsolutePath(QStringLiteral("computer:") + steps + QStringLiteral(":"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NativePath(), folder);
    EXPECT_EQ(FolderItemFromAbsolutePath(QStringLiteral("Computer:"))->NativePath(), QStringLiteral("/"));
}

TEST(ColonPaths, TextsThatNameNoItem)
{
    for (const char* text : {"a.mp3", "", "No Such Volume 7:Music:a.mp3", "Computer:tmp::a.mp3", "Computer:..:x"})
        EXPECT_EQ(FolderItemFromAbsolutePath(QString::fromUtf8(text)), nullptr) << text;
}
