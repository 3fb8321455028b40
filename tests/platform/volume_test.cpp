// Volumes from the mount table, and colon-separated absolute paths.
#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
