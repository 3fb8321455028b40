// The menu catalogue: every menu of the main window's menu bar, built by
// name from the settings, the current tab and the state of the decks, lists
// and recorder at the moment of the call. A caption is also its command's
// name; items whose caption changes with state carry a fixed shortcut name.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class DMenu;

namespace prefmo {

// Fills a new menu (menu nothing: named `name`, Large) or refills the one
// given in place, keeping its first item objects and trimming or appending.
// forShortcuts 1 builds the state-independent list the shortcut registry
// registers; forSystemMenuBar 1 leaves "Interface Position" out of "View".
// An unknown name gives an empty menu.
platform::Ref<DMenu> getMenu(const QString& name, const platform::Ref<DMenu>& menu, std::int64_t forShortcuts,
                             std::int64_t forSystemMenuBar);

// The caption of the Mix menu's recording item: "Start Recording" while not
// recording, "Stop Recording..." once the recorder has written something,
// "Start Recording (Waiting...)" while it waits for its start.
QString recordingCaption(bool recording, double position);

} // namespace prefmo
