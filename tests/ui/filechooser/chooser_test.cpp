// The program's own chooser on real offscreen windows, driven by keys and
// clicks: the save dialog over an existing file with its replace question,
// the named-action uses that post once, the locations and history lists,
// the "Computer" view and the new-folder button.
#include "tests/ui/filechooser/choosertest.h"

#include "app/system/chooserservice.h"
#include "base/settings/prefs.h"
#include "model/bridge/filemod.h"
#include "model/library/filebrowserstate.h"
#include "platform/volumes.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filechooser/builtinchooser.h"
#include "ui/library/filechooser/chooserlists.h"
#include "ui/library/filechooser/choosermemory.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace dialogtest;
using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Save mode over an existing "Notes.txt": the name field shows "Notes", all
// of it selected; Return saves, and the replace question decides.
TEST_F(Chooser, SavingOverAnExistingFileAsksAndKeepsTheOldFileSafe)
{
    struct Case {
        const char* what;
        std::function<void(Chooser&, windowm&)> act;
        const char* returned; // nullptr: none
        bool oldStays;
        bool inTrash;
    };
    const std::vector<Case> cases{
        {"Replace", [](Chooser& t, windowm& w) { t.answer(w, QStringLiteral("Replace")); }, "Notes.txt", false, true},
        {"Both", [](Chooser& t, windowm& w) { t.answer(w, QStringLiteral("Both")); }, "Notes_2.txt", true, false},
        {"Return", [](Chooser&, windowm& w) { key(w, Qt::Key_Return); }, nullptr, true, false},
        {"Escape", [](Chooser&, windowm& w) { key(w, Qt::Key_Escape); }, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString notes = make(QStringLiteral("Notes.txt"), "old notes");
        const Ref<FolderItem> trashed = platform::SpecialFolder::Trash()->Child(QStringLiteral("Notes.txt"));
        if (trashed->Exists())
            trashed->Delete();
        bool asked = false;
        whenShown([&](windowm& w) {
            const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
            EXPECT_EQ(chooser->namfie->Text(), QStringLiteral("Notes"));
            EXPECT_EQ(chooser->namfie->SelStart(), 0);
            EXPECT_EQ(chooser->namfie->SelLength(), 5);
            EXPECT_EQ(chooser->CurrentFolder->NativePath(), dir.path());
            EXPECT_EQ(chooser->FolderItemListSelected, -1) << "save mode selects no row";
            EXPECT_TRUE(rows(*chooser).contains(QStringLiteral("Notes.txt"))) << "save mode lists every file";
            if (std::string(c.what) == "Replace")
                save(QStringLiteral("chooser-save"), w);
            key(w, Qt::Key_Return);
            whenShown([&](windowm& question) {
                asked = true;
                c.act(*this, question);
            });
        });
        const Ref<FolderItem> got =
            FileBrowserModule::UIGetSaveFolderitem(QString(), QStringLiteral("Notes.txt"), folder(), QString(), nullptr);
        EXPECT_TRUE(asked);
        EXPECT_FALSE(SingleFileBrowserWin::exists()) << "the chooser closed";
        if (c.returned) {
            ASSERT_TRUE(got);
            EXPECT_EQ(got->NativePath(), dir.filePath(QString::fromLatin1(c.returned)));
            EXPECT_FALSE(got->Exists()) << "the item names a free file";
        } else {
            EXPECT_FALSE(got);
        }
        EXPECT_EQ(QFile::exists(notes), c.oldStays);
        if (c.oldStays) {
            QFile file(notes);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "old notes");
        }
        EXPECT_EQ(trashed->Exists(), c.inTrash);
        QFile::remove(notes);
    }
}

// A free name comes back at once, and the folder saved in is where the
// next save opens.
TEST_F(Chooser, AFreeNameIsReturnedWithoutAQuestion)
{
    QDir(dir.path()).mkdir(QStringLiteral("logs"));
    whenShown([&](windowm& w) { key(w, Qt::Key_Return); });
    const Ref<FolderItem> got = FileBrowserModule::UIGetSaveFolderitem(QString(), QStringLiteral("Play Log.txt"),
                                                                       folder(QStringLiteral("logs")), QString(), nullptr);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->NativePath(), dir.filePath(QStringLiteral("logs/Play Log.txt")));
    ASSERT_TRUE(FileBrowserModule::lastfolderbrowsesel[2]);
    EXPECT_EQ(FileBrowserModule::lastfolderbrowsesel[2]->NativePath(), dir.filePath(QStringLiteral("logs")));
}

// Any other value of "file dialogs" leaves the chooser out: the platform's
// dialogs answer.
TEST_F(Chooser, FileDialogsOtherThanZeroUseThePlatformsDialogs)
{
    int platformAsked = 0;
    FileBrowserModule::SetDialogChooser([&](const FileBrowserModule::ChooserRequest&) -> Ref<FolderItem> {
        ++platformAsked;
        return nullptr;
    });
    Globals::Prefs->SetInt(QStringLiteral("file dialogs"), 1);
    EXPECT_FALSE(FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr));
    EXPECT_EQ(platformAsked, 1);
    EXPECT_FALSE(SingleFileBrowserWin::exists());
    FileBrowserModule::SetDialogChooser({});
}

// A chooser for a named action posts its action, or "<action> cancel",
// exactly once, whichever list has the focus, and is closed after.
TEST_F(Chooser, ANamedActionIsPostedOnce)
{
    make(QStringLiteral("a.wav"));
    make(QStringLiteral("b.wav"));
    FileBrowserModule::Locations = {folder()};
    struct Case {
        const char* what;
        bool locationsFocused;
        Qt::Key key;
        const char* posted;
    };
    for (const Case c : {Case{"file list Return", false, Qt::Key_Return, "load to samples"},
                         Case{"file list Escape", false, Qt::Key_Escape, "load to samples cancel"},
                         Case{"file list Enter on a file", false, Qt::Key_Enter, nullptr},
                         Case{"locations Return", true, Qt::Key_Return, "load to samples"},
                         Case{"locations Escape", true, Qt::Key_Escape, "load to samples cancel"}}) {
        SCOPED_TRACE(c.what);
        scripted.actions.clear();
        const Ref<SingleFileBrowserWin> chooser = openFor(QStringLiteral("load to samples"), 0);
        ASSERT_TRUE(chooser->window()->isVisible());
        EXPECT_EQ(rows(*chooser), (QStringList{"a.wav", "b.wav"}));
        EXPECT_EQ(chooser->FolderItemListSelected, 0);
        if (c.locationsFocused) {
            chooser->LocationsList->listn(true, 0);
            chooser->Main->focusedcontrol(chooser->LocationsListView);
        } else {
            EXPECT_EQ(chooser->Main->focusedcontrol(), Ref<sc>(chooser->FileListView));
        }
        QTest::keyClick(chooser->Main->canvas(), c.key);
        QTest::qWait(5);
        if (!c.posted) {
            EXPECT_TRUE(scripted.actions.isEmpty()) << "Enter opens folders only";
            chooser->Closewin();
            continue;
        }
        ASSERT_EQ(scripted.actions.size(), 1);
        EXPECT_EQ(scripted.actions[0].Action, QString::fromLatin1(c.posted));
        EXPECT_TRUE(chooser->IsClosed());
        EXPECT_FALSE(SingleFileBrowserWin::exists());
        if (c.key == Qt::Key_Return) {
            ASSERT_TRUE(FileBrowserModule::SingleLocation);
            EXPECT_EQ(FileBrowserModule::SingleLocation->NativePath(), dir.filePath(QStringLiteral("a.wav")));
            EXPECT_EQ(FileBrowserModule::LastSingleLocation->NativePath(), dir.path());
        }
        // Done and Cancel on the closed chooser do nothing more.
        chooser->Done();
        chooser->Cancel();
        EXPECT_EQ(scripted.actions.size(), 1);
    }
}

// "returnto" hands the chosen file to the control with 55 and the id.
TEST_F(Chooser, ReturnToHandsTheFileToTheControl)
{
    struct Receiver : sc {
        void action(int code, const platform::Variant& item, const platform::Variant& id, const platform::Variant&,
                    const platform::Variant&) override
        {
            codes.append(code);
            ids.append(id.StringValue());
            items.append(item.ObjectValue<FolderItem>());
        }
        QList<std::int64_t> codes;
        QStringList ids;
        QList<Ref<FolderItem>> items;
    };
    make(QStringLiteral("song.wav"));
    const auto receiver = New<Receiver>();
    FileBrowserModule::LastSingleLocation = folder();
    const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
    chooser->Construct(QStringLiteral("openfile"), receiver, QStringLiteral("returnto"));
    chooser->Show();
    chooser->FileList->DoubleClick(5, 5);
    EXPECT_TRUE(scripted.actions.isEmpty()) << "a double click on a file previews it";
    QTest::keyClick(chooser->Main->canvas(), Qt::Key_Return);
    ASSERT_EQ(receiver->codes, QList<std::int64_t>{55});
    EXPECT_EQ(receiver->ids, QStringList{"openfile"});
    EXPECT_EQ(receiver->items[0]->NativePath(), dir.filePath(QStringLiteral("song.wav")));
    EXPECT_TRUE(scripted.actions.isEmpty());
}

// The locations list shows FileBrowserModule::Locations, opens the chosen
// one, takes a folder dragged from the file list at the drop row and loses
// the selected one to Backspace; "Previous" shows the history.
TEST_F(Chooser, LocationsListOpensTakesAndRemovesLocations)
{
    QDir(dir.path()).mkpath(QStringLiteral("A/inner"));
    QDir(dir.path()).mkpath(QStringLiteral("B"));
    make(QStringLiteral("A/x.wav"));
    FileBrowserModule::Locations = {folder(QStringLiteral("B")), nullptr};
    FileBrowserModule::historyp->add(folder(QStringLiteral("B")));
    const Ref<SingleFileBrowserWin> chooser = openFor(QStringLiteral("check for new files folder"), 1);
    EXPECT_EQ(chooser->LocationsList->ListCount(), 2);
    EXPECT_EQ(chooser->LocationsListhistory->ListCount(), 1);

    // The empty entry is the "Computer" view.
    chooser->LocationsList->listn(true, 1);
    EXPECT_FALSE(chooser->CurrentFolder);
    EXPECT_EQ(chooser->FileList->ListCount(), platform::VolumeCount());
    chooser->LocationsList->listn(true, 0);
    ASSERT_TRUE(chooser->CurrentFolder);
    EXPECT_EQ(chooser->CurrentFolder->NativePath(), dir.filePath(QStringLiteral("B")));

    // Back to the top: folder A is row 0; dragged onto the locations list
    // at row 1 it becomes the second location.
    chooser->LoadFolder(folder(), false, 0);
    ASSERT_EQ(rows(*chooser), (QStringList{"A", "B"}));
    const auto drag = New<InternalDragItem>();
    ASSERT_TRUE(chooser->FileList->DragRow(drag, 0));
    EXPECT_EQ(drag->Origin, QStringLiteral("filelist"));
    chooser->LocationsList->DragOver(5, 20, drag);
    EXPECT_EQ(chooser->LocationsList->DropRow, 1);
    chooser->LocationsList->DropObject(drag);
    ASSERT_EQ(FileBrowserModule::Locations.size(), 3);
    EXPECT_EQ(FileBrowserModule::Locations[1]->NativePath(), dir.filePath(QStringLiteral("A")));
    EXPECT_EQ(chooser->LocationsList->ListCount(), 3);

    // Backspace removes the selected location only.
    chooser->LocationsList->listn(true, 0);
    chooser->Main->focusedcontrol(chooser->LocationsListView);
    QTest::keyClick(chooser->Main->canvas(), Qt::Key_Backspace);
    ASSERT_EQ(FileBrowserModule::Locations.size(), 2);
    EXPECT_EQ(FileBrowserModule::Locations[0]->NativePath(), dir.filePath(QStringLiteral("A")));
    EXPECT_EQ(chooser->LocationsList->ListCount(), 2);

    // A history row opens its folder; Backspace there empties the history.
    chooser->LocationsListhistory->listn(true, 0);
    EXPECT_EQ(chooser->CurrentFolder->NativePath(), dir.filePath(QStringLiteral("B")));
    chooser->Main->focusedcontrol(chooser->LocationsListViewhistory);
    QTest::keyClick(chooser->Main->canvas(), Qt::Key_Backspace);
    EXPECT_EQ(FileBrowserModule::historyp->Count(), 0);
    EXPECT_EQ(chooser->LocationsListhistory->ListCount(), 0);
    chooser->Closewin();
}

// The "Computer" view lists the volumes, and the path pop-up walks up to
// it; a row of -1 or past the arrays gives no item.
TEST_F(Chooser, ComputerViewAndRowsOutsideTheArrays)
{
    QDir(dir.path()).mkpath(QStringLiteral("A/B/C"));
    make(QStringLiteral("A/B/C/song.wav"));
    make(QStringLiteral("A/B/other.wav"));
    bool seen = false;
    whenShown([&](windowm& w) {
        seen = true;
        const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
        // Open mode goes down a folder holding one folder only.
        chooser->LoadFolder(folder(QStringLiteral("A")), false, 0);
        EXPECT_EQ(chooser->CurrentFolder->NativePath(), dir.filePath(QStringLiteral("A/B")));
        EXPECT_EQ(rows(*chooser), (QStringList{"C", "other.wav"}));
        EXPECT_EQ(chooser->FilePopup->Item.last(), QStringLiteral("B"));
        EXPECT_EQ(chooser->FilePopup->Item.first(), QStringLiteral("Computer"));
        EXPECT_FALSE(chooser->FolderItemListRetrieve(-1));
        EXPECT_FALSE(chooser->FolderItemListRetrieve(2));
        chooser->FolderItemListSelected = -1;
        chooser->Done();
        EXPECT_TRUE(w.isVisible()) << "open mode without a row accepts nothing";
        // "Computer" in the path pop-up: the volumes.
        chooser->FilePopup->listn(0);
        EXPECT_FALSE(chooser->CurrentFolder);
        EXPECT_EQ(chooser->FileList->ListCount(), platform::VolumeCount());
        EXPECT_EQ(chooser->FilePopup->Item, QStringList{"Computer"});
        save(QStringLiteral("computer"), w);
        key(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(FileBrowserModule::UIGetopenfolderitem(folder(), QString(), 0, QString()));
    EXPECT_TRUE(seen);
}

// "New Fold" makes the first free name and selects it; without a shown
// folder or with an empty name it makes nothing.
TEST_F(Chooser, NewFolderTakesAFreeNameAndNeedsAFolderAndAName)
{
    QDir(dir.path()).mkpath(QStringLiteral("New Folder"));
    QDir(dir.path()).mkpath(QStringLiteral("New Folder_2"));
    const Ref<SingleFileBrowserWin> chooser = openFor(QStringLiteral("check for new files folder"), 1);
    chooser->newfoldbutton->asknameeventact(QStringLiteral("new fold"), QStringLiteral("New Folder"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("New Folder_3"))).isDir());
    ASSERT_GE(chooser->FolderItemListSelected, 0);
    EXPECT_EQ(chooser->FolderitemName[chooser->FolderItemListSelected], QStringLiteral("New Folder_3"));
    const int before = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    chooser->newfoldbutton->asknameeventact(QStringLiteral("new fold"), QString());
    chooser->LoadFolder(nullptr, false, 0);
    chooser->newfoldbutton->asknameeventact(QStringLiteral("new fold"), QStringLiteral("Elsewhere"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), before);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Elsewhere")));
    chooser->Closewin();
}

} // namespace
