// The column editor's edits: writing the grid back into the tab, inserting,
// removing and swapping cells, the factory layouts, the tab pop-up, and
// copying and pasting column sets through the tabs' clipboard.
#include "ui/dialogs/columns/viewwin.h"

#include "base/globals/globalobjects.h"
#include "base/values/columnstore.h"
#include "base/values/tabclass.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/lists/columnsort/columneditselectcanvassc.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <utility>

using platform::New;
using platform::Ref;

namespace {

QString& editedCell(viewwin& w, std::int64_t column, std::int64_t row)
{
    return platform::At(platform::At(platform::At(w.Cell, w.EditingList), column), row);
}

// The factory layouts: columns left to right, each its keys top to bottom.
using Layout = std::vector<std::vector<const char*>>;
const Layout factoryLayouts[4] = {
    {{"Title"}, {"Artist"}, {"Album"}},
    {{"Title"}, {"Artist"}, {"Album"}, {"Time"}, {"BPM"}},
    {{"Title", "Artist"}, {"Genre", "Album"}, {"Time", "BPM"}},
    {{"Title", "Artist", "Album"}, {"BPM", "Time", "Clock"}},
};

} // namespace

void viewwin::Save()
{
    for (std::int64_t kind = 0; kind < listKinds; ++kind) {
        const Ref<ColumnStore> set = ColumnsOf(kind);
        if (!set)
            continue;
        QList<Ref<ColumnStoreItem>> items;
        for (std::int64_t c = 0; c < MaxColumns[std::size_t(kind)]; ++c) {
            auto item = New<ColumnStoreItem>();
            for (std::int64_t r = 0; r < MaxRows[std::size_t(kind)]; ++r) {
                const QString& text = Cell[std::size_t(kind)][std::size_t(c)][std::size_t(r)];
                item->AddName(text == QLatin1String("None") ? QString() : text);
            }
            items.append(item);
        }
        set->Update(items);
    }
}

void viewwin::insert(std::int64_t column, std::int64_t row)
{
    std::int64_t& count = platform::At(MaxColumns, EditingList);
    if (count < maxColumns && column >= 0 && column < count) {
        ++count;
        for (std::int64_t r = 0; r < platform::At(MaxRows, EditingList); ++r)
            for (std::int64_t c = count - 2; c >= column; --c)
                editedCell(*this, c + 1, r) = editedCell(*this, c, r);
        SetEditCell(column, row);
    }
    ColumnPopup->listn(count - 1);
}

void viewwin::Remove()
{
    std::int64_t& count = platform::At(MaxColumns, EditingList);
    if (count > 1) {
        for (std::int64_t c = EditingColumn; c <= count - 2; ++c)
            for (std::int64_t r = 0; r < platform::At(MaxRows, EditingList); ++r)
                editedCell(*this, c, r) = editedCell(*this, c + 1, r);
        --count;
    }
    EditSelect->Draw(nullptr, false, false);
    EditingColumn = std::min(count - 1, EditingColumn);
    ColumnPopup->listn(count - 1);
    EditingRow = 0;
    UpdateCell();
}

void viewwin::columnSwap(std::int64_t row0, std::int64_t column0, std::int64_t row1, std::int64_t column1)
{
    std::swap(editedCell(*this, column0, row0), editedCell(*this, column1, row1));
    EditSelect->SelectCellm(column0, row0);
}

void viewwin::Default(std::int64_t layout)
{
    if (layout < 0 || layout > 3)
        return;
    Save();
    QList<Ref<ColumnStoreItem>> items;
    for (const std::vector<const char*>& keys : factoryLayouts[layout]) {
        auto item = New<ColumnStoreItem>();
        for (const char* title : keys)
            item->AddName(QString::fromLatin1(title));
        items.append(item);
    }
    if (const Ref<ColumnStore> set = ColumnsOf(EditingList))
        set->Update(items);
    LoadHeadings();
    LoadList(EditingList);
}

void viewwin::TabChanged(std::int64_t index)
{
    if (tabchangeok != 1)
        return;
    const std::int64_t kind = ListPopup->listn();
    Save();
    if (const Ref<MainTabPanelsc> strip = panelhost::Host().MainTabPanel())
        strip->SimulateChangeTab(index);
    LoadHeadings();
    ListPopup->listn(kind);
    LoadList(kind);
}

void viewwin::OpenCopyMenu()
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("copym");
    menu->AddItem(QStringLiteral("Copy ") + ListPopup->Text(), QString());
    menu->AddItem(QStringLiteral("Copy All"), QString());
    Main->ShowMenu(menu, copyb->RealLeft(), copyb->RealTop() + copyb->hei);
}

void viewwin::OpenPasteMenu()
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("pastem");
    menu->AddItem(QStringLiteral("Paste to ") + ListPopup->Text(), QString());
    menu->AddItem(QStringLiteral("Paste All"), QString());
    menu->addsep();
    for (const Ref<TabClass>& tab : Globals::MainTabs)
        if (tab && tab != Globals::ctab) {
            menu->AddItem(QStringLiteral("Paste All From ") + tab->Name, QString());
            menu->LastItem()->Tag = platform::Variant(tab);
        }
    Main->ShowMenu(menu, pasteb->RealLeft(), pasteb->RealTop() + pasteb->hei);
}

void viewwin::CopyChosen(const Ref<DMenu>& menu)
{
    Save();
    const Ref<TabClass>& tab = Globals::ctab;
    if (!tab)
        return;
    if (menu->SelectedItem() == 1)
        tabmodule::copiedTab = tab->Duplicate();
    else
        tabmodule::copiedcolumns = tab->CopyColumns(ListPopup->listn());
}

void viewwin::PasteChosen(const Ref<DMenu>& menu)
{
    const Ref<TabClass>& tab = Globals::ctab;
    if (!tab)
        return;
    const Ref<TabClass> from = menu->seltag().ObjectValue<TabClass>();
    if (from || menu->SelectedItem() == 1) {
        // A whole tab replaces every kind; unsaved edits go with it.
        const Ref<TabClass> source = from ? from : tabmodule::copiedTab;
        if (source)
            tab->pasteColumns(source, -1);
        LoadHeadings();
        ListPopup->listn(0);
        LoadList(0);
        return;
    }
    Save();
    const std::int64_t kind = ListPopup->listn();
    if (tabmodule::copiedcolumns)
        tab->pasteColumns(tabmodule::copiedcolumns, kind);
    LoadHeadings();
    ListPopup->listn(kind);
}

void viewwin::MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>&)
{
    if (!menu)
        return;
    if (platform::TextEquals(menu->name, QStringLiteral("copym")))
        CopyChosen(menu);
    else if (platform::TextEquals(menu->name, QStringLiteral("pastem")))
        PasteChosen(menu);
}
