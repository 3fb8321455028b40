/*
 * Builds, lays out and fills the picture window, whose parts are kept as shared variables of the
 * picwin namespace. Create makes the hidden window with its canvas locked against drawing,
 * Construct then adds the panels, viewer and web part and unlocks it, and Build runs whichever of
 * the two is still due. A change of view sets viewModev and goes through ModeChanged, which places
 * the web page, to Resized, which sizes the canvas and its containers; SetFullscreen ends in the
 * same path. ModeChanged and Resized do nothing until constructed is set, so set-up steps before
 * that point cause no layout.
 */
#include "ui/dialogs/picwin.h"

#include "base/files/folders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/screens.h"
#include "input/zembriokeycodeclass.h"
#include "model/files/audiofiletypes.h"
#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/songs/songfromfile.h"
#include "platform/gui/menubar.h"
#include "platform/timer.h"
#include "ui/dialogs/picwin/picwinparts.h"
#include "ui/dialogs/picwinpanels.h"
#include "ui/decks/prelisten/ppreviewviewmp.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/library/video/movp.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltcont.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/web/htmlviewera.h"
#include "ui/pictures/web/urlloader.h"

#include <QFile>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// Height of the strip with the buttons and address field at the top of the canvas; in view mode 0
// the canvas shrinks to it.
constexpr std::int64_t bandHeight = 30;
// Where hidden controls are parked, below any window.
constexpr std::int64_t parkedTop = 4000;

// The fallback is what a preference that was never stored reads as, so each caller picks its own
// default.
std::int64_t picwinPref(const char* key, std::int64_t fallback)
{
    return Globals::Prefs->Int(QString::fromLatin1(key), fallback);
}

// The menu bar's height while the window shows it; the canvas starts below.
int menuBand()
{
    // Besides measuring, this stretches the bar over the window's current width, so each layout
    // that asks for the band also keeps the bar fitted. Without a visible bar the band is 0 and
    // the canvas starts at the top edge.
    if (!picwin::window || !picwin::window->MenuBarVisible())
        return 0;
    QMenuBar* bar = picwin::window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || bar->isHidden())
        return 0;
    const int height = bar->sizeHint().height();
    bar->setGeometry(0, 0, picwin::window->width(), height);
    return height;
}

// The canvas across the window below its menu bar.
void placeCanvas()
{
    QWidget* view = picwin::canvas->canvas();
    const int top = menuBand();
    // Geometry is set only when the left edge, top or width differs. The height is kept, at least
    // 1, because MainHeight decides it.
    if (view->x() != 0 || view->y() != top || view->width() != picwin::window->width())
        view->setGeometry(0, top, picwin::window->width(), std::max(view->height(), 1));
}

// The switch file's first four bytes: which of the two markers they are.
void readSwitchFile()
{
    const Ref<platform::FolderItem> file = picwin::switchFolder
                                               ? picwin::switchFolder->Child(QStringLiteral("http1.txt"))
                                               : Globals::inAppRootReally(QStringLiteral("http1.txt"));
    if (!file)
        return;
    QFile in(file->NativePath());
    if (!in.open(QIODevice::ReadOnly))
        return;
    // Both markers are four characters long, so text after them is ignored and a shorter file
    // matches neither. "kpw1" turns on kpic2 alone, "kpw2" also sets kww to 1. This function only
    // switches on; Construct clears both flags before calling it.
    const QString head = QString::fromLatin1(in.read(4));
    in.close();
    if (head == picwin::webMarker) {
        picwin::kpic2 = true;
    } else if (head == picwin::webDownloadMarker) {
        picwin::kpic2 = true;
        picwin::kww = 1;
    }
}

// The save items of the File menu go while the web part is off.
void removeSaveItems()
{
    // The bar is one object shared by every picture window, so the items stay away for later
    // windows too. A second call finds no such children and removes nothing.
    const Ref<platform::MenuBar> bar = picwin::webmenu();
    const Ref<platform::MenuItem> file = bar->Menu(QStringLiteral("FileMenu"));
    if (!file)
        return;
    for (const char* name : {"FileSaveasPDF", "FileSaveImage", "FileSaveandOpen"})
        if (const Ref<platform::MenuItem> item = file->Child(QString::fromLatin1(name)))
            file->Remove(item);
    bar->UpdateView();
}

// Puts the window's inner area, where its menu bar and canvas go, at the
// rectangle, whatever frame the platform draws around it.
// The shift the platform gave, which a later plain placement undoes the same
// way.
QPoint placeInner(const QRect& area)
{
    // If the inner area was asked for at 0,0 and the platform put it at 0,28, the shift is 0,28
    // and the window moves up by 28. The correction works on pos(), which includes the frame,
    // while the measurement uses geometry(), which does not.
    picwin::window->setGeometry(area);
    const QPoint off = picwin::window->geometry().topLeft() - area.topLeft();
    if (!off.isNull())
        picwin::window->move(picwin::window->pos() - off);
    return off;
}

// Full screen goes without the frame, which the platform would keep on the
// screen and so push the window off its corner.
void setFrameless(bool on)
{
    // Qt hides a window when its flags change, so one that was visible must be shown again.
    // Leaving early when the flag already fits avoids that flicker.
    if (picwin::window->windowFlags().testFlag(Qt::FramelessWindowHint) == on)
        return;
    const bool shown = picwin::window->isVisible();
    picwin::window->setWindowFlag(Qt::FramelessWindowHint, on);
    if (shown)
        picwin::window->show();
}

// Mode 0 gives nothing because the web page is a widget of its own, not a container on the canvas;
// Resized relies on this to tell the two cases apart.
Ref<sc> currentContainer(std::int64_t mode)
{
    switch (mode) {
    case 1:
        return picwin::webalt;
    case 2:
        return picwin::history;
    case 3:
        return picwin::bookmarks;
    case 4:
        return picwin::viewer;
    case 5:
        return picwin::imglib;
    default:
        return nullptr;
    }
}

} // namespace

namespace picwin {


// Does nothing while a window exists. Clearing constructed matters for a window made after an
// earlier one: it makes Build run the whole set-up again.
void Create()
{
    if (window)
        return;
    constructed = false;
    window = New<picwinFrame>();
    window->SetMenuBar(webmenu());
    window->SetMenuBarVisible(true);

    auto host = New<picwinCanvas>();
    canvas = host;
    canvas->canvas()->setParent(window.get());
    canvas->canvas()->setGeometry(0, 0, 600, 42);
    // Drawing stays locked until Construct has filled the canvas and calls unlock().
    canvas->LockDrawing = true;
    canvas->LockDrawingSecond = true;

    urlfield = New<picwinurlfield>();
    urlfield->s_name = QStringLiteral("urlfield");
    urlfield->hei = 21;
    urlfield->s_AcceptFocus = true;
    makeButtons();
    webalt = New<picaltcont>();
    webalt->s_name = QStringLiteral("webalt");

    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(28);
    Timer1->SetActionHandler([](platform::Timer&) { Timer1_Action(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
    // A player left from an earlier window is used again.
    if (!mp)
        mp = New<movp>();
    mpVisible = true;
    keyinput = New<ZembrioKeyCodeClass>();
    keyinput->Period = 1000;
    keyinput->Active = false;
    keyinput->DeckKeyDown = [](const QString& action, bool held, const ZembrioKeyCodeClass::Shortcut&) {
        keyinput_DeckKeyDown(action, held);
    };
    keyinput->AllowKeys = [] { return keyinput_AllowKeys(); };
}

// Needs the window from Create. The switch file is read on every call, but the part after the
// constructed check runs once for each window.
void Construct()
{
    if (!window)
        return;
    keyinput->ignoreNotJustMaw = 1;
    picmod::picwinopened = true;
    picmod::picwinopen = true;
    kpic2 = false;
    kww = 0;
    readSwitchFile();
    if (kpic2)
        CleanHttpfolder();
    else
        removeSaveItems();
    if (constructed)
        return;
    // The history, bookmarks and image library panels.
    BuildPanels();
    viewer = New<picaltcont>();
    viewer->s_name = QStringLiteral("viewer");
    viewer->AccepMouseWheel = true;
    viewer->Construct(1);
    view = viewer->view;
    view->s_name = QStringLiteral("view");
    // The viewer's pane and its timeline get the window's own player, so the deck keys, which go
    // through view->mp, act on the movie that SetMoviePlayer stops.
    view->mp = mp;
    if (viewer->timeline)
        viewer->timeline->mp = mp;
    webalt->Construct(0);
    BuildWeb();

    canvas->finderDragDrop = true;
    canvas->imagedrop1 = 1;
    canvas->Construct();
    canvas->smsc_origfixedwh[0] = 870;
    canvas->unlock();
    urlfield->selectAllOnClick = true;
    if (kpic2)
        urlfield->SetFocus();
    canvas->DrawAll(nullptr, false, 0);
    // Must come before SetFullscreen, whose closing ModeChanged would otherwise return at once.
    // That first layout uses the mode left in viewModev; the lines after it set mode 5 and lay out
    // again.
    constructed = true;
    SetFullscreen();
    lastViewModeT = viewModev = 5;
    ModeChanged();
}

// fresh is noted before Create, which sets window. The test of constructed covers a window that
// Create made earlier on its own.
void Build()
{
    const bool fresh = !window;
    Create();
    if (fresh || !constructed)
        Construct();
}

// view is set in Construct, so the window is built first.
Ref<picaltsc> viewerPane()
{
    Build();
    return view;
}

std::int64_t contentHeight() { return window ? window->height() - menuBand() : 0; }

// Only 0, 1 and 5 are remembered: going from 5 to 2 and then to 4 leaves lastViewModeT at 5, and
// closing the picture leads back to the library. The player is stopped before the mode changes.
void viewMode(std::int64_t mode)
{
    if (mode != 4)
        SetMoviePlayer(0);
    viewModev = mode;
    if (mode != 2 && mode != 3 && mode != 4)
        lastViewModeT = mode;
    ModeChanged();
}

// Unlike viewMode this leaves lastViewModeT alone, and a call while already in mode 4 causes no
// new layout.
void viewModeSingleimage()
{
    if (viewModev == 4)
        return;
    viewModev = 4;
    ModeChanged();
}

// With positioned at 1 the canvas keeps the size it has. Otherwise placeCanvas first fits the left
// edge, top and width, then the height is set, never below 1.
void MainHeight(std::int64_t height)
{
    if (!canvas || canvas->positioned == 1)
        return;
    placeCanvas();
    QWidget* view = canvas->canvas();
    view->resize(view->width(), int(std::max<std::int64_t>(height, 1)));
}

void ModeChanged()
{
    if (!constructed || !window || !canvas)
        return;
    if (viewModev == 0)
        MainHeight(bandHeight);
    // The web page below the canvas's band; parked and hidden elsewhere.
    if (web) {
        // With a 900 x 640 window and a menu bar of 24, the page sits at 4,54 and measures 892 x
        // 586, leaving 4 pixels free on each side. In other modes it is both moved away and
        // hidden.
        QWidget* page = web->widget();
        const int top = menuBand() + int(bandHeight);
        if (viewModev == 0) {
            page->setGeometry(4, top, std::max(window->width() - 8, 1), std::max(window->height() - top, 1));
            page->show();
            page->raise();
        } else {
            page->move(4, int(parkedTop));
            page->hide();
        }
    }
    // SetFullscreen calls ModeChanged again, so a window that is off the screen's corner is placed
    // and laid out there before this call goes on to its own layout.
    if (canvas->positioned == 1) {
        const windowmod::Screen screen = windowmod::CurrentScreen();
        if (window->x() != screen.left || window->y() != screen.top)
            SetFullscreen();
    }
    Resized();
    // Coming back to a view does not load again without need: mode 1 loads only when its page
    // differs from the address field, mode 0 only when the web view's load was cancelled.
    if (viewModev == 1 && webalt && webalt->view && urlfield && webalt->view->pageurl != urlfield->Text())
        loadURL(urlfield->Text());
    else if (viewModev == 0 && web && web->cancelled1 && urlfield)
        loadURL(urlfield->Text());
}

// Sizes follow from contentHeight and the mode. With 616 below the menu bar, a panel starts at 30
// and gets 586; a full-size picture starts at 0 and gets all 616, with buttons and address field
// hidden.
void Resized()
{
    if (!constructed || !window || !canvas)
        return;
    const std::int64_t height = contentHeight();
    placeCanvas();
    if (urlfield)
        urlfield->wid = window->width() - urlfield->lef - 10;
    webalt->s_Visibleget(viewModev == 1);
    history->s_Visibleget(viewModev == 2);
    bookmarks->s_Visibleget(viewModev == 3);
    viewer->s_Visibleget(viewModev == 4);
    imglib->s_Visibleget(viewModev == 5);
    const Ref<sc> shown = currentContainer(viewModev);
    const bool fullSize = viewModev == 4 && picwinPref("pic fullsize", 0) == 1;
    if (viewModev == 5)
        applyViewMode();
    // Buttons that have no parent are not on the canvas and are passed over.
    for (std::int64_t i = 0; i <= 10; ++i)
        if (const Ref<picwinbtn> button = btn(i); button && button->parentp())
            button->s_Visibleget(!fullSize);
    if (kpic2 && urlfield->parentp())
        urlfield->s_Visibleget(!fullSize);
    if (viewModev == 0) {
        webalt->topp = parkedTop;
        SetMoviePlayer(0);
    } else if (shown) {
        shown->topp = fullSize ? 0 : bandHeight;
        if (shown != Ref<sc>(viewer)) {
            SetMoviePlayer(0);
            MainHeight(height);
            shown->hei = height - shown->topp;
        } else if (view->movieView != 1) {
            MainHeight(height);
            shown->hei = height - shown->topp;
        } else {
            // For a movie the container's own content height decides, and the canvas ends right
            // below it, which leaves the rest of the window to the player.
            shown->hei = viewer->ContHei();
            MainHeight(shown->hei + shown->topp);
            SetMoviePlayer(1);
        }
        shown->wid = canvas->canvas()->width();
        shown->lef = 0;
        if (prefmo::setpguiPosIs(0))
            shown->hei -= prefmo::interfaceltwh[1];
    }
    viewer->update();
    canvas->DirtAll();
    canvas->DrawAll(nullptr, false, 0);
}

void SetFullscreen()
{
    if (!window || !canvas)
        return;
    const windowmod::Screen screen = windowmod::CurrentScreen();
    // Raised around the moves below so that they are not stored as the user's place; it is lowered
    // before ModeChanged.
    placing = true;
    if (picwinPref("web fullscreen", 0) == 1 || canvas->positioned == 1) {
        // The whole screen: the menu bar's band goes with the rest.
        window->SetMenuBarVisible(false);
        setFrameless(true);
        window->setMinimumSize(screen.width, screen.height);
        placeInner(QRect(screen.left, screen.top, screen.width, screen.height));
    } else {
        window->SetMenuBar(webmenu());
        window->SetMenuBarVisible(true);
        setFrameless(false);
        // The minimum left by full screen is the whole screen, so it has to come down before
        // placement or the window could not shrink to the stored size.
        window->setMinimumSize(200, 100);
        const int width = int(picwinPref("web w1", 900));
        const int height = int(picwinPref("web h1", 640));
        int left = 0;
        int top = 0;
        // A left of -1 stands for no stored place. On a 1920 x 1080 screen starting at 0,0, the
        // default 900 x 640 window goes to 510,220; on a screen starting at 1920 the left becomes
        // 2430.
        if (picwinPref("web l1", -1) == -1) {
            // Centred on the current screen, wherever that screen lies.
            left = screen.left + (screen.width - width) / 2;
            top = screen.top + (screen.height - height) / 2;
        } else {
            left = int(picwinPref("web l1", 0));
            top = int(picwinPref("web t1", 0));
        }
        const QPoint off = placeInner(QRect(left, top, width, height));
        windowmod::windBounds(*window, 0, 50);
        if (!off.isNull())
            window->move(window->pos() - off);
    }
    placing = false;
    ModeChanged();
}

// Resized calls this with 0 on many layouts, so the canvas is redrawn only if the player was
// showing; Stop and Reset run each time. Switching on lets the viewer lay itself out again.
void SetMoviePlayer(std::int64_t on)
{
    if (!mp)
        return;
    const bool wasVisible = mpVisible;
    if (on != 0) {
        mpVisible = true;
        if (viewer)
            viewer->Resized();
        if (canvas)
            canvas->DrawAll(nullptr, false, 0);
        return;
    }
    mp->Stop();
    mp->Reset();
    mpVisible = false;
    if (wasVisible && canvas && constructed)
        canvas->DrawAll(nullptr, false, 0);
}

// The argument is not needed, as Resized reads view->movieView itself.
void MovieView(std::int64_t) { Resized(); }

void Closer()
{
    if (window)
        window->close();
}

void CleanHttpfolder()
{
    const Ref<platform::FolderItem> folder = Globals::GetSettingsFolderWeb();
    // Item numbers start at 1, and the walk goes down from the last. Going up, deleting item 1 of
    // 3 would move the old second item to number 1, and the next step would skip it.
    if (!folder)
        return;
    // Removing an item removes a link itself, never what it points to, and
    // a folder only when it is empty; what cannot go stays.
    for (int index = folder->Count(); index >= 1; --index)
        if (const Ref<platform::FolderItem> item = folder->Item(index))
            item->Delete();
}

// Gives 0 while there is no loader, that is before BuildWeb has run.
std::int64_t loadURL(const QString& address)
{
    return URLLoaderp ? URLLoaderp->LoadURL(address) : 0;
}

// The count and the file are recorded before any check, so unsupported and null files are counted
// too, and the window is built for them as well. The mode is switched before the pane opens the
// entry, so the viewer is already laid out by then.
void Openimage(const Ref<platform::FolderItem>& file)
{
    ++openimageCount;
    openimageFile = file;
    Build();
    if (!file || !AudioFileTypes::IsSupportedImage(file->Name()))
        return;
    quickopen = 1;
    const Ref<songListsc> list = imglib ? imglib->list.Get() : nullptr;
    Ref<plit> entry = Globals::FileToplit(QString(), file, false, list);
    // Without its library list the panel cannot make the entry; the entry it
    // would make is the picture song of the file.
    if (!entry && !list) {
        auto song = New<Song>();
        picmod::fileSongApply(*song, file);
        entry = New<plit>(song);
    }
    if (!entry)
        return;
    viewModeSingleimage();
    view->OpenImage(entry, nullptr, 0);
}

// Build must come first, since window and canvas are used without a check after it.
void Show()
{
    Build();
    window->show();
    window->raise();
    canvas->Show();
    applyViewMode();
}

} // namespace picwin
