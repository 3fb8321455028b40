// The library panels fitted to their boxes, and the drag anchors.
#include "ui/main/layout/layoutpass.h"
#include "ui/main/maw.h"

void maw::UpdUIRefreshLibraryPanels(mawLayoutPass&) {}
