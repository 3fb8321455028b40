// The registry's operations that belong to the main window: building the
// panels and players, registering the editors' panels with its canvas, and
// the library search's slow pass (ui/main/registry/mawraregistry.cpp,
// ui/main/library/search/searchmethod.cpp).
#pragma once

namespace mawra {

// The slow pass's part of the library search: runs it once more than 20
// ticks have passed since SearchTicks.
void SearchWhenDue();

// Creates the panel singletons in their fixed order; the three containers
// publish their inner lists while it runs. Called once by the main window's
// construction, before pla_create.
void construct();
// Creates the two main deck players pla(0) and pla(1) with index 0 and 1.
void pla_create();
// Registers the composition editors' panels with the main window's canvas:
// nine devices for each of the three editors (view, effects panel and its
// information strip, deck view and its two strips, loop panel, multiband
// panel, tempo-modifier panel), then the transition effects panel's
// information strip: 28 in all. A missing device raises.
void devices_addtomaw();

} // namespace mawra
