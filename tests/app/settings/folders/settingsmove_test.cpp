// The first start of a version: which older version folder its settings are
// copied from, what the copy is adapted to, which older folders are trimmed,
// and the factory tabs an older tab set lacks, from a disk or a packed
// factory group.
#include "base/settings/folders/settingsfolders.h"

#include "settingstest.h"
#include "base/files/fomodule.h"

#include <QDirIterator>
#include <QStandardPaths>

#include <set>

namespace {

// Each case builds this folder and clears it again, so the path has to be the one
// prefmo::SettingsMove() works in.
QString root() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zembrixx settings"); }

// Files below the folder, each holding its own path, for the paths given
// ("vers_7_0_2/SamplerData/sample2"); a path ending in "/" is an empty folder.
void makeTree(const QString& folder, const QStringList& paths)
{
    // The text in a file names the folder it was first put in. After a copy it still does, so
    // "vers_7_1_3/real/file" holding "vers_7_0_2/real/file" proves where it came from.
    for (const QString& path : paths) {
        const QString full = folder + QLatin1Char('/') + path;
        if (path.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(full);
            continue;
        }
        // The parent folders are made on the way, so a list may name files in any order and need
        // not name their folders.
        QDir().mkpath(QFileInfo(full).path());
        writeFile(full, path.toUtf8());
    }
}

// Every file and folder below the folder, by its path from there.
std::set<QString> treeOf(const QString& folder)
{
    std::set<QString> paths;
    // Without NoDotAndDotDot each folder would add its own "." and ".." entries. Links are listed
    // but not entered, as FollowSymlinks is not given, so a link to a parent folder cannot make
    // this run forever.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.insert(QDir(folder).relativeFilePath(it.next()));
    // Folders are in the set as well as files, so an expected list has to name each folder on the
    // way: "tabs/01" needs "tabs" beside it.
    return paths;
}

using SettingsMove = SettingsStateTest;

} // namespace

// Each case is a whole start: a settings root as it was, the running version, and the complete
// root afterwards. Comparing the whole root also catches what should not happen, such as a change
// in a folder that was not the source.
TEST_F(SettingsMove, TheSourceTheAdaptationsAndTheTrimming)
{
    struct Case {
        const char* what;
        prefmo::VersionNumbers running;
        QStringList before; // below the settings root
        QStringList after;  // the whole root afterwards
    };
    // The main samples are spelled "MainSample.zirw" and "mainsample1_x" on purpose: the trimming
    // has to match the start of the name in either case and with any ending, yet leave "sample2"
    // alone.
    const QStringList old702 = {
        "vers_7_0_2/ppreffs.old", "vers_7_0_2/initprefs.pref", "vers_7_0_2/playlists/",
        "vers_7_0_2/song data", "vers_7_0_2/ZMB Artworks", "vers_7_0_2/SamplerData/MainSample.zirw",
        "vers_7_0_2/SamplerData/mainsample1_x", "vers_7_0_2/SamplerData/sample2",
    };
    // This set has artworks and a main sample too, so the first case would show it if a folder
    // other than the source were trimmed.
    const QStringList old690 = {"vers_6_9_0/initprefs.pref", "vers_6_9_0/ZMB Artworks", "vers_6_9_0/SamplerData/mainsample"};
    // The letters in the small cases tell the source: with "vers_7_0_1/a" and "VERS_7_0_1/b", a
    // copy holding "b" came from the upper-case folder. That case needs a file system that tells
    // upper from lower case, or the two would be one folder. Where the root itself is the source,
    // its "initprefs.pref" is missing from the copy, as it is for 699.
    const Case cases[] = {
        {"7.1.3 beside vers_6_9_0 and vers_7_0_2: the newer one is the source, and only it is trimmed",
         {7, 1, 3},
         old690 + old702,
         {
             // vers_6_9_0 untouched
             "vers_6_9_0", "vers_6_9_0/initprefs.pref", "vers_6_9_0/ZMB Artworks", "vers_6_9_0/SamplerData",
             "vers_6_9_0/SamplerData/mainsample",
             // vers_7_0_2 trimmed of its artworks and main samples
             "vers_7_0_2", "vers_7_0_2/ppreffs.old", "vers_7_0_2/initprefs.pref", "vers_7_0_2/playlists",
             "vers_7_0_2/song data", "vers_7_0_2/SamplerData", "vers_7_0_2/SamplerData/sample2",
             // the copy, renamed to the numbered names, its skin settings kept (702 is not below 700)
             "vers_7_1_3", "vers_7_1_3/ppreffs.old", "vers_7_1_3/initprefs.pref", "vers_7_1_3/playlists0",
             "vers_7_1_3/song data0", "vers_7_1_3/ZMB Artworks", "vers_7_1_3/SamplerData",
             "vers_7_1_3/SamplerData/MainSample.zirw", "vers_7_1_3/SamplerData/mainsample1_x",
             "vers_7_1_3/SamplerData/sample2",
         }},
        {"vers_6_9_9 alone: its skin settings are dropped from the copy, and it is not trimmed",
         {7, 1, 3},
         {"vers_6_9_9/initprefs.pref", "vers_6_9_9/tabs/01", "vers_6_9_9/ZMB Artworks"},
         {"vers_6_9_9", "vers_6_9_9/initprefs.pref", "vers_6_9_9/tabs", "vers_6_9_9/tabs/01", "vers_6_9_9/ZMB Artworks",
          "vers_7_1_3", "vers_7_1_3/tabs", "vers_7_1_3/tabs/01", "vers_7_1_3/ZMB Artworks"}},
        {"vers_7_0_0 alone: skin settings kept, not trimmed (700 is not above 700)",
         {7, 1, 3},
         {"vers_7_0_0/initprefs.pref", "vers_7_0_0/ZMB Artworks"},
         {"vers_7_0_0", "vers_7_0_0/initprefs.pref", "vers_7_0_0/ZMB Artworks", "vers_7_1_3", "vers_7_1_3/initprefs.pref",
          "vers_7_1_3/ZMB Artworks"}},
        {"only a newer vers_7_2_0: the root is the source, so it is copied whole as a sub-folder",
         {7, 1, 3},
         {"vers_7_2_0/ppreffs", "initprefs.pref", "lastfile.txt"},
         {"vers_7_2_0", "vers_7_2_0/ppreffs", "initprefs.pref", "lastfile.txt", "vers_7_1_3", "vers_7_1_3/vers_7_2_0",
          "vers_7_1_3/vers_7_2_0/ppreffs", "vers_7_1_3/lastfile.txt"}},
        {"vers_7_10_2 ranks above vers_7_9_9 for 7.10.3",
         {7, 10, 3},
         {"vers_7_9_9/from799", "vers_7_10_2/from7102"},
         {"vers_7_9_9", "vers_7_9_9/from799", "vers_7_10_2", "vers_7_10_2/from7102", "vers_7_10_3",
          "vers_7_10_3/from7102"}},
        {"two folders of one number: the first listed is the source",
         {7, 1, 3},
         {"vers_7_0_1/a", "VERS_7_0_1/b"},
         {"VERS_7_0_1", "VERS_7_0_1/b", "vers_7_0_1", "vers_7_0_1/a", "vers_7_1_3", "vers_7_1_3/b"}},
        {"the running version set up already: nothing changes",
         {7, 1, 3},
         QStringList(old702) << "vers_7_1_3/ppreffs",
         {"vers_7_0_2", "vers_7_0_2/ppreffs.old", "vers_7_0_2/initprefs.pref", "vers_7_0_2/playlists",
          "vers_7_0_2/song data", "vers_7_0_2/ZMB Artworks", "vers_7_0_2/SamplerData",
          "vers_7_0_2/SamplerData/MainSample.zirw", "vers_7_0_2/SamplerData/mainsample1_x",
          "vers_7_0_2/SamplerData/sample2", "vers_7_1_3", "vers_7_1_3/ppreffs"}},
        {"both playlists and playlists0: the rename does not take place",
         {7, 1, 3},
         {"vers_7_0_2/playlists/a", "vers_7_0_2/playlists0/b"},
         {"vers_7_0_2", "vers_7_0_2/playlists", "vers_7_0_2/playlists/a", "vers_7_0_2/playlists0",
          "vers_7_0_2/playlists0/b", "vers_7_1_3", "vers_7_1_3/playlists", "vers_7_1_3/playlists/a",
          "vers_7_1_3/playlists0", "vers_7_1_3/playlists0/b"}},
        {"the first version ever: nothing to copy",
         {7, 1, 3},
         {},
         {"vers_7_1_3"}},
    };
    for (const Case& c : cases) {
        // The last case's folders have to go first: a "vers_7_1_3" left over would count as a
        // version set up already, and older folders could become the source.
        QDir(root()).removeRecursively();
        // The version has to be in place before the move runs, since the move takes no argument
        // and compares the folders with it.
        RunningVersion version(c.running);
        makeTree(root(), c.before);
        // The namespace is needed here, as plain SettingsMove is the fixture's name in these
        // tests.
        prefmo::SettingsMove();
        // As a set, the expected paths may stand in any order in the table, while one path too
        // many or too few still fails the case.
        const std::set<QString> expected(c.after.begin(), c.after.end());
        EXPECT_EQ(treeOf(root()), expected) << c.what;
    }
}

TEST_F(SettingsMove, LinksAreCopiedAsLinks)
{
    RunningVersion version({7, 1, 3});
    makeTree(root(), {"vers_7_0_2/real/file"});
    // The link points at the folder that holds it. A copy that followed links would go round in it
    // without end instead of finishing.
    QFile::link(root() + QStringLiteral("/vers_7_0_2"), root() + QStringLiteral("/vers_7_0_2/up"));
    prefmo::SettingsMove();
    const QFileInfo link(root() + QStringLiteral("/vers_7_1_3/up"));
    EXPECT_TRUE(link.isSymLink());
    // The target stays the old folder: the copied link is not turned towards the new one.
    EXPECT_EQ(link.symLinkTarget(), root() + QStringLiteral("/vers_7_0_2"));
    EXPECT_EQ(fileBytes(root() + QStringLiteral("/vers_7_1_3/real/file")), "vers_7_0_2/real/file");
}

// The factory group with the tabs "05CompA" and "06CompB", on disk in the
// bundle's resources or in its packed resources file.
class FactoryTabs : public testing::TestWithParam<bool> {
protected:
    // The state is a member here because the class already has TestWithParam as its base. It is
    // set up before the test body and lasts until after it.
    SettingsState settingsState;
};

TEST_P(FactoryTabs, OnlyTheMissingTabsAreAdded)
{
    const bool packed = GetParam();
    RunningVersion version({7, 1, 3});
    TestBundle bundle;
    // The factory group is built outside the resources folder, so that both runs start from one
    // tree and differ only in how it gets into the bundle.
    const QString factory = bundle.root() + QStringLiteral("/factory");
    makeTree(factory, {"defaults/main/group/tabs/05CompA", "defaults/main/group/tabs/06CompB"});
    if (packed) {
        const auto out = platform::BinaryStream::Create(platform::FolderItem(bundle.resources() + QStringLiteral("/ZembrioResources")), true);
        ASSERT_TRUE(out);
        // The byte order has to be set before the first number is written, or the 100 below would
        // be stored in the stream's own order.
        out->SetLittleEndian(true);
        out->Write("ZembrioResources");
        out->WriteInt32(100);
        fomodule::writefolderitem(out, platform::New<platform::FolderItem>(factory));
        // Closing comes before the move, which opens the same file for reading.
        out->Close();
    } else {
        // Renaming moves the tree, so the group is then in the resources folder only.
        ASSERT_TRUE(QDir().rename(factory + QStringLiteral("/defaults"), bundle.resources() + QStringLiteral("/defaults")));
    }

    // A migrated tab set without "04DecksCD" gets nothing; then one with it
    // and "05CompA" gets "06CompB" alone.
    makeTree(root(), {"vers_7_0_2/tabs/05CompA"});
    // "05CompA" is in the old set already, so "06CompB" is the one tab whose absence shows that
    // nothing was added.
    prefmo::SettingsMove();
    EXPECT_FALSE(QFile::exists(root() + QStringLiteral("/vers_7_1_3/tabs/06CompB")));

    // The first run's "vers_7_1_3" is removed too, so the second move starts from the older folder
    // again.
    QDir(root()).removeRecursively();
    makeTree(root(), {"vers_7_0_2/tabs/04DecksCD", "vers_7_0_2/tabs/05CompA"});
    prefmo::SettingsMove();
    // The text names the older version folder, so the user's own tab was kept and not replaced by
    // the factory tab of the same name.
    EXPECT_EQ(fileBytes(root() + QStringLiteral("/vers_7_1_3/tabs/05CompA")), "vers_7_0_2/tabs/05CompA");
    // The text is the path in the factory group, which shows that this tab came from there.
    EXPECT_EQ(fileBytes(root() + QStringLiteral("/vers_7_1_3/tabs/06CompB")), "defaults/main/group/tabs/06CompB");
}

// The last argument turns the bool into a readable end of the test's name: false gives "Disk",
// true gives "Packed".
INSTANTIATE_TEST_SUITE_P(DiskAndPacked, FactoryTabs, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Packed" : "Disk"; });
