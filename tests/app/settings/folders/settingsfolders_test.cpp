// The settings folders under the test's own HOME: the version folder, the
// older root and the settings root, the version numbers of folder names,
// the factory-default groups by screen width, and the other well-known
// folders.
#include "base/settings/folders/settingsfolders.h"

#include "app/appobject.h"
#include "base/files/foitem.h"
#include "settingstest.h"

#include <QStandardPaths>

using platform::FolderItem;
using platform::Ref;

namespace {

// Asked anew on each call, so the path follows the HOME that is in force while the test runs.
QString preferences() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

using SettingsFolders = SettingsStateTest;

} // namespace

TEST_F(SettingsFolders, KindsMakeTheRootAndTheVersionFolder)
{
    RunningVersion version({7, 1, 3});
    const QString root = preferences() + QStringLiteral("/zembrixx settings");

    // The older root is looked up, never made.
    EXPECT_FALSE(prefmo::GetSettingsFolder(1));
    // Asking for kind 1 must leave the disk untouched: a null result alone would not show that no
    // folder was made.
    EXPECT_FALSE(QDir(preferences() + QStringLiteral("/Zembrio settings")).exists());
    // The root kinds make the root and no version folder.
    for (int kind : {2, 3, 4}) {
        ASSERT_TRUE(prefmo::GetSettingsFolder(kind)) << kind;
        EXPECT_EQ(prefmo::GetSettingsFolder(kind)->NativePath(), root) << kind;
    }
    // This check has to come before the first call with kind 0, which adds the version folder to
    // the root.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    EXPECT_EQ(prefmo::versionString(), QStringLiteral("vers_7_1_3"));
    EXPECT_EQ(prefmo::GetSettingsFolder(0)->NativePath(), root + QStringLiteral("/vers_7_1_3"));
    EXPECT_TRUE(QDir(root + QStringLiteral("/vers_7_1_3")).exists());
    // A second call finds the folder already there and must answer the same path; the listing
    // after it shows that no further entry was made.
    EXPECT_EQ(prefmo::GetSettingsFolder(0)->NativePath(), root + QStringLiteral("/vers_7_1_3"));
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"vers_7_1_3"});

    QDir().mkpath(preferences() + QStringLiteral("/Zembrio settings"));
    ASSERT_TRUE(prefmo::GetSettingsFolder(1));
    EXPECT_EQ(prefmo::GetSettingsFolder(1)->NativePath(), preferences() + QStringLiteral("/Zembrio settings"));

    // A custom settings name names the root for every caller.
    const QString savedName = app().appname1;
    // The name goes in front of " settings" for the root, and the version folder moves along with
    // it. The checks are EXPECT, not ASSERT, so the old name is put back even when one of them
    // fails.
    app().appname1 = QStringLiteral("ZMB Club");
    EXPECT_EQ(prefmo::GetSettingsFolder(0)->NativePath(), preferences() + QStringLiteral("/ZMB Club settings/vers_7_1_3"));
    EXPECT_EQ(prefmo::GetSettingsFolder(2)->NativePath(), preferences() + QStringLiteral("/ZMB Club settings"));
    app().appname1 = savedName;
}

TEST_F(SettingsFolders, VersionNumbersOfFolderNames)
{
    struct Case {
        const char* name;
        std::int64_t number;
    };
    // The three parts count as hundreds, tens and ones, so 7_1_3 gives 700 + 10 + 3 = 713. A part
    // above 9 carries over: 7_10_2 gives 700 + 100 + 2 = 802. Missing parts and parts that are no
    // number count as 0, and the prefix matches in either case.
    const Case cases[] = {
        {"vers_7_1_3", 713}, {"vers_0_1_0", 10},  {"vers_", 0},         {"vers_7", 700},
        {"vers_7_9_9", 799}, {"vers_7_10_2", 802}, {"vers_10_0_0", 1000}, {"vers_7_x_2", 702},
        {"VERS_6_9_0", 690},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prefmo::versionStringtoN(QString::fromLatin1(c.name)), c.number) << c.name;

    // The running version must give the same number directly and by way of its folder name, here
    // with a middle part of two digits.
    RunningVersion version({7, 10, 2});
    EXPECT_EQ(prefmo::runningVersionNumber(), 802);
    EXPECT_EQ(prefmo::versionStringtoN(prefmo::versionString()), prefmo::runningVersionNumber());
}

TEST_F(SettingsFolders, FactoryGroupsByScreenWidth)
{
    TestBundle bundle;
    // The set that an empty name stands for, as the first two cases show.
    const QString set = bundle.resources() + QStringLiteral("/defaults/main");
    QDir().mkpath(set + QStringLiteral("/main1"));
    QDir().mkpath(set + QStringLiteral("/main2"));
    // A set of two entries of which only "main1" is a group.
    QDir().mkpath(bundle.resources() + QStringLiteral("/defaults/narrow/main1"));
    // The second entry keeps this set from being one with a single choice. At 1280 the
    // narrow-screen group "main2" is wanted and missing, so the answer is none, while 1600 finds
    // "main1".
    QDir().mkpath(bundle.resources() + QStringLiteral("/defaults/narrow/old"));
    // A lone entry is taken at any width, although its name is neither "main1" nor "main2".
    QDir().mkpath(bundle.resources() + QStringLiteral("/defaults/single/only"));

    struct Case {
        const char* set;
        int width;
        const char* group; // nullptr: none
    };
    // The switch lies between 1599 and 1600: from 1600 on "main1" is chosen, below it "main2".
    const Case cases[] = {
        {"", 1599, "main2"},     {"", 1600, "main1"},     {"main", 2560, "main1"},
        {"narrow", 1280, nullptr}, {"narrow", 1600, "main1"}, {"single", 800, "only"},
        {"single", 1920, "only"},  {"missing", 1920, nullptr},
    };
    for (const Case& c : cases) {
        useScreen(c.width, 900);
        const Ref<foitem> group = prefmo::prefFileTempG(QString::fromLatin1(c.set));
        // Cases without a group end here, as the ASSERT below would leave the whole test on a null
        // group.
        if (!c.group) {
            EXPECT_FALSE(group) << c.set << " " << c.width;
            continue;
        }
        ASSERT_TRUE(group) << c.set << " " << c.width;
        EXPECT_EQ(group->name, QString::fromLatin1(c.group)) << c.set << " " << c.width;
    }
    windowmod::SetScreenSource({});
}

TEST_F(SettingsFolders, OtherWellKnownFolders)
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // The Music folder is made when the system names it but it is missing.
    QDir(music).removeRecursively();
    // The call makes Music and the "Zembrio" folder inside it, but not the last folder of the
    // path. A caller can therefore get an item that doesn't exist yet.
    const Ref<FolderItem> recordings = prefmo::micrecdirectorydefault();
    EXPECT_EQ(recordings->NativePath(), music + QStringLiteral("/Zembrio/Recorded Mic Line In"));
    EXPECT_TRUE(QDir(music + QStringLiteral("/Zembrio")).exists());
    EXPECT_FALSE(recordings->Exists());

    EXPECT_EQ(prefmo::assistanceFolder()->NativePath(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Zembrio Assistance"));

    // The volume of a folder is the root it lies under, and the root is its own volume.
    EXPECT_EQ(prefmo::folderItemVolume(platform::New<FolderItem>(music))->NativePath(), QStringLiteral("/"));
    EXPECT_EQ(prefmo::folderItemVolume(platform::New<FolderItem>(QStringLiteral("/")))->NativePath(), QStringLiteral("/"));
    // A null folder raises an exception instead of giving a null volume, so callers must check
    // first.
    EXPECT_THROW(prefmo::folderItemVolume(nullptr), platform::MissingObjectException);
}
