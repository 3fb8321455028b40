/*
 * Builds a menu of application bundles out of the folder paths kept in applaunchp[0], shows it,
 * and acts on the choice. ApplaunchingMenu reads the folders afresh on each call, so a change
 * ApplaunchingSelect makes to the list shows up the next time the menu is built. The bundle to
 * open travels in the Tag of its menu item, while the two list commands are told apart by their
 * text.
 */
#include "ui/mixer/applaunchmenu.h"

#include "base/common/module1.h"
#include "base/settings/prefmo.h"
#include "base/system/desktop.h"
#include "base/system/systemqueries.h"
#include "model/songs/notes.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "platform/volumes.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/registry/panelhost.h"

#include <QUrl>

using platform::FolderItem;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace prefmo {

namespace {

const QString menuName = QStringLiteral("applaunch");
// Serves both as the caption and as the key ApplaunchingSelect compares, so the two cannot drift
// apart.
const QString addFolder = QStringLiteral("Add Folder...");
const QString clearList = QStringLiteral("Clear List...");

const Ref<groupingTypeS>& launchFolders()
{
    // Made on first use, so callers can follow the result without a null test.
    if (!applaunchp[0])
        applaunchp[0] = New<groupingTypeS>();
    return applaunchp[0];
}

// A visible folder item: a bundle candidate or a folder to look into.
bool usable(const Ref<FolderItem>& item)
{
    return item && item->Exists() && !item->Name().startsWith(QLatin1Char('.')) && item->IsFolder();
}

bool isBundle(const Ref<FolderItem>& item)
{
    // The extension alone decides: a folder named Player.app counts as a bundle, one named Player
    // does not.
    return platform::TextEquals(Module1::nameextornone(item->Name()), QStringLiteral("app"));
}

void addBundle(const Ref<DMenu>& menu, const Ref<FolderItem>& bundle)
{
    menu->AddItem(Module1::namex(bundle->Name()), QString());
    // LastItem() is the item just added, so the tag has to be set before another item follows.
    menu->LastItem()->Tag = Variant(bundle);
}

Ref<DMenu> newLaunchMenu()
{
    auto menu = New<DMenu>();
    menu->name = menuName;
    return menu;
}

} // namespace

Ref<DMenu> ApplaunchingMenu()
{
    const Ref<DMenu> menu = newLaunchMenu();
    for (const QString& path : launchFolders()->types) {
        const Ref<FolderItem> folder = platform::FolderItemFromAbsolutePath(path);
        // Paths that no longer lead to a folder are passed over here but stay in the list.
        if (!folder || !folder->Exists() || !folder->IsFolder())
            continue;
        // Items are numbered from 1, so the loop includes Count() itself.
        for (int i = 1; i <= folder->Count(); ++i) {
            const Ref<FolderItem> item = folder->Item(i);
            if (!usable(item))
                continue;
            if (isBundle(item)) {
                addBundle(menu, item);
                continue;
            }
            // One level down; the folder gets an item only when it holds a
            // bundle.
            Ref<DMenu> sub;
            for (int k = 1; k <= item->Count(); ++k) {
                const Ref<FolderItem> inner = item->Item(k);
                if (!usable(inner) || !isBundle(inner))
                    continue;
                // Made at the first bundle found: a folder with three bundles gets one submenu,
                // one with none leaves no item.
                if (!sub) {
                    sub = newLaunchMenu();
                    menu->AddItem(item->Name(), QString());
                    menu->LastItem()->SubMenu = sub;
                }
                addBundle(sub, inner);
            }
        }
    }
    menu->addsep();
    menu->AddItem(addFolder, QString());
    menu->AddItem(clearList, QString());
    return menu;
}

void Applaunching(std::int64_t x, std::int64_t y)
{
    const Ref<DMenu> menu = ApplaunchingMenu();
    panelhost::Host().Canvas()->ShowMenu(menu, x, y);
}

void ApplaunchingSelect(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const QString chosen = menu->text();
    if (platform::TextEquals(chosen, addFolder)) {
        const Ref<FolderItem> folder = FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr);
        if (folder)
            launchFolders()->add(libpaths::AbsolutePathd(folder));
        return;
    }
    if (platform::TextEquals(chosen, clearList)) {
        launchFolders()->Clear();
        return;
    }
    // A choice whose tag yields no bundle opens nothing.
    if (const Ref<FolderItem> bundle = menu->seltag().ObjectValue<FolderItem>())
        Globals::OpenURL(QUrl::fromLocalFile(bundle->NativePath()));
}

} // namespace prefmo
