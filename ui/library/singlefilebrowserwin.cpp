/*
 * Runs a window that picks a file or a folder, or names a file to save. Construct comes before
 * Show: it settles the mode, has the canvas place the controls through adders, and fills the
 * lists. Done and the replacement chooser both end in accept, giving up ends in Cancel. With
 * action set, the answer leaves as a posted action or a call to the receiver and the window
 * closes; without it, the answer stays in thefile and the window only hides. A repeating timer
 * keeps the audio preview current.
 */
#include "ui/library/singlefilebrowserwin.h"

#include "app/prefmo/revealtimer.h"
#include "app/system/chooserservice.h"
#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/appstate.h"
#include "base/system/screens.h"
#include "base/common/dictvalues.h"
#include "base/values/columnstore.h"
#include "input/keytests.h"
#include "model/decks/ppla.h"
#include "model/library/filebrowserstate.h"
#include "platform/gui/dragitem.h"
#include "platform/timer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filechooser/chooserlists.h"
#include "ui/library/filechooser/choosermemory.h"
#include "ui/library/locationicons.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The holder is built on the first call, so it does not depend on the order in which static
// objects of other files are initialised.
SharedDialog<SingleFileBrowserWin>& sharedSingleFileBrowserWin()
{
    static SharedDialog<SingleFileBrowserWin> holder;
    return holder;
}

Ref<labelsc> chooserCaption(const QString& text)
{
    auto label = New<labelsc>();
    label->wid = 65;
    label->hei = 19;
    label->TextValue = text;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = 11;
    label->Bold = true;
    label->IconColorb = true;
    return label;
}

Ref<dialogbutton> chooserButton(const QString& name, const QString& caption, std::int64_t width)
{
    auto button = New<dialogbutton>(caption, 0);
    button->s_name = name;
    button->wid = width;
    button->hei = 22;
    return button;
}

Ref<plistertsyd> listHost(const QString& name, std::int64_t width, std::int64_t height)
{
    auto view = New<plistertsyd>();
    view->s_name = name;
    view->wid = width;
    view->hei = height;
    view->HScrollBar = nullptr;
    view->UseHorizontalScrollbar = false;
    view->AccepMouseWheel = true;
    view->s_AcceptFocus = true;
    return view;
}

// One untitled column of 800, rows of 16, text in "System" at 10.
void initList(plistertsyd& view, plister& list)
{
    view.Construct();
    view.SetItem(platform::Self(&list));
    list.UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
    list.DefaultRowHeight(16, 16);
    list.DefaultTextSize = 10;
    list.DefaultFont = QStringLiteral("System");
}

// A folder stands for itself, a file for the folder that holds it.
Ref<FolderItem> folderOf(const Ref<FolderItem>& item)
{
    if (!item)
        return nullptr;
    // A file without a parent gives null, so the result can be null even for an existing item.
    return item->IsFolder() ? item : item->Parent();
}

} // namespace

Ref<SingleFileBrowserWin> SingleFileBrowserWin::instance() { return sharedSingleFileBrowserWin().instance(); }

bool SingleFileBrowserWin::exists() { return sharedSingleFileBrowserWin().exists(); }

SingleFileBrowserWin::SingleFileBrowserWin()
    : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal), opener(New<platform::Timer>())
{
    window()->setWindowTitle(QStringLiteral("File Browser"));
    // Show starts this timer instead of asking the replacement chooser itself, so Show returns to
    // its caller before the chooser opens.
    opener->SetPeriod(0);
    opener->SetActionHandler([this](platform::Timer&) { answerThroughReplacement(); });
    AddMenuHandlers(*window());
    CreateControls();
}

// The menu bar's Edit items reach whichever skinned window is in front
// through its base's menu bar event, which runs the base's
// _Editselectall_Action, _Editpaste_Action and _Editcopy_Action: nothing
// more to bind here.
void SingleFileBrowserWin::AddMenuHandlers(windowm&) {}

SingleFileBrowserWin::~SingleFileBrowserWin()
{
    // Both timer handlers capture this, so the timers must stop before the window is gone.
    opener->SetMode(platform::TimerMode::Off);
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
}

// Every control is created here whatever the mode, because later code such as accept reads
// openfoldb without asking for the mode. Only sizes are set; adders gives the positions and leaves
// out the controls a mode does not use.
void SingleFileBrowserWin::CreateControls()
{
    Main->acceptfocus = true;
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    LocationsList = New<filechooser::ChooserLocationsList>(*this);
    LocationsListView = listHost(QStringLiteral("LocationsListView"), 230, 217);
    FileList = New<filechooser::ChooserFileList>(*this);
    FileListView = listHost(QStringLiteral("FileListView"), 330, 440);
    LocationsCaption = chooserCaption(QStringLiteral("Locations"));
    FilePopup = New<filechooser::ChooserPathPopup>(*this);
    FilePopup->s_name = QStringLiteral("FilePopup");
    FilePopup->wid = 306;
    FilePopup->hei = 18;
    addbutton = chooserButton(QStringLiteral("addbutton"), QStringLiteral("Open"), 106);
    cancelbutton = chooserButton(QStringLiteral("cancelbutton"), QStringLiteral("Cancel"), 106);
    parentbutton = chooserButton(QStringLiteral("parentbutton"), QString(), 36);
    parentbutton->ikoni = QStringLiteral("db_parent");
    preview = New<ppreviewView>();
    preview->wid = 280;
    preview->hei = 29;
    preview->mawprel = -1;
    // Only prepared here: Construct starts it once the lists are loaded, and Closewin stops it.
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(200);
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    newfoldbutton = New<filechooser::ChooserNewFolderButton>(*this);
    newfoldbutton->s_name = QStringLiteral("newfoldbutton");
    newfoldbutton->wid = 106;
    newfoldbutton->hei = 22;
    namfie = New<editfieldsc>();
    namfie->s_name = QStringLiteral("namfie");
    namfie->wid = 106;
    namfie->hei = 22;
    namfie->TextFont = QStringLiteral("System");
    namfie->TextSize = 12;
    openfoldb = New<CheckBoxsc>();
    openfoldb->Constructor(QStringLiteral("Open Folder"));
    openfoldb->wid = 106;
    openfoldb->hei = 22;
    setnamebutton = chooserButton(QStringLiteral("setnamebutton"), QStringLiteral("File Name To"), 106);
    LocationsListhistory = New<filechooser::ChooserHistoryList>(*this);
    LocationsListViewhistory = listHost(QStringLiteral("LocationsListViewhistory"), 230, 217);
    LocationsCaptionhistory = chooserCaption(QStringLiteral("Previous"));

    OnClick(addbutton, [this] { Done(); });
    OnClick(cancelbutton, [this] { Cancel(); });
    OnClick(parentbutton, [this] { ChangeParent(1); });
    // The name window answers the button's asknameeventact.
    OnClick(newfoldbutton, [this] {
        Globals::AskForName(QStringLiteral("new fold"), newfoldbutton, QStringLiteral("New Folder"),
                            platform::Self(this));
    });
    OnClick(setnamebutton, [this] { filenametonamefield(); });
}

// Can run again on a window that was merely hidden: the answer and the mode are set afresh, while
// shortening the window and building the canvas happen only before the canvas is first
// constructed.
void SingleFileBrowserWin::Construct(std::int64_t mode)
{
    if (IsClosed())
        return;
    if (PreviewPlayer) {
        PreviewPlayer->indd = 5;
        PreviewPlayer->closeAp = 1;
    }
    thefile = nullptr;
    allfiles = false;
    // Cleared on each run, so a caller that wants files picked in folder mode has to set
    // selectfile after Construct.
    selectfile = false;
    // Saving (2) counts as a folder mode too: the list supplies the folder and the name field the
    // file name.
    FolderMode = mode == 1 || mode == 2;
    if (FolderMode)
        Caption(addbutton, QStringLiteral("Select"));
    if (mode == 2) {
        Caption(addbutton, QStringLiteral("Save"));
        allfiles = true;
        namfie->hasext = true;
    }
    // Any other mode becomes 0, which keeps modeset within 0 to 2; accept uses it as an index into
    // lastfolderbrowsesel.
    modeset = mode == 1 || mode == 2 ? mode : 0;
    // A window taller than the screen less 40 is shortened and put at 40.
    const int screenHeight = windowmod::CurrentScreen().height;
    // On a screen 500 high, a window of 560 becomes 460 and heightdif 100, which adders takes off
    // the two lower lists and the row beneath them. A screen height of 0 changes nothing.
    if (!Main->Constructed && screenHeight > 0 && Height() > screenHeight - 40) {
        const int shorter = screenHeight - 40;
        heightdif = Height() - shorter;
        SetSize(Width(), shorter);
        window()->move(window()->x(), 40);
    }
    // Only file mode gets a new player, and only once launcheddone is set. An existing player is
    // kept; without any, nopreview is set.
    if (Globals::launcheddone && !FolderMode && !PreviewPlayer) {
        PreviewPlayer = New<ppla>();
        PreviewPlayer->indd = 5;
        PreviewPlayer->closeAp = 1;
        PreviewPlayer->Construct(QString(), 0);
        preview->player = PreviewPlayer;
    } else if (!PreviewPlayer) {
        nopreview = 1;
    }
    FileIcon = FileBrowserModule::CreateIcon(false, imageModul::giff(QStringLiteral("dp_rowsongicon")), true);
    FileIconSel = FileBrowserModule::CreateIcon(true, imageModul::giff(QStringLiteral("dp_rowsongicon")), true);
    FolderIcon = FileBrowserModule::CreateIcon(false, imageModul::giff(QStringLiteral("dp_rowfoldericon")), true);
    FolderIconSel = FileBrowserModule::CreateIcon(true, imageModul::giff(QStringLiteral("dp_rowfoldericon")), true);
    Bar->wid = Width();
    // The prompt takes the place of the "Locations" caption, so it has to be set before Construct.
    if (!prompt.isEmpty())
        LocationsCaption->TextValue = prompt;
    if (!Main->Constructed) {
        // The canvas: its adders event places the controls for the mode. Its
        // background is the drawn dialogs' own, as the file browser window's
        // (the dialog tile picture is not drawn yet and would leave the
        // captions on white).
        Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
        // FolderMode, modeset and heightdif must be settled by now, because adders reads them.
        Main->Construct();
    }
    initList(*LocationsListView, *LocationsList);
    initList(*LocationsListViewhistory, *LocationsListhistory);
    // Saving needs no selected row: Done then answers with CurrentFolder.
    if (modeset == 2)
        FileList->requiresselection = 0;
    initList(*FileListView, *FileList);
    FileList->enableOptions(1);
    FolderPositionDict.clear();
    LoadLocations();
    LoadLocationshistory();
    // LastSingleLocation is stored by accept when an action is set; while it is null, the desktop
    // is shown.
    LoadFolder(FileBrowserModule::LastSingleLocation ? FileBrowserModule::LastSingleLocation
                                                     : platform::SpecialFolder::Desktop(),
               false, 0);
    // The captions can follow only now, since adders widened the lists by their scroll bars.
    LocationsCaption->wid = LocationsListView->ActualWidth();
    LocationsCaptionhistory->wid = LocationsListViewhistory->ActualWidth();
    Main->focusedcontrol(FileListView);
    // Makes both lower lists end on the same line. With heightdif 0 the file list ends at 54 + 440
    // = 494 and this one starts at 28 + 19 + 217 + 6 + 19 = 289, so its height goes from 217 to
    // 205.
    LocationsListViewhistory->ActualHeight(FileListView->ActualTop() + FileListView->ActualHeight() -
                                           LocationsListViewhistory->ActualTop());
    Main->canvas()->setFocus();
    // Moves the focus off the file list, which also means that keydown, not the list, answers
    // Return and Escape at first.
    if (modeset == 2) {
        Main->focusedcontrol(namfie);
        namfie->Selstartlength();
    }
    Timer1->SetMode(platform::TimerMode::Multiple);
    // The locks are lifted only after everything is loaded, so DrawAll paints the finished window.
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

// Picks a file for a receiver. With the tag "returnto", accept calls the receiver and hands the id
// back; any other tag is posted as an action's name, and an empty one leaves the answer in
// thefile.
void SingleFileBrowserWin::Construct(const QString& id, const Ref<sc>& receiver, const QString& tag)
{
    action = tag;
    returnto = receiver;
    returnto_id = id;
    Construct(0);
}

bool SingleFileBrowserWin::adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        Main->adder(0, control, left, top, false, false);
    };
    // Adds a list together with its scroll bar. PlaceBars runs first, because the bar is then
    // added at its own lef and topp; the list's actual width grows by the bar's width.
    const auto addList = [this, &add](plistertsyd& view, std::int64_t left, std::int64_t top, std::int64_t shorter) {
        add(platform::Self(&view), left, top);
        view.PlaceBars();
        view.ActualWidth(view.wid + (view.ScrollBar ? view.ScrollBar->wid : 0));
        view.ActualHeight(view.hei - shorter);
        view.ActualTop(top);
        if (view.ScrollBar)
            Main->adder(0, view.ScrollBar, view.ScrollBar->lef, view.ScrollBar->topp, false, false);
    };
    add(Bar, 0, 0);
    std::int64_t top = 28;
    add(LocationsCaption, 12, top);
    top += LocationsCaption->hei;
    addList(*LocationsListView, 12, top, 0);
    top += LocationsListView->hei + 6;
    add(LocationsCaptionhistory, 12, top);
    top += LocationsCaptionhistory->hei;
    // The window's lost height comes off this list and the file list; the locations list above
    // keeps its full 217.
    addList(*LocationsListViewhistory, 12, top, heightdif);
    add(parentbutton, 274, 28);
    add(FilePopup, 316, 28);
    addList(*FileListView, 274, 54, heightdif);
    const std::int64_t h = Height();
    const std::int64_t b = addbutton->hei;
    if (FolderMode)
        add(newfoldbutton, 12, 500 - heightdif);
    // Needs the folder button placed first, since the name field lines up with it; that holds
    // because mode 2 is also a folder mode. The field then stretches to the file list's right
    // edge.
    if (modeset == 2) {
        add(namfie, newfoldbutton->lef + newfoldbutton->wid + 8, newfoldbutton->topp);
        namfie->wid = FileListView->ActualLeft() + FileListView->ActualWidth() - namfie->lef;
        namfie->label(QStringLiteral("Name"));
        add(openfoldb, 12, h - b - 12);
        add(setnamebutton, openfoldb->lef + openfoldb->wid + 4, h - b - 12);
    }
    // The preview uses the same row as the new folder button, so a mode shows one or the other.
    if (!FolderMode)
        add(preview, 274, 500 - heightdif);
    // With both buttons 106 wide, this one starts 118 from the right edge and Cancel 236 from it.
    // Cancel is placed from this button's position, so the order matters.
    add(addbutton, Width() - addbutton->wid - 12, h - b - 12);
    add(cancelbutton, addbutton->lef - cancelbutton->wid - 12, addbutton->topp);
    return false;
}

void SingleFileBrowserWin::keydown(const QString& key)
{
    // Cleared on each key, so it tells whether this very key was answered here, not an earlier
    // one.
    answeredKey = false;
    if (IsClosed())
        return;
    // While the file list has the focus it answers Return, Enter and
    // Escape itself (Enter opens a folder there); elsewhere the canvas
    // answers them, once, and the focused list leaves them alone.
    if (Main->focusedcontrol() == Ref<sc>(FileListView))
        return;
    if (Globals::IsEsc(key)) {
        answeredKey = true;
        Cancel();
    } else if (Globals::IsEnterOrReturn(key)) {
        answeredKey = true;
        Done();
    }
}

void SingleFileBrowserWin::Show()
{
    if (IsClosed())
        return;
    if (FileBrowserModule::HasChooserReplacement()) {
        opener->SetMode(platform::TimerMode::Single);
        return;
    }
    ShowModeless();
}

void SingleFileBrowserWin::answerThroughReplacement()
{
    if (IsClosed())
        return;
    // Closing may drop the other references to this window; this one keeps it alive until the
    // method returns.
    const Ref<SingleFileBrowserWin> keep = platform::Self(this);
    FileBrowserModule::ChooserRequest request;
    request.initial = FileBrowserModule::LastSingleLocation;
    request.prompt = prompt;
    // Picking a file and picking a folder share request mode 1; openFile tells them apart.
    request.mode = modeset == 2 ? 2 : 1;
    request.openFile = modeset == 0 || selectfile ? 1 : 0;
    const Ref<FolderItem> chosen = FileBrowserModule::AskChooserReplacement(request);
    if (!chosen) {
        Cancel();
        return;
    }
    // Set before accept, which stores CurrentFolder as LastSingleLocation. Saving uses the parent
    // of what was chosen; otherwise a folder stands for itself.
    CurrentFolder = modeset == 2 ? chosen->Parent() : folderOf(chosen);
    accept(modeset == 2 ? CurrentFolder : chosen);
}

void SingleFileBrowserWin::Done()
{
    if (IsClosed())
        return;
    const std::int64_t row = FolderItemListSelected;
    Ref<FolderItem> item;
    // Without a valid row, file mode just stays open, while the folder modes answer with the
    // folder on show.
    if (row < 0 || row >= FolderitemName.size()) {
        if (!FolderMode)
            return;
        item = CurrentFolder;
    } else {
        item = FolderItemListRetrieve(row);
    }
    accept(item);
}

// The common end of every confirmed choice. An early return leaves the window open, so the user
// can choose again.
void SingleFileBrowserWin::accept(Ref<FolderItem> item)
{
    if (!item)
        return;
    // When a folder mode is asked for files, a folder is no answer.
    if (FolderMode && selectfile && item->IsFolder())
        return;
    // Recorded before a file is swapped for its folder, so the history gets the item actually
    // picked.
    if (FileBrowserModule::historyp)
        FileBrowserModule::historyp->addandsave(item);
    if (FolderMode && !selectfile && !item->IsFolder())
        item = item->Parent();
    if (!item)
        return;
    const Ref<SingleFileBrowserWin> keep = platform::Self(this);
    if (!action.isEmpty()) {
        FileBrowserModule::LastSingleLocation = CurrentFolder;
        if (action != QLatin1String("returnto")) {
            // Set before the action is posted, so its handler finds the answer there.
            FileBrowserModule::SingleLocation = item;
            const QString name = action;
            Closewin();
            Windows().PostAction(ActionContainer(name, platform::Variant(keep)));
        } else {
            // Copied before Closewin, so the call below does not rely on the closed window's
            // members.
            const Ref<sc> receiver = returnto;
            const QString id = returnto_id;
            Closewin();
            if (receiver)
                receiver->action(55, platform::Variant(item), platform::Variant(id), platform::Variant(QString()),
                                 platform::Variant(std::int64_t(0)));
        }
        return;
    }
    if (modeset == 2) {
        // An empty name is refused and the window stays open.
        if (namfie->Text().isEmpty())
            return;
        item = item->IsFolder() ? item->Child(namfie->textwext()) : nullptr;
        if (!item)
            return;
    }
    thefile = item;
    // Only save mode places this check box, yet it exists in all modes and can be read here.
    if (openfoldb->Value())
        prefmo::foldtoreveal = folderOf(item);
    FileBrowserModule::lastfolderbrowsesel[std::size_t(modeset)] = folderOf(item);
    // Hidden rather than closed, so the window and its thefile remain for the caller to read.
    Hide();
}

// The receiver is not called on giving up: even with "returnto", a posted action named "returnto
// cancel" reports it. Without an action, a null thefile means that nothing was chosen.
void SingleFileBrowserWin::Cancel()
{
    if (IsClosed())
        return;
    const Ref<SingleFileBrowserWin> keep = platform::Self(this);
    if (!action.isEmpty()) {
        const QString name = action + QStringLiteral(" cancel");
        Closewin();
        Windows().PostAction(ActionContainer(name, platform::Variant(keep)));
        return;
    }
    thefile = nullptr;
    Hide();
}

void SingleFileBrowserWin::Closewin()
{
    if (IsClosed())
        return;
    const Ref<SingleFileBrowserWin> keep = platform::Self(this);
    // The timers stop first, so no tick reaches the player while it is reset and released.
    opener->SetMode(platform::TimerMode::Off);
    Timer1->SetMode(platform::TimerMode::Off);
    if (PreviewPlayer)
        PreviewPlayer->Reset(false);
    // The preview control holds its own reference, so both must be cleared to let the player go.
    preview->player = nullptr;
    PreviewPlayer = nullptr;
    // The lists no longer know their hosts.
    FileList->owner = nullptr;
    LocationsList->owner = nullptr;
    if (sharedSingleFileBrowserWin().instance().get() == this)
        sharedSingleFileBrowserWin().close();
    else
        CloseWindow();
}

// Climbs the given number of levels: 2 from Music/Rock/Live loads Music. Running out of parents
// loads null instead of a folder.
void SingleFileBrowserWin::ChangeParent(std::int64_t levels)
{
    if (IsClosed() || !CurrentFolder)
        return;
    Ref<FolderItem> folder = CurrentFolder;
    for (std::int64_t i = 0; i < levels; ++i) {
        folder = folder->Parent();
        if (!folder) {
            LoadFolder(nullptr, false, 0);
            return;
        }
    }
    LoadFolder(folder, true, 0);
}

void SingleFileBrowserWin::Event_DropObject(const Ref<platform::DragItem>& drag)
{
    if (IsClosed() || !drag || drag->files.empty())
        return;
    // Only the first dropped item counts, and it merely navigates: a folder is opened, a file
    // opens the folder holding it, and nothing is accepted.
    const Ref<FolderItem> item = drag->files.front();
    if (!item)
        return;
    if (item->IsFolder())
        LoadFolder(item, false, 0);
    else if (const Ref<FolderItem> parent = item->Parent())
        LoadFolder(parent, false, 0);
}

void SingleFileBrowserWin::Timer1_Action()
{
    if (IsClosed())
        return;
    // Without a player, both tests fail and the tick does nothing.
    if (preview && preview->player)
        preview->Update();
    // Content and TheItem are checked before the position is compared with the duration, so an
    // empty player never counts as having reached its end.
    if (PreviewPlayer && PreviewPlayer->HasContent() && PreviewPlayer->TheItem &&
        PreviewPlayer->Position(0) >= PreviewPlayer->Duration())
        PreviewPlayer->Position(true, false, 0, 0.0);
}
