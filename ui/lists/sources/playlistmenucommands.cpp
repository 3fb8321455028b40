// The playlist source list's context menu, its Backspace key, and what it
// does for delete, duplicate and rename of the current library's playlists.
#include "ui/lists/sources/playlistmenucsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "input/keytests.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/playlistsorting.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::IsA;
using platform::New;
using platform::Ref;

namespace {

// One item per user top folder, the one shown disabled.
Ref<DMenu> topFolderMenu(const QString& name)
{
    // The menu takes the caller's name so that the move and duplicate submenus, which list the
    // same folders, stay distinguishable.
    auto menu = New<DMenu>();
    menu->name = name;
    const Ref<topfolderscontainer> folders = tabmodule::curlibp()->topfolders;
    // Without a sources panel the index is -1, which matches no folder, so every item stays
    // enabled.
    const std::int64_t current = mawra::sourcesextp ? mawra::sourcesextp->currenttopfolder : -1;
    if (folders)
        for (qsizetype i = 0; i < folders->item.size(); ++i) {
            // Program folders are skipped, so a position in the menu can differ from the index in
            // the container. With a program folder at 0 and user folders at 1 and 2, a current
            // index of 2 disables the second menu item.
            const Ref<topfolder>& folder = folders->item[i];
            if (!folder || folder->programtype())
                continue;
            menu->AddItem(folder->name, QString());
            menu->LastDisabled(i == current);
        }
    return menu;
}

} // namespace

// Builds the menu from what the row shows at this moment. A row outside the list, -1 included, and
// the library row both count as no playlist, so the items that need one are disabled or left out.
Ref<DMenu> playlistmenucsc::BuildMenu(std::int64_t row)
{
    const Ref<plitlivie> view = row >= 0 && row < CellTag.size() ? CellTag[row] : nullptr;
    Ref<plitli> clicked = view ? view->playlist : nullptr;
    if (clicked && Module2::IsLibraryPlaylist(clicked))
        clicked = nullptr;
    const bool fileBrowser = IsA<filebrowserplitli>(clicked);
    const bool group = IsA<Groupplitli>(clicked);
    const bool iTunes = IsA<iTunesPlaylistClass>(clicked);
    // False only when there is a playlist, which lets later conditions read its fields after
    // testing this flag first.
    const bool fixed = !clicked || fileBrowser || group;
    const bool owned = tabmodule::hasPlaylist(clicked);

    auto menu = New<DMenu>();
    menu->name = QStringLiteral("sourcelistmenu");
    menu->AddItem(QStringLiteral("Copy"), QString());
    menu->LastDisabled(!clicked || fileBrowser);
    menu->AddItem(QStringLiteral("Paste"), QString());
    // Depends on an earlier Copy alone, so Paste can be enabled even for a click below the rows.
    menu->LastDisabled(!copiedplitli);
    if (owned)
        menu->AddItem(QStringLiteral("Delete"), QString());
    menu->AddItem(QStringLiteral("Duplicate"), QString());
    menu->LastDisabled(!clicked || group || fileBrowser);
    menu->addsep();
    if (clicked && clicked->isfoldersplaylist) {
        menu->AddItem(QStringLiteral("Rebuild"), QString());
        menu->addsep();
    }
    const auto& libraries = tabmodule::libraries();
    // Offered only when the setting is 1, a playlist was clicked and there is a second library to
    // send it to.
    if (Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1 && clicked && libraries.size() >= 2) {
        const bool fromiTunes = tabmodule::curlibp()->tmode == 1;
        menu->AddItem(fromiTunes ? QStringLiteral("Duplicate to Library") : QStringLiteral("Move to Library"),
                      QString());
        menu->LastDisabled(fixed);
        auto libs = New<DMenu>();
        libs->name = QStringLiteral("move playlists menu");
        // Every library gets an item, even one that cannot be chosen, so an item's position equals
        // the library's index. The current library and those with tmode 1 are disabled instead of
        // skipped.
        for (qsizetype k = 0; k < libraries.size(); ++k) {
            const Ref<plitli>& library = libraries[k]->library;
            libs->AddItem(library ? library->Name() : QString(), QString());
            libs->LastItem()->Disabled = k == qsizetype(tabmodule::curlib) || libraries[k]->tmode == 1;
        }
        menu->LastItem()->SubMenu = libs;
    }
    const Ref<topfolderscontainer> folders = tabmodule::curlibp()->topfolders;
    if (folders && !folders->item.isEmpty() && clicked) {
        const Ref<DMenu> moveTo = topFolderMenu(QStringLiteral("move to topfolder"));
        const Ref<DMenu> duplicateTo = topFolderMenu(QStringLiteral("duplicate to topfolder"));
        // The container may hold nothing but program folders. The submenu is then empty and
        // neither item is added.
        if (moveTo->CoUNT() > 0) {
            menu->AddItem(QStringLiteral("Move to Top Folder"), QString());
            menu->LastDisabled(fixed || Module2::IsiTunesPlaylist(clicked) || !Module2::IsEditablePlaylist(clicked));
            menu->LastItem()->SubMenu = moveTo;
            menu->AddItem(QStringLiteral("Duplicate to Top Folder"), QString());
            menu->LastDisabled(fixed);
            menu->LastItem()->SubMenu = duplicateTo;
        }
    }
    menu->AddItem(QStringLiteral("Move to the Root"), QString());
    // The order of the tests matters: fixed is true for a null playlist, so ParentFolderID is read
    // only when there is one. A parent of 0 means the playlist is already at the top level.
    menu->LastDisabled(fixed || clicked->ParentFolderID == 0 || iTunes);
    if (owned) {
        menu->AddItem(QStringLiteral("Rename"), QString());
        menu->LastDisabled(fixed || iTunes);
    }
    menu->addsep();
    menu->AddItem(QStringLiteral("New Playlist"), QString());
    menu->AddItem(QStringLiteral("New Folder"), QString());
    // Carries the playlist itself and not its row, since a reload can change what a row shows
    // while the object stays the same.
    menu->extra = clicked ? platform::Variant(clicked) : platform::Variant();
    return menu;
}

bool playlistmenucsc::CellClicke(std::int64_t row, std::int64_t, std::int64_t x, std::int64_t y)
{
    // Remember what the clicked row shows, for Delete later.
    const Ref<plitlivie> view = row >= 0 && row < CellTag.size() ? CellTag[row] : nullptr;
    // A click below the rows keeps the playlist remembered before. Any other row without a view
    // clears it.
    if (row != -1)
        clickedplaylist = view ? view->playlist : nullptr;
    const Ref<plistertsyd> host = mawra::playlistmenucview;
    const Ref<pgui> window = host ? host->parentPGUi() : nullptr;
    if (!window || !window->RightClick())
        return false;
    // The click is relative to the list and the menu is placed in the window, so the list's offset
    // is added: x 40 in a list whose left edge is at 200 gives 240.
    window->ShowMenu(BuildMenu(row), x + host->RealLeft(), y + host->RealTop());
    return false;
}

bool playlistmenucsc::keydown(const QString& key)
{
    // 8 is the backspace character. The answer is false even after a delete.
    if (Globals::KeyCharCode(key) == 8)
        DeletePlaylist();
    return false;
}

// Compares objects and not names, so another playlist with the same name does not pass for the one
// CellClicke remembered.
void playlistmenucsc::DeletePlayliste(const Ref<plitlivie>& view)
{
    const Ref<plitli> playlist = view ? view->playlist : nullptr;
    // A reload since the click may have put another playlist into the row:
    // deleting that one (an empty one even without asking) was never meant.
    if (playlist != clickedplaylist.Get())
        return;
    panelhost::Host().DeletePlaylist(playlist);
}

void playlistmenucsc::Duplicate(const Ref<plitlivie>& view)
{
    const Ref<plitli> source = view ? view->playlist : nullptr;
    if (!source)
        return;
    // The copy is a plain playlist whatever class the source has. It takes the source's entries,
    // top folder and name, so "Mix" becomes "Mix Copy", but ParentFolderID is not carried over.
    auto copy = New<plitli>();
    copy->AllowDelete = true;
    copy->AllowEdit = true;
    copy->Name(source->Name() + QStringLiteral(" Copy"));
    copy->topfolder_id = source->topfolder_id;
    // Ubound is the last index and not a count: 2 copies entries 0, 1 and 2, and -1 copies none.
    for (std::int64_t i = 0; i <= source->Ubound(); ++i)
        copy->AddItem(source->itemvalue[qsizetype(i)], false, false);
    // The order matters: sorting can move the new playlist and LoadList rebuilds the rows, so the
    // copy's row is looked up only afterwards. If no row shows it, the lookup gives 0 and the
    // first row is selected.
    tabmodule::curlibp()->playlist.append(copy);
    Globals::SortPlaylists();
    LoadList(-1, false);
    listn(true, listnPlaylist(copy));
}

void playlistmenucsc::Rename(const Ref<plitlivie>& view, std::int64_t y)
{
    const Ref<plistertsyd> host = mawra::playlistmenucview;
    // Turns the y of the list into one of the window, as CellClicke does for the menu. Without a
    // host the value passes unchanged.
    panelhost::Host().RenamePlaylist(view, y + (host ? host->RealTop() : 0));
}
