// A song list's right-click menu: everything that can be done with the
// list's selection, built anew for each click as a drawn menu on the main
// window's canvas. It decides which items exist, in which order, which are
// ticked or disabled and how their texts read, and leaves the list, the row,
// the column and the clicked height in the menu and its items; it carries
// out nothing itself (songlistchoices.cpp and the canvas menus' routing do).
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefvalue.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/notes.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "ui/dialogs/colorcodemenu.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/fileops/fileoperations.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/listcommands/songlistmenucontext.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// A submenu hung on the item added last.
Ref<DMenu> hangSubmenu(DMenu& parent, const Ref<DMenu>& submenu)
{
    // The submenu goes to whatever item was added last, so each call must directly follow the
    // AddItem it belongs to; an item added in between would take the submenu instead. Returning
    // the submenu lets a caller go on to set its name.
    parent.LastItem()->SubMenu = submenu;
    return submenu;
}

void addItems(DMenu& menu, std::initializer_list<const char*> texts)
{
    // The texts are read as Latin-1, and a "-" in the list is handed to AddItem like any other
    // text.
    for (const char* text : texts)
        menu.AddItem(QString::fromLatin1(text), QString());
}

// "Load to Deck": decks C to G and the two tempo copies; the items are made
// before the submenu has its name, as the shortcut lookup expects.
Ref<DMenu> loadToDeckMenu(const Ref<songListsc>& list)
{
    auto menu = New<DMenu>();
    addItems(*menu, {"Load to Deck C", "Load to Deck D", "Load to Deck E", "Load to Deck F", "Load to Deck G", "-",
                     "Selected Items with Left Deck Tempo/Rate/Pitch",
                     "Selected Items with Right Deck Tempo/Rate/Pitch"});
    menu->name = songlistmenu::menuName;
    menu->extra = list;
    return menu;
}

Ref<DMenu> loadToEditorMenu(const Ref<songListsc>& list)
{
    auto menu = New<DMenu>();
    addItems(*menu, {"Load to Editor A", "Load to Editor B", "Load to Editor C"});
    menu->name = songlistmenu::menuName;
    menu->extra = list;
    return menu;
}

// One item per slot of every sampler bank: "Load to Samples 2: 5".
Ref<DMenu> loadToSamplesMenu(const Ref<songListsc>& list)
{
    auto menu = New<DMenu>();
    // The slot runs fastest, so an item's index is (bank - 1) * 5 + (slot - 1): "Load to Samples
    // 2: 5" is item 5 + 4 = 9.
    for (std::int64_t bank = 1; bank <= prefmo::numSamplers; ++bank)
        for (std::int64_t slot = 1; slot <= 5; ++slot)
            menu->AddItem(songlistmenu::sampleSlotText(bank, slot), QString());
    menu->name = songlistmenu::menuName;
    menu->extra = list;
    return menu;
}

// Unlike the load menus, this one carries no list in extra; its name alone tells it apart.
Ref<DMenu> fileOptionsMenu()
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("file rclickopts");
    if (Globals::PrefInt("enable trash", 0) == 1)
        menu->AddItem(QStringLiteral("Move to Trash..."), QString());
    addItems(*menu, {"Move to...", "Copy to..."});
    // The count is read once, so the number in the label and the presence of "Convert List..."
    // agree. With 3 files waiting the label ends in "(3)" and the convert item appears; with none,
    // both the number and that item are left out.
    const qsizetype waiting = FileBrowserModule::conversionlist.size();
    menu->AddItem(waiting >= 1 ? QStringLiteral("Add to Conversion List (%1)").arg(waiting)
                               : QStringLiteral("Add to Conversion List"),
                  QString());
    menu->AddItem(QStringLiteral("Add to Conversion List, Convert..."), QString());
    if (waiting >= 1)
        menu->AddItem(QStringLiteral("Convert List..."), QString());
    return menu;
}

// The marking style the selected songs share: -1 for none selected, -2 for
// mixed styles.
std::int64_t commonMarking(const songListsc::Entries& entries)
{
    // Here -1 also means that no entry has been looked at yet, so the first style is taken without
    // a comparison. Styles 2, 2 give 2; styles 2, 3 give -2, and -2 then stays whatever follows.
    std::int64_t common = -1;
    for (const Ref<plit>& entry : entries) {
        // An empty entry, or one without a song, counts as style 0, so it turns a selection of
        // otherwise marked songs into a mixed one.
        const std::int64_t style = entry && entry->oso ? entry->oso->markedas : 0;
        if (common != -1 && style != common)
            common = -2;
        else if (common != -2)
            common = style;
    }
    return common;
}

Ref<DMenu> markedAsMenu(const Ref<songListsc>& list)
{
    // A text's position is its style number: commonMarking's result is used below as an index into
    // the items made from this array, so both the order and the count of 11 matter.
    static const char* const styles[] = {"None",   "Overline", "Strikeout", "Underline", "Line",  "Lined",
                                         "Boxed",  "Backwards", "Ovoid",    "UPPERCASE", "Hidden"};
    auto menu = New<DMenu>();
    for (std::int64_t i = 0; i < 11; ++i) {
        menu->AddItem(QString::fromLatin1(styles[i]), QString());
        // The first seven draw in their own style; the rest plainly.
        if (i <= 6)
            menu->LastItem()->markedas = i;
    }
    // A style above 10 is cut to the last item, so 12 would tick "Hidden".
    const std::int64_t common = std::min<std::int64_t>(commonMarking(list->Selectedplits()), 10);
    // The results -1 (nothing selected) and -2 (mixed) tick nothing; the test also keeps them from
    // being cast to a huge unsigned index.
    if (common >= 0)
        menu->Items[std::size_t(common)]->Checked = true;
    menu->name = QStringLiteral("mark as");
    return menu;
}

// One item is made per library, in the order of tabmodule::libraries(), so an item's index is its
// library's index. A missing library still gets an item, with an empty text, which keeps the later
// indexes in step.
Ref<DMenu> moveToLibraryMenu()
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("move songs menu");
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (qsizetype i = 0; i < libraries.size(); ++i) {
        const Ref<plitLibrary>& library = libraries[i];
        menu->AddItem(library && library->library ? library->library->Name() : QString(), QString());
        // The current library is disabled as a destination, and so is every library whose tmode is
        // 1.
        menu->LastDisabled(i == tabmodule::curlib || (library && library->tmode == 1));
    }
    return menu;
}

Ref<DMenu> infoMenu(const Ref<songListsc>& list, const Ref<plit>& current)
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("SonglistMenu");
    menu->extra = list;
    addItems(*menu, {"Show in Finder", "File Location...", "File Info...", "Song Info...", "Comment...",
                     "Edit Fields..."});
    // Without a focus entry there is nothing to ask about artwork, so the item is left out rather
    // than disabled.
    if (current && !current->NoArtwork())
        menu->AddItem(QStringLiteral("Show Artwork"), QString());
    return menu;
}

Ref<DMenu> miscMenu(const Ref<songListsc>& list, std::int64_t column, std::int64_t cellY)
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("SonglistMenu");
    menu->extra = list;
    // These two items depend on the place clicked, so the column and the height travel in the item
    // itself; the items added after the loop get neither.
    for (const char* text : {"Copy Column as Text", "Copy Column as Text with Duplicates"}) {
        menu->AddItem(QString::fromLatin1(text), QString());
        menu->LastItem()->Tag = column;
        menu->LastItem()->tag2 = cellY;
    }
    addItems(*menu, {"Re-read Tags", "Re-read Tags (keep BPM)", "Rename", "Clear BPMs",
                     "Batch Process Effects/Tempo Singly...", "Copy Playlist as Text", "Copy Files as Aliases to...",
                     "Copy Files to..."});
    return menu;
}

// "Type 1" (type 0) or "Type 2" (type 1): "None", the type's values, then
// the two editing items; the name comes after the values.
Ref<DMenu> groupingMenu(const Ref<songListsc>& list, std::int64_t type)
{
    auto menu = New<DMenu>();
    menu->extra = list;
    // In this menu extra2 holds the grouping type, while in the top menu it holds the clicked row.
    // The type also indexes prefmo::groupingTypesp below; the callers pass 0 and 1.
    menu->extra2 = type;
    const QString common = list->selectedGroupingType(type);
    menu->AddItem(QStringLiteral("None"), QString());
    menu->LastChecked(common.isEmpty());
    // With no value list stored, the menu still offers "None" and the two editing items.
    if (const Ref<groupingTypeS>& values = prefmo::groupingTypesp[std::size_t(type)])
        for (const QString& value : values->types) {
            menu->AddItem(value, QString());
            // Letter case is ignored, so a song's "house" ticks a listed "House". The test for an
            // empty common value keeps an empty list entry from being ticked together with "None".
            menu->LastChecked(!common.isEmpty() && value.compare(common, Qt::CaseInsensitive) == 0);
        }
    menu->name = QStringLiteral("groupingtype");
    addItems(*menu, {"-", "Other...", "Edit List..."});
    return menu;
}

Ref<DMenu> orderMenu(const Ref<songListsc>& list, bool editable)
{
    auto menu = New<DMenu>();
    menu->name = songlistmenu::menuName;
    menu->extra = list;
    // For a list that cannot be edited, "Rearrange by Numbers..." is the only item left.
    if (editable)
        addItems(*menu, {"Reverse Order", "Separation", "Separation 2", "Sort by Title", "Sort by Artist",
                         "Sort by Track Num", "Sort by Duration", "Remove Duplicates", "-"});
    menu->AddItem(QStringLiteral("Rearrange by Numbers..."), QString());
    return menu;
}

Ref<DMenu> insertMenu(const Ref<songListsc>& list, bool mainList)
{
    auto menu = New<DMenu>();
    menu->name = songlistmenu::menuName;
    menu->extra = list;
    // The main list's extra items are split round "Insert Silent Track..." so that "Insert
    // Text..." comes last; any other list gets the silent track alone.
    if (mainList)
        addItems(*menu, {"Insert Pause Playlist", "Insert Fade Out", "Insert Fade Out & New Rec File"});
    menu->AddItem(QStringLiteral("Insert Silent Track..."), QString());
    if (mainList)
        menu->AddItem(QStringLiteral("Insert Text..."), QString());
    return menu;
}

Ref<DMenu> duplicatesMenu(const Ref<songListsc>& list)
{
    auto menu = New<DMenu>();
    menu->extra = list;
    addItems(*menu, {"File Name", "File Name/Size", "File Size", "Full List", "-", "All Libs"});
    // LastChecked acts on the item added last, so "All Libs" must stay at the end of the list
    // above, and "Not" is added only after this tick is set.
    menu->LastChecked(Globals::PrefInt("dupl all libs", 0) == 1);
    menu->AddItem(QStringLiteral("Not"), QString());
    menu->LastChecked(Globals::PrefInt("dupl not", 0) == 1);
    menu->name = QStringLiteral("list duplicates");
    return menu;
}

// The browser counts as shown either as a sub-panel of the current tab or through its own control
// being visible; a missing tab or control counts as not shown.
bool artworkBrowserShown()
{
    if (Globals::ctab && Globals::ctab->ShowLibrarySub[1])
        return true;
    return ArtworkModule::artworkbrowserdevp && ArtworkModule::artworkbrowserdevp->s_Visibleget();
}

// The items of a click on one of the list's rows, in their order.
void addRowItems(DMenu& menu, const Ref<songListsc>& list, std::int64_t column, std::int64_t cellY,
                 const QString& text)
{
    const Ref<plitli> shown = list->Current ? list->Current->playlist : nullptr;
    const bool editable = Module2::IsEditablePlaylist(shown);
    const bool library = Module2::IsLibraryPlaylist(shown);
    // The test of shown comes first so that a list showing nothing does not match a playlist
    // pointer that is itself empty.
    const bool isMain = shown && shown == Globals::MasterPlaylist;
    const bool isRequests = shown && shown == Globals::RequestsPlaylist;
    // This compares the list control, while isMain compares the playlist it shows; the two are
    // tested separately, as the insert and transition items depend on the control and the Requests
    // items on the playlist.
    const bool mainList = list.get() == mawra::sublist.get();
    const bool oneSelected = list->Selcount() == 1;
    // The entry of the focus row may be empty, so the code below tests it before using it.
    const Ref<plit> current = list->plit(list->listn());

    addItems(menu, {"Copy", "Paste"});
    if (Module2::IsDeletePlaylist(shown))
        menu.AddItem(QStringLiteral("Remove"), QString());
    if (!library && editable)
        menu.AddItem(QStringLiteral("Duplicate"), QString());
    menu.addsep();
    if (!text.isEmpty()) {
        menu.AddItem(songlistmenu::searchItemText(text), QString());
        // The item's text changes with the clicked cell, so the mode is what marks it as the
        // search item.
        menu.LastItem()->dmmode = songlistmenu::searchMode;
        menu.addsep();
    }
    addItems(menu, {"Load to Left Deck", "Load to Right Deck", "-"});
    menu.AddItem(QStringLiteral("Load to Deck"), QString());
    hangSubmenu(menu, loadToDeckMenu(list));
    menu.AddItem(QStringLiteral("Load to Editor"), QString());
    hangSubmenu(menu, loadToEditorMenu(list));
    menu.AddItem(QStringLiteral("Load to Samples"), QString());
    hangSubmenu(menu, loadToSamplesMenu(list));
    menu.addsep();
    if (!Module2::IsLivePlaylist(shown))
        addItems(menu, {"Add to Top of Main Playlist", "Add to Main Playlist"});
    if (!isRequests)
        menu.AddItem(QStringLiteral("Add to Requests"), QString());
    if (isMain)
        menu.AddItem(QStringLiteral("Move to Requests"), QString());
    else if (isRequests)
        menu.AddItem(QStringLiteral("Move to the Playlist"), QString());
    addItems(menu, {"New Playlist From Selection", "-"});
    if (artworkBrowserShown()) {
        menu.AddItem(QStringLiteral("Select in Artwork Browser"), QString());
        // Without an entry the code is set to -1; the item is then disabled, as it is for an entry
        // whose code is -1 or 0.
        const std::int64_t code = current ? current->artworkcode() : -1;
        menu.LastDisabled(!current || code == -1 || code == 0);
    }
    if (Globals::PrefInt("file conversion opt", 0) == 1) {
        menu.AddItem(QStringLiteral("File Options"), QString());
        hangSubmenu(menu, fileOptionsMenu());
    }
    menu.AddItem(QStringLiteral("Detect BPM"), QString());
    menu.AddItem(QStringLiteral("Marked As"), QString());
    hangSubmenu(menu, markedAsMenu(list));
    // The move is offered only for a library playlist, with the option on (it is off by default),
    // at least two libraries and a current library of tmode 0. The item can still open a menu with
    // every row disabled, when the other libraries all have tmode 1.
    if (library && Globals::PrefInt("multiple libs", 0) == 1 && tabmodule::libraries().size() >= 2 &&
        tabmodule::curlibp()->tmode == 0) {
        menu.AddItem(QStringLiteral("Move to Library"), QString());
        hangSubmenu(menu, moveToLibraryMenu());
    }
    menu.AddItem(QStringLiteral("Info"), QString());
    hangSubmenu(menu, infoMenu(list, current));
    menu.AddItem(QStringLiteral("Misc"), QString());
    hangSubmenu(menu, miscMenu(list, column, cellY));
    if (Globals::PrefInt("type1 and type2 enabled", 1) == 1) {
        menu.AddItem(QStringLiteral("Type 1"), QString());
        hangSubmenu(menu, groupingMenu(list, 0));
        menu.AddItem(QStringLiteral("Type 2"), QString());
        hangSubmenu(menu, groupingMenu(list, 1));
    }
    menu.addsep();
    menu.AddItem(QStringLiteral("Color"), QString());
    // hangSubmenu returns the menu it was given, so the name set here lands on the color menu
    // itself.
    hangSubmenu(menu, ColorCodeModule::GetColorCodeMenu())->name = QStringLiteral("songlistcolor");
    menu.addsep();
    if (editable)
        menu.AddItem(QStringLiteral("Shuffle"), QString());
    menu.AddItem(QStringLiteral("Order"), QString());
    hangSubmenu(menu, orderMenu(list, editable));
    if (editable) {
        menu.AddItem(QStringLiteral("Insert"), QString());
        hangSubmenu(menu, insertMenu(list, mainList));
        menu.addsep();
    }
    const std::int64_t mode = Globals::MixMode();
    // In mode 2 both this item and "Edit Transition" can appear; in mode 1 only this one.
    // Protected mode and the real-time list hide this item but leave "Edit Transition" in place.
    if (mode >= 1 && !maw::ProtectedModeActive() && !Globals::RealtimeAutoList() && mainList && oneSelected)
        menu.AddItem(QStringLiteral("Set Playlist Start"), QString());
    if (mode == 2 && mainList && oneSelected) {
        menu.AddItem(QStringLiteral("Edit Transition"), QString());
        menu.addsep();
    }
    menu.AddItem(QStringLiteral("Duplicates"), QString());
    hangSubmenu(menu, duplicatesMenu(list));
    if (oneSelected) {
        menu.AddItem(QStringLiteral("Folders"), QString());
        auto folders = New<DMenu>();
        folders->name = QStringLiteral("foldpathitem");
        // No items are added to this submenu here; it carries the entry whose folders are meant.
        folders->foldpathitem = current;
        hangSubmenu(menu, folders);
    }
    if (songlistmenu::deckAltViewOf(list)) {
        menu.addsep();
        menu.AddItem(QStringLiteral("Open File..."), QString());
    }
}

} // namespace

Ref<DMenu> maw::songlistMenuBuild(std::int64_t row, const Ref<songListsc>& list, std::int64_t column,
                                  std::int64_t cellY, const QString& text)
{
    if (!list)
        return nullptr;
    auto menu = New<DMenu>();
    menu->name = songlistmenu::menuName;
    menu->extra = list;
    // A click outside the rows, such as row -1 or a row equal to the count, gives a menu with at
    // most "Open File...". For a list that belongs to no alternative deck view the menu is
    // returned without items, but it is not null.
    if (row < 0 || row >= list->ListCount()) {
        if (songlistmenu::deckAltViewOf(list))
            menu->AddItem(QStringLiteral("Open File..."), QString());
    } else {
        addRowItems(*menu, list, column, cellY, text);
        // The row was found valid above, so a count below 2 means a list of exactly one row, and
        // row is 0.
        if (list->ListCount() < 2)
            list->listn(true, row);
    }
    // The row is stored as clicked, even when it lies outside the list.
    menu->extra2 = row;
    return menu;
}

void maw::songlistMenu(std::int64_t x, std::int64_t y, std::int64_t row, const Ref<songListsc>& list,
                       std::int64_t column, std::int64_t, std::int64_t cellY, const QString& text)
{
    // The request is recorded before the checks below, so it is kept even when there is no list or
    // window and no menu is shown. The unnamed parameter, the click's horizontal place in the
    // cell, is not used.
    songlistMenuText = text;
    songlistMenuX = x;
    songlistMenuY = y;
    songlistMenuRow = row;
    songlistMenuList = list;
    const Ref<maw> window = Globals::mainWindow;
    if (!list || !window || !window->interf)
        return;
    if (const Ref<DMenu> menu = songlistMenuBuild(row, list, column, cellY, text))
        menu->Show(window->interf, x, y);
}
