// The settings folders as a whole: the recursive deletion (what it spares,
// links removed as links), the default restore, the backup into a folder the
// user chooses; and the application's small services.
#include "app/appobject.h"
#include "base/common/messagetable.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/system/desktop.h"
#include "base/system/device.h"
#include "model/effects/efftypes.h"
#include "tests/platform/scratch.h"
#include "touchfile.h"
#include "model/effects/effparamdefine.h"
#include "ui/library/filebrowsermodule.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using platform::FolderItem;
using platform::Ref;

namespace {

// Every entry below the folder, as paths relative to it, sorted; links are
// listed, not entered.
QStringList tree(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(folder).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

Ref<FolderItem> item(const QString& path) { return platform::New<FolderItem>(path); }

} // namespace

// What a deletion spares, by mode and keep name; the folders on the way to
// a spared item stay, and links go without what they point to.
TEST(DeleteFolder, SparesByModeAndNameAndNeverFollowsLinks)
{
    const struct {
        const char* name;
        std::int64_t mode;
        QString keep;
        QStringList left; // below the folder; empty: the folder is gone too
    } cases[] = {
        {"mode 0 spares Playlists", 0, {}, {"a", "a/b", "a/b/playlists", "a/b/playlists/list"}},
        {"mode 1 deletes all", 1, {}, {}},
        {"mode 1 with a keep name", 1, QStringLiteral("KEEP.TXT"), {"a", "a/keep.txt", "keep.txt"}},
    };
    const QString outside = scratchFolder("link targets").NativePath();
    touch(outside + QStringLiteral("/target.txt"));
    touch(outside + QStringLiteral("/folder/inside.txt"));
    for (const auto& c : cases) {
        const QString root = scratchFolder("deleted").NativePath();
        touch(root + QStringLiteral("/a/b/playlists/list"));
        touch(root + QStringLiteral("/a/b/other"));
        touch(root + QStringLiteral("/a/keep.txt"));
        touch(root + QStringLiteral("/keep.txt"));
        touch(root + QStringLiteral("/z"));
        ASSERT_TRUE(QFile::link(outside + QStringLiteral("/target.txt"), root + QStringLiteral("/file link")));
        ASSERT_TRUE(QFile::link(outside + QStringLiteral("/folder"), root + QStringLiteral("/a/b/folder link")));
        app().DeleteFolder(item(root), c.mode, c.keep);
        EXPECT_EQ(QFileInfo::exists(root), !c.left.isEmpty()) << c.name;
        if (!c.left.isEmpty())
            EXPECT_EQ(tree(root), c.left) << c.name;
        EXPECT_EQ(tree(outside), (QStringList{"folder", "folder/inside.txt", "target.txt"})) << c.name;
    }
}

// A link given as the folder itself is removed; its target stays whole.
TEST(DeleteFolder, ALinkGivenAsTheFolderIsRemovedAlone)
{
    const QString target = scratchFolder("linked folder").NativePath();
    touch(target + QStringLiteral("/inside.txt"));
    const QString link = scratchFolder("link holder").NativePath() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(target, link));
    app().DeleteFolder(item(link), 1, QString());
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(tree(target), QStringList{"inside.txt"});
}

// The restore deletes every version's data but "Playlists", and reveals
// the running version's folder, made anew; without any root it makes the
// root and the version folder.
TEST(RestoreAllDefaults, KeepsPlaylistsAndRevealsTheVersionFolder)
{
    QList<QUrl> opened;
    const auto previous = Globals::SetURLOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const QString root = prefmo::GetSettingsFolder(2)->NativePath();
    for (const bool withData : {true, false}) {
        QDir(root).removeRecursively();
        if (withData) {
            touch(root + QStringLiteral("/vers_6_0_0/ppreffs"));
            touch(root + QStringLiteral("/vers_6_0_0/Playlists/mine"));
            touch(root + QStringLiteral("/") + prefmo::versionString() + QStringLiteral("/song data0"));
        }
        opened.clear();
        app().RestoreAllDefaults();
        const QString version = prefmo::versionString();
        QStringList expected{version};
        if (withData)
            expected << QStringLiteral("vers_6_0_0") << QStringLiteral("vers_6_0_0/Playlists")
                     << QStringLiteral("vers_6_0_0/Playlists/mine");
        expected.sort();
        EXPECT_EQ(tree(root), expected);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(root));
    }
    Globals::SetURLOpener(previous);
}

// The backup copies the version folder into the chosen folder and says so;
// a folder that holds a settings root, or no choice, copies nothing and
// says nothing.
TEST(BackupSettings, CopiesTheVersionFolderUnlessTheDestinationHoldsARoot)
{
    ScriptedWindows windows;
    DialogWindows* previous = SetWindows(&windows);
    Globals::MessInit();
    touch(prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/ppreffs"));
    QString chosen;
    QString prompt;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        prompt = request.prompt;
        return chosen.isEmpty() ? nullptr : item(chosen);
    });
    const QString version = prefmo::versionString();
    const struct {
        const char* name;
        bool choose;
        bool holdsRoot;
        QStringList after;
        int messages;
    } cases[] = {
        {"a plain folder", true, false, {version, version + QStringLiteral("/ppreffs")}, 1},
        {"a folder with a settings root", true, true, {"zembrixx settings"}, 0},
        {"nothing chosen", false, false, {}, 0},
    };
    for (const auto& c : cases) {
        const QString destination = scratchFolder("backup").NativePath();
        if (c.holdsRoot)
            QDir().mkpath(destination + QStringLiteral("/zembrixx settings"));
        chosen = c.choose ? destination : QString();
        windows.messages.clear();
        app().BackupSettings();
        EXPECT_EQ(prompt, QStringLiteral("Select Destination")) << c.name;
        EXPECT_EQ(tree(destination), c.after) << c.name;
        ASSERT_EQ(windows.messages.size(), c.messages) << c.name;
        if (c.messages == 1)
            EXPECT_EQ(windows.messages[0]->text, QStringLiteral("A backup of your settings has been written.")) << c.name;
    }
    FileBrowserModule::SetChooser(nullptr);
    SetWindows(previous);
}

// The now-playing file goes at quit only when this run wrote it.
TEST(SmallServices, TheNowPlayingFileGoesOnlyWhenThisRunWroteIt)
{
    const QString file = QDir::homePath() + QStringLiteral("/.local/share/Nicecast/NowPlaying.txt");
    for (const bool written : {true, false}) {
        touch(file);
        Globals::NiceCastInfoWritten = written;
        app().CleanNiceCastInfo();
        EXPECT_EQ(QFileInfo::exists(file), !written) << written;
        EXPECT_TRUE(QFileInfo(file).dir().exists()) << written;
        EXPECT_FALSE(Globals::NiceCastInfoWritten);
    }
}

// The named colour of a file item, by name without letter case; light grey
// for none.
TEST(SmallServices, TheUserColourOfAnItemByName)
{
    Globals::LastColors = {platform::New<ColorStore>(QStringLiteral("Red Song.mp3"), platform::Color{200, 0, 0, 0}),
                           platform::New<ColorStore>(QStringLiteral("blue.wav"), platform::Color{0, 0, 200, 0}),
                           platform::New<ColorStore>(QStringLiteral("Blue.wav"), platform::Color{0, 0, 100, 0})};
    const struct {
        QString path;
        std::int64_t index;
        std::uint32_t colour;
    } cases[] = {
        {QStringLiteral("/music/red song.MP3"), 0, 0xC80000},
        {QStringLiteral("/other/BLUE.WAV"), 1, 0x0000C8},
        {QStringLiteral("/music/green.mp3"), -1, 0xF3F3F3},
        {QString(), -1, 0xF3F3F3},
    };
    for (const auto& c : cases) {
        const Ref<FolderItem> file = c.path.isEmpty() ? nullptr : item(c.path);
        EXPECT_EQ(app().FindColorIndex(file), c.index) << c.path.toStdString();
        app().FindUserColor(file);
        EXPECT_EQ(app().UserPickedColor.ToInteger(), c.colour) << c.path.toStdString();
    }
    Globals::LastColors.clear();
}

// The effect parameter definitions are made anew at each call; the double
// click interval is 16 ticks.
TEST(SmallServices, SetupDictsAndDoubleClickTime)
{
    app().ReadSetupDicts();
    const Ref<effParamDefine> first = effm::effparamdefinep;
    ASSERT_TRUE(first);
    app().ReadSetupDicts();
    EXPECT_NE(effm::effparamdefinep, first);
    Globals::DoubleClickTime = 0;
    app().GetDoubleClickTime();
    EXPECT_EQ(Globals::DoubleClickTime, 16);
    effm::effparamdefinep = nullptr;
}
