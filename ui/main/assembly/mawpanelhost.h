// The main window's answer to what its panels ask of it (ui/registry/panelhost.h).
#pragma once

namespace mawpanelhost {

// Installs the main window's host for the panels. The program calls it at
// its start, before any panel or window is built.
void Install();

} // namespace mawpanelhost
