#include "ui/kit/menus/menubarmirror.h"

#include "platform/gui/menubar.h"
#include "ui/kit/menus/dmenu.h"

#include <QHash>
#include <QStringList>

using platform::MenuItem;
using platform::Ref;

namespace menubarmirror {

namespace {

// The drawn bar's title order, which the model's menus follow.
const QStringList& titleOrder()
{
    static const QStringList order = {"Zembrio", "File", "Edit", "Tabs", "Main List", "Mix",
                                      "Decks",   "Devices", "View", "Help"};
    return order;
}

Ref<MenuItem> menuOf(platform::MenuBar& bar, const QString& title)
{
    if (Ref<MenuItem> found = bar.Menu(title))
        return found;
    auto made = platform::New<MenuItem>(title, title);
    const qsizetype rank = titleOrder().indexOf(title);
    int at = 0;
    while (at < bar.Count() && titleOrder().indexOf(bar.Item(at)->Name) <= rank)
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

void copyEntries(const Ref<MenuItem>& into, const Ref<DMenu>& menu, const Chosen& chosen)
{
    if (into->Count() != menu->CoUNT()) {
        into->RemoveAll();
        for (std::int64_t i = 0; i < menu->CoUNT(); ++i)
            into->Append(platform::New<MenuItem>());
    }
    menu->parentmenu = into;
    menu->parentchild.clear();
    for (std::int64_t i = 0; i < menu->CoUNT(); ++i) {
        const Ref<DMenuitem>& entry = menu->Items[std::size_t(i)];
        const Ref<MenuItem> item = into->Item(int(i));
        item->Name = entry->Separator ? QStringLiteral("-") : entry->text;
        item->Text = entry->Separator ? QStringLiteral("-") : entry->text;
        item->Checked = entry->Checked;
        item->Enabled = !entry->Disabled;
        item->AutoEnable = !entry->Disabled;
        item->Shortcut = PortableShortcut(entry->isCommand, entry->isControl, entry->isAlt, entry->isShift,
                                          entry->shortcut);
        if (entry->SubMenu) {
            copyEntries(item, entry->SubMenu, chosen);
        } else {
            item->RemoveAll();
            const platform::WeakRef<DMenu> owner = menu;
            item->handler = [owner, i, chosen] {
                const Ref<DMenu> drawn = owner.Get();
                if (!drawn || !chosen)
                    return false;
                chosen(drawn, i);
                return true;
            };
        }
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

void Copy(platform::MenuBar& bar, const QString& title, const Ref<DMenu>& menu, const Chosen& chosen)
{
    if (!menu)
        return;
    copyEntries(menuOf(bar, title), menu, chosen);
}

} // namespace menubarmirror
