// "No Sound?", the check the playlist menu offers.
#pragma once

namespace amo {

// "No Sound?": puts the master level (below 0.1) and the crossfades of the
// samplers' first banks, the three composition editors and decks C to E
// (off the middle) back to working values through their setters, and shows
// the last fault found, or that none was.
void testNoSound();

} // namespace amo
