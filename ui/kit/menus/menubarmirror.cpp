#include "ui/kit/menus/menubarmirror.h"

#include "platform/gui/menubar.h"
#include "platform/text.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/platform/cocoamodule.h"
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

// The bar's menu for the title; one is made in its place in the bar's order
// when the bar has none, so that a menu is never lost for want of it.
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

// Whether the menu's native items are still the ones its last mirroring
// made, one per entry, in the native menu: then they are updated in place.
bool mirrorHolds(const Ref<DMenu>& menu)
{
    const Ref<MenuItem>& native = menu->parentmenu;
    if (!native || native->Count() != menu->CoUNT() || menu->parentchild.size() != menu->Items.size())
        return false;
    for (int i = 0; i < native->Count(); ++i) {
        const Ref<MenuItem>& item = menu->parentchild[std::size_t(i)];
        if (native->Item(i) != item || !platform::IsA<DmenuItemOSX>(item))
            return false;
    }
    return true;
}

// Caption, check mark, enabled state and key equivalent of one entry. An
// entry with a submenu stays a plain item: choosing it chooses the entry.
void write(DmenuItemOSX& item, const Ref<DMenuitem>& entry, const QString& menuname)
{
    item.item = entry;
    item.menuname = menuname;
    item.Name = entry->Separator ? QStringLiteral("-") : entry->text;
    item.Text = item.Name;
    item.Checked = entry->Checked;
    item.Enabled = !entry->Disabled;
    item.AutoEnable = !entry->Disabled;
    item.KeyEquivalent =
        KeyEquivalentText(entry->shortcut, entry->isCommand, entry->isControl, entry->isShift, entry->isAlt);
    item.Shortcut = KeySequenceText(item.KeyEquivalent);
}

// The Edit menu's Copy, Paste and Select All, which every window enables;
// only a rebuild records them, and one without them keeps the old ones.
void recordEditItem(const Ref<MenuItem>& native, const Ref<DmenuItemOSX>& item)
{
    if (native->Name != QLatin1String("EditMenu"))
        return;
    if (platform::TextEquals(item->Text, QStringLiteral("Copy")))
        cocoamodule::editcopy = item;
    else if (platform::TextEquals(item->Text, QStringLiteral("Paste")))
        cocoamodule::editpaste = item;
    else if (platform::TextEquals(item->Text, QStringLiteral("Select All")))
        cocoamodule::editselectall = item;
}

void rebuild(platform::MenuBar& bar, const QString& title, const Ref<DMenu>& menu)
{
    const Ref<MenuItem> native = menuOf(bar, title);
    native->Text = QStringLiteral("&") + textReplace::replace(title, 0, 0);
    // Whatever made them: the bar's own definition items go too.
    native->RemoveAll();
    menu->parentmenu = native;
    menu->parentchild.clear();
    for (const Ref<DMenuitem>& entry : menu->Items) {
        auto item = platform::New<DmenuItemOSX>(entry, title);
        write(*item, entry, title);
        recordEditItem(native, item);
        menu->parentchild.push_back(item);
        native->Append(item);
    }
}

void update(const QString& title, const Ref<DMenu>& menu)
{
    for (std::size_t i = 0; i < menu->Items.size(); ++i)
        write(*platform::Cast<DmenuItemOSX>(menu->parentchild[i]), menu->Items[i], title);
}

// Takes a modifier's text off the front of the rest.
bool take(QString& rest, const QString& modifier)
{
    if (!rest.startsWith(modifier))
        return false;
    rest.remove(0, modifier.size());
    return true;
}

} // namespace

QString KeyEquivalentText(const QString& key, bool command, bool control, bool shift, bool option)
{
    // A binding without the Command modifier is not mirrored.
    if (key.isEmpty() || !command)
        return {};
    QString text = QStringLiteral("Cmd+") + key;
    if (control)
        text.prepend(QStringLiteral("Ctrl+"));
    if (shift)
        text.prepend(QStringLiteral("Shft+"));
    if (option)
        text.prepend(QStringLiteral("Optn"));
    return text;
}

QString KeySequenceText(const QString& keyEquivalent)
{
    QString rest = keyEquivalent;
    const bool option = take(rest, QStringLiteral("Optn"));
    const bool shift = take(rest, QStringLiteral("Shft+"));
    const bool control = take(rest, QStringLiteral("Ctrl+"));
    if (!take(rest, QStringLiteral("Cmd+")) || rest.isEmpty())
        return {};
    return PortableShortcut(true, control, option, shift, rest);
}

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
    if (mirrorHolds(menu))
        update(title, menu);
    else
        rebuild(bar, title, menu);
}

} // namespace menubarmirror
