/*
 * Runs the window that edits the main tabs, with one instance open at a time. The constructor
 * makes the controls and ties them to handlers; Construct then fills the lists, and must follow
 * it. LoadTab copies the tab at a row into the controls while nosave keeps their handlers from
 * writing back. After that, the handlers change the entries of Globals::MainTabs directly, so
 * edits take hold before Apply or Done, which post an action carrying a row. Closing goes through
 * release, which stops the timer and cuts handlers that lead back to the window.
 */
#include "ui/library/tabs/tabwin.h"
#include "ui/library/tabs/tabwinparts.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalobjects.h"
#include "base/values/columnstore.h"
#include "base/values/currenttab.h"
#include "base/values/devicecatalogue.h"
#include "base/values/tabclass.h"
#include "input/keytests.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/tabs/tabdesignclass.h"
#include "ui/library/tabs/tabeditorparts.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

const QString tabApplyAction = QStringLiteral("tabwin apply");

// A QPointer turns null by itself when the window is destroyed, so Editor and current cannot
// return a pointer to a deleted window.
QPointer<TabWin>& shownTabWin()
{
    static QPointer<TabWin> window;
    return window;
}

// The host has no list yet; Construct joins the two through setUpList.
Ref<plistertsyd> tabListHost(const QString& name)
{
    auto view = New<tabwinparts::DragHost>();
    tabeditorparts::setUpHost(*view, name);
    view->s_AcceptDragAndDrop = true;
    return view;
}

Ref<tabwinparts::DragList> tabNameList()
{
    auto list = New<tabwinparts::DragList>();
    list->singleselectionlist = true;
    return list;
}

Ref<tabwinparts::Popup> tabPlacementPopup(const QString& name)
{
    auto popup = New<tabwinparts::Popup>();
    popup->s_name = name;
    popup->wid = 250;
    popup->hei = 18;
    popup->AccepMouseWheel = true;
    return popup;
}

} // namespace

// Brings the open window forward, or makes one. Callers must not delete the result, since the
// window deletes itself in Closed.
TabWin* TabWin::Editor()
{
    if (TabWin* open = shownTabWin().data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new TabWin();
    // Stored before Construct, so that current() already answers while the window is being filled.
    shownTabWin() = window;
    window->Construct();
    window->show();
    window->raise();
    return window;
}

TabWin* TabWin::current() { return shownTabWin().data(); }

TabWin::TabWin() : windowm(2)
{
    setFixedSize(windowWidth, windowHeight);
    setWindowTitle(QStringLiteral("Tabs"));
    SetMenuBarVisible(true);
    pguipos();
    // The canvas has to exist before makeControls, which sets its handlers.
    main_ = dialogparts::makeCanvas(this, windowWidth, windowHeight);
    main_->acceptfocus = true;
    makeControls();
}

// After a normal close release has already run, and its flag turns this call into a no-op.
TabWin::~TabWin() { release(); }

// Makes the controls and their handlers only. Main_adders gives them their places, and Construct
// fills them.
void TabWin::makeControls()
{
    // Handlers that capture this guarded pointer do nothing once the window is gone. Those that
    // capture plain this must not be called after that.
    const QPointer<TabWin> self(this);
    main_->onAdders = [this] { Main_adders(); };
    main_->onMenu = [self](const Ref<DMenu>& menu) {
        if (self)
            self->Main_MenuSelection(menu);
    };
    main_->onKey = [self](const QString& key) {
        if (self && Globals::IsEnterOrReturn(key))
            self->Done();
    };

    TabListView = tabListHost(QStringLiteral("TabListView"));
    TabList = tabNameList();
    // Looked up in the live tabs at each request, so a changed name needs a redraw and not a
    // reload. The range test covers rows asked for after the tabs have become fewer.
    TabList->rowText = [](std::int64_t row) {
        return row >= 0 && row < Globals::MainTabs.size() ? Globals::MainTabs[row]->Name : QString();
    };
    TabList->changed = [this](std::int64_t row) { LoadTab(row); };
    TabList->accepts = [](const QString& origin) { return origin.compare(QLatin1String("tablist"), Qt::CaseInsensitive) == 0; };
    // Only the row number travels with a dragged tab. Returning false for a row out of range
    // refuses the drag.
    TabList->startDrag = [](const Ref<InternalDragItem>& item, std::int64_t row) {
        if (row < 0 || row >= Globals::MainTabs.size())
            return false;
        item->AddInteger(row);
        item->ShowPoctureAlways = false;
        item->NoPocture = true;
        item->Origin = QStringLiteral("tablist");
        return true;
    };
    TabList->dropped = [this](const Ref<InternalDragItem>& item) { TabList_DropObject(item); };

    AvailableListView = tabListHost(QStringLiteral("AvailableListView"));
    AvailableList = tabNameList();
    // Rows index the sorted AvailableNames, not the device catalogue, so a row must not be passed
    // to AvailableString.
    AvailableList->rowText = [this](std::int64_t row) {
        return row >= 0 && row < AvailableNames.size() ? AvailableNames[row] : QString();
    };
    AvailableList->startDrag = [this](const Ref<InternalDragItem>& item, std::int64_t row) {
        if (row < 0 || row >= AvailableNames.size())
            return false;
        item->AddInteger(row);
        item->AddString(AvailableNames[row]);
        item->ShowPoctureAlways = true;
        item->Origin = QStringLiteral("availablelist");
        return true;
    };
    AvailableList->dropped = [this](const Ref<InternalDragItem>& item) { AvailableList_DropObject(item); };
    // A double click moves the chosen panel to the end of the shown ones.
    AvailableList->doubleClicked = [this](std::int64_t row) {
        const Ref<TabClass> tab = CurrentTab();
        if (!tab || row < 0 || row >= AvailableNames.size())
            return;
        // The append has to come before the reloads: LoadAvailable leaves out what Shown holds, so
        // the panel goes from one list as it enters the other.
        tab->Shown.append(AvailableNames[row]);
        LoadAvailable();
        LoadShown();
    };

    ShownListView = tabListHost(QStringLiteral("ShownListView"));
    ShownList = tabNameList();
    ShownList->redrawOnEnter = true;
    ShownList->rowText = [this](std::int64_t row) {
        const Ref<TabClass> tab = CurrentTab();
        return tab && row >= 0 && row < tab->Shown.size() ? tab->Shown[row] : QString();
    };
    // Takes panels dragged over from the list of those not shown as well as this list's own rows.
    ShownList->accepts = [](const QString& origin) {
        return origin.compare(QLatin1String("availablelist"), Qt::CaseInsensitive) == 0 ||
               origin.compare(QLatin1String("shownlist"), Qt::CaseInsensitive) == 0;
    };
    ShownList->startDrag = [this](const Ref<InternalDragItem>& item, std::int64_t row) {
        const Ref<TabClass> tab = CurrentTab();
        if (!tab || row < 0 || row >= tab->Shown.size())
            return false;
        item->AddInteger(row);
        item->AddString(tab->Shown[row]);
        item->ShowPoctureAlways = false;
        item->NoPocture = false;
        item->Origin = QStringLiteral("shownlist");
        return true;
    };
    ShownList->dropped = [this](const Ref<InternalDragItem>& item) { ShownList_DropObject(item); };
    ShownList->doubleClicked = [this](std::int64_t row) {
        const Ref<TabClass> tab = CurrentTab();
        if (!tab || row < 0 || row >= tab->Shown.size())
            return;
        // Rows match indexes in Shown one to one. The removed panel returns to the other list only
        // if the catalogue has it, because LoadAvailable builds its names from there.
        tab->Shown.removeAt(row);
        LoadAvailable();
        LoadShown();
    };

    DoneButton = New<dialogparts::Button>(QStringLiteral("Done"), 142, 22);
    DoneButton->onUp = [this] { Done(); };
    ApplyButton = New<dialogparts::Button>(QStringLiteral("Apply"), 142, 22);
    ApplyButton->onUp = [this] { Apply(); };
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    plusbutton = New<dialogparts::Button>(QString(), 52, 22);
    plusbutton->s_name = QStringLiteral("plusbutton");
    plusbutton->ikoni = QStringLiteral("db_plus");
    plusbutton->onUp = [this] { plusbutton_UpActionValid(); };
    minusbutton = New<dialogparts::Button>(QString(), 52, 22);
    minusbutton->s_name = QStringLiteral("minusbutton");
    minusbutton->ikoni = QStringLiteral("db_minus");
    minusbutton->onUp = [this] { minusbutton_UpActionValid(); };
    Defaultsb = New<tabwinparts::MenuButton>(QStringLiteral("Defaults"), 142, 22);
    Defaultsb->s_name = QStringLiteral("Defaultsb");
    Defaultsb->pressed = [this](std::int64_t x, std::int64_t y) { Defaultsb_MouseDown(x, y); };
    Defaultsb->chosen = [this](const Ref<DMenu>& menu) { Defaultsb_MenuSelectionev(menu); };

    NameCaption = tabeditorparts::caption(QStringLiteral("Name"), 65);
    NameField = New<devicetabs::NameField>();
    NameField->s_name = QStringLiteral("NameField");
    NameField->wid = 400;
    NameField->hei = 19;
    NameField->s_AcceptFocus = true;
    NameField->TextSize = 12;
    NameField->changed = [this] { NameField_TextChanged1(); };
    availablecaption = tabeditorparts::caption(QStringLiteral("Not Shown"), 140);
    showncaption = tabeditorparts::caption(QStringLiteral("Shown"), 140);
    deviceplacementcaption = tabeditorparts::caption(QStringLiteral("Device Placement"), 250);
    Nexttodevicescaption = tabeditorparts::caption(QStringLiteral("Next to Devices"), 240);

    deviceplacementPopup = tabPlacementPopup(QStringLiteral("deviceplacementPopup"));
    nexttodevicespopup = tabPlacementPopup(QStringLiteral("nexttodevicespopup"));
    const auto popupMenu = [this](tabwinparts::Popup& popup, const QString& menuName) {
        // Capturing the popup by reference holds because the handler is stored in that same popup
        // and so does not outlive it.
        popup.showMenu = [this, &popup, menuName](std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
            if (!menu)
                return;
            menu->name = menuName;
            // The point comes relative to the popup, and the canvas wants its own coordinates: x =
            // 5 in a popup whose real left is 10 opens the menu at 15.
            main_->ShowMenu(menu, x + popup.RealLeft(), y + popup.RealTop());
        };
    };
    popupMenu(*deviceplacementPopup, QStringLiteral("deviceplacementpopup"));
    popupMenu(*nexttodevicespopup, QStringLiteral("nexttodevicespopup"));
    deviceplacementPopup->changed = [this](std::int64_t row) {
        if (nosave)
            return;
        if (const Ref<TabClass> tab = CurrentTab())
            tab->DevicePlacement = row;
        refreshPreview();
    };
    nexttodevicespopup->changed = [this](std::int64_t row) {
        if (nosave)
            return;
        // Goes through the setter, which also validates the tab, while DevicePlacement above is a
        // plain field.
        if (const Ref<TabClass> tab = CurrentTab())
            tab->NextToDevices(row);
        refreshPreview();
    };

    // Each box writes its field of the chosen tab; the area boxes through
    // the setters that keep one preview box per shown area.
    const auto box = [this](const char* caption, std::int64_t width, std::int64_t index,
                            std::function<void(TabClass&, std::int64_t, bool)> write, bool preview) {
        auto made = New<tabwinparts::Box>(QString::fromLatin1(caption), width, index);
        // The writer gets the box's index, so one writer can serve a whole family of boxes. It
        // acts on the tab chosen at the time of the click, not the one chosen when the box was
        // made.
        made->changed = [this, write, preview](std::int64_t i, bool value) {
            if (nosave)
                return;
            if (const Ref<TabClass> tab = CurrentTab())
                write(*tab, i, value);
            if (preview)
                refreshPreview();
        };
        return made;
    };
    SourcesBox = box("Show Sources", 122, 0, [](TabClass& t, std::int64_t, bool v) { t.ShowSources(v); }, true);
    LibraryBox = box("Show Library", 122, 0, [](TabClass& t, std::int64_t, bool v) { t.ShowLibrary(v); }, true);
    PlaylistBox = box("Show Main Playlist", 122, 0, [](TabClass& t, std::int64_t, bool v) { t.ShowPlaylist(v); }, true);
    sourceswithlibrarybox = box(
        "Sources With Library", 150, 0, [](TabClass& t, std::int64_t, bool v) { t.sourcesOnLeftSide = v ? 1 : 0; }, true);
    CollapsibleBox = box("Collapsible Devices", 122, 0, [](TabClass& t, std::int64_t, bool v) { t.Collapsible = v; }, true);
    const char* librarySubs[] = {"Alphabets",   "Artwork Browser", "Browser",    "Helper Buttons",
                                 "Mini Player", "Tabs",            "Status Bar", "Side Editor"};
    // The place of a caption in the array is also the index of its flag in ShowLibrarySub.
    // Reordering the captions would tie them to other stored flags; the playlist boxes below
    // follow the same rule.
    for (std::int64_t i = 0; i < 8; ++i)
        LibrarySubBox.append(box(librarySubs[i], 122, i,
                                 [](TabClass& t, std::int64_t j, bool v) { t.ShowLibrarySub[std::size_t(j)] = v; }, false));
    const char* playlistSubs[] = {"Cue Player", "Mini Player", "Requests", "Toolbar", "Status Bar"};
    for (std::int64_t i = 0; i < 5; ++i)
        PlaylistSubBox.append(box(playlistSubs[i], 122, i,
                                  [](TabClass& t, std::int64_t j, bool v) { t.ShowPlaylistSub[std::size_t(j)] = v; }, false));
    // Both captions are placeholders that Main_adders replaces. The index picks ival[0] or
    // ival[1], kept as 1 or 0.
    for (std::int64_t i = 0; i < 2; ++i)
        optsbox.append(box("Show Library", 122, i,
                           [](TabClass& t, std::int64_t j, bool v) { t.ival[std::size_t(j)] = v ? 1 : 0; }, true));

    TabDesign_ = New<TabDesignClass>();
    TabDesign_->s_name = QStringLiteral("TabDesign");
    TabDesign_->wid = 508;
    TabDesign_->hei = 228;
    TabDesign_->ChangePlacementIndex = [self](std::int64_t box, std::int64_t x, std::int64_t y) {
        if (self)
            self->TabDesign_ChangePlacementIndex(box, x, y);
    };

    Timer1 = std::make_unique<platform::Timer>();
    Timer1->SetPeriod(200);
    Timer1->SetActionHandler([this](platform::Timer&) {
        if (!main_)
            return;
        // Loops over a copy of the controls, so an Update that adds or removes one cannot
        // invalidate the iteration.
        for (const Ref<sc>& control : std::vector<Ref<sc>>(main_->Controls))
            if (auto* field = dynamic_cast<editfieldsc*>(control.get()))
                field->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

// Places the controls at fixed coordinates. The order matters where one control is placed from
// another, as the bottom row is from DoneButton's top and the sources box from the library box's
// edge.
void TabWin::Main_adders()
{
    const std::int64_t W = windowWidth;
    const std::int64_t H = windowHeight;
    const auto add = [this](const Ref<sc>& control, std::int64_t x, std::int64_t y) {
        main_->adder(0, control, x, y, false, false);
    };
    // The scroll bar is a control of its own on the canvas. It is added last, because its position
    // is read from the bar after the bars are placed and the list has its size.
    const auto addList = [this, &add](plistertsyd& view, std::int64_t left, std::int64_t top, std::int64_t width,
                                      std::int64_t height) {
        add(platform::Self(&view), left, top);
        view.PlaceBars();
        view.ActualWidth(width);
        view.ActualHeight(height);
        view.ActualTop(top);
        if (view.ScrollBar)
            add(view.ScrollBar, view.ScrollBar->lef, view.ScrollBar->topp);
    };
    add(Bar, 0, 0);
    add(DoneButton, W - DoneButton->wid - 10, H - DoneButton->hei - 10);
    // With both buttons 142 wide, Apply starts at W - 310 and ends at W - 168, which leaves 16
    // before Done at W - 152.
    add(ApplyButton, W - DoneButton->wid - ApplyButton->wid - 26, DoneButton->topp);
    add(Defaultsb, 10, DoneButton->topp);
    addList(*TabListView, 10, 27, 254, 333);
    add(plusbutton, 10, 373);
    add(minusbutton, 70, 373);
    add(NameCaption, 278, 27);
    add(NameField, 348, 27);
    add(availablecaption, 278, 57);
    addList(*AvailableListView, 278, 77, 246, 283);
    add(showncaption, 540, 57);
    addList(*ShownListView, 540, 77, 246, 283);
    add(deviceplacementcaption, 10, 400);
    add(deviceplacementPopup, 10, 422);
    add(Nexttodevicescaption, 10, 446);
    add(nexttodevicespopup, 10, 468);
    // From here y moves down by each box's own height plus a gap, so a taller box pushes the later
    // ones down. The box for sources with the library shares the library's row.
    std::int64_t y = 495;
    add(SourcesBox, 10, y);
    y += SourcesBox->hei + 3;
    add(LibraryBox, 10, y);
    add(sourceswithlibrarybox, LibraryBox->lef + LibraryBox->wid + 5, y);
    y += LibraryBox->hei + 3;
    add(PlaylistBox, 10, y);
    y += PlaylistBox->hei + 12;
    optsbox[0]->textaw(QStringLiteral("Library Area X2 W"));
    optsbox[1]->textaw(QStringLiteral("Library Area X2 H"));
    for (const Ref<tabwinparts::Box>& opt : optsbox) {
        add(opt, 10, y);
        y += opt->hei + 4;
    }
    add(TabDesign_, 330, 400);
}

// Works once, and not at all after release. The lists get their columns before LoadTabList gives
// them rows.
void TabWin::Construct()
{
    if (constructed_ || released_)
        return;
    constructed_ = true;
    tabeditorparts::setUpList(*TabListView, *TabList, 18, 11);
    tabeditorparts::setUpList(*AvailableListView, *AvailableList, 16, 10);
    tabeditorparts::setUpList(*ShownListView, *ShownList, 16, 10);
    main_->bd = Globals::DNewPocture(windowWidth, windowHeight);
    // The dark grey of the other tab editor, on which the captions' icon
    // colour reads.
    main_->bd->Grophics()->ForeColor(platform::Color{24, 24, 24});
    main_->bd->Grophics()->FillRect(0, 0, windowWidth, windowHeight);
    main_->Construct();
    // The row number is the value kept in the tab, so the order is part of the stored data: a
    // DevicePlacement of 2 means "Bottom Left", a NextToDevicesval of 1 "Device Height". Add new
    // choices at the end.
    nexttodevicespopup->AddRows("None", "Device Height", "Full Height");
    deviceplacementPopup->AddRows("Top Left", "Top Right", "Bottom Left", "Bottom Right");
    LoadTabList();
    const std::int64_t current = Globals::CurrentTab();
    // Starts on the tab in use; an index outside the tabs becomes -1, which CurrentTab reads as no
    // choice.
    TabList->listn(true, current >= 0 && current < Globals::MainTabs.size() ? current : -1);
    Bar->wid = windowWidth;
    AvailableList->listn(true, Globals::MainTabs.isEmpty() || AvailableNames.isEmpty() ? -1 : 0);
    main_->canvas()->setFocus();
    main_->LockDrawing = false;
    main_->LockDrawingSecond = false;
    main_->DrawAll(nullptr, false, 0);
}

// Returns the live entry, not a copy, so writing through it edits the tab itself. It is null when
// no valid row is chosen, and callers have to test for that.
Ref<TabClass> TabWin::CurrentTab() const
{
    const std::int64_t row = TabList ? TabList->listn() : -1;
    return row >= 0 && row < Globals::MainTabs.size() ? Globals::MainTabs[row] : nullptr;
}

std::int64_t TabWin::NumAvailable() { return tabmodule::NumAvailableDevices(); }

QString TabWin::AvailableString(std::int64_t index) { return tabmodule::AvailableDeviceString(index); }

// Only the number of rows is loaded here; the names come from rowText.
void TabWin::LoadTabList()
{
    TabList->DeleteAllRows(false);
    TabList->AddRows(Globals::MainTabs.size());
    TabList->InvalidateCell(-1, -1);
}

// Shows the tab at the index, or disables the controls when there is none; then only the name is
// blanked and the boxes keep their last values. TabList must already stand on this row, since
// LoadAvailable and LoadShown ask CurrentTab and not the index.
void TabWin::LoadTab(std::int64_t index)
{
    // While this is set, the popup and box handlers return at once. Otherwise filling a box could
    // run a setter such as ShowSources, whose Validate might move placements while the tab is
    // still being loaded.
    nosave = true;
    const Ref<TabClass> tab = index >= 0 && index < Globals::MainTabs.size() ? Globals::MainTabs[index] : nullptr;
    QList<Ref<sc>> controls{NameField,
                            ShownListView,
                            AvailableListView,
                            deviceplacementPopup,
                            nexttodevicespopup,
                            SourcesBox,
                            LibraryBox,
                            sourceswithlibrarybox,
                            PlaylistBox,
                            CollapsibleBox};
    // The scroll bars are separate controls, so disabling a list does not cover its bar; a list
    // may also have none.
    for (const Ref<plistertsyd>& view : {ShownListView, AvailableListView})
        if (view->ScrollBar)
            controls.append(view->ScrollBar);
    for (const auto* family : {&LibrarySubBox, &PlaylistSubBox, &optsbox})
        for (const Ref<tabwinparts::Box>& box : *family)
            controls.append(box);
    for (const Ref<sc>& control : controls)
        control->s_disabled(!tab);
    if (!tab) {
        NameField->Text(QString());
    } else {
        NameField->Text(tab->Name);
        optsbox[0]->Value(tab->ival[0] != 0);
        optsbox[1]->Value(tab->ival[1] != 0);
        deviceplacementPopup->listn(tab->DevicePlacement);
        nexttodevicespopup->listn(tab->NextToDevicesval);
        SourcesBox->Value(tab->ShowSourcesVal);
        sourceswithlibrarybox->Value(tab->sourcesOnLeftSide == 1);
        LibraryBox->Value(tab->showlibraryval);
        PlaylistBox->Value(tab->Showplaylistval);
        CollapsibleBox->Value(tab->Collapsible);
        for (qsizetype i = 0; i < LibrarySubBox.size(); ++i)
            LibrarySubBox[i]->Value(tab->ShowLibrarySub[std::size_t(i)]);
        for (qsizetype i = 0; i < PlaylistSubBox.size(); ++i)
            PlaylistSubBox[i]->Value(tab->ShowPlaylistSub[std::size_t(i)]);
    }
    nosave = false;
    LoadAvailable();
    LoadShown();
    main_->DrawAll(nullptr, false, 0);
}

// The names are the catalogue less what the tab shows, sorted by character code, so capitals come
// before small letters. Without a tab the list is empty.
void TabWin::LoadAvailable()
{
    const Ref<TabClass> tab = CurrentTab();
    const std::int64_t previous = AvailableList->listn();
    AvailableList->DeleteAllRows(false);
    AvailableNames.clear();
    if (tab)
        for (std::int64_t i = 0; i < NumAvailable(); ++i) {
            const QString name = AvailableString(i);
            if (!tabmodule::ListHolds(tab->Shown, name))
                AvailableNames.append(name);
        }
    std::sort(AvailableNames.begin(), AvailableNames.end());
    AvailableList->AddRows(AvailableNames.size());
    // The choice is kept by row number, not by name. If row 2 has moved to the shown panels, the
    // next name now stands at 2 and is chosen; if the old row is past the end, nothing is.
    AvailableList->listn(true, tab && previous < AvailableNames.size() ? previous : -1);
    AvailableList->InvalidateCell(-1, -1);
    refreshPreview();
}

// Keeps the tab's own order, unsorted, because the drag and double click handlers use the row as
// an index into Shown.
void TabWin::LoadShown()
{
    const Ref<TabClass> tab = CurrentTab();
    const std::int64_t previous = ShownList->listn();
    ShownList->DeleteAllRows(false);
    if (tab)
        ShownList->AddRows(tab->Shown.size());
    ShownList->listn(true, tab && previous < tab->Shown.size() ? previous : -1);
    ShownList->InvalidateCell(-1, -1);
    refreshPreview();
}

// Passes null on when no tab is chosen, so the preview has to accept that.
void TabWin::refreshPreview() { TabDesign_->tab(CurrentTab()); }

// The row travels in Value[0]. It is -1 from Done, and also from Apply when no tab is chosen.
void TabWin::postApply(std::int64_t row)
{
    ActionContainer apply(tabApplyAction);
    apply.Value[0] = row;
    Windows().PostAction(apply);
}

void TabWin::Apply() { postApply(TabList->listn()); }

void TabWin::Done()
{
    // Return can arrive through both the canvas handler and keyDown; once the window has been
    // released, a second call must not post again.
    if (released_)
        return;
    QSet<QString> seen;
    for (const Ref<TabClass>& tab : Globals::MainTabs) {
        // Makes the names unique without regard to case by adding underscores until one is free.
        // "Live", "live" and "LIVE" become "Live", "live_" and "LIVE__". Apply does not do this.
        while (seen.contains(tab->Name.toLower()))
            tab->Name += QLatin1Char('_');
        seen.insert(tab->Name.toLower());
    }
    postApply(-1);
    close();
}

bool TabWin::keyDown(const QString& key)
{
    if (Globals::IsReturn(key))
        Done();
    return false;
}

// Can be reached from both Closed and the destructor, so it has to bear being called twice. The
// flag is set before the work, which also turns away a call made during the teardown.
void TabWin::release()
{
    if (released_)
        return;
    released_ = true;
    // The timer's handler holds plain this and walks the canvas controls, so it is stopped before
    // the canvas is taken down.
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    if (TabDesign_)
        TabDesign_->ChangePlacementIndex = nullptr;
    // Another reference may keep a list alive longer than the window, so its way back to the owner
    // is cut.
    for (const Ref<tabwinparts::DragList>& list : {TabList, AvailableList, ShownList})
        if (list)
            list->owner = nullptr;
    if (main_) {
        // Cleared before Destruct, so that taking the canvas down cannot call back into the
        // window.
        main_->onMenu = nullptr;
        main_->onAdders = nullptr;
        main_->onKey = nullptr;
        main_->Destruct(0);
        main_->focusedcontrol(nullptr);
    }
}

void TabWin::Closed()
{
    // Clears the entry only if it is this window's, so a newer editor stays registered.
    if (shownTabWin() == this)
        shownTabWin() = nullptr;
    release();
    // Deletion waits for the event loop, because the close can start in a handler of this window's
    // own controls, such as the Done button, which still has to return.
    deleteLater();
}
