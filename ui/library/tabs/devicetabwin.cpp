/*
 * Builds the sub-tab editing window, keeps its lists in step with the records being edited and
 * takes it down again. A choice in indpop leads through indpop_Changed to loadLists, which points
 * ditem at one panel's records; a chosen row in TabList leads to LoadTab, which refills the name
 * field and both right-hand lists. Edits change the records first and rebuild or repaint the rows
 * afterwards, because the rows read their text from the records. Done posts the apply action and
 * then closes, while closing the frame directly only tears the editor down.
 */
#include "ui/library/tabs/devicetabwin.h"
#include "ui/library/tabs/devicetablists.h"
#include "ui/library/tabs/tabeditorparts.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalobjects.h"
#include "base/common/dictvalues.h"
#include "base/values/columnstore.h"
#include "base/values/devicecatalogue.h"
#include "base/values/tabclass.h"
#include "input/keytests.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/dwindowbar.h"

#include <QPalette>

#include <algorithm>

using platform::New;
using platform::Ref;


namespace {

const QString applyAction = QStringLiteral("devicetabwin apply");

// The shared reference that keeps the open editor alive. Closing clears it, so the next instance()
// makes a new window instead of reviving one that was torn down.
Ref<DeviceTabWin>& sharedDeviceTabWin()
{
    static Ref<DeviceTabWin> window;
    return window;
}

// The sizes passed in here are given again in Main_adders, so the two places have to be changed
// together.
Ref<plistertsyd> deviceListHost(const QString& name, std::int64_t width, std::int64_t height)
{
    auto view = New<plistertsyd>();
    tabeditorparts::setUpHost(*view, name);
    view->wid = width;
    view->hei = height;
    return view;
}

} // namespace

DeviceTabWin::DeviceTabWin()
{
    win = std::make_unique<dialogparts::Frame>(2);
    // Shown with the ordinary show: the rest of the program stays usable.
    win->setWindowModality(Qt::NonModal);
    win->setWindowTitle(QStringLiteral("Tabs"));
    win->setFixedSize(windowWidth, windowHeight);
    win->SetMenuBarVisible(true);
    win->pguipos();
    win->onKey = [this](const QString& key) {
        if (Globals::IsReturn(key))
            Done();
    };
    win->onClosing = [this] {
        teardown();
        // self is taken before the shared reference is cleared, since that may be the last other
        // reference and would destroy the object while its handler runs. The frame is in the
        // middle of its own callback too, so it is handed to releaseLater together with self and
        // not destroyed here.
        const Ref<DeviceTabWin> self = platform::Self(this);
        if (sharedDeviceTabWin().get() == this)
            sharedDeviceTabWin() = nullptr;
        dialogparts::releaseLater(self, win);
    };

    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) {
        if (Globals::IsEnterOrReturn(key))
            Done();
    };

    TabListView = deviceListHost(QStringLiteral("TabListView"), 254, 308);
    TabList = New<devicetabs::NameList>();
    TabList->singleselectionlist = true;
    // Reads the name at paint time, so a rename needs no more than a repaint. A missing ditem or a
    // row outside the records gives an empty text.
    TabList->rowText = [this](std::int64_t row) {
        return ditem && row >= 0 && row < ditem->size() ? (*ditem)[row]->Name : QString();
    };
    TabList->changed = [this](std::int64_t row) { LoadTab(row); };
    AvailableListView = deviceListHost(QStringLiteral("AvailableListView"), 246, 283);
    AvailableList = New<devicetabs::NameList>();
    AvailableList->singleselectionlist = true;
    AvailableList->rowText = [this](std::int64_t row) {
        return row >= 0 && row < AvailableNames.size() ? AvailableNames[row] : QString();
    };
    // A double click moves the panel between the two lists.
    AvailableList->doubleClicked = [this](std::int64_t row) {
        const Ref<TabClass> tab = CurrentTab();
        if (!tab || row < 0 || row >= AvailableNames.size())
            return;
        // The name joins Shown before the reloads, as LoadAvailable leaves out what Shown holds
        // and also clears the list the name was read from.
        tab->Shown.append(AvailableNames[row]);
        LoadAvailable();
        LoadShown();
    };
    ShownListView = deviceListHost(QStringLiteral("ShownListView"), 246, 283);
    ShownList = New<devicetabs::NameList>();
    ShownList->singleselectionlist = true;
    ShownList->rowText = [this](std::int64_t row) {
        const Ref<TabClass> tab = CurrentTab();
        return tab && row >= 0 && row < tab->Shown.size() ? tab->Shown[row] : QString();
    };

    ShownList->doubleClicked = [this](std::int64_t row) {
        const Ref<TabClass> tab = CurrentTab();
        if (!tab || row < 0 || row >= tab->Shown.size())
            return;
        tab->Shown.removeAt(row);
        LoadAvailable();
        LoadShown();
    };

    // Has to follow the making of all three lists, because it sets hooks on each of them.
    bindDrags();

    DoneButton = New<dialogparts::Button>(QStringLiteral("Done"), 142, 22);
    DoneButton->onUp = [this] { Done(); };
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    plusbutton = New<dialogparts::Button>(QStringLiteral("+"), 52, 22);
    plusbutton->s_name = QStringLiteral("plusbutton");
    plusbutton->onUp = [this] { plusbutton_UpActionValid(); };
    minusbutton = New<dialogparts::Button>(QStringLiteral("-"), 52, 22);
    minusbutton->s_name = QStringLiteral("minusbutton");
    minusbutton->onUp = [this] { minusbutton_UpActionValid(); };
    NameField = New<devicetabs::NameField>();
    NameField->s_name = QStringLiteral("NameField");
    NameField->wid = 400;
    NameField->hei = 19;
    NameField->s_AcceptFocus = true;
    NameField->TextSize = 12;
    NameField->changed = [this] { NameField_TextChanged1(); };
    NameCaption = tabeditorparts::caption(QStringLiteral("Name"), 65);
    availablecaption = tabeditorparts::caption(QStringLiteral("Not Shown"), 140);
    showncaption = tabeditorparts::caption(QStringLiteral("Shown"), 140);
    indpop = New<devicetabs::PanelPopup>();
    indpop->s_name = QStringLiteral("indpop");
    indpop->wid = 185;
    indpop->hei = 21;
    indpop->directlistn = true;
    indpop->AccepMouseWheel = true;
    indpop->changed = [this](std::int64_t index) { indpop_Changed(index); };

    Timer1 = std::make_unique<platform::Timer>();
    Timer1->SetPeriod(200);
    // The handler captures this without holding a reference, so teardown must switch the timer off
    // before the editor goes away.
    Timer1->SetActionHandler([this](platform::Timer&) {
        if (!Main)
            return;
        // Walks a copy of the control list, so that a control added or removed during an Update
        // cannot upset the loop.
        for (const Ref<sc>& control : std::vector<Ref<sc>>(Main->Controls))
            if (auto* field = dynamic_cast<editfieldsc*>(control.get()))
                field->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

DeviceTabWin::~DeviceTabWin()
{
    if (win)
        teardown();
    // The frame's callbacks use this object, so the frame goes first, while the other members
    // still exist.
    win.reset();
}

Ref<DeviceTabWin> DeviceTabWin::instance()
{
    if (!sharedDeviceTabWin())
        sharedDeviceTabWin() = New<DeviceTabWin>();
    return sharedDeviceTabWin();
}

bool DeviceTabWin::exists() { return bool(sharedDeviceTabWin()); }

Ref<DeviceTabWin> DeviceTabWin::Open()
{
    const Ref<DeviceTabWin> w = instance();
    w->Construct();
    w->win->show();
    w->win->raise();
    return w;
}

windowm* DeviceTabWin::window() const { return win.get(); }

void DeviceTabWin::Main_adders()
{
    const auto addList = [this](plistertsyd& view, std::int64_t left, std::int64_t top, std::int64_t width,
                                std::int64_t height) {
        // The scroll bar is added last: its position is read only after PlaceBars and the list's
        // bounds have been set. A view without a scroll bar adds just itself.
        Main->adder(0, platform::Self(&view), left, top, false, false);
        view.PlaceBars();
        view.ActualWidth(width);
        view.ActualHeight(height);
        view.ActualTop(top);
        if (view.ScrollBar)
            Main->adder(0, view.ScrollBar, view.ScrollBar->lef, view.ScrollBar->topp, false, false);
    };
    Main->adder(0, Bar, 0, 0, false, false);
    // Placed from the bottom right corner with a margin of 10: 800 - 142 - 10 gives 648 across and
    // 402 - 22 - 10 gives 370 down.
    Main->adder(0, DoneButton, windowWidth - DoneButton->wid - 10, windowHeight - DoneButton->hei - 10, false, false);
    addList(*TabListView, 10, 52, 254, 308);
    Main->adder(0, indpop, 10, 27, false, false);
    Main->adder(0, plusbutton, 10, 373, false, false);
    Main->adder(0, minusbutton, 70, 373, false, false);
    Main->adder(0, NameCaption, 278, 27, false, false);
    Main->adder(0, NameField, 348, 27, false, false);
    Main->adder(0, availablecaption, 278, 57, false, false);
    addList(*AvailableListView, 278, 77, 246, 283);
    Main->adder(0, showncaption, 540, 57, false, false);
    addList(*ShownListView, 540, 77, 246, 283);
}

void DeviceTabWin::Construct()
{
    // Open calls this each time, also for a window that is already showing; the flag then keeps
    // the rows from being added twice and the current choice from being reset.
    if (!win || constructed)
        return;
    constructed = true;
    tabeditorparts::setUpList(*TabListView, *TabList, 18, 11);
    tabeditorparts::setUpList(*AvailableListView, *AvailableList, 16, 10);
    tabeditorparts::setUpList(*ShownListView, *ShownList, 16, 10);
    Main->bd = Globals::DNewPocture(windowWidth, windowHeight);
    // The layout's dark grey, on which the captions' icon colour reads (the
    // skin's light window colour would swallow them).
    Main->bd->Grophics()->ForeColor(platform::Color{24, 24, 24});
    Main->bd->Grophics()->FillRect(0, 0, windowWidth, windowHeight);
    Main->Construct();
    Bar->wid = windowWidth;
    indpop->AddRows("Sub-Tabs A", "Sub-Tabs B");
    // No call to loadLists stands in this function; the lists are filled through indpop's changed
    // hook, so the rows and the lists must be set up before this choice is made.
    indpop->listn(0);
    Main->canvas()->setFocus();
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

Ref<TabClass> DeviceTabWin::CurrentTab() const
{
    // The chosen row is checked against ditem as it is now, because ditem may already point at
    // another panel, or have lost a record, while the list still has its old rows.
    const std::int64_t row = TabList ? TabList->listn() : -1;
    return ditem && row >= 0 && row < ditem->size() ? (*ditem)[row] : nullptr;
}

void DeviceTabWin::loadLists()
{
    const Ref<TabClass>& tab = Globals::ctab;
    // Cleared first, so a missing tab or panel record leaves no pointer to the earlier panel; the
    // buttons and drops then do nothing. ditem owns nothing: it points into the current tab's
    // record and is valid only as long as that record lives.
    ditem = nullptr;
    if (tab && tab->devtabs[std::size_t(editind)])
        ditem = &tab->devtabs[std::size_t(editind)]->item;
    LoadTabList();
    // Follows LoadTabList, so that the row to choose already exists.
    TabList->listn(true, tab ? tab->CurrentDeviceTab(editind) : -1);
    AvailableList->listn(true, ditem && !ditem->isEmpty() ? 0 : -1);
}

void DeviceTabWin::LoadTabList()
{
    TabList->DeleteAllRows(false);
    if (ditem)
        TabList->AddRows(ditem->size());
    TabList->InvalidateCell(-1, -1);
}

void DeviceTabWin::LoadTab(std::int64_t row)
{
    // Setting the text below would otherwise come back through NameField_TextChanged1 as if the
    // user had typed it.
    nosave = true;
    // row only decides whether the controls are enabled. The contents come from CurrentTab, which
    // asks TabList, so the list's choice must be in place before this function runs.
    const bool none = row < 0;
    for (const Ref<sc>& control : {Ref<sc>(NameField), Ref<sc>(ShownListView), Ref<sc>(AvailableListView)})
        control->s_disabled(none);
    const Ref<TabClass> tab = CurrentTab();
    NameField->Text(tab ? tab->Name : QString());
    nosave = false;
    LoadAvailable();
    LoadShown();
    Main->DrawAll(nullptr, false, 0);
}

void DeviceTabWin::LoadAvailable()
{
    const Ref<TabClass> tab = CurrentTab();
    // Taken before the rows are deleted, so the choice can be put back by row number, not by name.
    // With 5 names and row 1 moved out, row 1 then holds the next name; with row 4 moved out, 4
    // names remain and nothing is chosen.
    const std::int64_t previous = AvailableList->listn();
    AvailableList->DeleteAllRows(false);
    AvailableNames.clear();
    if (tab)
        for (std::int64_t i = 0; i < tabmodule::NumAvailableDevicesB(); ++i) {
            const QString name = tabmodule::AvailableDeviceStringB(i);
            if (!tabmodule::ListHolds(tab->Shown, name))
                AvailableNames.append(name);
        }
    // Sorted before the rows are added, since a row number is used directly as an index into
    // AvailableNames by painting, double clicks and drags. The comparison is case-sensitive.
    std::sort(AvailableNames.begin(), AvailableNames.end());
    AvailableList->AddRows(AvailableNames.size());
    AvailableList->listn(true, tab && previous < AvailableNames.size() ? previous : -1);
    AvailableList->InvalidateCell(-1, -1);
}

void DeviceTabWin::LoadShown()
{
    const Ref<TabClass> tab = CurrentTab();
    const std::int64_t previous = ShownList->listn();
    ShownList->DeleteAllRows(false);
    if (tab)
        ShownList->AddRows(tab->Shown.size());
    // Keeps the row number under the same rule as LoadAvailable. These rows are not sorted: they
    // follow the order of Shown, which the user sets by dragging.
    ShownList->listn(true, tab && previous < tab->Shown.size() ? previous : -1);
    ShownList->InvalidateCell(-1, -1);
}

void DeviceTabWin::plusbutton_UpActionValid()
{
    if (!ditem)
        return;
    auto tab = New<TabClass>();
    tab->Constructor(true);
    tab->Name = QStringLiteral("New Tab");
    ditem->append(tab);
    // The record is appended before the rows are rebuilt and the rows before the choice, so the
    // last row exists when it is selected for renaming.
    LoadTabList();
    TabList->listn(true, ditem->size() - 1);
}

void DeviceTabWin::minusbutton_UpActionValid()
{
    if (!ditem)
        return;
    const std::int64_t f = TabList->listn();
    // Besides a missing choice, this refuses the last remaining sub-tab.
    if (f < 0 || f >= ditem->size() || ditem->size() == 1)
        return;
    const Ref<TabClass>& current = Globals::ctab;
    if (current && current->CurrentDeviceTab(editind) == f) {
        // When the removed sub-tab is the one the panel shows, the panel's index goes back to 0
        // before the removal, so it cannot be left past the end. With 3 sub-tabs and index 2
        // showing, removing row 2 would otherwise leave index 2 with only 0 and 1 in use.
        current->CurrentDeviceTab(editind, 0);
        ActionContainer apply(applyAction);
        apply.Value[0] = std::int64_t(0);
        Windows().PostAction(apply);
    }
    ditem->removeAt(f);
    LoadTabList();
    // The choice stays at the same row number, now the following sub-tab, or steps back at the
    // end: of 3 sub-tabs, removing row 0 chooses row 0 again, removing row 2 chooses row 1.
    if (f < ditem->size())
        TabList->listn(true, f);
    else
        TabList->listn(true, f >= 1 ? f - 1 : -1);
}

void DeviceTabWin::NameField_TextChanged1()
{
    if (nosave)
        return;
    if (const Ref<TabClass> tab = CurrentTab()) {
        // The record is changed in place and the row text is read from it, so repainting is enough
        // and the choice is not disturbed.
        tab->Name = NameField->Text();
        TabList->InvalidateCell(-1, -1);
    }
}

void DeviceTabWin::indpop_Changed(std::int64_t index)
{
    // editind is used as an index into devtabs, so a pop-up without a choice (-1) falls back to
    // panel 0.
    editind = std::clamp<std::int64_t>(index, 0, 1);
    loadLists();
}

void DeviceTabWin::Done()
{
    if (!win)
        return;
    // Held to the end of the function because close() drops the shared reference, perhaps the last
    // one besides this.
    const Ref<DeviceTabWin> self = platform::Self(this);
    ActionContainer apply(applyAction);
    apply.Value[0] = std::int64_t(-1);
    // The action is posted while the editor is still whole; close() takes the controls apart.
    Windows().PostAction(apply);
    close();
}

void DeviceTabWin::close()
{
    if (!win)
        return;
    const Ref<DeviceTabWin> self = platform::Self(this);
    // Compared with this first, so that closing an editor never clears a reference to a different,
    // newer one.
    if (sharedDeviceTabWin().get() == this)
        sharedDeviceTabWin() = nullptr;
    teardown();
    dialogparts::closeLater(self, win, nullptr);
}

void DeviceTabWin::teardown()
{
    // The timer stops first, because its handler walks Main's controls, which are destructed
    // below.
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    // The lists are detached from their host views before the canvas is destructed, so they no
    // longer lead back to a view being taken down.
    for (const Ref<devicetabs::NameList>& list : {AvailableList, ShownList, TabList})
        if (list)
            list->owner = nullptr;
    if (Main) {
        Main->Destruct(0);
        Main->focusedcontrol(nullptr);
    }
}
