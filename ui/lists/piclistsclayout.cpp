// The image list panel's layout, its divider, the slideshow's start and
// stop, its periodic work, the preview of the selected playlist entry and
// its teardown.
#include "ui/lists/piclistsc.h"

#include "base/settings/prefs.h"
#include "base/system/screens.h"
#include "base/values/columnstore.h"
#include "model/library/picmod.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/clock.h"
#include "platform/gui/cursor.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/columnsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/slideshow/slideshowwin.h"
#include "ui/pictures/wapic.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t browserColumnWidth = 192;
constexpr std::int64_t listTop = 25;
constexpr std::int64_t defaultPlaylistWidth = 256;
constexpr std::int64_t narrowestPlaylist = 95;
constexpr std::int64_t narrowestList = 90;
// The name under which the panel sets the divider cursor. Event_mousemove compares the host's
// cursor owner with it to know whether the cursor is its own to reset.
const QString dividerCursorOwner = QStringLiteral("list1");

// Without preferences, or without this entry, the playlist is shown. The value is read at each
// call, so a change takes effect with the next layout.
bool playlistHidden() { return Globals::Prefs && Globals::Prefs->Int(QStringLiteral("picwin hide playlist"), 0) == 1; }

// The playlist column's width in the set-up, 256 while none was set.
std::int64_t playlistWidth(const Ref<imgListSetup>& setup)
{
    // Zero stands for "not set". A dragged width is at least 95, so it cannot be mistaken for
    // that.
    const std::int64_t stored = setup ? setup->plistWidth : 0;
    return stored == 0 ? defaultPlaylistWidth : stored;
}

void shown(const Ref<sc>& control, bool visible)
{
    if (control)
        control->s_visible(false, visible);
}

} // namespace

// Places the children from left to right: browser column, main list, playlist column. It needs the
// controls of Event_adders, as listview, ef and in mode 2 the library controls are used unchecked.
// For a panel 1000 wide with the default playlist width, the browser takes 0 to 192, the list 196
// to 740 and the playlist 744 to 1000.
void piclistsc::Resized()
{
    const bool library = tmode == 2;
    std::int64_t x = 0;
    std::int64_t w = wid;
    const std::int64_t t = listTop;
    std::int64_t pw = 0;

    if (library) {
        // The three 4s are the gap below the pop-up, the gap between the views, and both again in
        // the tops below. With hei 600 and a pop-up of 18, half is 287: the views run from 22 to
        // 309 and from 313 to 600.
        const std::int64_t half = (hei - 4 - libpop->hei - 4) / 2;
        libpop->topp = 0;
        brow->ListView[0]->topp = libpop->hei + 4;
        brow->ListView[0]->hei = half;
        brow->ListView[1]->topp = libpop->hei + half + 8;
        brow->ListView[1]->hei = half;
        libpop->lef = 0;
        libpop->wid = browserColumnWidth;
        for (int k = 0; k < 2; ++k) {
            brow->ListView[k]->lef = 0;
            brow->ListView[k]->wid = browserColumnWidth;
        }
        w = w - browserColumnWidth - 4;
        x = browserColumnWidth + 4;
    }
    // The widest the divider may make the playlist. In the example, 804 - 95 = 709, which leaves
    // the list 804 - 713 = 91, just above its own minimum of 90.
    plistmaxw = std::max<std::int64_t>(0, w - narrowestPlaylist);

    if (library) {
        pw = playlistWidth(Setup());
        // The list keeps at least 90 even when the playlist's width leaves less room.
        w = std::max(w - (pw + 4), narrowestList);
    }
    listview->ActualLeft(x);
    listview->ActualWidth(w);
    if (listcolumns) {
        listcolumns->topp = t;
        listcolumns->lef = x;
        listcolumns->wid = w;
        listview->ActualTop(listcolumns->hei + t);
        listview->ActualHeight(hei - listcolumns->hei);
    } else {
        listview->ActualTop(t);
        listview->ActualHeight(hei);
    }

    std::int64_t thumbH = 0;
    if (library) {
        const windowmod::Screen screen = windowmod::MainScreen();
        // Gives the preview the main screen's proportions at the playlist's width: on a 1920 by
        // 1080 screen, a width of 256 gives 144. Without a known screen width the height stays 0,
        // which avoids dividing by zero.
        if (screen.width > 0)
            thumbH = std::int64_t(double(screen.height) / double(screen.width) * double(pw));
        plistview->ActualLeft(listview->ActualLeft() + listview->ActualWidth() + 4);
        plistview->ActualWidth(pw);
        const std::int64_t bh = runb->hei + 8;
        if (playlistHidden()) {
            shown(plistview, false);
            shown(plistview->ScrollBar, false);
            shown(runb, false);
            shown(optionsb, false);
        } else {
            // Leaves room below for the preview and two margins of 3. With hei 600 and a preview
            // of 144 the playlist ends at 450 and the preview runs from 453 to 597.
            plistview->ActualHeight(hei - thumbH - 3 - 3 - bh - t);
            runb->topp = t;
            runb->lef = plistview->lef;
            optionsb->lef = runb->leftwidth() + 4;
            optionsb->topp = runb->topp;
            shown(plistview, true);
            shown(plistview->ScrollBar, true);
            shown(runb, true);
            // Options comes back with the others when the playlist is shown
            // again.
            shown(optionsb, true);
        }
        plistview->ActualTop(t + bh);
        plistthumb->lef = plistview->lef;
        // With the playlist hidden the column keeps its width, and the preview takes over the
        // height of the list as well.
        if (playlistHidden()) {
            plistthumb->topp = t + bh;
            plistthumb->wid = pw;
            plistthumb->hei = hei - 3 - 3 - bh - t;
        } else {
            plistthumb->topp = plistview->tophei() + 3;
            plistthumb->wid = pw;
            plistthumb->hei = thumbH;
        }
        plistthumb->DefaultScale(0);
        if (!plistthumb->picx.isEmpty() && plistthumb->picx[0])
            plistthumb->picx[0]->mThumb(plistthumb);
    }

    const std::int64_t right = listview->ActualLeft() + listview->ActualWidth();
    std::int64_t reserve = 0;
    if (library) {
        addbtn->lef = right - addbtn->wid;
        addbtn->topp = 0;
        // Keeps the filter field 5 short of the Add button, which sits flush with the list's right
        // edge. Other modes have no button, so the field spans the whole list.
        reserve = addbtn->wid + 5;
    }
    ef->topp = 0;
    ef->lef = listview->ActualLeft();
    ef->wid = listview->ActualWidth() - reserve;

    if (const Ref<songListsc> main = list.Get()) {
        main->UpdateColumns(cols, 0);
        main->AUtoSizeColumns(2);
    }
}

bool piclistsc::onDivider(std::int64_t x) const
{
    return listview && plistview && x >= listview->lef + listview->ActualWidth() && x <= plistview->lef;
}

bool piclistsc::Event_mouseDown(std::int64_t x, std::int64_t y)
{
    if (tmode == 0 || !onDivider(x))
        return false;
    // Remembers the press: index 1 holds its x and index 3 the playlist's width at that moment,
    // the two values Event_mousedrag works from.
    dragn = {1, x, y, playlistWidth(Setup())};
    return true;
}

void piclistsc::Event_mousedrag(std::int64_t x, std::int64_t)
{
    // Always reckoned from the press, so rounding or clamping never adds up. The playlist lies
    // right of the divider, so moving left widens it: pressed at 742 with width 256 and dragged to
    // 702, it becomes 742 - 702 + 256 = 296.
    const std::int64_t wanted = dragn[1] - x + dragn[3];
    // The minimum is applied last and so wins in a narrow panel: even with plistmaxw at 0 the
    // result is 95.
    const std::int64_t width = std::max(narrowestPlaylist, std::min(plistmaxw, wanted));
    if (const Ref<imgListSetup> setup = Setup())
        setup->plistWidth = width;
    Resized();
    Draw(nullptr, false, false);
}

void piclistsc::Event_mousemove(std::int64_t x, std::int64_t)
{
    if (tmode == 0)
        return;
    if (onDivider(x)) {
        MouseCursor(dividerCursorOwner, platform::cursor::Shape::SizeHorizontal);
        return;
    }
    const Ref<pgui> host = parentPGUi();
    // The standard cursor goes back to the canvas itself.
    if (host && host->MouseCursorOwner == dividerCursorOwner)
        MouseCursor(QStringLiteral("root"), platform::cursor::Shape::Arrow);
}

// Ignores its argument. The running flag alone decides between starting and stopping.
void piclistsc::StartStop(std::int64_t)
{
    RunWinCreateIf();
    if (running == 1) {
        Stop();
        return;
    }
    // Set before Started(), so the window already finds the show marked as running.
    running = 1;
    runWin->Started();
    runWin->show();
}

void piclistsc::RunWinCreateIf()
{
    if (runWin)
        return;
    runWin = platform::New<slideshowwin>();
    runWin->weblist = platform::Self(this);
    runWin->Construct(platform::Self(this));
}

// Also used by ClearPlaylist and Event_destructor, so it has to cope with no window and no running
// show.
void piclistsc::Stop()
{
    if (runWin)
        runWin->Stopped();
    running = 0;
    const Ref<imgListSetup> setup = Setup();
    // Any one of these conditions closes the window, a missing set-up included. Otherwise it stays
    // open and runWin keeps it for the next start.
    const bool close = !setup || setup->Disp() == 0 || Mode() == 1 || setup->intv[1] == 0;
    if (close && runWin) {
        runWin->Closer();
        runWin = nullptr;
    }
}

// Brings the window in line with the settings while no show runs; a running show keeps its window
// untouched.
void piclistsc::updateBackground()
{
    if (running != 0)
        return;
    const Ref<imgListSetup> setup = Setup();
    if (setup && setup->keepBKa()) {
        RunWinCreateIf();
    } else if (runWin) {
        runWin->Closer();
        runWin = nullptr;
    }
}

void piclistsc::timer()
{
    if (plistthumb && !(picwin::canvas && picwin::canvas->isdownb))
        plistthumb->timer();
    // Zero means no reload is pending. After a filter change at tick 1000 nothing happens up to
    // 1040, and the list reloads at the first call from 1041 on.
    if (listloadtimer != 0 && platform::Ticks() - listloadtimer > 40) {
        if (const Ref<songListsc> main = list.Get())
            main->Load(-1);
        listloadtimer = 0;
    }
}

void piclistsc::updThumb()
{
    // A panel without a playlist (one built only in part) previews the
    // selected entry of its main list.
    const Ref<songListsc> shown = plist ? plist : list.Get();
    // plitn(0) is asked for only when a row is selected. Otherwise previewed becomes null, and
    // OpenImage is still called with it so the old picture does not stay.
    previewed = shown && shown->listn() != -1 ? shown->plitn(0) : nullptr;
    if (plistthumb)
        plistthumb->OpenImage(previewed, nullptr, 0);
}

void piclistsc::RefreshLibs()
{
    if (!libpop)
        return;
    libpop->DeleteAllRows(true);
    // A missing library still gets an empty row, so row numbers keep matching the indexes in
    // picmod::imglib.
    for (const Ref<plitli>& library : picmod::imglib)
        libpop->AddRow(library ? library->Name() : QString(), true);
    libpop->Draw(nullptr, false, false);
}

void piclistsc::Reload()
{
    if (const Ref<songListsc> main = list.Get()) {
        main->Load(-1);
        main->AUtoSizeColumns(2);
    }
}

// Takes the panel apart in order: the slideshow first, then the links from the lists and the
// column header, then the lists themselves, and the browser last. With the links cut first, the
// lists cannot reach the panel through them while closing.
void piclistsc::Event_destructor()
{
    Stop();
    if (const Ref<songListsc> main = list.Get()) {
        main->weblist = nullptr;
        main->columns = nullptr;
    }
    if (listcolumns)
        listcolumns->list = nullptr;
    if (const Ref<songListsc> main = list.Get())
        main->evre = nullptr;
    if (plist) {
        plist->evre = nullptr;
        plist->weblist = nullptr;
        plist->preparetoClose();
    }
    if (const Ref<songListsc> main = list.Get())
        main->preparetoClose();
    if (brow) {
        brow->Destruct();
        brow->prepareToClose();
    }
}
