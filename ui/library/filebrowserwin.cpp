/*
 * Builds and runs the file browser dialog, which shows locations, a folder's files and a list of
 * items to add side by side. The constructor makes the controls and wires their callbacks;
 * Construct then prepares the window for use, with its size, icons, columns and first folder, and
 * has to run before the window is shown. FirstLaunch and heightdif, set there, steer the layout in
 * Main_adders. Cancel, Closewin and closeRequested are the ways out, and both closing paths run
 * Event_cancelClose, which stops the timer and the preview player and cuts the links from lists
 * and bars to their hosts.
 */
#include "ui/library/filebrowserwin.h"

#include "app/appobject.h"
#include "base/common/dictvalues.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/system/screens.h"
#include "composition/complayer.h"
#include "input/keytests.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "platform/timer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowser/fbwparts.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/locationicons.h"

using platform::New;
using platform::Ref;

namespace {

// The holder is a local static, made at the first call, so it does not depend on the order in
// which globals are set up; instance, exists and Closewin all work on this one.
SharedDialog<FileBrowserWin>& sharedFileBrowserWin()
{
    static SharedDialog<FileBrowserWin> holder;
    return holder;
}

// The preference holding the chosen row of modepop, read in Construct and written by storeMode.
const QString importModeKey = QStringLiteral("filebrowser modepop");

Ref<labelsc> caption(const QString& text)
{
    auto label = New<labelsc>();
    label->wid = 65;
    label->hei = 22;
    label->TextValue = text;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = 11;
    label->IconColorb = true;
    return label;
}

} // namespace

Ref<FileBrowserWin> FileBrowserWin::instance() { return sharedFileBrowserWin().instance(); }

bool FileBrowserWin::exists() { return sharedFileBrowserWin().exists(); }

void FileBrowserWin::Closewin()
{
    filemod::fileBrowserVisible = false;
    // The teardown needs the window, so it runs before the holder closes it. Asking exists first
    // keeps the call away from instance when there is no window.
    if (exists())
        instance()->Event_cancelClose();
    sharedFileBrowserWin().close();
}

FileBrowserWin::FileBrowserWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("File Browser"));
    AddMenuHandlers(*window());
    // "Stop" in the folder-add progress window, the main window's "add to
    // library" with nothing left and its timer after an import close this
    // window through the hook.
    faddwin::closeFileBrowser = [] {
        // The hook captures nothing and asks for the shared window at each call, so it can still
        // be called, and answers false, once this window is gone.
        if (!exists())
            return false;
        Closewin();
        return true;
    };

    Bar = New<DWindowBar>();
    Bar->wid = 0;
    Bar->hei = 16;

    // The three lists with their hosts and scroll bars: the same settings,
    // different host widths.
    const auto makeList = [](fbwparts::Side side, std::int64_t width, Ref<fbwparts::List>& list,
                                 Ref<fbwparts::View>& view, Ref<plisterScrollBarsc>& bar, const char* name) {
        list = New<fbwparts::List>(side);
        list->DefaultRowHeightvalue = 16;
        list->TextFont = QStringLiteral("Geneva");
        list->TextSize = 0;
        list->requiresselection = 1;
        view = New<fbwparts::View>();
        view->s_name = QString::fromLatin1(name);
        view->wid = width;
        view->hei = 440;
        view->AccepMouseWheel = true;
        view->s_AcceptDragAndDrop = true;
        view->s_AcceptFocus = true;
        view->HScrollBar = nullptr;
        bar = New<plisterScrollBarsc>();
        bar->wid = 18;
        bar->hei = 18;
        bar->StoredMaximum = 8;
        bar->stepsize = 1;
        view->bar = bar;
        view->ScrollBar = bar;
    };
    makeList(fbwparts::Side::Locations, 230, LocationsList, LocationsListView, LocationsListScrollbar,
             "LocationsListView");
    makeList(fbwparts::Side::Files, 330, FileList, FileListView, FileListScrollbar, "FileListView");
    makeList(fbwparts::Side::Add, 290, AddList, AddListView, AddListScrollbar, "AddListView");

    LocationsCaption = caption(QStringLiteral("Locations"));
    AddCaption = caption(QStringLiteral("Add"));

    FilePopup = New<fbwparts::Popup>();
    FilePopup->s_name = QStringLiteral("FilePopup");
    FilePopup->wid = 306;
    FilePopup->hei = 18;
    // The callbacks of the pop-ups, the buttons and the timer hold a plain this, which does not
    // keep the window alive; they may run only while it exists.
    FilePopup->onShowMenu = [this](std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        FilePopup_ShowMenu(x, y, menu);
    };

    const auto makeButton = [](const QString& label, const QString& icon, std::int64_t width,
                                   std::function<void()> handler) {
        auto button = New<fbwparts::Button>();
        button->wid = width;
        button->hei = 22;
        button->Labeli = label;
        button->ikoni = icon;
        button->onUp = std::move(handler);
        return button;
    };
    addbutton = makeButton(QStringLiteral("Add"), QString(), 106, [this] { Done(); });
    cancelbutton = makeButton(QStringLiteral("Cancel"), QString(), 106, [this] { Cancel(); });
    plusbutton = makeButton(QString(), QStringLiteral("db_right"), 52, [this] { SelectionToAddList(); });
    minusbutton = makeButton(QString(), QStringLiteral("db_left"), 52, [this] { RemoveSelectedAddList(); });
    parentbutton = makeButton(QString(), QStringLiteral("db_parent"), 36, [this] { parentbutton_UpActionValid(); });
    addbutton->s_name = QStringLiteral("addbutton");
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    plusbutton->s_name = QStringLiteral("plusbutton");
    minusbutton->s_name = QStringLiteral("minusbutton");
    parentbutton->s_name = QStringLiteral("parentbutton");

    preview = New<ppreviewView>();
    preview->Constructor();
    preview->s_name = QStringLiteral("preview");
    preview->wid = 280;
    preview->hei = 29;

    // The strip is kept current and a finished preview rewound from the
    // moment the window exists.
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(100);
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    Timer1->SetMode(platform::TimerMode::Multiple);

    modepop = New<fbwparts::Popup>();
    modepop->s_name = QStringLiteral("mode");
    modepop->labeli = QStringLiteral("Faster:");
    modepop->wid = 185;
    modepop->hei = 21;
    modepop->onShowMenu = [this](std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        modepop_ShowMenu(x, y, menu);
    };

    PreviewPlayer = New<ppla>();
}

// The timer's handler holds a plain this, so the timer is switched off here too, for a window that
// goes without passing through Event_cancelClose.
FileBrowserWin::~FileBrowserWin()
{
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
}

void FileBrowserWin::Construct(bool firstLaunch, const Ref<piclistsc>& panel)
{
    Construct(firstLaunch);
    // Set after the shared Construct, which clears weblist; the other order would lose the panel.
    weblist = panel;
}

void FileBrowserWin::ShowForDocument(compLayer& document)
{
    const Ref<FileBrowserWin> browser = instance();
    browser->Construct(false);
    // Construct clears clp, so the document is set after it and before the window shows.
    browser->clp = platform::Self(&document);
    browser->ShowModeless();
}

void FileBrowserWin::Construct(bool firstLaunch)
{
    // Each use starts without a panel or document; a caller that has one sets it after this call.
    weblist = nullptr;
    clp = nullptr;
    const Ref<FileBrowserWin> self = platform::Self(this);
    for (const Ref<fbwparts::List>& list : {LocationsList, FileList, AddList})
        list->window = self;
    for (const Ref<fbwparts::Button>& button : {addbutton, cancelbutton, plusbutton, minusbutton, parentbutton})
        button->window = self;
    filemod::fileBrowserVisible = true;

    // Fits the window into the screen, 40 pixels short of its height; the
    // placement shortens the lists by the difference.
    const windowmod::Screen screen = windowmod::MainScreen();
    int height = windowHeight;
    // On a 600-pixel screen a taller window is cut to 560, and heightdif keeps the difference,
    // which Main_adders takes off the three lists and the bottom row.
    if (screen.height - 40 < height) {
        height = screen.height - 40;
        heightdif = windowHeight - height;
        SetSize(windowWidth, height);
    }
    // A shortened window starts 40 pixels below the screen's top and so ends at its bottom edge,
    // 40 + 560 on a 600-pixel screen; one that fits is centred.
    const int top = heightdif > 0 ? screen.top + 40 : screen.top + (screen.height - height) / 2;
    window()->move(screen.left + (screen.width - windowWidth) / 2, top);

    // At first launch the player is not set up and the strip gets no player. Event_cancelClose
    // tests preview->player to know whether there is anything to take down.
    if (!firstLaunch) {
        PreviewPlayer->indd = 6;
        PreviewPlayer->closeAp = 1;
        PreviewPlayer->Construct(QString(), 0);
        preview->player = PreviewPlayer;
    }
    // Set before Main is constructed, since Main_adders reads it to decide whether the preview
    // strip is placed.
    FirstLaunch = firstLaunch;

    // The drawn dialogs' own background, at the window's size.
    Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
    // A second Construct on the same window leaves a Main that is already built as it is.
    if (!Main->Constructed)
        Main->Construct();

    const Ref<Pocture> songShape = imageModul::giff(QStringLiteral("dp_rowsongicon"), QString(), 0, QString(), false);
    const Ref<Pocture> folderShape =
        imageModul::giff(QStringLiteral("dp_rowfoldericon"), QString(), 0, QString(), false);
    // Each shape gives two icons, the plain one and the one for a selected row.
    FileIcon = FileBrowserModule::CreateIcon(false, songShape, false);
    FileIconSel = FileBrowserModule::CreateIcon(true, songShape, false);
    FolderIcon = FileBrowserModule::CreateIcon(false, folderShape, false);
    FolderIconSel = FileBrowserModule::CreateIcon(true, folderShape, false);

    for (const auto& [view, list] : {std::pair(LocationsListView, LocationsList), std::pair(AddListView, AddList),
                                     std::pair(FileListView, FileList)}) {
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
    FileList->enableOptions(1);

    // Cleared before the first LoadFolder, so nothing kept from an earlier use applies to it. That
    // folder is the last location, or the desktop when there is none.
    FolderPositionDict.clear();
    LoadLocations();
    LoadFolder(FileBrowserModule::LastLocation ? FileBrowserModule::LastLocation : platform::SpecialFolder::Desktop(),
               false);
    Bar->wid = Width();

    modepop->AddRows(QStringLiteral("Normal"), QStringLiteral("Skip Tags"), QStringLiteral("Skip Tags and Duration"),
                     QStringLiteral("Skip Duration"));
    // The stored mode is a row index, so the rows have to be added before it can be selected.
    modepop->listn(Globals::Prefs->Int(importModeKey, 0));

    Main->canvas()->setFocus();
    Main->unlock();
    FileListView->SetFocus();
    // The full drawing comes last, once the lists, the mode and the focus are set.
    Main->DrawAll(nullptr, false, 0);
}

bool FileBrowserWin::adders() { return Main_adders(); }

bool FileBrowserWin::Main_adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t x, std::int64_t y) {
        Main->adder(0, control, x, y, false, false);
    };
    // The bottom row rises with a shortened window: heightdif 100 puts it at 400, and the lists
    // lose the same 100.
    const std::int64_t bottomRow = 500 - heightdif;
    add(Bar, 0, 0);
    add(LocationsCaption, 12, 28);
    add(LocationsListView, 12, 54);
    // The bars are added at 0, 0 because their real place follows from their host's extents, not
    // from this call.
    add(LocationsListScrollbar, 0, 0);
    // The cut is taken from the present height, 440 - 100 = 340 for heightdif 100. Being relative,
    // it counts once for each run of this method.
    LocationsListView->ActualHeight(LocationsListView->ActualHeight() - heightdif);
    add(modepop, 12, bottomRow);
    add(parentbutton, 354, 28);
    add(FilePopup, 396, 28);
    FileListView->ActualHeight(FileListView->ActualHeight() - heightdif);
    AddListView->ActualHeight(AddListView->ActualHeight() - heightdif);
    add(FileListView, 354, 54);
    add(FileListScrollbar, 0, 0);
    if (!FirstLaunch)
        add(preview, 354, bottomRow);
    // The add list keeps its host inside the canvas: 240 wide with its bar
    // at 716 ends 6 pixels short of the right edge.
    AddListView->ActualWidth(Width() - 716 - 6);
    add(AddCaption, 716, 28);
    add(AddListView, 716, 54);
    add(AddListScrollbar, 0, 0);
    // The button's right edge is 702, which is the file list's left 354 plus its width 330 and a
    // bar's 18; at 52 wide it starts at 650, leaving 14 pixels before minusbutton.
    add(plusbutton, 702 - plusbutton->wid, bottomRow);
    add(minusbutton, 716, bottomRow);
    add(addbutton, Width() - addbutton->wid - 12, Height() - addbutton->hei - 12);
    // Uses addbutton's lef and topp, so it has to be added after it. With both 106 wide and 12
    // apart, its left edge lies 118 pixels left of addbutton's.
    add(cancelbutton, addbutton->lef - cancelbutton->wid - 12, addbutton->topp);
    return false;
}

void FileBrowserWin::MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>&) { Main_MenuSelection(menu); }

void FileBrowserWin::Main_MenuSelection(const Ref<DMenu>& menu)
{
    // A choice that arrives after the window closed is dropped, as the lists are by then cut off
    // from their hosts.
    if (!menu || IsClosed())
        return;
    if (menu->name == QStringLiteral("FilePopup")) {
        // The menu runs in the opposite order to ChangeParent's argument: of 4 entries, the first
        // (0) gives 3 and the last (3) gives 0.
        ChangeParent(FilePopup->Count() - 1 - menu->SelectedItem());
        return;
    }
    // The import mode is kept in the pop-up; Cancel and Done store it.
    if (menu->popper)
        menu->popper->listn(menu->SelectedItem());
}

void FileBrowserWin::keydown(const QString& key)
{
    // Only while no list has the focus: a focused list answers its keys.
    const Ref<sc> focused = Main->focusedcontrol();
    if (focused == Ref<sc>(LocationsListView) || focused == Ref<sc>(FileListView) || focused == Ref<sc>(AddListView))
        return;
    Event_keyDown(key);
}

// The menu bar's Edit items reach whichever skinned window is in front
// through its base's menu bar event, which runs the base's
// _Editselectall_Action, _Editpaste_Action and _Editcopy_Action: nothing
// more to bind here.
void FileBrowserWin::AddMenuHandlers(windowm&) {}

bool FileBrowserWin::Event_keyDown(const QString& key)
{
    // Cancel and Done may release the holder's reference to this window; keep holds it alive until
    // the method returns.
    const Ref<FileBrowserWin> keep = platform::Self(this);
    if (Globals::IsEsc(key))
        Cancel();
    else if (Globals::IsEnter(key))
        Done();
    return false;
}

void FileBrowserWin::storeMode()
{
    Globals::Prefs->SetInt(importModeKey, modepop->listn());
    // Taken from the preference after the write, so the module's copy and the stored value agree.
    FileBrowserModule::filebrowserImportMode = int(Globals::Prefs->Int(importModeKey, 0));
}

void FileBrowserWin::Cancel()
{
    // A second Cancel on a closed window neither stores the mode nor closes again.
    if (IsClosed())
        return;
    const Ref<FileBrowserWin> keep = platform::Self(this);
    storeMode();
    // At first launch the window is not closed here: control passes to the application's file
    // import, and no teardown runs in this method.
    if (FirstLaunch)
        app().StartFileImportThread();
    else
        Closewin();
}

// Takes the window down directly instead of through the shared holder, with the teardown before
// CloseWindow. The mode chosen in modepop is not stored on this path.
void FileBrowserWin::closeRequested()
{
    filemod::fileBrowserVisible = false;
    Event_cancelClose();
    CloseWindow();
}

void FileBrowserWin::Event_cancelClose()
{
    // The timer stops first, so that no tick arrives while the player is being taken down.
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    // The player was set up by Construct unless in first-launch mode.
    if (preview->player) {
        PreviewPlayer->Reset(false);
        PreviewPlayer->Destruct();
        preview->player = nullptr;
    }
    // The hosts hold their lists and bars, and these point back through owner and Owner; with the
    // back links cleared, neither reaches its host after the close. A repeated call finds no
    // player and only sets the same values again.
    for (const Ref<fbwparts::List>& list : {LocationsList, FileList, AddList})
        list->owner = nullptr;
    for (const Ref<plisterScrollBarsc>& bar : {LocationsListScrollbar, FileListScrollbar, AddListScrollbar})
        bar->Owner = nullptr;
}
