// What the menu catalogue's sections share while they fill one menu: the
// menu, the mode, the tab whose settings the items show, and the adding of
// items, which also freshens an item reused in refill mode so that nothing
// of its former row (check mark, disabled flag, separator, Tag, shortcut)
// stays on it.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class DMenu;
class TabClass;

namespace prefmo::menus {

struct Build {
    DMenu& menu;
    // Registration mode: the state-independent list for the shortcuts.
    bool reg = false;
    bool systemBar = false;
    // The fresh default tab in registration mode, else the current tab.
    platform::Ref<TabClass> tab;

    // Adds the item; a non-empty shortcut name replaces the caption in its
    // shortcut action name.
    void add(const QString& caption, const QString& shortcutName = QString());
    void sep() { add(QStringLiteral("-")); }
    // Adds plain items in order ("-" a separator).
    void addAll(std::initializer_list<const char*> captions);
    // Check mark and disabled flag of the item added last.
    void check(bool on);
    void disable(bool on);
    // Freshens the items a section added by other means since `from`.
    void freshenFrom(std::int64_t from);
};

// The sections (one per menu name).
void appMenu(Build& b);
void tabsMenu(Build& b);
void fileMenu(Build& b);
void editMenu(Build& b);
void helpMenu(Build& b);
void mainListMenu(Build& b);
void mixMenu(Build& b);
void viewMenu(Build& b);
void decksMenu(Build& b);
void devicesMenu(Build& b);

// An integer setting of the settings object, with its default.
std::int64_t pref(const char* key, std::int64_t fallback);

} // namespace prefmo::menus
