// The families of the key-down dispatch that are not carried out yet, each
// in its place in the order: the device visibility keys and the tab and
// shortcut-group keys.
// Until they are, none of them matches a name; the list switch does nothing.
#include "ui/main/maw.h"

using platform::Ref;

void maw::KeyShowHideDevices(const QString&, const KeyRef&) {}
void maw::KeyTabsAndGroups(const QString&, const KeyRef&) {}

void maw::KeyInput_ToggleBetweenLists(const Ref<ZembrioKeyCodeClass>&) {}
