/*
 * Builds and shows a two-level menu with one item per non-empty playlist and a submenu of that
 * playlist's entries. viewPlaylistFilesMenu has playlistFilesMenu build the menu and then finds a
 * canvas to show it on. The builder walks one run of positions, negative for the fixed lists and
 * from 0 for the library's playlists, and listAt and titleOf turn each position into a list and a
 * title. The main menu and its submenus carry the same name and owner, and each entry travels in
 * its item's Tag.
 */
#include "ui/decks/playlistfilesmenu.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "platform/variant.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QSet>

#include <vector>

using platform::Ref;

namespace prefmo {

namespace {

const QString kMenuName = QStringLiteral("viewplaylistfiles");

// The fixed lists come before the library's playlists, at these positions.
constexpr std::int64_t kLastImport = -5;
// The values must stay consecutive, because the menu loop counts up from kLastImport through them
// to 0. Their order is also the order of the items in the menu.
constexpr std::int64_t kDrawer = -4;
constexpr std::int64_t kPlayLog = -3;
constexpr std::int64_t kDecks = -2;
constexpr std::int64_t kMainPlaylist = -1;

Ref<DMenu> newMenu(const platform::Variant& owner)
{
    const Ref<DMenu> menu = platform::New<DMenu>();
    menu->name = kMenuName;
    menu->extra = owner;
    return menu;
}

Ref<plitli> listAt(std::int64_t position, const Ref<ppla>& deck)
{
    switch (position) {
    case kLastImport:
        return Globals::LastImportPlaylist;
    case kDrawer:
        return Globals::DrawerListTemp;
    case kPlayLog:
        return Globals::RecentlyPlayed;
    case kDecks:
        // This list is built anew on each call, so it shows what the decks hold at that moment.
        return loadedOnOtherDecks(deck);
    case kMainPlaylist:
        return mawra::sublist->Current->playlist;
    default:
        return tabmodule::playlist(position);
    }
}

QString titleOf(std::int64_t position, const Ref<plitli>& list)
{
    // The main playlist and the decks list have fixed titles, so the list's own name is read only
    // for the other positions.
    QString title = position == kMainPlaylist ? QStringLiteral("Main Playlist")
                    : position == kDecks      ? QStringLiteral("Decks")
                                              : list->Name();
    return title.isEmpty() ? QStringLiteral("Untitled") : title;
}

// A title "Intro" by "Band" reads "Intro : Band"; without an artist the title stands alone.
QString itemText(const plit& entry)
{
    const QString artist = entry.Artist();
    return artist.isEmpty() ? entry.Title(0) : entry.Title(0) + QStringLiteral(" : ") + artist;
}

// The ten decks in the order the "Decks" list takes them; nothing where a
// deck or view does not exist.
std::vector<Ref<ppla>> allDecks()
{
    std::vector<Ref<ppla>> decks{mawra::deckPlayer(0), mawra::deckPlayer(1)};
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        decks.push_back(view->pt());
    for (std::size_t i = 0; i < 3; ++i)
        decks.push_back(playbackOptions::deckaltviewcomp[i]->pla);
    return decks;
}

} // namespace

// Each song is listed once, by its library ID, and the first deck in allDecks order supplies the
// entry. The given deck is skipped, but its song still appears if another deck holds it too. With
// a null deck, every loaded deck counts.
Ref<plitli> loadedOnOtherDecks(const Ref<ppla>& deck)
{
    const Ref<plitli> list = platform::New<plitli>();
    QSet<std::int64_t> songs;
    for (const Ref<ppla>& other : allDecks()) {
        if (!other || other == deck || !other->TheItem)
            continue;
        const std::int64_t id = other->TheItem->oso->LibraryUniqueID;
        if (songs.contains(id))
            continue;
        songs.insert(id);
        // The list takes the result of Duplicate, not the deck's own TheItem.
        list->itemvalue.append(other->TheItem->Duplicate(QString()));
    }
    return list;
}

Ref<DMenu> playlistFilesMenu(const Ref<sc>& control, const Ref<ppla>& deck)
{
    // The deck is the owner when there is one; the control stands in only without a deck.
    const platform::Variant owner = deck ? platform::Variant(deck) : platform::Variant(control);
    const Ref<DMenu> menu = newMenu(owner);
    // The bound is read again at every step.
    for (std::int64_t position = kLastImport; position <= tabmodule::uboundPlaylist(); ++position) {
        const Ref<plitli> list = listAt(position, deck);
        const QList<Ref<plit>> entries = list->Items();
        // Skipping here keeps empty submenus out of the menu. An empty main playlist also loses
        // its separator, as that is added further down.
        if (entries.isEmpty())
            continue;
        const Ref<DMenu> submenu = newMenu(owner);
        menu->AddItem(titleOf(position, list), QString());
        // LastItem means the item just added, so this has to follow AddItem directly.
        menu->LastItem()->SubMenu = submenu;
        if (position == kMainPlaylist)
            menu->addsep();
        for (const Ref<plit>& entry : entries) {
            submenu->AddItem(itemText(*entry), QString());
            // The entry itself is attached because two entries may have the same text.
            submenu->LastItem()->Tag = platform::Variant(entry);
        }
    }
    return menu;
}

void viewPlaylistFilesMenu(const Ref<sc>& control, std::int64_t x, std::int64_t y, const Ref<ppla>& deck)
{
    const Ref<DMenu> menu = playlistFilesMenu(control, deck);
    // The host's canvas is preferred, and the control's parent window is used only when there is
    // none.
    Ref<pgui> canvas = panelhost::Host().Canvas();
    if (!canvas && control)
        canvas = control->parentPGUi();
    // With a control the menu is shown for that control and x and y are not used; they matter only
    // without one.
    if (control)
        canvas->ShowMenu(menu, control);
    else
        canvas->ShowMenu(menu, x, y);
}

} // namespace prefmo
