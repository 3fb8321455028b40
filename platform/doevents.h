// One turn for everything else while the main thread waits in a polling
// loop: pending events are handled once (when an event loop exists) and the
// cooperative threads get their turn, so windows stay responsive while a
// bounded wait runs.
#pragma once

namespace platform {

// Handles the pending events once and yields to the cooperative threads;
// then rests for a millisecond, so that a polling loop does not spin.
void DoEvents();

} // namespace platform
