// The artwork scan: every entry of every library whose song has no artwork
// id yet gets its picture stored in the artworks store, in steps of at most
// ten picture reads, between which the user can cancel. A progress window
// shows once the scan has run long enough; at the end the library track
// list reloads. Runs synchronously on the main thread.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <functional>

class Pocture;

namespace ArtworkModule {

// Runs a whole scan. clear empties the store and reads every entry again;
// delay shows the window only after 120 ticks.
void ScanArtworkt(bool clear, bool delay);
// One step from the position (0 starts a scan): the position of the next
// step, or -1 when the scan is over.
std::int64_t ScanArtwork(bool clear, std::int64_t position);

// What the scan asks of its progress window, of the library track list and
// of the worker it runs on. The window's owner installs the window calls,
// the interface at the program's start the list and worker calls
// (installApplicationHooks); without them the scan shows nothing, reloads
// nothing and is never cancelled by its worker.
struct ScanHooks {
    // Makes, builds and shows the window with the progress maximum.
    std::function<void(std::int64_t maximum)> openwindow;
    // A new artwork was stored: its cover joins the window's row.
    std::function<void(const platform::Ref<Pocture>& picture)> addart;
    // Sets the progress value and redraws the window.
    std::function<void(std::int64_t value)> progress;
    // Releases the window's controls and closes it.
    std::function<void()> closewindow;
    // Reloads the library track list from its current view.
    std::function<void()> reloadlist;
    // Whether the worker that runs the scan is being cancelled; none: never.
    std::function<bool()> stopping;
};
ScanHooks& scanhooks();

} // namespace ArtworkModule
