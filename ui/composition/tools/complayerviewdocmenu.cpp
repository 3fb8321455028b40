// The document menu, opened by a press on the editor's title: new, open
// and the recent documents, the three saves, reload, a folder of audio
// files as parts, the renders, the option submenus, the limiter and the
// following of the playing part. Built anew at every press with the
// document's state of that moment.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "app/system/folderchooser.h"
#include "base/common/module1.h"
#include "composition/clext.h"
#include "composition/complayermod.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace {

// The recent documents submenu holds at most this many files.
constexpr int cldmRecentMost = 20;

// Adds the item with the submenu hanging from it.
void cldmAddSub(DMenu& menu, const char* text, const Ref<DMenu>& sub)
{
    menu.AddItem(QString::fromLatin1(text), QString());
    menu.LastItem()->SubMenu = sub;
}

} // namespace

Ref<DMenu> complayerview::titlemenu()
{
    const compLayer& c = *clp;
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("title");
    menu->AddItem(QStringLiteral("New"), QString());
    menu->AddItem(QStringLiteral("Open..."), QString());

    // Files gone since are left out and do not count.
    auto recent = platform::New<DMenu>();
    recent->name = QStringLiteral("comp recent");
    recent->returnto(platform::Self(this));
    int listed = 0;
    for (const Ref<platform::FolderItem>& file : complayermod::comprecent) {
        if (listed == cldmRecentMost)
            break;
        if (!file || !file->Exists())
            continue;
        recent->AddItem(Module1::namex(file->Name()), QString());
        recent->LastItem()->Tag = file;
        ++listed;
    }
    if (listed > 0) {
        recent->addsep();
        recent->AddItem(QStringLiteral("Clear Menu"), QString());
        cldmAddSub(*menu, "Open Recent", recent);
    }

    menu->addsep();
    menu->AddItem(QStringLiteral("Save"), QString());
    menu->AddItem(QStringLiteral("Save As..."), QString());
    menu->AddItem(QStringLiteral("Save A Copy"), QString());
    menu->AddItem(QStringLiteral("Reload"), QString());
    menu->LastDisabled(!c.savefile);
    menu->addsep();
    menu->AddItem(QStringLiteral("Add Folder of Audio Files As Separate Parts..."), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Render..."), QString());
    menu->AddItem(QStringLiteral("Render Part to New Part"), QString());
    menu->AddItem(QStringLiteral("Render Track As New Track"), QString());
    menu->addsep();
    cldmAddSub(*menu, "Preferences", prefsmenu());
    menu->addsep();
    cldmAddSub(*menu, "Document", titleoptsmenu());
    cldmAddSub(*menu, "Param Smoothing", paramsmoothingmenu());
    menu->AddItem(QStringLiteral("Limiter"), QString());
    menu->LastChecked(c.limiterv == 1);
    menu->addsep();
    menu->AddItem(QStringLiteral("Select Current Part During Play"), QString());
    menu->LastChecked(c.AutoSelectPart == 1);
    menu->returnto(platform::Self(this));
    return menu;
}

void complayerview::Showtitlemenu(const Ref<sc>& control) { showMenuAt(titlemenu(), control); }

void complayerview::titleChoice(const QString& text)
{
    compLayer& c = *clp;
    if (clview::is(text, "New")) {
        c.menunew();
    } else if (clview::is(text, "Open...")) {
        c.menuopen();
    } else if (clview::is(text, "Save")) {
        c.menusave(0);
    } else if (clview::is(text, "Save As...")) {
        c.menusave(1);
    } else if (clview::is(text, "Save A Copy")) {
        c.menusave(2);
    } else if (clview::is(text, "Reload")) {
        // Unsaved changes go without a question.
        c.reopen();
    } else if (clview::is(text, "Add Folder of Audio Files As Separate Parts...")) {
        if (const Ref<platform::FolderItem> folder = platform::New<UISelectFolderDialog>()->showmodal())
            c.clextp->foldertoparts(folder, 101);
    } else if (clview::is(text, "Render...")) {
        c.menurender(0);
    } else if (clview::is(text, "Render Part to New Part")) {
        c.menurender(1);
    } else if (clview::is(text, "Render Track As New Track")) {
        c.menurender(2);
    } else if (clview::is(text, "Limiter")) {
        c.limiter(1 - c.limiterv);
    } else if (clview::is(text, "Select Current Part During Play")) {
        c.AutoSelectPart = 1 - c.AutoSelectPart;
    }
}

void complayerview::recentChoice(const Ref<DMenu>& menu)
{
    if (clview::is(menu->text(), "Clear Menu")) {
        complayermod::comprecent.clear();
        return;
    }
    // Opened at once, without the question about unsaved changes; a file
    // gone since the menu was built does nothing.
    const Ref<platform::FolderItem> file = menu->seltag().ObjectValue<platform::FolderItem>();
    if (file && file->Exists())
        clp->Open(file, nullptr, 0);
}
