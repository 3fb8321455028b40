// The application's folders: beside the bundle, in the settings folder, the
// audio cache and the last sample folder.
#include "base/files/folders.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/system/desktop.h"
#include "apptest.h"

#include <QStandardPaths>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Builds the expected path from the standard config location, so the tests do not compare prefmo's
// answer with itself.
QString settingsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zembrixx settings");
}

} // namespace

TEST(ApplicationFolders, BesideTheBundle)
{
    TestBundle bundle;
    EXPECT_EQ(Globals::appexecutablefileParentf()->NativePath(), bundle.bin());
    EXPECT_EQ(Globals::inAppRootReally(QStringLiteral("user data folder name.txt"))->NativePath(),
              bundle.root() + QStringLiteral("/user data folder name.txt"));

    // Has to run before the folder is made: without "Controllers" in the bundle root the result is
    // null, and the lookup does not create it.
    EXPECT_FALSE(Globals::GetControllerFolderItem(QString()));
    QDir().mkpath(bundle.root() + QStringLiteral("/Controllers"));
    EXPECT_EQ(Globals::GetControllerFolderItem(QString())->NativePath(), bundle.root() + QStringLiteral("/Controllers"));
    // A name gets the ending ".zhc" and is returned as an item even when no such file exists.
    const Ref<FolderItem> setup = Globals::GetControllerFolderItem(QStringLiteral("My Controller"));
    EXPECT_EQ(setup->NativePath(), bundle.root() + QStringLiteral("/Controllers/My Controller.zhc"));
    EXPECT_FALSE(setup->Exists());
}

TEST(ApplicationFolders, SettingsSubfoldersAreMadeOnFirstUse)
{
    // Version 1.2.3, for example, would give "vers_1_2_3".
    const QString version = settingsRoot() + QStringLiteral("/vers_%1_%2_%3")
                                                 .arg(ZEMBRIO_VERSION_MAJOR)
                                                 .arg(ZEMBRIO_VERSION_MINOR)
                                                 .arg(ZEMBRIO_VERSION_PATCH);
    EXPECT_EQ(prefmo::GetSettingsFolder(0)->NativePath(), version);
    EXPECT_TRUE(QDir(version).exists());
    EXPECT_FALSE(prefmo::GetSettingsFolder(1));

    struct Case {
        const char* name;
        // A plain function pointer; the lambda for "Controllers" converts to it because it
        // captures nothing.
        Ref<FolderItem> (*get)();
    };
    const Case cases[] = {
        {"temp", Globals::GetSettingsFolderTemporary},
        {"web", Globals::GetSettingsFolderWeb},
        {"Controllers", [] { return Globals::GetControllerFolderItemUser(QString()); }},
    };
    for (const Case& c : cases) {
        const QString path = version + QLatin1Char('/') + QLatin1String(c.name);
        // The getter must be what makes the folder, so a folder left by an earlier run or test
        // would fail here.
        EXPECT_FALSE(QDir(path).exists()) << c.name;
        EXPECT_EQ(c.get()->NativePath(), path);
        EXPECT_TRUE(QDir(path).exists()) << c.name;
        EXPECT_EQ(c.get()->NativePath(), path); // and again, now that it exists
    }
    EXPECT_EQ(Globals::GetControllerFolderItemUser(QStringLiteral("Pad"))->NativePath(),
              version + QStringLiteral("/Controllers/Pad.zhc"));
}

TEST(ApplicationFolders, TheAudioCacheFolderIsTheEnginesAndNeverMadeHere)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/")
        + app().appname1;
    // Clears any leftover cache folder, so that the first lookup meets a missing one.
    QDir(cache).removeRecursively();
    EXPECT_FALSE(Globals::GetAudioCacheFolder(0));
    EXPECT_FALSE(QDir(cache).exists());
    QDir().mkpath(cache);
    // The argument 3 leaves no trace in the path; once the folder exists, the result is the folder
    // itself.
    EXPECT_EQ(Globals::GetAudioCacheFolder(3)->NativePath(), cache);
}

TEST(ApplicationFolders, LastSampleFolderAndDocumentation)
{
    // Null stands for no folder chosen yet, and the getter then falls back to the desktop.
    Globals::LastSampleFolderValue = nullptr;
    EXPECT_EQ(Globals::LastSampleFolder()->NativePath(), platform::SpecialFolder::Desktop()->NativePath());
    Globals::LastSampleFolderValue = emptyFolder(QStringLiteral("samples"));
    EXPECT_EQ(Globals::LastSampleFolder(), Globals::LastSampleFolderValue);
    // The value is global, so the sample folder must not carry over into later tests.
    Globals::LastSampleFolderValue = nullptr;

    QList<QUrl> opened;
    // The opener records the URL in a local list, captured by reference, and opens nothing.
    const auto previous = Globals::SetURLOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    Globals::showDocumentation();
    // Put back before the assertion: a failing ASSERT_EQ returns at once and would leave an opener
    // that refers to a destroyed list.
    Globals::SetURLOpener(previous);
    // Guards the indexing of opened[0] below.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].path(), QStringLiteral("/downloaddocumentation.html"));
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
}
