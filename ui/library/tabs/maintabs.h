// The current main tab (base/values/currenttab.h) and its sub-tabs,
// switching the main window's tab strip, and what the tab editors keep
// between their commands.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/values/currenttab.h"
#include "base/globals/globalsettings.h"
#include "platform/dictionary.h"
#include "platform/ref.h"
#include "ui/kit/values/panels/collapsefades.h"
#include "base/values/tabclass.h"

#include <cstdint>

class ColumnStore;

namespace tabmodule {

// What the list-columns editor copied: a column set, or a whole tab.
extern platform::Ref<ColumnStore> copiedcolumns;
extern platform::Ref<TabClass> copiedTab;

// Switches the main tab strip to the tab showing the library with the most
// room (the fewest panels; of equals the later tab); nothing when no tab
// shows the library.
void setToLibTab();
// Shows the edited main tabs: the strip is reloaded; an index other than -1
// makes the tab there (at most the last) current and the strip's selection
// the index itself; then the main window is laid out.
void tabwinApply(std::int64_t index);

} // namespace tabmodule
