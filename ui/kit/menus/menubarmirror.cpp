#include "ui/kit/menus/menubarmirror.h"

#include "platform/gui/menubar.h"
#include "tools/wording/textreplace.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/dmenuitemosx.h"

#include <QHash>
#include <QStringList>

using platform::MenuItem;
using platform::Ref;

namespace menubarmirror {

namespace {

// The model's menu order.
const QStringList& menuOrder()
{
    static const QStringList order = {"FileMenu",    "EditMenu",    "TabsMenu", "MainListMenu", "MixMenu",
                                      "DecksMenu",   "DevicesMenu", "ViewMenu", "SupportHelp"};
    return order;
}

Ref<MenuItem> menuOf(platform::MenuBar& bar, const QString& title)
{
    const QString name = MenuName(title);
    if (Ref<MenuItem> found = bar.Menu(name))
        return found;
    auto made = platform::New<MenuItem>(name, title);
    const qsizetype rank = menuOrder().indexOf(name);
    int at = 0;
    while (at < bar.Count() && menuOrder().indexOf(bar.Item(at)->Name) <= rank)
        ++at;
    bar.Insert(at, made);
    return made;
}

// The key texts of the display names that Qt spells differently.
QString portableKey(const QString& key)
{
    static const QHash<QString, QString> names = {
        {"Page Up", "PgUp"}, {"Page Down", "PgDown"}, {"Delete", "Del"}, {"Backspace", "Backspace"},
        {"Return", "Return"}, {"Enter", "Enter"}, {"Space", "Space"},     {"Tab", "Tab"},
    };
    if (key.size() == 2 && key.front() == QLatin1Char('N') && key.back().isDigit())
        return QStringLiteral("Num+") + key.back();
    return names.value(key, key);
}

// Whether the menu's items can be rewritten in place: as many as the
// entries, and all of them mirrored ones.
bool reusable(const Ref<MenuItem>& into, std::int64_t entries)
{
    if (into->Count() != entries)
        return false;
    for (int i = 0; i < into->Count(); ++i)
        if (!platform::IsA<DmenuItemOSX>(into->Item(i)))
            return false;
    return true;
}

void copyEntries(const Ref<MenuItem>& into, const Ref<DMenu>& menu, const QString& menuname)
{
    if (!reusable(into, menu->CoUNT())) {
        into->RemoveAll();
        for (std::int64_t i = 0; i < menu->CoUNT(); ++i)
            into->Append(platform::New<DmenuItemOSX>(menu->Items[std::size_t(i)], menuname));
    }
    menu->parentmenu = into;
    menu->parentchild.clear();
    for (std::int64_t i = 0; i < menu->CoUNT(); ++i) {
        const Ref<DMenuitem>& entry = menu->Items[std::size_t(i)];
        const Ref<DmenuItemOSX> item = platform::Cast<DmenuItemOSX>(into->Item(int(i)));
        item->item = entry;
        item->menuname = menuname;
        item->Name = entry->Separator ? QStringLiteral("-") : entry->text;
        item->Text = entry->Separator ? QStringLiteral("-") : entry->text;
        item->Checked = entry->Checked;
        item->Enabled = !entry->Disabled;
        item->AutoEnable = !entry->Disabled;
        item->Shortcut = PortableShortcut(entry->isCommand, entry->isControl, entry->isAlt, entry->isShift,
                                          entry->shortcut);
        if (entry->SubMenu)
            copyEntries(item, entry->SubMenu, entry->SubMenu->name.isEmpty() ? menuname : entry->SubMenu->name);
        else
            item->RemoveAll();
        menu->parentchild.push_back(item);
    }
}

} // namespace

QString PortableShortcut(bool command, bool control, bool option, bool shift, const QString& key)
{
    if (key.isEmpty())
        return {};
    QString text;
    if (command)
        text += QStringLiteral("Ctrl+");
    if (control)
        text += QStringLiteral("Meta+");
    if (option)
        text += QStringLiteral("Alt+");
    if (shift)
        text += QStringLiteral("Shift+");
    return text + portableKey(key);
}

QString MenuName(const QString& title)
{
    QString name = title;
    name.remove(QLatin1Char(' '));
    return name + QStringLiteral("Menu");
}

void Copy(platform::MenuBar& bar, const QString& title, const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const Ref<MenuItem> into = menuOf(bar, title);
    into->Text = QStringLiteral("&") + textReplace::replace(title, 0, 0);
    copyEntries(into, menu, title);
}

} // namespace menubarmirror
