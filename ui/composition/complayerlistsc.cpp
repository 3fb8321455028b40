/*
 * Shows one of a composition's lists, picked by the mode of the bound compLayerList. The rows stay
 * in the compLayer document and are asked for again on painting, while the compLayerList keeps the
 * chosen row and a copy of the selection. bind connects view and list in both directions;
 * rowsChanged then brings count and chosen row into the view, and RowSelectionChanged and Change
 * carry user changes back. A drag packs the selected objects with the list's name, and the drop
 * uses that name to choose between moving rows and inserting copies.
 */
#include "ui/composition/complayerlistsc.h"

#include "base/values/columnstore.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "composition/complayerpart.h"
#include "model/files/audiofiletypes.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "base/system/keyboardstate.h"
#include "platform/clock.h"
#include "platform/folderitem.h"
#include "platform/numbers.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;

namespace {

// The text an empty list shows, by mode; the folder list shows none.
QString clListEmptyText(compLayer& c, std::int64_t mode)
{
    switch (mode) {
    case 0: return c.PartCount() == 0 ? QStringLiteral("Parts") : QString();
    case 1: {
        const Ref<compLayerPart> p = c.Curp();
        return !p || p->layer.empty() ? QStringLiteral("Tracks") : QString();
    }
    case 2: return c.storage.empty() ? QStringLiteral("Storage") : QString();
    case 3: return QStringLiteral("Stor Layers");
    default: return {};
    }
}

} // namespace

// The list points back at its view, so that pointer must go before the view does. It is cleared
// only while it still names this view, since another view may have bound the same list since.
compLayerListsc::~compLayerListsc()
{
    if (list && list->shown == this)
        list->shown = nullptr;
}

void compLayerListsc::Constructor(const QString& name)
{
    ttmode = 1;
    RealName = name;
}

// Lets go of the old list before taking the new one; passing null just unbinds. The view's
// RealName is copied to the list here, so Constructor has to run first for the list to get the
// name.
void compLayerListsc::bind(const Ref<compLayerList>& shown)
{
    if (list && list->shown == this)
        list->shown = nullptr;
    list = shown;
    if (!list)
        return;
    list->shown = this;
    list->RealName = RealName;
    rowsChanged();
}

// For handlers that make sense only on a bound list: it throws instead of returning nothing.
// Methods that may run unbound, such as Change and DrawOver, test list and clp themselves.
compLayer& compLayerListsc::document() const
{
    if (!list || !list->clp)
        throw platform::MissingObjectException("compLayerList.clp");
    return *list->clp;
}

void compLayerListsc::rowsChanged()
{
    if (!list || !list->clp)
        return;
    ListCount(list->clp->listc(list->mode));
    // The chosen row comes from the list object, so a newly bound view takes up the row remembered
    // there.
    listnSet_t = list->listnSet_t;
    Draw(-1);
}

void compLayerListsc::UpdateColumnsT()
{
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QStringLiteral("title"), 400));
    columns->Resize(Width(), 0);
    UpdateColumns(columns, 0);
}

bool compLayerListsc::GetRowSelection(std::int64_t row)
{
    compLayer& c = document();
    return row >= 0 && row < c.listc(list->mode) && c.selected(list->mode, row);
}

// Writes one row's new state to the document and to the list's copy. The copy is sized in Change
// and may be shorter than the document's list, hence its own bounds check.
void compLayerListsc::RowSelectionChanged(std::int64_t row, bool selected)
{
    compLayer& c = document();
    if (row < 0 || row >= c.listc(list->mode))
        return;
    c.selected(list->mode, row, selected);
    if (row < std::int64_t(list->selectedRows.size()))
        list->selectedRows[std::size_t(row)] = selected;
    // The chosen row follows the selection upwards only: with row 5 chosen, selecting row 2 makes
    // 2 the chosen row, while selecting row 7 leaves 5. With no row chosen (-1) nothing moves, and
    // a lockChange of 1 holds the row where it is.
    if (selected && row < listnSet_t && list->lockChange != 1) {
        listnSet_t = row;
        list->listnSet_t = row;
        c.listChange(list->mode);
    }
}

void compLayerListsc::beforeListnChange()
{
    if (list && list->clp && (list->mode == 0 || list->mode == 1))
        list->clp->updateFileEffectParams();
}

// Rebuilds the selection copy from the document and records the chosen row even while changes are
// locked or ignored. Those two flags hold back only the notice to the document and the row stored
// on its current object.
void compLayerListsc::Change()
{
    if (!list || !list->clp)
        return;
    compLayer& c = *list->clp;
    const std::int64_t rows = c.listc(list->mode);
    list->selectedRows.assign(std::size_t(rows), false);
    for (std::int64_t row = 0; row < rows; ++row)
        list->selectedRows[std::size_t(row)] = c.selected(list->mode, row);
    list->listnSet_t = listn();
    if (list->lockChange == 1 || list->change_ignore == 1)
        return;
    c.listChange(list->mode);
    if (const Ref<compLayerObj> current = c.listOBJ(list->mode))
        current->listn_stored = listn();
}

// Unselected rows alternate between two colours by row number and get a separator line at the
// right edge; a selected row gets the bevel fill without that line.
bool compLayerListsc::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                          std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (Selected(row)) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, x, y, width, height, true, true, false);
        return true;
    }
    g->ForeColor(row % 2 == 0 ? imageModul::ListColor_Mod() : imageModul::ListColor_Back());
    g->FillRect(x, y, width, height);
    g->ForeColor(imageModul::ListColor_Misc());
    g->DrawLine(x + width - 1, y, x + width - 1, y + height);
    return true;
}

// Draws the icons first, from the right edge inwards, because they decide how much width is left
// for the text. Up to two are drawn, in the text's colour.
bool compLayerListsc::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                    std::int64_t inset, std::int64_t baseline, std::int64_t x, std::int64_t y,
                                    std::int64_t width, std::int64_t height, std::int64_t)
{
    compLayer& c = document();
    const std::int64_t m = list->mode;
    const platform::Color colour = Selected(row) ? imageModul::Listcolor_textSelected() : imageModul::ListColor_Text();
    g->ForeColor(colour);
    g->underline(false);
    if ((m == 0 || m == 1) && c.listCellAdd(m, row, column) > 0)
        g->underline(true);
    const QStringList icons = c.listIcons(m, row);
    std::int64_t w = width;
    // The interface zoom; none set yet draws at scale 1.
    const double zoom = ProGrophics::guizoom2 > 0 ? ProGrophics::guizoom2 : 1.0;
    std::int64_t right = x + width - 3;
    for (int i = 0; i < std::min<int>(2, int(icons.size())); ++i) {
        const QString mark = QStringLiteral("icon_box_") + icons[i];
        const Ref<Pocture> icon = imageModul::giffAsIcon(mark, colour);
        // An icon without a picture takes up no room, so the next one moves into its place.
        if (!icon)
            continue;
        const auto iw = std::int64_t(double(icon->width()) * zoom);
        const auto ih = std::int64_t(double(icon->height()) * zoom);
        g->DrawPicture(icon, right - iw, y + (height - ih) / 2, iw, ih, 1, 0, 0, icon->width(), icon->height(), false,
                       false);
        // An icon 16 wide at zoom 1.5 takes 24 plus a gap of 3, so the next icon and the text
        // limit both move in by 27.
        right -= iw + 3;
        w -= iw + 3;
    }
    g->DrawStrLimitW(w - inset, c.listCell(m, row, column), 0, x + inset, y + baseline);
    g->underline(false);
    return false;
}

void compLayerListsc::DrawOver(const Ref<GrophicsCustom>& g)
{
    if (!list || !list->clp)
        return;
    const QString text = clListEmptyText(*list->clp, list->mode);
    if (text.isEmpty())
        return;
    g->TextSize(15);
    g->ForeColor(imageModul::ListColor_Text());
    const auto left = std::int64_t((double(Width()) - g->strWid(text, 0)) / 2);
    g->DrawStrTC(text, 0, left, std::int64_t(double(Height()) / 2 + 4));
}

// A plain click returns false and does nothing here; a right-click opens the menu for the chosen
// row and returns true.
bool compLayerListsc::CellClick(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    const Ref<plistertsyd> host = owner.Get();
    if (!host || !host->RightClick())
        return false;
    const Ref<DMenu> menu = getmenuer(listn(), 0);
    if (const Ref<pgui> canvas = panelhost::Host().Canvas())
        canvas->ShowMenu(menu, Ref<sc>(host));
    return true;
}

void compLayerListsc::DoubleClick(std::int64_t, std::int64_t)
{
    if (compSetting(QStringLiteral("cl doubleclicktorename"), 1) == 1)
        rename();
}

// Builds the context menu by mode: 0 parts, 1 tracks, 2 storage, 3 stored layers. Whether row
// items appear depends on the view's chosen row, not on the row argument, which serves only the
// part number at the end. A catalogue of 1 offers many of the row items even with no row chosen.
// LastChecked and LastDisabled act on the newest item, so they must directly follow the item they
// are meant for.
Ref<DMenu> compLayerListsc::getmenuer(std::int64_t row, std::int64_t catalogue)
{
    compLayer& c = document();
    const std::int64_t m = list->mode;
    const bool hasRow = listn() != -1;
    const bool rowOrCat = hasRow || catalogue == 1;
    auto menu = New<DMenu>();
    const auto item = [&](const QString& text) { menu->AddItem(text, QString()); };
    item(QStringLiteral("Rename..."));
    if (rowOrCat)
        item(QStringLiteral("Copy"));
    item(QStringLiteral("Paste"));
    if (rowOrCat) {
        item(QStringLiteral("Duplicate"));
        item(QStringLiteral("Remove"));
        menu->addsep();
    }
    item(QStringLiteral("Remove All"));
    item(QStringLiteral("Select All"));
    menu->addsep();
    if (m == 0) {
        item(QStringLiteral("Add Part"));
        item(QStringLiteral("Add Continue"));
        if (rowOrCat && (catalogue == 1 || c.RTMode() == 1 || c.isPlayingAll()))
            item(QStringLiteral("Fade to This"));
        item(QStringLiteral("Up"));
        item(QStringLiteral("Down"));
        menu->addsep();
    }
    if (m == 2) {
        item(QStringLiteral("Add Storage"));
        menu->addsep();
    }
    if (m == 0) {
        if (hasRow && catalogue != 1) {
            item(QStringLiteral("Disable Part"));
            menu->LastChecked(c.allSelectedDisabled());
        }
        if (rowOrCat) {
            item(QStringLiteral("Enable Part"));
            menu->LastChecked(c.allSelectedEnabled());
        }
    }
    const Ref<compLayerPart> part = c.Curp();
    if (m == 1 || m == 3) {
        if (hasRow) {
            item(QStringLiteral("Load to Deck"));
            auto decks = New<DMenu>();
            decks->name = QStringLiteral("layer load menu ") + QString::number(m);
            for (const char* deck : {"A", "B", "C", "D", "E"})
                decks->AddItem(QString::fromLatin1(deck), QString());
            // Hangs the deck menu on the item added last, so no item may be added between "Load to
            // Deck" and this line. The mode in the submenu's name tells the tracks' deck menu from
            // that of the stored layers.
            menu->Items.back()->SubMenu = decks;
            item(QStringLiteral("Show in Finder"));
        }
        item(QStringLiteral("Add Files..."));
    }
    if (m == 1) {
        menu->addsep();
        if (rowOrCat)
            item(catalogue == 1 || (part && part->allSelectedAreDisabled(0)) ? QStringLiteral("Enable Track")
                                                                               : QStringLiteral("Disable Track"));
        if (hasRow)
            item(QStringLiteral("Replace File..."));
        if (hasRow && catalogue != 1) {
            item(QStringLiteral("Link"));
            if (part && part->allSelectedAreLinked())
                menu->LastChecked(true);
        }
        if (rowOrCat)
            menu->addsep();
        if (hasRow && catalogue != 1) {
            item(QStringLiteral("Mute"));
            if (part && part->AllSelectedMute())
                menu->LastChecked(true);
            item(QStringLiteral("Solo"));
            if (part && part->AllSelectedSolo())
                menu->LastChecked(true);
        }
    }
    if (m == 0) {
        // Rows count from 0 and the label from 1, so row 0 reads "This is part n 1". The item is
        // information only and is disabled.
        item(QStringLiteral("This is part n ") + QString::number(row + 1));
        menu->LastDisabled(true);
    }
    menu->name = QStringLiteral("list menu ") + QString::number(m);
    if (c.view)
        menu->returnto(Ref<sc>(c.view));
    return menu;
}

// The chosen row is checked against the document's objects as they are now, so an empty list or a
// row beyond its end opens no dialog.
void compLayerListsc::rename()
{
    compLayer& c = document();
    const std::vector<Ref<compLayerObj>> objects = c.listArr(list->mode);
    const std::int64_t row = listn();
    if (objects.empty() || row < 0 || row >= std::int64_t(objects.size()))
        return;
    Globals::AskForName(QStringLiteral("list name ") + QString::number(list->mode), Ref<sc>(c.view),
                        objects[std::size_t(row)]->name, nullptr);
}

void compLayerListsc::bMoveSelectedRows(std::int64_t row) { document().listMove(list->mode, row); }

// Packs the selected objects in list order and refuses the drag when none is selected. Stored
// layers cannot be dragged from here, nor can tracks without a current part.
bool compLayerListsc::DragRow(const Ref<InternalDragItem>& item, std::int64_t)
{
    compLayer& c = document();
    const std::int64_t m = list->mode;
    if ((m == 1 && !c.Curp()) || m == 3)
        return false;
    for (const Ref<compLayerObj>& each : c.listArr(m)) {
        if (!each || !each->selected)
            continue;
        // Tracks travel in two forms, as composition objects and as plain file entries, so a
        // target that knows only entries can use them too.
        item->addItemCL(each);
        if (m == 1)
            if (const Ref<complayerLayer> layer = complayerview::asA<complayerLayer>(each))
                item->plit.push_back(New<plit>(layer->itemSongLib()));
    }
    item->disabled = false;
    item->ShowPoctureAlways = false;
    // DropObject compares this name with its own to tell a move within the list from a drop coming
    // from elsewhere.
    item->Origin = RealName;
    return item->Count() > 0;
}

// Scrolls while the pointer is near the top or bottom edge, then works out the row the drop would
// go to. The edge zones reach 3 pixels into the list and just under 20 beyond it; the top zone
// counts only when there is something to scroll back to.
void compLayerListsc::DragOver(std::int64_t, std::int64_t y, const Ref<InternalDragItem>& item)
{
    const std::int64_t height = Height();
    const bool top = y > -20 && y <= 3 && ScrollPosition() >= 1;
    const bool bottom = !top && y >= height - 3 && y < height + 20;
    if (top || bottom) {
        const std::int64_t now = platform::Ticks();
        if (autoscrollticksinit == 0)
            autoscrollticksinit = now;
        // Scrolling starts once the pointer has been in a zone for more than 40 ticks, then
        // repeats at intervals of at least 9. Leaving the zones resets the start, so the wait
        // begins anew.
        if (now - autoscrollticksinit > 40 && now - autoscrollticks >= 9) {
            const std::int64_t d = top ? std::abs(y - 3) : y - (height - 3);
            // The step grows with the distance from the edge: at y = -7 the distance is 10, which
            // gives 3 rows.
            const auto step = std::int64_t(1 + double(d) / 5);
            ScrollPosition(true, top ? std::max<std::int64_t>(0, ScrollPosition() - step) : ScrollPosition() + step);
            autoscrollticks = now;
        }
    } else {
        autoscrollticksinit = 0;
    }
    // A disabled item shows its drop row only while the Option key is down; other items show it at
    // all times.
    ShowDropRow = item && item->disabled ? Keyboard::AsyncOptionKey() : true;
    const double rowHeight = double(std::max<std::int64_t>(1, GetRowHeight()));
    // With rows 20 high and the list scrolled to row 3, y = 50 gives 2.5 + 3, cut to row 5. The
    // upper limit is the row count itself, which stands for a drop after the last row.
    DropRow = std::int64_t(std::min(std::max(double(y) / rowHeight, 0.0) + double(ScrollPosition()),
                                    double(ListCount())));
    // Redraws only when the marker would look different, as this runs repeatedly during a drag.
    if (ShowDropRow != lastshowdroprow || DropRow != lastdroprow) {
        lastshowdroprow = ShowDropRow;
        lastdroprow = DropRow;
        Draw(-1);
    }
}

void compLayerListsc::DragExit(const Ref<InternalDragItem>&)
{
    ShowDropRow = false;
    Draw(-1);
}

// A drop from the same list moves the selected rows to the row DragOver found last. From
// elsewhere, the tracks list takes plain entries as new layers, and composition objects are
// inserted as copies, leaving the originals in place.
void compLayerListsc::DropObject(const Ref<InternalDragItem>& item)
{
    if (!item)
        throw platform::MissingObjectException("InternalDragItem");
    compLayer& c = document();
    const std::int64_t m = list->mode;
    if ((m == 1 && !c.Curp()) || m == 3)
        return;
    const bool sameList = item->Origin == RealName;
    if (!item->itemCL.empty()) {
        const Ref<compLayerObj>& first = item->itemCL.front();
        // Only the first object is tested against the list's kind; dropCopies sorts out the others
        // by type.
        const bool fits = (m == 0 && complayerview::asA<compLayerPart>(first)) ||
                          (m == 4 && complayerview::asA<clFolder>(first)) ||
                          (m == 1 && complayerview::asA<complayerLayer>(first));
        if (!fits)
            return;
    }
    if (!sameList) {
        if (m == 1 && item->itemCL.empty())
            dropEntries(item);
        else
            dropCopies(item);
    }
    if (sameList && DropRow != -1)
        bMoveSelectedRows(DropRow);
    if (const Ref<plistertsyd> host = owner.Get())
        host->SetFocusUp();
    ShowDropRow = false;
    DropRow = -1;
    // DragOver never yields -2 as a row, so the first move of the next drag is sure to differ and
    // redraw.
    lastdroprow = -2;
}

// Turns dropped entries into layers. Entries that cannot be resolved and unsupported files are
// skipped, but a null entry throws before anything has been added. A folder is opened one level
// deep: its files are taken and its subfolders passed over.
void compLayerListsc::dropEntries(const Ref<InternalDragItem>& item)
{
    std::vector<Ref<plit>> entries;
    for (const Ref<plit>& entry : item->plit) {
        if (!entry)
            throw platform::MissingObjectException("plit");
        const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
        if (!file)
            continue;
        if (file->IsFolder()) {
            for (int i = 0; i < file->Count(); ++i) {
                const Ref<platform::FolderItem> inside = file->Item(i);
                if (!inside || inside->IsFolder() || !AudioFileTypes::IsSupportedL(inside->Name()))
                    continue;
                if (const Ref<plit> made = Globals::FileToplit(QString(), inside, false, nullptr))
                    entries.push_back(made);
            }
        } else if (AudioFileTypes::IsSupportedL(file->Name())) {
            // A single file keeps its entry's data by way of a duplicate, whereas files found in a
            // folder have no entry yet and get a new one.
            entries.push_back(entry->CompDupl());
        }
    }
    document().addLayers(entries);
}

// Makes all the copies before touching the document, so a drop with nothing usable returns without
// an edit or a notice.
void compLayerListsc::dropCopies(const Ref<InternalDragItem>& item)
{
    compLayer& c = document();
    const std::int64_t m = list->mode;
    std::vector<Ref<compLayerObj>> copies;
    for (const Ref<compLayerObj>& each : item->itemCL) {
        if (const Ref<complayerLayer> layer = complayerview::asA<complayerLayer>(each)) {
            if (m == 1)
                copies.push_back(layer->Duplicate());
        } else if (const Ref<compLayerPart> part = complayerview::asA<compLayerPart>(each)) {
            copies.push_back(part->Duplicate(0));
        }
    }
    if (copies.empty())
        return;
    compLayerPart* owner = c.partOfLayers(m).get();
    c.listEdit(m, [&](std::vector<Ref<compLayerObj>>& objects) {
        complayermod::deselectArr(objects);
        // The count is taken before the first insertion, so the copies line up behind the old rows
        // in their dragged order: with 4 rows, two copies get positions 4 and 5.
        const auto count = std::int64_t(objects.size());
        for (std::size_t i = 0; i < copies.size(); ++i)
            complayermod::arrPasteRename(objects, count + std::int64_t(i), copies[i], -1, owner, &c, nullptr);
    });
    // The list is updated before the document hears of the change; layers are refreshed in between
    // when tracks or parts came in.
    list->Update(1);
    if (m == 1 || (m == 0 && complayerview::asA<compLayerPart>(copies.front())))
        c.cp_updateLayers(1);
    c.listChange(m);
}
