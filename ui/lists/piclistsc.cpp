// The image list panel's construction and the routing of its children's
// interface events.
#include "ui/lists/piclistsc.h"

#include "base/globals/globalsettings.h"
#include "base/values/columnstore.h"
#include "model/library/picmod.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/filebrowserwin.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/columnsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/slideshow/slideshowwin.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

const QString imageLibraryName = QStringLiteral("img lib");

// A list and its host with a vertical bar, named and linked to the panel;
// the host is constructed, not yet added.
void hostList(piclistsc& panel, const Ref<songListsc>& list, const Ref<plistertsyd>& host,
              const Ref<plisterScrollBarsc>& bar, const QString& id)
{
    list->Construct();
    // The id is also the list's RealName. The main list takes the panel's name and the playlist
    // that name plus "img plist", so a panel called "img lib" holds "img lib" and "img libimg
    // plist", and the two never share an id.
    list->id_ = id;
    list->RealName = id;
    host->ScrollBar = bar;
    // Points the list back at the panel. Event_destructor clears this link again before it closes
    // the lists.
    list->evre = platform::Self(&panel);
    host->SetItem(list);
    host->Construct();
}

// Gives both lists of the panel the look from the settings. Only the row height has a fallback;
// text size and font are taken over as they stand.
void listLook(songListsc& list)
{
    // Before the settings are read the rows keep the list's own height.
    if (Globals::ListRowHeight > 0)
        list.DefaultRowHeight(Globals::ListRowHeight, Globals::ListRowHeight);
    list.TextSize = Globals::ListTextSize;
    list.TextFont = Globals::ListTextFont;
}

// A provisional box: each list starts at the size of the whole panel, and Resized later divides
// the room between them.
void fillBox(plistertsyd& host, std::int64_t width, std::int64_t height)
{
    host.ActualLeft(0);
    host.ActualWidth(width);
    host.ActualHeight(height);
    host.ActualTop(0);
    host.s_AcceptFocus = true;
}

Ref<fourmodebuttonRA> panelButton(const QString& label, std::int64_t width)
{
    auto button = New<fourmodebuttonRA>(label, QString(), false, 0);
    button->wid = width;
    return button;
}

} // namespace

// Defined here rather than in the header, which only forward-declares the classes its references
// hold.
piclistsc::piclistsc() = default;
piclistsc::~piclistsc() = default;

void piclistsc::Construct(const QString& panelName, std::int64_t form)
{
    // Event_adders reads both values, tmode to decide which controls to build and name to pick the
    // playlist to load, so they are set before the base class is constructed.
    tmode = form;
    name = panelName;
    scContainer::Construct();
    AccepMouseWheel = true;
    // Takes over the remembered file, so SavePlaylist can write to it without asking for a name
    // first.
    if (tmode == 2 && picmod::imglibsavef)
        savef = picmod::imglibsavef;
    // Has no effect while libpop is unset, because RefreshLibs returns at once then.
    if (tmode == 2)
        RefreshLibs();
}

bool piclistsc::Event_adders()
{
    // A second pass would build and add another set of children over the first.
    if (added1 == 1)
        return false;
    const Ref<piclistsc> self = platform::Self(this);
    const bool library = tmode == 2;
    // Must come before the playlists are loaded below, which are taken from picmod's lists.
    picmod::ensureLists();

    // The member list is only a weak reference, so ownedList is the panel's own hold on the main
    // list. Code that goes through list has to allow for a null from Get().
    ownedList = New<songListsc>();
    const Ref<songListsc> main = ownedList;
    list = main;
    main->picmode = 1;
    listview = New<plistertsyd>();
    listview->Constructor(QStringLiteral("web list"));
    listScroll = New<plisterScrollBarsc>();
    listScroll->wid = 18;
    hostList(*this, main, listview, listScroll, name);
    adder(0, listview, 0, 0, false);
    adder(0, listScroll, 0, 0, false);
    listview->s_manualdraw = 1;
    listLook(*main);
    fillBox(*listview, wid, hei);

    // Only mode 2 builds the controls in this block and the larger one below. In other modes
    // listcolumns, libpop, brow, plist, plistthumb and the three buttons stay null, which is why
    // later methods test them or tmode first.
    if (library) {
        listcolumns = New<columnsc>();
        listcolumns->Constructor();
        listcolumns->SetList(main);
        listcolumns->tmode = 1;
        adder(0, listcolumns, 0, 0, false);
    }

    ef = New<editfieldsc>();
    ef->Constructor();
    ef->hei = 21;
    ef->selectAllOnClick = true;
    ef->s_AcceptFocus = true;
    ef->s_name = QStringLiteral("filter");
    ef->defaultv = QStringLiteral("Filter");
    adder(0, ef, 0, 0, false);

    if (library) {
        libpop = New<PopupscRA>();
        libpop->Constructor();
        libpop->hei = 18;
        libpop->s_name = QStringLiteral("libpop");
        libpop->addedFunctions = {QStringLiteral("New"), QStringLiteral("Rename"), QStringLiteral("Delete Library")};
        adder(0, libpop, 0, 0, false);

        brow = New<BrowserClass>();
        brow->Constructor();
        // The browser gets its panel and its list before Construct, so both links are in place
        // while it builds itself.
        brow->weblist = self;
        brow->lister = main;
        brow->Construct();
        // Only the browser's two list views become children of the panel, not the browser itself,
        // so Event_destructor has to tear brow down separately.
        adder(0, brow->ListView[0], 0, 0, false);
        adder(0, brow->ListView[1], 0, 0, false);

        // The image playlist before any file was read is an empty list.
        if (!picmod::imglibplistv.value(0)) {
            // The list and its view are stored as a pair under index 0, the view wrapping that
            // same list. The set-up is made here too, so that Setup() finds one and a dragged
            // divider has somewhere to keep its width.
            const Ref<plitli> empty = Module2::NewEditPlaylist();
            empty->imgListSetupp = New<imgListSetup>();
            picmod::imglibplist[0] = empty;
            picmod::imglibplistv[0] = New<plitlivie>(empty);
        }
        plist = New<songListsc>();
        plist->picmode = 1;
        plistview = New<plistertsyd>();
        plistview->Constructor(QStringLiteral("img plist"));
        plistScroll = New<plisterScrollBarsc>();
        plistScroll->wid = 18;
        hostList(*this, plist, plistview, plistScroll, name + QStringLiteral("img plist"));
        adder(0, plistview, 0, 0, false);
        adder(0, plistScroll, 0, 0, false);
        plistview->s_manualdraw = 1;
        plist->weblist = self;
        fillBox(*plistview, wid, hei);
        listLook(*plist);
        // cols serves the playlist only for these few lines. It is replaced below by the main
        // list's columns, and Resized later hands cols to the main list. Building the playlist
        // after the main list would leave the wrong columns in it.
        cols = New<ColumnStore>();
        cols->Add(New<ColumnStoreItem>(QStringLiteral("Title"), 1000));
        plist->LoadPlaylist(picmod::imglibplistv[0], -1);
        plist->UpdateColumns(cols, 0);
        cols->Resize(plist->Width(), 0);

        plistthumb = New<picaltsc>(1);
        plistthumb->noBlur = 1;
        plistthumb->border = 1;
        plistthumb->thumbMode = 1;
        adder(0, plistthumb, 0, 0, false);

        runb = panelButton(QStringLiteral("Start"), 98);
        adder(0, runb, 0, 0, false);
        optionsb = panelButton(QStringLiteral("Options"), 98);
        adder(0, optionsb, 0, 0, false);
        addbtn = panelButton(QStringLiteral("Add"), 50);
        adder(0, addbtn, 0, 0, false);
    }

    main->weblist = self;
    cols = New<ColumnStore>();
    if (library) {
        cols->Add(New<ColumnStoreItem>(QStringLiteral("Title"), 100));
        cols->Add(New<ColumnStoreItem>(QStringLiteral("Fold"), 200));
        cols->Add(New<ColumnStoreItem>(QStringLiteral("File Size"), 100));
        main->columnsp = cols;
    } else {
        cols->Add(New<ColumnStoreItem>(QStringLiteral("Title"), 300));
        cols->Add(New<ColumnStoreItem>(QStringLiteral("Url"), 100));
    }

    // The panel's name picks the playlist. Any other name loads nothing here, and value() gives
    // null for an index that does not exist, so the main list may be left without a current view;
    // the filter handler checks for that.
    if (platform::TextEquals(name, QStringLiteral("history")))
        main->LoadPlaylist(picmod::historyv.value(0), -1);
    else if (platform::TextEquals(name, QStringLiteral("bookmarks")))
        main->LoadPlaylist(picmod::bmv.value(0), -1);
    else if (platform::TextEquals(name, imageLibraryName))
        main->LoadPlaylist(picmod::imglibv.value(qsizetype(picmod::imglibListn)), -1);

    main->UpdateColumns(cols, 0);
    cols->Resize(main->Width(), 0);
    lastActive = main;
    return false;
}

// Answers the child controls' events. The pop-up and the filter are known by name, the buttons by
// identity. With kind 0 a control asks for a value: the pop-up gets the index of the current
// library, the start button whether a slideshow runs. An empty Variant means there is nothing to
// answer.
Variant piclistsc::Event_interfacEvents(const QString& controlName, const Variant&, std::int64_t kind,
                                        std::int64_t, const Ref<sc>& control, bool, bool)
{
    if (platform::TextEquals(controlName, QStringLiteral("libpop"))) {
        if (kind == 0)
            return Variant(std::int64_t(picmod::imglibListn));
        if (kind == 2 && libpop && libpop->themenu) {
            // The menu learns where to return its choice before it is shown.
            libpop->themenu->returnto(platform::Self(this));
            Showpopupmenu(libpop->menux + 20, libpop->menuy + 8, libpop->themenu);
        }
        return Variant();
    }
    if (platform::TextEquals(controlName, QStringLiteral("filter"))) {
        if (kind == 3) {
            const Ref<songListsc> main = list.Get();
            // The search text is handed over at once, but the rows are not reloaded here.
            if (main && main->Current)
                main->Current->SearchString(ef->Text());
            // Starts the wait after which timer() reloads the list. Each further change of the
            // text sets it anew, so quick typing leads to one reload instead of one per letter.
            listloadtimer = platform::Ticks();
        }
        return Variant();
    }
    // This test has to precede the comparisons below. Outside mode 2 the buttons are null, and a
    // null control would equal a null addbtn and open the file browser.
    if (!control)
        return Variant();
    if (control == addbtn) {
        if (kind == 2) {
            const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
            browser->Construct(false, platform::Self(this));
            browser->ShowModeless();
        }
        return Variant();
    }
    if (control == optionsb) {
        if (kind == 2 && picwin::canvas)
            picwin::canvas->ShowMenu(OptionsMenu(), Ref<sc>(platform::Self(this)));
        return Variant();
    }
    if (control == runb) {
        if (kind == 0)
            return Variant(running == 1);
        if (kind == 33)
            StartStop(0);
    }
    return Variant();
}

// Follows the playlist control to its current view, that view's playlist and the playlist's
// set-up. It creates nothing: a missing link gives null, so callers must check the result.
Ref<imgListSetup> piclistsc::Setup()
{
    const Ref<plitlivie> view = plist ? plist->Current : nullptr;
    return view && view->playlist ? view->playlist->imgListSetupp : nullptr;
}
