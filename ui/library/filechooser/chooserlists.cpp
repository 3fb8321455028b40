/*
 * Paints the single-file chooser's file, location and history lists and turns clicks, keys and
 * drags in them into calls on the chooser. The selected file row lives in the chooser as
 * FolderItemListSelected: RowSelectionChanged writes it, and painting, double click and dragging
 * read it, while the other two lists go by their own listn. Handlers that act on the chooser first
 * take a reference from Chooser() and do nothing without one. DragRow packs a row number and an
 * Origin, and DropObject of the locations list reads both to tell a new folder from a reorder.
 */
#include "ui/library/filechooser/chooserlists.h"

#include "input/keytests.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/library/filebrowserstate.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filebrowser/locationrows.h"
#include "ui/library/singlefilebrowserwin.h"

#include <algorithm>
#include <cmath>

using platform::FolderItem;
using platform::Ref;

namespace filechooser {

namespace {

// Shared by the two lists that select through listn. The methods below treat a negative listn as
// no selection, so row >= 0 keeps a negative row from matching it and being painted as selected.
void paintBackground(plister& list, const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t x, std::int64_t y,
                     std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, row >= 0 && row == list.listn(), imageModul::ListColor_Back(), x, y, width, height);
}

// Without an icon nothing is drawn, and the caller's text keeps its place all the same.
void drawIcon(const Ref<GrophicsCustom>& g, const Ref<Pocture>& icon, std::int64_t x, std::int64_t y)
{
    if (icon)
        g->DrawPicture(icon, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

} // namespace

// The plain pointer holds no reference, so the chooser has to call Forget on its lists before it
// is destroyed.
ChooserList::ChooserList(SingleFileBrowserWin& chooser) : chooser_(&chooser) {}

// Handlers keep the returned reference for their whole run, so the chooser object outlives a call
// such as Done or Cancel that closes it. The null test comes first because IsClosed reads through
// the pointer.
Ref<SingleFileBrowserWin> ChooserList::Chooser() const
{
    if (!chooser_ || chooser_->IsClosed())
        return nullptr;
    return platform::Self(chooser_);
}

// ---- File list ---------------------------------------------------------------

bool ChooserFileList::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                          std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    // Without a chooser the row still gets its background, painted as unselected.
    rowbackground::Paint(g, w && row >= 0 && row == w->FolderItemListSelected, imageModul::ListColor_Back(), x, y,
                         width, height);
    return true;
}

bool ChooserFileList::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                    std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                                    std::int64_t, std::int64_t, std::int64_t)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    if (!w)
        return true;
    const bool selected = row == w->FolderItemListSelected;
    g->ForeColor(selected ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    // The bounds come from FolderitemName, the list that rowtexte reads too. Returning true here
    // leaves the cell without icon and text.
    if ((column != 0 && column != 1) || row < 0 || row >= w->FolderitemName.size())
        return true;
    // value() gives false for a row the directory list does not have, so such a row is drawn with
    // the file icon.
    const bool folder = w->FolderitemDirectory.value(row);
    drawIcon(g, folder ? (selected ? w->FolderIconSel : w->FolderIcon) : (selected ? w->FileIconSel : w->FileIcon),
             x + textX, y);
    // The text starts 12 units right of the icon's left edge, whether or not an icon was drawn.
    g->DrawStrTC(Rowtext(row, column), 0, x + textX + 12, y + textY);
    return true;
}

bool ChooserFileList::GetRowSelection(std::int64_t row)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    // With nothing selected the index may be negative; the row >= 0 test stops a negative row from
    // counting as selected.
    return w && row >= 0 && row == w->FolderItemListSelected;
}

void ChooserFileList::RowSelectionChanged(std::int64_t row, bool)
{
    // The reported row is the selected one, also for a deselection.
    if (const Ref<SingleFileBrowserWin> w = Chooser())
        w->FolderItemListSelected = row;
}

void ChooserFileList::Change()
{
    // A preview still loaded for the earlier row is reset when the selection changes.
    if (const Ref<SingleFileBrowserWin> w = Chooser(); w && w->PreviewPlayer)
        w->PreviewPlayer->Reset(false);
}

void ChooserFileList::DoubleClick(std::int64_t, std::int64_t)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    if (!w)
        return;
    // The position of the click is not used: the item comes from the stored selection. It is
    // checked on disk as well, since a listed file may have gone since the folder was loaded.
    const Ref<FolderItem> item = w->FolderItemListRetrieve(w->FolderItemListSelected);
    if (!item || !item->Exists())
        return;
    // Three outcomes: a file ends the chooser when selectfile is set, a folder is opened in either
    // mode, and a file without selectfile is previewed.
    if (w->selectfile && !item->IsFolder())
        w->Done();
    else if (item->IsFolder())
        w->LoadFolder(item, false, 0);
    else
        w->playpreviewset(0);
}

bool ChooserFileList::KeyDown(const QString& key)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    if (!w)
        return false;
    // The first match wins, so the filemod shortcuts are asked before the plain arrows. Enter and
    // Return differ: Enter opens the selected folder, Return finishes the chooser, and both are
    // passed over when keyAnswered says the key was already dealt with.
    if (filemod::osOpenFolder(key))
        w->Openfolder();
    else if (filemod::osParentFolder(key))
        w->ChangeParent(1);
    else if (Globals::IsRightArrow(key))
        w->Openfolder();
    else if (Globals::IsEnter(key) && !w->keyAnswered())
        w->Openfolder();
    else if (Globals::IsReturn(key) && !w->keyAnswered())
        w->Done();
    else if (Globals::IsLeftArrow(key))
        w->ChangeParent(1);
    else if (key == QLatin1String(" "))
        w->playpreviewset(1);
    // Done may have closed the chooser: Escape then finds none.
    if (Globals::IsEsc(key) && !w->keyAnswered() && Chooser())
        w->Cancel();
    return false;
}

bool ChooserFileList::DragRow(const Ref<InternalDragItem>& item, std::int64_t)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    if (!w || w->FolderitemName.isEmpty())
        return false;
    // The row argument is ignored in favour of the stored selection. Without a valid selection the
    // item carries its Origin but no number, and DropObject turns it away for its empty intvalue.
    const std::int64_t row = w->FolderItemListSelected;
    if (row >= 0 && row < w->FolderitemName.size()) {
        item->AddInteger(row);
        item->AddString(w->FolderitemName[row]);
    }
    item->Origin = FileListOrigin;
    return true;
}

QString ChooserFileList::rowtexte(std::int64_t row, std::int64_t)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    return w && row >= 0 && row < w->FolderitemName.size() ? w->FolderitemName[row] : QString();
}

// ---- Locations -----------------------------------------------------------------

bool ChooserLocationsList::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                               std::int64_t x, std::int64_t y, std::int64_t width,
                                               std::int64_t height)
{
    paintBackground(*this, g, row, x, y, width, height);
    return true;
}

bool ChooserLocationsList::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                         std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                                         std::int64_t, std::int64_t, std::int64_t)
{
    const auto& locations = FileBrowserModule::Locations;
    if ((column != 0 && column != 1) || row < 0 || row >= locations.size())
        return true;
    locationrows::Paint(g, FileBrowserModule::FileBrowserFolderItemName(locations[row]), row == listn(), x + textX, y,
                        textY);
    return true;
}

void ChooserLocationsList::Change()
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    const std::int64_t row = listn();
    // The row is checked against Locations itself, as that list is shared and may have changed
    // since the rows were loaded.
    if (!w || row < 0 || row >= FileBrowserModule::Locations.size())
        return;
    w->LoadFolder(FileBrowserModule::Locations[row], false, 0);
}

bool ChooserLocationsList::KeyDown(const QString& key)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    const std::int64_t row = listn();
    if (!w || row < 0)
        return false;
    // Backspace takes out the one selected location; the rows are then loaded anew so that they
    // match the shared list again.
    if (Globals::IsBackSpace(key) && row < FileBrowserModule::Locations.size()) {
        FileBrowserModule::Locations.removeAt(row);
        w->LoadLocations();
    }
    if (Globals::IsEsc(key) && !w->keyAnswered())
        w->Cancel();
    return false;
}

bool ChooserLocationsList::DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    const auto& locations = FileBrowserModule::Locations;
    item->AddInteger(row);
    item->AddString(row >= 0 && row < locations.size() ? FileBrowserModule::FileBrowserFolderItemName(locations[row])
                                                       : QString());
    item->ShowPoctureAlways = false;
    item->NoPocture = false;
    item->Origin = LocationsListOrigin;
    return true;
}

// The drop mark stays hidden until the first DragOver has set DropRow for this drag; otherwise it
// could show at the row of an earlier one.
void ChooserLocationsList::DragEnter(const Ref<InternalDragItem>&) { ShowDropRow = false; }

void ChooserLocationsList::DragOver(std::int64_t, std::int64_t y, const Ref<InternalDragItem>& item)
{
    // The mark appears for a reorder alone. DropRow is set for other drags too, because DropObject
    // also inserts a folder from the file list at that row.
    ShowDropRow = item && item->Origin == LocationsListOrigin;
    DropRow = DropRowFromY(y);
    Draw(-1);
}

void ChooserLocationsList::DragExit(const Ref<InternalDragItem>&)
{
    ShowDropRow = false;
    Draw(-1);
}

void ChooserLocationsList::DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    if (!w || !item || item->intvalue.empty())
        return;
    auto& locations = FileBrowserModule::Locations;
    const std::int64_t n = item->intvalue.front();
    // The size itself is a valid position and means the end: with 3 locations a DropRow of 7
    // becomes 3, and -1 becomes 0.
    const std::int64_t d = std::clamp<std::int64_t>(DropRow, 0, locations.size());
    if (item->Origin == FileListOrigin) {
        // Only a folder row becomes a location.
        if (!w->FolderitemDirectory.value(n, false))
            return;
        if (const Ref<FolderItem> folder = w->FolderItemListRetrieve(n)) {
            locations.insert(d, folder);
            w->LoadLocations();
        }
        return;
    }
    if (item->Origin != LocationsListOrigin)
        return;
    // For a reorder n is a row of Locations. A negative result means there is no row to select, so
    // the list is left as it is.
    const std::int64_t to = locationrows::Move(n, d);
    if (to < 0)
        return;
    listn(true, to);
    Draw(-1);
}

// ---- History ---------------------------------------------------------------------

bool ChooserHistoryList::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                             std::int64_t x, std::int64_t y, std::int64_t width,
                                             std::int64_t height)
{
    paintBackground(*this, g, row, x, y, width, height);
    return true;
}

bool ChooserHistoryList::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                                       std::int64_t, std::int64_t, std::int64_t)
{
    const Ref<filebrowserhistorylist> history = FileBrowserModule::historyp;
    if (!history)
        return true;
    // ubound is the last valid row, not a count, hence > where the locations list compares its
    // size with >=.
    if ((column != 0 && column != 1) || row < 0 || row > history->ubound())
        return true;
    locationrows::Paint(g, history->text(row), row == listn(), x + textX, y, textY);
    return true;
}

void ChooserHistoryList::Change()
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    const Ref<filebrowserhistorylist> history = FileBrowserModule::historyp;
    const std::int64_t row = listn();
    if (!w || !history || row < 0)
        return;
    if (const Ref<FolderItem> folder = history->folderitem(row))
        w->LoadFolder(folder, false, 0);
}

bool ChooserHistoryList::KeyDown(const QString& key)
{
    const Ref<SingleFileBrowserWin> w = Chooser();
    if (!w)
        return false;
    if (Globals::IsEsc(key)) {
        if (!w->keyAnswered())
            w->Cancel();
        return false;
    }
    // Unlike in the locations list, Backspace empties the whole history here, though a row must be
    // selected first.
    if (listn() >= 0 && Globals::IsBackSpace(key) && FileBrowserModule::historyp) {
        FileBrowserModule::historyp->Clear();
        w->LoadLocationshistory();
    }
    return false;
}

// ---- Path pop-up and "New Fold" ------------------------------------------------

ChooserPathPopup::ChooserPathPopup(SingleFileBrowserWin& chooser) : chooser_(&chooser) { directlistn = true; }

void ChooserPathPopup::Changed(std::int64_t index)
{
    // Filling the rows can report changes as well; without this test they would send the chooser
    // to another folder while it builds the menu.
    if (filling || !chooser_ || chooser_->IsClosed() || index < 0)
        return;
    const Ref<SingleFileBrowserWin> keep = platform::Self(chooser_);
    // Rows run from the top down, so the distance to the last row is the number of levels to
    // climb. With 4 rows, index 3 gives 0 and stays in the folder, index 1 gives 2, and index 0
    // gives 3.
    keep->ChangeParent(Count() - 1 - index);
}

ChooserNewFolderButton::ChooserNewFolderButton(SingleFileBrowserWin& chooser)
    : dialogbutton(QStringLiteral("New Fold"), 0), chooser_(&chooser)
{
}

void ChooserNewFolderButton::asknameevent(const QString& tag, const QString& name)
{
    if (!chooser_ || chooser_->IsClosed())
        return;
    // The reference keeps the chooser alive while it handles the name, even if that closes it.
    const Ref<SingleFileBrowserWin> keep = platform::Self(chooser_);
    keep->newfoldbutton_asknameevent(tag, name);
}

} // namespace filechooser
