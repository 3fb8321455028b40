// How a setting changed by a menu, panel or key reaches the windows that show
// it. Setters of global settings take a quiet flag first: set (as the
// settings read calls them) they only store the value; cleared, they store it
// and then ask for the refresh below through one hook, which the interface
// fills in as its windows come into being. Until then a refresh does nothing.
#pragma once

#include <functional>

namespace Globals {

enum class InterfaceRefresh {
    Layout,              // the main window lays its panels out again
    SourceList,          // the source list reloads its rows, the iTunes button redraws
    LibraryAlbumArt,     // a pending delayed artwork update is dropped, the source list redraws
    RealtimeAutolist,    // the main list follows the real-time auto list option
    ListTimes,           // the main list's time totals start again
    SyncEQs,             // the equalisers of the main decks are brought in line
    LimiterControls,     // the mixer panel's limiter controls redraw
    MixMode,             // the decks, the main list and the engine switch to the mix mode
};

using InterfaceRefreshHook = std::function<void(InterfaceRefresh)>;

// Installs the hook (an empty one removes it).
void setInterfaceRefreshHook(InterfaceRefreshHook hook);
// Runs the hook, when one is installed.
void refreshInterface(InterfaceRefresh what);

} // namespace Globals
