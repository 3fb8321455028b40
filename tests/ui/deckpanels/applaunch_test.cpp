// The application launch menu over a folder tree made for the test: which
// bundles and folders it lists and under which names, the order and
// uniqueness of the folder list, adding and clearing folders, and the
// choice handed to a fake opener.
#include "base/settings/prefmo.h"
#include "base/system/desktop.h"
#include "base/system/systemqueries.h"
#include "model/songs/notes.h"
#include "platform/folderitem.h"
#include "tests/ui/kit/menus/menurows.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/main/menus/mawpopupchoice.h"
#include "ui/mixer/applaunchmenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using platform::FolderItem;
using platform::New;
using menurows::texts;
using platform::Ref;

namespace {

class AppLaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // tools/: two bundles, a hidden one, a plain file named like one, a
        // file, a folder of bundles (with a hidden one) and one of documents.
        for (const char* folder : {"tools/My.Tool.app", "tools/.Hidden.app", "tools/Suite/Inner.app",
                                   "tools/Suite/.Deep.app", "tools/Suite/Deeper/Far.app", "tools/Docs/Notes",
                                   "tools/Alpha.APP", "other/Editor.app", "tools/.Group/Secret.app"})
            ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromLatin1(folder))));
        for (const char* file : {"tools/Plain.app", "tools/readme.txt", "tools/Docs/a.txt"}) {
            QFile f(root.filePath(QString::fromLatin1(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        savedList = prefmo::applaunchp;
        prefmo::applaunchp = {};
        savedOpener = Globals::SetURLOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        Globals::SetURLOpener(savedOpener);
        FileBrowserModule::SetChooser({});
        prefmo::applaunchp = savedList;
    }
    QString stored(const char* folder) const
    {
        return libpaths::AbsolutePathd(New<FolderItem>(root.filePath(QString::fromLatin1(folder))));
    }
    // Chooses the item of that text the way the main window hands it over.
    static void choose(const Ref<DMenu>& menu, const QString& text)
    {
        const auto index = texts(menu).indexOf(text);
        ASSERT_GE(index, 0) << text.toStdString();
        menu->SelectedItem(index);
        ASSERT_TRUE(mawmenus::interf_MenuSelection(menu, nullptr));
    }

    QTemporaryDir root;
    std::array<Ref<groupingTypeS>, 1> savedList;
    std::function<bool(const QUrl&)> savedOpener;
    QList<QUrl> opened;
    QString chosenFolder;
};

} // namespace

TEST_F(AppLaunch, AnEmptyListOffersOnlyTheTwoCommands)
{
    const Ref<DMenu> menu = prefmo::ApplaunchingMenu();
    EXPECT_EQ(menu->name, "applaunch");
    EXPECT_EQ(texts(menu), (QStringList{"-", "Add Folder...", "Clear List..."}));
    ASSERT_TRUE(prefmo::applaunchp[0]) << "an empty list is made";
}

TEST_F(AppLaunch, BundlesAreListedWithoutTheirExtensionAndFoldersOfBundlesWithASubmenu)
{
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) -> Ref<FolderItem> {
        EXPECT_EQ(request.mode, 1);
        return New<FolderItem>(root.filePath(chosenFolder));
    });
    // Added in reverse order, and one twice.
    for (const char* folder : {"tools", "other", "tools"}) {
        chosenFolder = QString::fromLatin1(folder);
        choose(prefmo::ApplaunchingMenu(), QStringLiteral("Add Folder..."));
    }
    EXPECT_EQ(prefmo::applaunchp[0]->types, (QList<QString>{stored("other"), stored("tools")}))
        << "sorted by path, the duplicate not added";

    const Ref<DMenu> menu = prefmo::ApplaunchingMenu();
    EXPECT_EQ(texts(menu), (QStringList{"Editor", "Alpha", "My.Tool", "Suite", "-", "Add Folder...", "Clear List..."}));
    const Ref<DMenuitem> suite = menu->Items[3];
    ASSERT_TRUE(suite->SubMenu);
    EXPECT_EQ(suite->SubMenu->name, "applaunch");
    EXPECT_EQ(texts(suite->SubMenu), QStringList{"Inner"}) << "hidden and deeper bundles are left out";

    // A choice in the menu and one in the submenu reach the opener.
    choose(menu, QStringLiteral("My.Tool"));
    suite->SubMenu->SelectedItem(0);
    ASSERT_TRUE(mawmenus::interf_MenuSelection(menu, suite->SubMenu));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(root.filePath(QStringLiteral("tools/My.Tool.app"))),
                                   QUrl::fromLocalFile(root.filePath(QStringLiteral("tools/Suite/Inner.app")))}));

    // A cancelled chooser leaves the list alone.
    FileBrowserModule::SetChooser([](const FileBrowserModule::ChooserRequest&) { return Ref<FolderItem>(); });
    choose(prefmo::ApplaunchingMenu(), QStringLiteral("Add Folder..."));
    EXPECT_EQ(prefmo::applaunchp[0]->Count(), 2);
}

TEST_F(AppLaunch, AMissingFolderIsSkippedAndKeptAndClearingEmptiesTheListAtOnce)
{
    prefmo::applaunchp[0] = New<groupingTypeS>();
    prefmo::applaunchp[0]->add(stored("gone"));
    prefmo::applaunchp[0]->add(stored("other"));
    const Ref<DMenu> menu = prefmo::ApplaunchingMenu();
    EXPECT_EQ(texts(menu), (QStringList{"Editor", "-", "Add Folder...", "Clear List..."}));
    EXPECT_EQ(prefmo::applaunchp[0]->Count(), 2) << "the missing folder stays listed";

    choose(menu, QStringLiteral("Clear List..."));
    EXPECT_EQ(prefmo::applaunchp[0]->Count(), 0);
    EXPECT_EQ(texts(prefmo::ApplaunchingMenu()), (QStringList{"-", "Add Folder...", "Clear List..."}));
    EXPECT_TRUE(opened.isEmpty());
}
