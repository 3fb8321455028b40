/*
 * Collects playlists and folders from the library tree and hands the collection to the export.
 * Open gets or makes the shared window, and Construct then loads its icons, sets up both lists and
 * reads the library. The tree is flattened depth first into four parallel arrays, the export side
 * uses two; a change has to reach all arrays of its side before the list's rows are rebuilt from
 * their length. Closing clears the shared reference and detaches lists and bars before the frame
 * is handed over for later release.
 */
#include "ui/library/export/exportplaylistswin.h"

#include "base/common/dictvalues.h"
#include "base/dialogs/dialogwindows.h"
#include "app/library/export/exportmodule.h"
#include "input/keytests.h"
#include "model/lists/plitli.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/export/exportplaylistsparts.h"
#include "ui/library/locationicons.h"
#include "model/library/tabmodule.h"
#include "base/values/columnstore.h"

#include <algorithm>

using exportplaylistsparts::List;
using exportplaylistsparts::View;
using platform::New;
using platform::Ref;

namespace {

// Holds the open window alive. Once a close has emptied it, the next instance() makes a new
// window.
Ref<ExportPlaylistsWin>& sharedExportWin()
{
    static Ref<ExportPlaylistsWin> window;
    return window;
}

Ref<labelsc> exportCaption(const QString& text, std::int64_t width)
{
    auto label = New<labelsc>();
    label->wid = width;
    label->hei = 22;
    label->TextValue = text;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = 11;
    label->bold2nd = false;
    label->TextAlign = 0;
    return label;
}

} // namespace

ExportPlaylistsWin::ExportPlaylistsWin() { layout(); }

ExportPlaylistsWin::~ExportPlaylistsWin()
{
    if (win)
        Event_cancelClose();
    win.reset();
}

Ref<ExportPlaylistsWin> ExportPlaylistsWin::instance()
{
    if (!sharedExportWin()) {
        sharedExportWin() = New<ExportPlaylistsWin>();
        // The links are set here because layout runs inside the constructor, before New has
        // returned a reference to hand out. They are weak because the window owns the lists and
        // hosts; strong ones would form a cycle that never frees.
        for (const Ref<List>& list : {sharedExportWin()->FileList, sharedExportWin()->AddList})
            list->window = sharedExportWin();
        for (const Ref<View>& view : {sharedExportWin()->FileListView, sharedExportWin()->AddListView})
            view->window = sharedExportWin();
    }
    return sharedExportWin();
}

bool ExportPlaylistsWin::exists() { return bool(sharedExportWin()); }

Ref<ExportPlaylistsWin> ExportPlaylistsWin::Open()
{
    const Ref<ExportPlaylistsWin> w = instance();
    // This runs for a window that is already open too, so its source selection is lost: LoadFolder
    // starts each row unselected.
    w->Construct();
    w->win->show();
    w->win->raise();
    return w;
}

windowm* ExportPlaylistsWin::window() const { return win.get(); }

void ExportPlaylistsWin::layout()
{
    win = std::make_unique<dialogparts::Frame>(2);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Export Playlists"));
    // The callbacks capture a plain this, which adds no reference to the window. They hold only as
    // long as the window does, so whatever can run them late needs a reference beside it, as the
    // closing paths pass on.
    win->onKey = [this](const QString& key) { Event_keyDown(key); };
    // Closed any other way (the program quitting): the rows are dropped.
    win->onClosing = [this] {
        Event_cancelClose();
        // Clearing the shared reference below could otherwise destroy the window, and the frame
        // with it, while the frame's own closing callback is still running.
        const Ref<ExportPlaylistsWin> self = platform::Self(this);
        // By now the shared reference may already be empty or hold a newer window, which must not
        // be dropped.
        if (sharedExportWin().get() == this)
            sharedExportWin() = nullptr;
        dialogparts::releaseLater(self, win);
    };

    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) { Event_keyDown(key); };

    Bar = New<DWindowBar>();
    Bar->wid = windowWidth;
    Bar->hei = 16;

    // Both sides take the same steps and differ in side number, width and name; the new objects go
    // out through the reference parameters. The side number later decides which of the window's
    // arrays List works on.
    const auto makeSide = [](int side, std::int64_t width, Ref<List>& list, Ref<View>& view,
                             Ref<plisterScrollBarsc>& bar, const char* name) {
        list = New<List>(side);
        list->DefaultFont = QStringLiteral("Geneva");
        view = New<View>(side);
        view->s_name = QString::fromLatin1(name);
        view->AccepMouseWheel = true;
        view->s_AcceptFocus = true;
        view->s_AcceptDragAndDrop = true;
        view->wid = width;
        view->hei = 440;
        bar = New<plisterScrollBarsc>();
        bar->wid = 18;
        bar->hei = 440;
        bar->stepsize = 1;
    };
    makeSide(0, 330, FileList, FileListView, FileListScrollbar, "FileListView");
    makeSide(1, 290, AddList, AddListView, AddListScrollbar, "AddListView");

    AddCaption = exportCaption(QStringLiteral("Export (Single File)"), 150);
    filecaption = exportCaption(QStringLiteral("Playlists"), 65);

    addbutton = New<dialogparts::Button>(QStringLiteral("OK"), 106, 22);
    addbutton->onUp = [this] { Done(); };
    cancelbutton = New<dialogparts::Button>(QStringLiteral("Cancel"), 106, 22);
    cancelbutton->onUp = [this] { Cancel(); };
    plusbutton = New<dialogparts::Button>(QString(), 52, 22);
    plusbutton->ikoni = QStringLiteral("db_right");
    plusbutton->onUp = [this] { SelectionToAddList(); };
    minusbutton = New<dialogparts::Button>(QString(), 52, 22);
    minusbutton->ikoni = QStringLiteral("db_left");
    minusbutton->onUp = [this] { RemoveSelectedAddList(); };
}

void ExportPlaylistsWin::Main_adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, filecaption, 12, 28, false, false);
    Main->adder(0, FileListView, 12, 54, false, false);
    // The bars go in at 0, 0 for now; Construct places them when it writes back the hosts'
    // extents.
    Main->adder(0, FileListScrollbar, 0, 0, false, false);
    Main->adder(0, AddCaption, 374, 28, false, false);
    Main->adder(0, AddListView, 374, 54, false, false);
    Main->adder(0, AddListScrollbar, 0, 0, false, false);
    // The right edge of this button is fixed at 360: 360 - 52 puts it at 308, leaving 14 pixels
    // before the other arrow at 374.
    Main->adder(0, plusbutton, 360 - plusbutton->wid, 500, false, false);
    Main->adder(0, minusbutton, 374, 500, false, false);
    // OK lands at 698 - 106 - 12 = 580 across and 570 - 22 - 12 = 536 down. Cancel is placed from
    // OK's position, at 580 - 106 - 12 = 462, so OK has to be added first.
    Main->adder(0, addbutton, windowWidth - addbutton->wid - 12, windowHeight - addbutton->hei - 12, false, false);
    Main->adder(0, cancelbutton, addbutton->lef - cancelbutton->wid - 12, addbutton->topp, false, false);
}

void ExportPlaylistsWin::Construct()
{
    if (!win)
        return;
    Main->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    Main->Construct();
    const Ref<Pocture> playlistShape = imageModul::giff(QStringLiteral("dp_rowsongicon"), QString(), 0, QString(), false);
    const Ref<Pocture> folderShape = imageModul::giff(QStringLiteral("dp_rowfoldericon"), QString(), 0, QString(), false);
    // Each shape is made twice, with true for the version on selected rows; the lists'
    // CellTextPaint picks by row.
    FileIcon = FileBrowserModule::CreateIcon(false, playlistShape, false);
    FileIconSel = FileBrowserModule::CreateIcon(true, playlistShape, false);
    FolderIcon = FileBrowserModule::CreateIcon(false, folderShape, false);
    FolderIconSel = FileBrowserModule::CreateIcon(true, folderShape, false);
    for (const auto& [view, list] : {std::pair(AddListView, AddList), std::pair(FileListView, FileList)}) {
        view->Construct();
        view->SetItem(list);
        list->UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
        list->DefaultRowHeight(16, 16);
        list->DefaultTextSize = 10;
        list->DefaultFont = QStringLiteral("System");
        // Written back as they are, the extents put each bar at the right
        // edge of its list and tell the list its size.
        view->ActualWidth(view->ActualWidth());
        view->ActualHeight(view->ActualHeight());
        view->ActualTop(view->ActualTop());
    }
    // Only the source arrays are refilled. AddItemList is not touched, which is how a window
    // opened again keeps its picks.
    LoadFolder();
    Bar->wid = windowWidth;
    Main->canvas()->setFocus();
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void ExportPlaylistsWin::LoadFolder()
{
    FolderItemList.clear();
    FolderItemListSelected.clear();
    FolderitemDirectory.clear();
    FolderItemListDistance.clear();
    // The bound is the last index, not a count, hence <=. An entry gets listed only if its chain
    // of parents leads up to the top level, identifier 0.
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli> playlist = tabmodule::playlist(i);
        if (playlist && playlist->ParentFolderID == 0)
            Addplaylist(playlist, 0);
    }
    // The rows are rebuilt after the arrays are full, so each row that is drawn finds its element.
    FileList->DeleteAllRows(false);
    FileList->AddRows(FolderItemList.size());
    FileList->Draw(-1);
}

void ExportPlaylistsWin::Addplaylist(const Ref<plitli>& playlist, std::int64_t depth)
{
    // A playlist already on the path from the top is not listed again: an
    // identifier of 0 would otherwise find every top-level playlist inside
    // itself, and a ring of parent links would never end.
    for (std::int64_t i = FolderItemList.size() - 1, level = depth; i >= 0 && level > 0; --i) {
        // Walking back, the nearest row with a smaller depth is the parent, then that row's
        // parent, and so on. With depths 0, 1, 2, 1 listed and a new entry at depth 2, the walk
        // tests row 3, passes rows 2 and 1, tests row 0 and stops. Only this path is tested, so a
        // playlist can still appear under two folders that share an identifier.
        if (FolderItemListDistance[i] < level) {
            if (FolderItemList[i] == playlist)
                return;
            level = FolderItemListDistance[i];
        }
    }
    // The four arrays grow together, and before the contents are visited: these come directly
    // below their folder, and the path check above reads the rows already listed.
    FolderItemList.append(playlist);
    FolderitemDirectory.append(playlist->IsFolder);
    FolderItemListSelected.append(false);
    FolderItemListDistance.append(depth);
    // Identifier 0 is the top level's: a playlist that drew it holds nothing.
    if (playlist->UniqueID == 0)
        return;
    // The whole library is searched once for each listed entry, folder or not; 200 entries mean
    // about 40,000 comparisons.
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli> child = tabmodule::playlist(i);
        if (child && child != playlist && child->ParentFolderID == playlist->UniqueID)
            Addplaylist(child, depth + 1);
    }
}

void ExportPlaylistsWin::SelectionToAddList()
{
    QList<Ref<plitli>> picked;
    for (qsizetype i = 0; i < FolderItemList.size(); ++i) {
        if (i < FolderItemListSelected.size() && FolderItemListSelected[i])
            picked.append(FolderItemList[i]);
    }
    // With nothing selected, the export list keeps its rows and its own selection.
    if (!picked.isEmpty())
        InsertToAddList(-1, picked);
}

// Duplicates are not looked for: a playlist sent across twice stands in the list twice. The source
// rows stay selected.
void ExportPlaylistsWin::InsertToAddList(std::int64_t, const QList<Ref<plitli>>& playlists)
{
    std::fill(AddItemListSelected.begin(), AddItemListSelected.end(), false);
    for (const Ref<plitli>& playlist : playlists) {
        AddItemList.append(playlist);
        AddItemListSelected.append(false);
    }
    LoadAddList();
    AddList->Draw(-1);
}

// Call this after AddItemList has changed. It discards the old rows, so a caller that wants to
// keep the scroll position and current row must save them first.
void ExportPlaylistsWin::LoadAddList()
{
    AddList->DeleteAllRows(false);
    AddList->AddRows(AddItemList.size());
}

void ExportPlaylistsWin::RemoveSelectedAddList()
{
    const std::int64_t first = AddList->listn();
    const std::int64_t scroll = AddList->ScrollPosition();
    if (AddItemList.isEmpty())
        return;
    // Going backwards keeps the indices still to be visited valid. With rows 1 and 2 selected,
    // removing 1 first would move 2 into its place and the loop would step over it.
    for (qsizetype i = AddItemList.size() - 1; i >= 0; --i) {
        if (i < AddItemListSelected.size() && AddItemListSelected[i]) {
            AddItemList.removeAt(i);
            AddItemListSelected.removeAt(i);
        }
    }
    LoadAddList();
    AddList->ScrollPosition(false, scroll);
    // With five entries, the last two removed and first = 3, the result is min(2, 3) = 2, the new
    // last row. An emptied list gives -1.
    AddList->listn(false, std::min<std::int64_t>(AddItemList.size() - 1, first));
    AddList->Draw(-1);
}

void ExportPlaylistsWin::Done()
{
    if (AddItemList.isEmpty())
        return;
    // The whole list goes, selected or not, and replaces what an earlier export left there. It is
    // stored before the action is posted, so the action finds it filled.
    ExportModule::ExportList = AddItemList;
    Windows().PostAction(ActionContainer(QStringLiteral("export list")));
    Closewin();
}

void ExportPlaylistsWin::Cancel() { Closewin(); }

void ExportPlaylistsWin::Closewin()
{
    if (!win)
        return;
    // The close can come from this window's own button or key, whose handler has still to return.
    // The extra reference keeps the window alive after the shared one is cleared and travels on
    // with the frame.
    const Ref<ExportPlaylistsWin> self = platform::Self(this);
    if (sharedExportWin().get() == this)
        sharedExportWin() = nullptr;
    Event_cancelClose();
    dialogparts::closeLater(self, win, nullptr);
}

// Both the frame and the canvas send their keys here, and both ignore the result.
bool ExportPlaylistsWin::Event_keyDown(const QString& key)
{
    if (Globals::IsEsc(key))
        Cancel();
    return false;
}

// Has to run while the canvas still exists. The owner links are cleared so that a list or bar that
// outlives the window no longer refers to its host.
void ExportPlaylistsWin::Event_cancelClose()
{
    FileList->owner = nullptr;
    AddList->owner = nullptr;
    if (FileListScrollbar)
        FileListScrollbar->Owner = nullptr;
    if (AddListScrollbar)
        AddListScrollbar->Owner = nullptr;
    Main->Destruct(0);
    Main->focusedcontrol(nullptr);
}
