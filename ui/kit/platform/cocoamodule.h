// The Copy, Paste and Select All items of the menu bar's Edit menu, so that
// every window can enable them whichever window is in front.
#pragma once

#include "platform/ref.h"

namespace platform {
class MenuBar;
class MenuItem;
} // namespace platform

namespace cocoamodule {

// Nothing until the main window has built its menu bar.
extern platform::Ref<platform::MenuItem> editselectall;
extern platform::Ref<platform::MenuItem> editcopy;
extern platform::Ref<platform::MenuItem> editpaste;

// Keeps the items of the bar's menu "EditMenu" whose texts are "Copy",
// "Paste" and "Select All"; the main window calls it whenever it builds or
// updates the menu bar.
void takeEditItems(const platform::Ref<platform::MenuBar>& bar);
// Enables each of the three that is known.
void enableEditItems();

} // namespace cocoamodule
