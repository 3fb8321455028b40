// The top-folder list of the current library as the sources panel's
// controller keeps it: bounds of the current folder, which playlists belong
// to it, unique names in name order, creating, renaming and deleting
// folders, their storage, the recent-first order and the delayed reload.
#include "base/dialogs/messageboxes.h"
#include "model/records/libraryrecords.h"
#include "base/settings/preffilest.h"
#include "model/lists/plitli.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <numeric>

using platform::Ref;

namespace {

QString fileGroup(std::int64_t n) { return QStringLiteral("playlists") + QString::number(n); }

// The sources panel rebuilds its top-folder pop-up and reloads its list.
void refreshPanel(bool reloadList)
{
    const Ref<SourcesContainer>& panel = mawra::sourcesarea;
    if (!panel)
        return;
    panel->Refreshtopfolders();
    if (reloadList && panel->playlistmenucp)
        panel->playlistmenucp->LoadList(-1, false);
}

} // namespace

Ref<topfolderscontainer> sourcesext::topfolders() const { return tabmodule::curlibp()->topfolders; }

// Brings the current index back into the list. An index past the end becomes the last one, except
// that landing on 2, the separator when no user folder is left, goes to 1. With a single user
// folder at index 3 deleted, last is 2 and the current index becomes 1. An empty list gives 0.
void sourcesext::currenttopfolder_bounds()
{
    const std::int64_t last = topfolders()->ubound();
    if (currenttopfolder > last) {
        currenttopfolder = last;
        if (currenttopfolder == 2)
            currenttopfolder = 1;
    }
    if (currenttopfolder < 0)
        currenttopfolder = 0;
}

// Unlike currenttopfolder_bounds, an index past the end goes to the first entry here, not the
// last. The result is null when the index has no entry, as in an empty list, so callers test it.
Ref<topfolder> sourcesext::Currenttopfolderp()
{
    const Ref<topfolderscontainer> list = topfolders();
    if (currenttopfolder > list->ubound())
        currenttopfolder = 0;
    return list->item.value(qsizetype(currenttopfolder));
}

// With userOnly 1 the program's own entries give the empty name; with 0 the name comes back
// whatever the entry's type.
QString sourcesext::Currenttopfolder_name(std::int64_t userOnly)
{
    currenttopfolder_bounds();
    const Ref<topfolder> current = Currenttopfolderp();
    if (!current || (userOnly == 1 && current->programtype()))
        return {};
    return current->name;
}

std::int64_t sourcesext::firstusertopfolder() const
{
    const Ref<topfolderscontainer> list = topfolders();
    for (qsizetype i = 0; i < list->item.size(); ++i)
        if (!list->item[i]->programtype())
            return i;
    return -1;
}

// Decides whether a playlist shows under the current top folder. A user folder takes the playlists
// carrying its name, the first program entry takes all of them, the second those in no existing
// folder, and another program entry, such as the separator, takes none.
bool sourcesext::listplaylist(const Ref<plitli>& playlist)
{
    if (!playlist)
        return false;
    const Ref<topfolder> current = Currenttopfolderp();
    if (!current)
        return false;
    if (!current->programtype())
        return platform::TextEquals(playlist->topfolder_id, current->name);
    if (current->name == programitems(0) || current->name == QStringLiteral("Playlists"))
        return true;
    if (current->name != programitems(1))
        return false;
    if (playlist->topfolder_id.isEmpty())
        return true;
    const QList<Ref<topfolder>>& items = topfolders()->item;
    // A folder name that matches no entry counts as no folder, so playlists of a deleted top
    // folder still turn up here.
    return std::none_of(items.begin(), items.end(), [&](const Ref<topfolder>& folder) {
        return platform::TextEquals(folder->name, playlist->topfolder_id);
    });
}

// Puts the user folders in name order behind the program's entries. Indexes change on the way, so
// the current folder is remembered by name and looked up again at the end; if the name is not
// found, the first entry becomes current.
void sourcesext::sort()
{
    const QString remembered = Currenttopfolder_name(0);
    const Ref<topfolderscontainer> list = topfolders();
    QList<Ref<topfolder>> users;
    // Walking from the end keeps the indexes still to be visited valid while entries are removed.
    // Prepending restores the earlier order, which the stable sort keeps for names that compare
    // equal.
    for (std::int64_t i = list->ubound(); i >= 0; --i) {
        if (!list->item[i]->programtype()) {
            users.prepend(list->item[i]);
            list->remove(i);
        }
    }
    std::stable_sort(users.begin(), users.end(), [](const Ref<topfolder>& a, const Ref<topfolder>& b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
    for (const Ref<topfolder>& folder : users)
        list->append(folder);
    currenttopfolder = 0;
    for (qsizetype i = 0; i < list->item.size(); ++i) {
        if (platform::TextEquals(list->item[i]->name, remembered)) {
            currenttopfolder = i;
            break;
        }
    }
}

// Gives the first free form of a name: with "Jazz" and "Jazz 2" taken, attempts 0 and 1 fail and
// attempt 2 returns "Jazz 3". The entry at index skip is not compared, so a folder being renamed
// does not collide with itself; -1 skips nothing.
QString sourcesext::notsamenametwice(const QString& name, std::int64_t skip, std::int64_t attempt) const
{
    // Counted rather than recursed: each attempt only ever adds one to the
    // suffix of the name that came in.
    const QList<Ref<topfolder>>& items = topfolders()->item;
    for (;; ++attempt) {
        const QString candidate = attempt <= 0 ? name : name + QLatin1Char(' ') + QString::number(attempt + 1);
        bool taken = false;
        for (qsizetype i = 0; i < items.size() && !taken; ++i)
            taken = i != skip && platform::TextEquals(items[i]->name, candidate);
        if (!taken)
            return candidate;
    }
}

void sourcesext::newtopfolder_gotname(const QString& name)
{
    const QString unique = notsamenametwice(name, -1, 0);
    const Ref<topfolderscontainer> list = topfolders();
    list->append(platform::New<topfolder>(unique));
    // The new folder must be current before sort, which then follows it by its unique name to its
    // final place.
    currenttopfolder = list->ubound();
    sort();
    refreshPanel(true);
}

void sourcesext::renametopfolder_gotname(const QString& name)
{
    currenttopfolder_bounds();
    const Ref<topfolder> current = Currenttopfolderp();
    if (!current || current->programtype())
        return;
    const QString unique = notsamenametwice(name, currenttopfolder, 0);
    const QString old = current->name;
    // Playlists refer to their folder by name, so those under the old name are moved to the new
    // one, or they would drop out of the folder.
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli>& playlist = tabmodule::playlist(i);
        if (playlist && platform::TextEquals(playlist->topfolder_id, old)) {
            playlist->topfolder_id = unique;
            tabmodule::playlist_applytofoldercontents(playlist, 100);
        }
    }
    // The name has to change before sort, which both orders by it and uses it to find the current
    // folder again.
    current->name = unique;
    sort();
    refreshPanel(false);
}

void sourcesext::removecurrenttopfolder()
{
    currenttopfolder_bounds();
    const Ref<topfolder> current = Currenttopfolderp();
    if (!current || current->programtype())
        return;
    if (Globals::messAsker(QStringLiteral("Are you sure you want to delete this top folder?"),
                           QStringLiteral("Cancel"), QStringLiteral("Delete"), QString(), 0)
        != 1)
        return;
    const Ref<topfolderscontainer> list = topfolders();
    // The playlists keep the deleted folder's name, and listplaylist then treats them as belonging
    // to no folder. The current index now means the folder that followed, or is pulled back below
    // if the last one went.
    if (!list->item.isEmpty())
        list->remove(currenttopfolder);
    currenttopfolder_bounds();
    refreshPanel(true);
}

void sourcesext::abouttoshowmenu_setsomedisabled(const Ref<DMenu>& menu)
{
    const Ref<topfolder> current = Currenttopfolderp();
    if (!menu || !current || !current->programtype())
        return;
    const std::int64_t last = std::int64_t(menu->Items.size()) - 1;
    // The two items are found by counting from the end: in a menu of 7 items, last is 6 and
    // indexes 2 and 3 are disabled. Adding items at the end of the menu shifts which ones are hit.
    for (const std::int64_t i : {last - 4, last - 3})
        if (i >= 0)
            menu->Items[std::size_t(i)]->Disabled = true;
}

void sourcesext::applytonewlycreated(const Ref<plitli>& playlist)
{
    const QString name = Currenttopfolder_name(1);
    if (!name.isEmpty() && playlist)
        playlist->topfolder_id = name;
}

void sourcesext::writetopfolders(std::int64_t n)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(fileGroup(n), QStringLiteral("topfolders"), 0, 0);
    if (!file)
        return;
    // The list written is the current library's; n only picks the file group.
    writers::wtopfolders(file->st, topfolders());
    file->Close();
}

// Returns null when the file cannot be opened, which a caller has to tell apart from a list.
Ref<topfolderscontainer> sourcesext::readtopfolders(std::int64_t n)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(fileGroup(n), QStringLiteral("topfolders"), 1, 0);
    if (!file)
        return nullptr;
    Ref<topfolderscontainer> list = writers::rtopfolders(file->st, nullptr);
    file->Close();
    return list;
}

// Reorders the playlist indexes in ival, most recently modified first. With recencies 50, 80 and
// 20, newest is 80 and the keys are 30, 0 and 60, so 0, 1, 2 becomes 1, 0, 2. An index outside the
// playlists gets the key of recency 0, and equal keys keep their order.
void sourcesext::listrecentfirst_apply(const Ref<reorderedlist>& list)
{
    const Ref<plitLibrary>& library = tabmodule::curlibp();
    QList<double> recency;
    double newest = 0;
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli>& playlist = tabmodule::playlist(i);
        // A missing playlist still adds a 0, so that positions in recency stay equal to playlist
        // indexes.
        recency.append(playlist ? playlist->lastmodified_and_folders(library) : 0);
        newest = std::max(newest, recency.last());
    }
    QList<qsizetype> order(list->ival.size());
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](qsizetype position) {
        const std::int64_t index = list->ival[position];
        return index >= 0 && index < recency.size() ? newest - recency[index] : newest;
    };
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return key(a) < key(b); });
    QList<std::int64_t> sorted;
    for (const qsizetype position : order)
        sorted.append(list->ival[position]);
    list->ival = sorted;
}

void sourcesext::timer()
{
    if (lastmodifiedchanged == 0 || platform::Ticks() - lastmodifiedchanged <= 40)
        return;
    // Zero means no reload is waiting. Clearing it before the reload keeps a change stamped during
    // LoadList for a later call.
    lastmodifiedchanged = 0;
    const Ref<SourcesContainer>& panel = mawra::sourcesarea;
    if (panel && panel->playlistmenucp)
        panel->playlistmenucp->LoadList(-1, false);
}
