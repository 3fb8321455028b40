// The chooser and what comes from outside it: files and folders dragged in
// from the desktop and dropped on its window move it to their folder, and
// the menu bar's Edit items reach its focused name field.
#include "tests/ui/filechooser/choosertest.h"
#include "tests/support/outsidedrop.h"

#include "base/settings/prefs.h"
#include "model/bridge/filemod.h"
#include "model/library/filebrowserstate.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/menubar.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/menubarmirror.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filechooser/builtinchooser.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace dialogtest;
using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class ChooserFromOutside : public Chooser {
protected:
    void SetUp() override
    {
        Chooser::SetUp();
        for (const char* name : {"Album/song.wav", "Album/b side.wav", "Other/x.wav", "top.wav"})
            make(QString::fromLatin1(name));
    }
    // A chooser for a named action, shown without waiting, on the temp root.
    Ref<SingleFileBrowserWin> open(std::int64_t mode) { return openFor(QStringLiteral("load to samples"), mode); }
    // The data dragged in from outside over the canvas, dropped at one place.
    static void drop(QWidget* canvas, const QMimeData& data) { guitest::dropFromOutside(canvas, data, QPoint(400, 200)); }
};

// A folder dropped from outside is shown, a file shows its folder, and of
// several items only the first counts; a drop without a local file (nothing
// at all, a web address, plain text) leaves the folder shown.
TEST_F(ChooserFromOutside, ADroppedFolderOrFileShowsThatFolder)
{
    struct Case {
        const char* what;
        QStringList dropped; // relative to the root; "http:" for a web address
        const char* shown;   // relative to the root; "" the root itself
    };
    const std::vector<Case> cases{
        {"a folder", {"Album"}, "Album"},
        {"a file", {"Other/x.wav"}, "Other"},
        {"a file beside the folders", {"top.wav"}, ""},
        {"two folders", {"Other", "Album"}, "Other"},
        {"nothing", {}, ""},
        {"a web address", {"http:"}, ""},
    };
    const Ref<SingleFileBrowserWin> chooser = open(0);
    ASSERT_TRUE(chooser->window()->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a folder other than the ones it may show.
        chooser->LoadFolder(New<FolderItem>(dir.filePath(QStringLiteral("Album"))), false, 0);
        if (QString::fromLatin1(c.shown) == QLatin1String("Album"))
            chooser->LoadFolder(New<FolderItem>(dir.path()), false, 0);
        const QString before = chooser->CurrentFolder->NativePath();
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& item : c.dropped)
            urls.append(item == QLatin1String("http:") ? QUrl(QStringLiteral("https://example.org/a.wav"))
                                                        : QUrl::fromLocalFile(dir.filePath(item)));
        data.setUrls(urls);
        data.setText(QStringLiteral("some text"));
        drop(chooser->Main->canvas(), data);
        ASSERT_TRUE(chooser->CurrentFolder);
        if (c.dropped.isEmpty() || c.dropped.front() == QLatin1String("http:")) {
            EXPECT_EQ(chooser->CurrentFolder->NativePath(), before);
            continue;
        }
        const QString shown = QString::fromLatin1(c.shown);
        EXPECT_EQ(chooser->CurrentFolder->NativePath(), shown.isEmpty() ? dir.path() : dir.filePath(shown));
        if (shown == QLatin1String("Album")) {
            EXPECT_EQ(chooser->FolderitemName, (QStringList{"b side.wav", "song.wav"}));
        }
    }
}

// The menu bar's Paste, Copy and Select All, chosen with the chooser in
// front, act on the name field when it has the focus, and leave it alone
// when the file list has it.
TEST_F(ChooserFromOutside, TheEditMenuPastesIntoAndCopiesFromTheFocusedNameField)
{
    auto edit = New<DMenu>();
    edit->name = "Edit";
    for (const char* text : {"Undo", "Copy", "Paste", "Select All"})
        edit->AddItem(text, QString());
    menubarmirror::Copy(*MacMenu::instance(), "Edit", edit);
    const Ref<platform::MenuItem> menu = MacMenu::instance()->Menu("EditMenu");
    ASSERT_TRUE(menu);
    const Ref<platform::MenuItem> copy = menu->Child("Copy");
    const Ref<platform::MenuItem> paste = menu->Child("Paste");
    const Ref<platform::MenuItem> selectAll = menu->Child("Select All");
    ASSERT_TRUE(copy && paste && selectAll);

    const Ref<SingleFileBrowserWin> chooser = open(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser->window()));
    ASSERT_EQ(front(), chooser->window());
    const Ref<editfieldsc> field = chooser->namfie;
    clickAt(*chooser->window(), int(field->lef + field->wid / 2), int(field->topp + field->hei / 2));
    ASSERT_EQ(chooser->Main->focusedcontrol(), Ref<sc>(field));

    field->Text(QStringLiteral("Draft"));
    field->SelectAll();
    platform::clipboard::SetText(QStringLiteral("Set One"));
    paste->Action();
    EXPECT_EQ(field->Text(), QStringLiteral("Set One"));

    field->SelStart(false, 4);
    field->SelLength(false, 3);
    copy->Action();
    EXPECT_EQ(platform::clipboard::Text(), QStringLiteral("One"));

    field->SelLength(false, 0);
    selectAll->Action();
    EXPECT_EQ(field->SelStart(), 0);
    EXPECT_EQ(field->SelLength(), 7);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-file-browser"), QStringLiteral("chooser-edit-paste"),
                                    drawnCanvas(*chooser->window())));

    // With the file list focused the field keeps its text and the clipboard
    // its own.
    chooser->Main->focusedcontrol(chooser->FileListView);
    platform::clipboard::SetText(QStringLiteral("elsewhere"));
    paste->Action();
    copy->Action();
    EXPECT_EQ(field->Text(), QStringLiteral("Set One"));
    EXPECT_EQ(platform::clipboard::Text(), QStringLiteral("elsewhere"));
}

} // namespace
