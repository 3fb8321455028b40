// The library panel's layout: bands across the top (tab strip), full-height
// columns at the left (drawer list, locations list), then the list column
// with the artwork browser above three ways: left browser column, right
// browser column, and between them the top browser, letter bar, search row,
// waveform and transport strips, list heading, list and status bar.
#include "ui/library/librarycontainer.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefvalue.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/lists/browser/browserclass.h"
#include "base/values/tabclass.h"
#include "ui/lists/columnsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/controls/genbutra.h"

#include <algorithm>

namespace {

// Leaves the height alone, for children whose own height the layout then reads back, such as the
// letter bar, the list headings and the transport strip.
void place(sc& c, std::int64_t x, std::int64_t y, std::int64_t w)
{
    c.lef = x;
    c.topp = y;
    c.wid = w;
}

void place(sc& c, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    place(c, x, y, w);
    c.hei = h;
}

void showLibraryPart(sc& c, bool on) { c.s_visible(false, on); }

// List hosts are placed through their Actual setters instead of the plain fields; the right
// browser column later reads its position back through the matching getters.
void host(plistertsyd& h, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t hh)
{
    h.ActualLeft(x);
    h.ActualTop(y);
    h.ActualWidth(w);
    h.ActualHeight(hh);
}

} // namespace

// Gives the width the list column needs before side lists may open. With both options on, mode 0
// yields 208 + 194 = 402 and mode 1 yields 402 + 135 = 537; without a tab it is 208.
std::int64_t LibraryContainer::MinWidth(std::int64_t mode)
{
    const bool browsersAllowed = !ShowFileBrowser || Globals::PrefInt("file browser browser", 0) == 1;
    std::int64_t w = 208;
    if (!tab)
        return w;
    if (browsersAllowed && tab->ShowLibrarySub[3])
        w += 194;
    if (mode == 1 && tab->ShowLibrarySub[4])
        w += 135;
    return w;
}

// X, T, W and H hold the rectangle still free, and Y is the offset below T of the next band in the
// list column. Each part takes its share and moves these on, so the order of the blocks is the
// layout itself. A tab must be set before the call. Parts switched on take their space even while
// the panel is hidden, except the drawer and locations lists, which also need it visible.
void LibraryContainer::eSetPositions()
{
    TabClass& t = *tab;
    const auto& S = t.ShowLibrarySub;
    const bool shown = isVisible;
    std::int64_t X = left, W = width, T = top, H = height, Y = 0;
    const std::int64_t M0 = MinWidth(0), M1 = MinWidth(1);

    // Tab strip.
    sc* tabs = tabStrip();
    if (tabs)
        showLibraryPart(*tabs, S[5] && shown);
    // The band is taken off whenever the option is on, even if there is no strip to place. The
    // default setting gives 11 + 11 = 22.
    if (S[5]) {
        const std::int64_t h = Globals::PrefInt("libtabssize", 11) + 11;
        if (tabs)
            place(*tabs, X, T, W, h);
        T += h;
        H -= h;
    }
    const bool browsersAllowed = !ShowFileBrowser || Globals::PrefInt("file browser browser", 0) == 1;

    // Drawer list, the first column at the left.
    const bool drawer = S[7] && shown && width >= M0 + 86;
    for (sc* c : {static_cast<sc*>(DrawerListviewp.get()), static_cast<sc*>(DrawerListScrollbar.get()),
                  static_cast<sc*>(DrawerListHeading.get())})
        showLibraryPart(*c, drawer);
    std::int64_t B = 0;
    if (drawer) {
        // The test above makes width - M0 at least 86, so the lower limit of 80 can't push past
        // the upper one. With width 400, M0 208 and a stored 250, B is 192 and the list column
        // starts 198 further right.
        B = std::max<std::int64_t>(80, std::min(width - M0, t.DrawerListWidth));
        W -= B + 6;
        X += B + 6;
    }
    showLibraryPart(*DrawerListstatusbar, S[6] && drawer && shown);
    std::int64_t drawerReserve = 0;
    // The reserve of 20 is the bar's 18 plus a gap of 2. Without a drawer B is still 0, so the
    // hidden bar and heading get no width.
    if (S[6]) {
        place(*DrawerListstatusbar, left, T + H - 18, B, 18);
        drawerReserve = 20;
    }
    place(*DrawerListHeading, left, T, B);
    host(*DrawerListviewp, left, T + DrawerListHeading->hei, B, H - DrawerListHeading->hei - drawerReserve);

    // Locations list, in file-browser mode.
    const bool locations = ShowFileBrowser && shown && S[8] && width >= B + M0 + 86;
    for (sc* c : {static_cast<sc*>(locationslistviewp.get()), static_cast<sc*>(locationslistscrollbar.get()),
                  static_cast<sc*>(locationslistcaption.get())})
        showLibraryPart(*c, locations);
    if (locations) {
        const std::int64_t L = std::max<std::int64_t>(80, std::min(width - M0 - B, t.LocationsListWidth));
        host(*locationslistviewp, X, T + 20, L, H - 20);
        place(*locationslistcaption, X, T, L, 20);
        W -= L + 6;
        X += L + 6;
    }

    // Artwork browser across the list column.
    const std::int64_t artRoom = height - ListHeading->hei - 107;
    // More than 127 means that artRoom - 8 is at least 120, so the cap below can't undercut the
    // minimum height.
    const bool artwork = S[1] && artRoom > 127;
    showLibraryPart(*ArtworkBrowser, artwork && shown);
    if (artwork) {
        // Limits the stored height to 120 to 320, then to the room. A stored 400 with artRoom 200
        // becomes 320, then 192, and Y moves to 200.
        const std::int64_t h =
            std::min(std::max<std::int64_t>(std::min<std::int64_t>(t.ArtworkHeight, 320), 120), artRoom - 8);
        place(*ArtworkBrowser, X, T, W, h);
        Y = h + 8;
    }
    // Keeps the offset just below the artwork: the side columns start here, while Y goes on
    // growing with the bands between them.
    const std::int64_t C = Y;

    // Browser columns at the left and right of the list column.
    std::int64_t X1 = X;
    const bool leftColumn = S[10] && browsersAllowed;
    if (leftColumn) {
        // The limited width is written back to the tab, so narrowing the panel lastingly shrinks
        // the stored column. With W 500 and a stored 450 it becomes 414.
        const std::int64_t w1 = std::min(W - 86, std::max<std::int64_t>(t.browserWidth[1], 32));
        t.browserWidth[1] = w1;
        Browser[1]->wid = w1;
        X1 = X;
        W -= w1 + 4;
        X += w1 + 4;
    }
    // Works on the W that the left column has already reduced, so the left column has first claim
    // on the width.
    const bool rightColumn = S[11] && browsersAllowed;
    if (rightColumn) {
        const std::int64_t w2 = std::min(W - 86, std::max<std::int64_t>(t.browserWidth[2], 32));
        t.browserWidth[2] = w2;
        Browser[2]->wid = w2;
        W -= w2 + 3;
    }

    // Top browser band.
    const std::int64_t browserRoom = height - C - ListHeading->hei - 107;
    // More than 97 leaves at least 90 after the gap of 8, which is the smallest band height used
    // below.
    const bool topBrowser = S[2] && browserRoom > 97 && browsersAllowed;
    showLibraryPart(*Browser[0], topBrowser && shown);
    if (topBrowser) {
        const std::int64_t h = std::min<std::int64_t>(std::max<std::int64_t>(t.BrowserHeight, 90), browserRoom - 8);
        place(*Browser[0], X, T + C, W, h);
        Browser[0]->updatescrollbars();
        Y = C + h + 8;
    }

    // Letter bar.
    const bool fits = Alphabets->hei + 4 <= height - Y - ListHeading->hei - 107;
    showLibraryPart(*Alphabets, S[0] && fits && shown);
    if (S[0] && fits) {
        place(*Alphabets, X, T + Y, W);
        Y += Alphabets->hei + 4;
    }

    // Search row: back button, helper buttons, mini player, search field,
    // add button.
    const std::int64_t R = T + Y;
    const bool helpers = S[3] && !ShowFileBrowser;
    for (const auto& b : HelperButton)
        showLibraryPart(*b, helpers && shown);
    showLibraryPart(*BackButton, shown);
    BackButton->lef = X;
    BackButton->topp = R;
    // D is the offset from X of the next free place in the row; each optional part moves it on.
    std::int64_t D = BackButton->wid + 3;
    if (helpers) {
        std::int64_t x = X + D;
        for (const auto& b : HelperButton) {
            b->lef = x;
            b->topp = R;
            x += b->wid;
        }
        // The last button's right edge is a panel position, so X is taken off to turn it back into
        // an offset.
        D = HelperButton[4]->leftwidth() - X + 8;
    }
    // The mini player takes its share of the list column's room right of D,
    // so it never reaches past the column; below M1 it stays out.
    const bool mini = S[4] && width >= M1;
    showLibraryPart(*MiniPlayer, mini && shown);
    if (mini) {
        std::int64_t P = Globals::PrefInt("preview width", 33);
        // A share above 100 falls back to 33 instead of being cut to 100. With W 600 and D 100, 33
        // percent gives a width of 165 and D becomes 269.
        if (P > 100)
            P = 33;
        const std::int64_t w = std::int64_t(double(P) / 100.0 * double(W - D));
        place(*MiniPlayer, X + D, R, w);
        D += w + 4;
    }
    showLibraryPart(*SearchField, shown);
    // The field takes what is left, with 4 before the add button and 4 after it. With W 600, D 269
    // and a button 40 wide, the field is 283 wide and the button starts at X + 556.
    place(*SearchField, X + D, R, W - D - AddToPlaylistButton->wid - 8);
    showLibraryPart(*AddToPlaylistButton, shown);
    AddToPlaylistButton->lef = X + D + SearchField->wid + 4;
    AddToPlaylistButton->topp = R;
    Y += 32;

    // Waveform strip with its zoom strip.
    const bool wave = S[12] && S[4];
    showLibraryPart(*waver, wave && shown);
    showLibraryPart(*zoomer, wave && shown);
    if (wave) {
        std::int64_t h = Globals::PrefInt("list wave height", 71);
        if (prefmo::triplewavesubsetting())
            h *= 2;
        place(*waver, X, T + Y, W - zoomer->wid - 2, h);
        // The zoom strip is placed from the waveform's final box, so the waveform must come first.
        // At height 71 it is 69 high and sits 1 lower; at the doubled 142 it is still 69 high and
        // sits 36 lower.
        zoomer->lef = waver->leftwidth() + 2;
        zoomer->hei = std::min<std::int64_t>(69, waver->hei - 2);
        zoomer->topp = waver->topp + (waver->hei - zoomer->hei) / 2;
        Y += waver->hei + 1;
    }

    // Transport strip.
    const bool transport = S[13] && S[4];
    showLibraryPart(*bm, transport && shown);
    if (transport) {
        place(*bm, X, T + Y, W);
        Y += bm->hei;
    }

    // Status bar.
    showLibraryPart(*statusbar, S[6] && shown);
    std::int64_t reserve = 0;
    if (S[6]) {
        place(*statusbar, X, T + H - 18, W, 18);
        reserve = 20;
    }

    showLibraryPart(*Browser[1], leftColumn && shown);
    if (leftColumn) {
        place(*Browser[1], X1, T + C, t.browserWidth[1], H - C);
        Browser[1]->updatescrollbars();
    }

    // The library list.
    showLibraryPart(*ListHScrollbar, t.LibraryHorizontalScroll && shown);
    tlistviewp->UseHorizontalScrollbar = t.LibraryHorizontalScroll;
    showLibraryPart(*ListHeading, shown);
    showLibraryPart(*ListScrollbar, shown);
    showLibraryPart(*tlistviewp, shown);
    place(*ListHeading, X, T + Y, W);
    // The list takes all the height that remains, so this must follow every block that changes Y
    // or the reserve.
    host(*tlistviewp, X, T + Y + ListHeading->hei, W, H - Y - ListHeading->hei - reserve);

    showLibraryPart(*Browser[2], rightColumn && shown);
    if (rightColumn) {
        // Of the w2 + 3 taken from W, the first 4 are the gap. With 500 free and w2 150, W becomes
        // 347 and the browser runs from X + 351 to X + 497.
        place(*Browser[2], tlistviewp->ActualLeft() + tlistviewp->ActualWidth() + 4, T + C, t.browserWidth[2] - 4,
              H - C);
        Browser[2]->updatescrollbars();
    }
}
