// The library panel's children: made, named, sized and linked once, then
// put on the main window's canvas.
#include "ui/library/librarycontainer.h"

#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/library/filebrowser/locationslistsc.h"
#include "ui/library/filebrowser/locationslistviewsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/genbutra.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::New;
using platform::Ref;

namespace {

// A button of a segmented row: kind 11 gives it the grouped look, the side
// flags pick the row's end masks.
Ref<genbutra> groupButton(const char* name, const char* icon, std::int64_t width, bool left, bool right)
{
    auto b = New<genbutra>();
    b->Constructor(11);
    b->ssname(QString::fromLatin1(name));
    b->ikoni = QString::fromLatin1(icon);
    b->wid = width;
    b->hei = 22;
    // In the helper row the first button sets only left, the last only right and those between
    // neither; a button standing alone, such as BackButton, sets both.
    b->LeftSide = left;
    b->RightSide = right;
    return b;
}

template <class T> Ref<T> sized(const char* name, std::int64_t w, std::int64_t h)
{
    auto c = New<T>();
    c->ssname(QString::fromLatin1(name));
    c->wid = w;
    c->hei = h;
    return c;
}

// Makes the hosts of both the track list and the drawer list, so a flag changed here changes both.
Ref<plistertsyd> listHost(const char* name)
{
    auto host = sized<plistertsyd>(name, 32, 32);
    host->AccepMouseWheel = true;
    host->AcceptRepeatMouseDrag = true;
    host->NoBackgroundDrawing = true;
    host->s_AcceptDragAndDrop = true;
    host->s_AcceptFocus = true;
    return host;
}

template <class T> Ref<T> songList(const char* name)
{
    auto list = New<T>();
    list->RealName = QString::fromLatin1(name);
    list->ManualRedraw = true;
    list->NeedsFocusFirst = true;
    return list;
}

} // namespace

LibraryContainer::LibraryContainer() = default;
LibraryContainer::~LibraryContainer() = default;

void LibraryContainer::Construct()
{
    // Without a main window the parent set beforehand is used, and it may be null. The children
    // are then still made and linked, only not placed, which is why each adder call below depends
    // on canvas.
    const Ref<pgui> canvas = panelhost::Host().HasMainWindow() ? panelhost::Host().Canvas() : Parentx.Get();
    Parentx = canvas;
    // Must come first: the arrays below copy the references as they are at that moment, so a
    // control made later would be left out as null.
    Construct2();

    const Ref<scContainer> self = platform::Self(this);
    // Release clears parentInv for the same set of controls. One added here needs its entry there
    // too, or it keeps pointing at this panel after the release.
    const Ref<sc> routed[] = {AddToPlaylistButton, Alphabets, ArtworkBrowser, HelperButton[0], HelperButton[1],
                              HelperButton[2], HelperButton[3], HelperButton[4], BackButton, tabStripRef(),
                              MiniPlayer, SearchField};
    for (const Ref<sc>& control : routed)
        if (control)
            control->parentInv = self;

    if (canvas) {
        // Everything goes in at 0, 0; this function leaves the real positions open. The locations
        // list, its scroll bar and its caption are made in Construct2 but are not put on the
        // canvas here.
        const Ref<sc> added[] = {AddToPlaylistButton, Alphabets, ArtworkBrowser, Browser[0], Browser[1], Browser[2],
                                 HelperButton[0], HelperButton[1], HelperButton[2], HelperButton[3],
                                 HelperButton[4], BackButton, tabStripRef(), tlistviewp, ListHeading, ListScrollbar,
                                 ListHScrollbar, MiniPlayer, SearchField};
        for (const Ref<sc>& control : added)
            if (control)
                canvas->adder(0, control, 0, 0, false, false);
    }

    statusbar = New<StatusBarsc>();
    DrawerListstatusbar = New<StatusBarsc>();
    // The members have different types, so each is wrapped as Ref<sc> to give the braced list one
    // element type. No null test is needed, since all five have just been made.
    if (canvas)
        for (const Ref<sc>& control : {Ref<sc>(statusbar), Ref<sc>(DrawerListstatusbar), Ref<sc>(DrawerListviewp),
                                       Ref<sc>(DrawerListHeading), Ref<sc>(DrawerListScrollbar)})
            canvas->adder(0, control, 0, 0, false, false);

    bm = New<splitterViewsc>();
    bm->Constructor(0, 111, false);
    bm->ttmode = 1;
    bm->wid = 512;
    bm->hei = 27;
    bm->Construct();
    if (canvas)
        canvas->adder(0, bm, 0, 0, false, false);
    // The preview player may be absent; the splitter view then stays without one.
    if (panelhost::Host().PreviewPlayer())
        bm->pset(panelhost::Host().PreviewPlayer(), 0, nullptr);

    waver = New<wavec>();
    // Its picture set with it, which clearing the wave draws on.
    waver->Constructor();
    waver->sBookmarks = 1;
    waver->sSplits = 0;
    waver->hei = 71;
    waver->pla = panelhost::Host().PreviewPlayer();
    if (canvas)
        canvas->adder(waver);

    zoomer = sized<fzoomsubvert>("zoom", 21, 69);
    // The wave and its zoomer point at each other, the other half being set below. Release cuts
    // both links.
    zoomer->wave = waver;
    // Both branches give the zoomer the same position, 918, 59, through the canvas or directly
    // when there is none.
    if (canvas)
        canvas->adder(0, zoomer, 918, 59, false, false);
    else
        zoomer->lef = 918, zoomer->topp = 59;
    waver->zoomcontv = zoomer;

    // The base class runs last, when all the children exist and are linked.
    scContainer::Construct();
}

void LibraryContainer::Construct2()
{
    AddToPlaylistButton = groupButton("addtoplaylistbutton", "addtoplaylistmask", 47, true, true);
    Alphabets = sized<AlphabetCanvasClasssc>("alphabetCanvas", 660, 24);
    ArtworkBrowser = sized<ArtworkBrowserClasssc>("artworkbrowser", 124, 128);
    ArtworkBrowser->AccepMouseWheel = true;
    // All browsers are constructed in this loop before any linking, because the side columns
    // further down take over parts of Browser[0].
    for (std::size_t i = 0; i < Browser.size(); ++i) {
        Browser[i] = New<BrowserClass>();
        Browser[i]->ssname(QStringLiteral("Browser") + QString::number(i));
        Browser[i]->AccepMouseWheel = true;
        Browser[i]->Construct();
    }
    HelperButton[0] = groupButton("bpmfindbutton", "dbpmbuttonicon", 37, true, false);
    HelperButton[1] = groupButton("tagbutton", "dinfobuttonicon", 37, false, false);
    HelperButton[2] = groupButton("artworkbutton", "dartworkbuttonicon", 37, false, false);
    HelperButton[3] = groupButton("browserbutton", "dbrowsericon", 37, false, false);
    HelperButton[4] = groupButton("alphabetbutton", "dalphabetbuttonicon", 37, false, true);
    BackButton = groupButton("libraryBackButton", "db_libbackbutton", 37, true, true);
    // The tab strip is not made here, only named and sized when LibraryTabs already holds one.
    if (sc* tabs = tabStrip()) {
        tabs->ssname(QStringLiteral("libtabs"));
        tabs->wid = 476;
        tabs->hei = 20;
    }
    tlistviewp = listHost("tlistview");
    DrawerListviewp = listHost("drawerlistview");
    // Has to exist before the links below: the browsers, the alphabet canvas and the artwork
    // browser all receive this same list.
    tlistp = songList<tlistsc>("tlist");
    ListHeading = sized<tlistheader>("tlistheader", 100, 17);
    ListScrollbar = sized<plisterScrollBarsc>("tlistscrollbar", 18, 100);
    ListScrollbar->AcceptRepeatMouseDrag = true;
    ListHScrollbar = sized<plisterScrollBarHorizontal>("tlistsHcrollbar", 100, 18);
    ListHScrollbar->AcceptRepeatMouseDrag = true;
    MiniPlayer = sized<ppreviewView>("previewView0", 126, 29);
    MiniPlayer->index_for_events = 1;
    mawra::previewview[0] = MiniPlayer;
    SearchField = sized<searchfieldsc>("searchfield", 327, 29);
    SearchField->TextSize = 14;
    SearchField->s_AcceptFocus = true;
    DrawerListp = songList<drawerlistsc>("drawerlist");
    DrawerListHeading = sized<drawerlistheader>("drawerlistheader", 100, 17);
    DrawerListScrollbar = sized<plisterScrollBarsc>("drawerlistscrollbar", 18, 100);
    DrawerListScrollbar->AcceptRepeatMouseDrag = true;
    // The file-browser locations list paints its rows from the stored
    // locations; its host carries out the file-browser options menu.
    locationslistp = New<locationslistsc>();
    locationslistviewp = sized<locationsListViewsc>("locationslist", 230, 440);
    locationslistviewp->AccepMouseWheel = true;
    locationslistviewp->s_AcceptDragAndDrop = true;
    locationslistviewp->s_AcceptFocus = true;
    locationslistscrollbar = sized<plisterScrollBarsc>("locationslist scrollbar", 18, 18);
    locationslistcaption = sized<labelsc>("locationscaption", 65, 22);
    locationslistcaption->TextFont(QStringLiteral("System"));
    locationslistcaption->TextSize = 11;
    locationslistcaption->IconColorb = true;

    Browser[0]->viewMode = 0;
    Browser[1]->viewMode = -1;
    Browser[2]->viewMode = 1;
    // The side columns show the top browser's outer columns themselves, so
    // selection and scroll position are one in both.
    for (const auto& [side, column] : {std::pair{1, 0}, std::pair{2, 2}}) {
        // The pairs read as browser and column: Browser[1] takes column 0 of Browser[0], and
        // Browser[2] takes column 2. List, view and scroll bar must be replaced together, or a
        // column would scroll a list other than the one it shows.
        BrowserClass& b = *Browser[std::size_t(side)];
        b.List[std::size_t(column)] = Browser[0]->List[std::size_t(column)];
        b.ListView[std::size_t(column)] = Browser[0]->ListView[std::size_t(column)];
        b.Scrollbar[std::size_t(column)] = Browser[0]->Scrollbar[std::size_t(column)];
    }
    for (const auto& b : Browser)
        b->lister = tlistp;
    Alphabets->tlist = tlistp;
    ArtworkBrowser->tlist = tlistp;

    // The scroll bars are separate controls on the canvas, so each host has to be told which one
    // is its own. Only the track list gets a horizontal one here.
    tlistviewp->ScrollBar = ListScrollbar;
    tlistviewp->HScrollBar = ListHScrollbar;
    DrawerListviewp->ScrollBar = DrawerListScrollbar;
    locationslistviewp->ScrollBar = locationslistscrollbar;

    // From here on code elsewhere can reach these controls through the registry. What is entered
    // here has to be taken out again in Release.
    mawra::tlist = tlistp;
    mawra::tlistview = tlistviewp;
    mawra::locationslistview = locationslistviewp;
    mawra::locationslist = locationslistp;
    mawra::drawerlist = DrawerListp;
    mawra::DrawerListview = DrawerListviewp;
    mawra::searchfieldp = SearchField;
    // The registry holds the browsers as what they are.
    for (std::size_t i = 0; i < Browser.size(); ++i)
        mawra::browser[i] = platform::IsA<BrowserClass>(Browser[i]) ? platform::Cast<BrowserClass>(Browser[i]) : nullptr;
}

// Gives null both when LibraryTabs is empty and when its object is not an sc, so callers need just
// one test.
sc* LibraryContainer::tabStrip() const { return dynamic_cast<sc*>(LibraryTabs.get()); }

Ref<sc> LibraryContainer::tabStripRef() const
{
    // Turns the plain pointer into a counted reference to the same object, which lets the strip
    // stand in the control lists of Construct and Release. Null is passed on, and those lists skip
    // it.
    sc* tabs = tabStrip();
    return tabs ? platform::Self(tabs) : nullptr;
}

void LibraryContainer::timer()
{
    // A tick that comes before Construct has made the splitter view does nothing.
    if (bm)
        bm->timer();
}

void LibraryContainer::Release()
{
    // Undoes the links made in Construct. The members are tested before use, so a panel whose
    // Construct never ran can be released as well.
    for (const Ref<sc>& control : {Ref<sc>(AddToPlaylistButton), Ref<sc>(Alphabets), Ref<sc>(ArtworkBrowser),
                                   Ref<sc>(HelperButton[0]), Ref<sc>(HelperButton[1]), Ref<sc>(HelperButton[2]),
                                   Ref<sc>(HelperButton[3]), Ref<sc>(HelperButton[4]), Ref<sc>(BackButton),
                                   tabStripRef(), Ref<sc>(MiniPlayer), Ref<sc>(SearchField)})
        if (control)
            control->parentInv = nullptr;
    // Each side is tested by itself, since one may exist without the other.
    if (waver)
        waver->zoomcontv = nullptr;
    if (zoomer)
        zoomer->wave = nullptr;
    // Cleared only while the registry still holds this panel's list; if another list has been
    // entered since, it stays.
    if (mawra::tlist == Ref<songListsc>(tlistp))
        mawra::tlist = nullptr;
    if (mawra::drawerlist == Ref<songListsc>(DrawerListp))
        mawra::drawerlist = nullptr;
    if (mawra::previewview[0] == MiniPlayer)
        mawra::previewview[0] = nullptr;
    mawra::tlistview = nullptr;
    mawra::locationslistview = nullptr;
    mawra::locationslist = nullptr;
    mawra::DrawerListview = nullptr;
    if (mawra::searchfieldp == SearchField)
        mawra::searchfieldp = nullptr;
    // Compared as a whole: a single differing browser leaves the entire array as it is.
    if (mawra::browser == Browser)
        mawra::browser = {};
    for (const auto& b : Browser)
        if (b) {
            // The song list is let go before the browser prepares to close, so the browser no
            // longer refers to it by then.
            b->lister = nullptr;
            b->prepareToClose();
        }
}
