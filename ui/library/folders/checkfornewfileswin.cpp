/*
 * Edits the folders a library watches, in place, through one shared window. The constructor makes
 * the controls, Construct binds them to the current library and gives the list one row for each
 * folder, and Show reveals the window. Adding a folder hides this window behind the chooser;
 * ChooserAction takes the answer, while a repeating timer covers a chooser that goes away without
 * one. Both ways of closing drop the shared reference, unhook the controls and leave the release
 * of the frame to a later step.
 */
#include "ui/library/folders/checkfornewfileswin.h"

#include "base/files/paths.h"
#include "input/keytests.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/folders/checkfornewfilesparts.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/singlefilebrowserwin.h"
#include "model/library/watchedfolders.h"
#include "base/values/columnstore.h"

#include <QTimer>


using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

Ref<CheckForNewFilesWin>& sharedCheckForNewFilesWin()
{
    // This strong reference keeps the window alive between calls; the closing paths empty it so
    // that the next instance call makes a fresh window.
    static Ref<CheckForNewFilesWin> window;
    return window;
}

} // namespace

std::function<void()> CheckForNewFilesWin::CheckForNewFiles;

CheckForNewFilesWin::CheckForNewFilesWin() { layout(); }

CheckForNewFilesWin::~CheckForNewFilesWin()
{
    // The controls are unhooked while the frame still exists, before the reset below deletes it.
    if (win)
        Event_cancelClose();
    win.reset();
}

Ref<CheckForNewFilesWin> CheckForNewFilesWin::instance()
{
    if (!sharedCheckForNewFilesWin()) {
        sharedCheckForNewFilesWin() = New<CheckForNewFilesWin>();
        // The list's way back to the window is set here, once New has returned; cell painting
        // draws nothing without it.
        sharedCheckForNewFilesWin()->FileList->window = sharedCheckForNewFilesWin();
    }
    return sharedCheckForNewFilesWin();
}

QList<Ref<FolderItem>>* CheckForNewFilesWin::TempArray() const
{
    // Points into the library object, so it holds only while library does: null before Construct
    // and again after Event_cancelClose.
    return library ? &library->newfilescheck : nullptr;
}

bool CheckForNewFilesWin::exists() { return bool(sharedCheckForNewFilesWin()); }

windowm* CheckForNewFilesWin::window() const { return win.get(); }

std::int64_t CheckForNewFilesWin::current() const
{
    // The row is checked against the array as well, so a stale cur cannot index past it: with 3
    // folders, a cur of 3 gives -1.
    return FileList && TempArray() && FileList->cur >= 0 && FileList->cur < TempArray()->size() ? FileList->cur : -1;
}

QString CheckForNewFilesWin::rowText(const Ref<FolderItem>& folder)
{
    if (!folder)
        return {};
    QString text = folder->URLPath();
    text.remove(QStringLiteral("file://localhost"));
    // This platform writes local file URLs without the host.
    if (text.startsWith(QLatin1String("file://")))
        text.remove(0, 7);
    return Globals::pathDisp(text);
}

void CheckForNewFilesWin::layout()
{
    win = std::make_unique<dialogparts::Frame>(2);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Zembrio"));
    win->SetMenuBarVisible(true);
    win->FillWithBackColor();
    win->onKey = [this](const QString& key) { Event_keyDown(key); };
    // Closed by the platform (the program quitting, say): the edits stay in
    // the library and no check starts.
    win->onClosing = [this] {
        Event_cancelClose();
        // Clearing the shared reference may drop the last one, so self keeps this object alive
        // until the callback is through.
        const Ref<CheckForNewFilesWin> self = platform::Self(this);
        if (sharedCheckForNewFilesWin().get() == this)
            sharedCheckForNewFilesWin() = nullptr;
        dialogparts::releaseLater(self, win);
    };

    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) { Event_keyDown(key); };

    Bar = New<DWindowBar>();
    Bar->hei = 16;
    Bar->hasxb = 0;
    LocationCaption = New<labelsc>();
    LocationCaption->wid = 260;
    LocationCaption->hei = 18;
    LocationCaption->TextValue = QStringLiteral("Locations to Check");
    LocationCaption->TextFontValue = QStringLiteral("System");
    LocationCaption->TextSize = 11;
    LocationCaption->bold2nd = true;
    LocationCaption->IconColorb = true;
    AddFolderButton = New<dialogparts::Button>(QStringLiteral("Add a Folder"), 126, 22);
    AddFolderButton->onUp = [this] { AddFolderButton_UpActionValid(); };
    RemoveButton = New<dialogparts::Button>(QStringLiteral("Remove"), 100, 22);
    RemoveButton->onUp = [this] { RemoveButton_UpActionValid(); };

    FileListView = New<checkfornewfilesparts::View>();
    FileListView->s_name = QStringLiteral("watchedfolders");
    FileListView->wid = 482;
    FileListView->hei = 218;
    FileListView->HScrollBar = nullptr;
    FileListView->ScrollBar->wid = 18;
    FileListView->ScrollBar->hei = 218;
    FileList = New<checkfornewfilesparts::List>();
    FileList->requiresselection = 1;
    FileList->DefaultFont = QStringLiteral("Geneva");

    donebutton = New<dialogparts::Button>(QStringLiteral("OK"), 126, 22);
    donebutton->onUp = [this] { Done(); };
}

void CheckForNewFilesWin::Main_adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, LocationCaption, 16, 29, false, false);
    Main->adder(0, AddFolderButton, 278, 26, false, false);
    // With AddFolderButton 126 wide this gives x 416, and a width of 100 ends at 516, which is 16
    // short of the window's 532.
    Main->adder(0, RemoveButton, AddFolderButton->wid + 290, 26, false, false);
    Main->adder(0, FileListView, 16, 55, false, false);
    Main->adder(0, FileListView->ScrollBar, 0, 0, false, false);
    Main->adder(0, donebutton, windowWidth - donebutton->wid - 16, FileListView->hei + 67, false, false);
}

void CheckForNewFilesWin::Construct()
{
    if (!win)
        return;
    // The library stays bound until the next Construct or the close, even if another becomes
    // current meanwhile; Done compares the two.
    library = tabmodule::curlibp();
    rowfoldericon = imageModul::giffAsIcon(QStringLiteral("drowfoldericon"), Colormods::gettextcolor);
    Main->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    // Opened again while it exists: the controls are placed already.
    if (!built) {
        built = true;
        Main->Construct();
    }
    FileListView->Construct();
    FileListView->SetItem(FileList);
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QString(), 800));
    FileList->UpdateColumns(columns, 0);
    FileList->DefaultRowHeight(16, 16);
    FileList->DefaultTextSize = 11;
    FileList->DefaultFont = QStringLiteral("System");
    FileListView->UpdateScrollBarXY();
    // Rows are emptied first so that opening again does not add to the old ones. From here on a
    // row's index is also its folder's index in TempArray, and painting, adding and removing rely
    // on that.
    FileList->DeleteAllRows(false);
    FileList->cur = -1;
    FileList->AddRows(TempArray()->size());
    Bar->wid = Main->canvas()->width();
    win->SetFocus1();
    Main->focusedcontrol(FileListView);
    // The locks are lifted only after sizes, columns and rows are in place, right before the first
    // full drawing.
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
    FileList->Draw(-1);
}

void CheckForNewFilesWin::Show()
{
    if (win)
        win->show();
}

void CheckForNewFilesWin::AddFolder(const Ref<FolderItem>& folder)
{
    if (!folder || !TempArray())
        return;
    // The folder goes in before its row, because painting the new row looks the folder up by
    // index.
    TempArray()->append(folder);
    FileList->AddRow(true);
}

void CheckForNewFilesWin::AddFolderButton_UpActionValid()
{
    const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
    // ChooserAction recognises the answer by this name, so the two texts must stay the same.
    chooser->action = QStringLiteral("check for new files folder");
    // The folder form: a watched location is a folder.
    chooser->Construct(1);
    chooser->Show();
    if (win)
        win->hide();
    // Set before the polling starts, since the timer gives up as soon as it finds the flag
    // cleared.
    choosing = true;
    awaitChooser();
}

void CheckForNewFilesWin::awaitChooser()
{
    // A weak reference, so a pending timer does not keep a closed window alive. Each shot lasts
    // 100 ms and sets up the next one while the chooser exists.
    const platform::WeakRef<CheckForNewFilesWin> self = platform::Self(this);
    QTimer::singleShot(100, [self] {
        const Ref<CheckForNewFilesWin> window = self.Get();
        if (!window || !window->choosing)
            return;
        if (SingleFileBrowserWin::exists()) {
            window->awaitChooser();
            return;
        }
        window->choosing = false;
        window->Show();
    });
}

bool CheckForNewFilesWin::ChooserAction(const QString& action)
{
    const bool chosen = action.compare(QLatin1String("check for new files folder"), Qt::CaseInsensitive) == 0;
    const bool cancelled =
        action.compare(QLatin1String("check for new files folder cancel"), Qt::CaseInsensitive) == 0;
    // False leaves the action to the caller; true means it belonged to this window, even when
    // nothing was done with it.
    if (!chosen && !cancelled)
        return false;
    // An answer that arrives after the window has closed is dropped here; instance below would
    // otherwise make a new window for it.
    if (!exists())
        return true;
    const Ref<CheckForNewFilesWin> window = instance();
    // Ends the polling, so the timer does not show the window a second time.
    window->choosing = false;
    if (chosen)
        window->AddFolder(FileBrowserModule::SingleLocation);
    window->Show();
    return true;
}

void CheckForNewFilesWin::RemoveButton_UpActionValid()
{
    const std::int64_t row = current();
    if (row < 0)
        return;
    // Folder and row go together under the same index, the folder first, so a redraw by RemoveRow
    // already reads the shortened array.
    TempArray()->removeAt(row);
    FileList->RemoveRow(row, true);
    // If the last of 3 folders was removed and cur is still 2, it now equals the size and no
    // longer names a folder, so the selection is cleared.
    if (FileList->cur >= TempArray()->size())
        FileList->cur = -1;
}

void CheckForNewFilesWin::Done()
{
    // Return is wired to both the frame and the canvas. A second call after closing finds no
    // library bound and stops here.
    if (!win || !TempArray())
        return;
    // Edited in place, the list is stored already unless the current
    // library changed meanwhile.
    if (tabmodule::curlibp() != library)
        tabmodule::curlibp()->newfilescheck = *TempArray();
    win->hide();
    if (!tabmodule::CheckForNewFilesArray().isEmpty()) {
        MoreGlobals::lastimportplaylistClear();
        if (CheckForNewFiles)
            CheckForNewFiles();
    }
    // Holds the object through the rest of the close, as the shared reference may be the last one.
    const Ref<CheckForNewFilesWin> self = platform::Self(this);
    if (sharedCheckForNewFilesWin().get() == this)
        sharedCheckForNewFilesWin() = nullptr;
    // Comes after the last use of TempArray, because it unbinds the library.
    Event_cancelClose();
    dialogparts::closeLater(self, win, nullptr);
}

bool CheckForNewFilesWin::Event_keyDown(const QString& key)
{
    if (Globals::IsReturn(key))
        Done();
    return false;
}

void CheckForNewFilesWin::Event_cancelClose()
{
    // The list and the scroll bar lose their links to the host before the canvas that carries them
    // is taken down.
    FileList->owner = nullptr;
    FileListView->ScrollBar->Owner = nullptr;
    Main->Destruct(0);
    Main->focusedcontrol(nullptr);
    // With the library gone TempArray is null, so late paints, key presses and button clicks find
    // nothing to act on.
    library = nullptr;
}
