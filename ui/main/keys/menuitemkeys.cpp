// Shortcuts bound to a main-menu item carry the name "__" + menu + " Menu: "
// + item text. A MIDI button press or an auto-repeat brings such a name to
// the key-down dispatch; it goes on to the canvas, which runs the item as
// the main menu's handler does for a click, so a key, a button and a click
// end in one place.
#include "ui/main/maw.h"

#include "platform/text.h"
#include "ui/kit/host/pgui.h"

namespace {

// The menus whose items can be bound, as their names begin; Help and Main
// List have no ": " in theirs.
constexpr const char* menuPrefixes[] = {
    "__Zembrio Menu: ", "__File Menu: ",  "__Edit Menu: ", "__Mix Menu: ",      "__View Menu: ",
    "__Devices Menu: ", "__Decks Menu: ", "__Help Menu",   "__Main List Menu",
};

bool hasMenuPrefix(const QString& name, const QString& prefix)
{
    return platform::TextEquals(name.left(prefix.size()), prefix);
}

} // namespace

void maw::KeyMenuItem(const QString& name, const KeyRef&)
{
    if (!hasMenuPrefix(name, QStringLiteral("__")) || !interf)
        return;
    for (const char* prefix : menuPrefixes) {
        if (hasMenuPrefix(name, QLatin1String(prefix))) {
            // Whole and unchanged: the canvas takes the menu and the item
            // text apart.
            interf->CallShortcutMainMenuSelection(name);
            return;
        }
    }
}
