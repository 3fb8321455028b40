// What the song list draws over its rows: the focus ring and the owner's
// overlay.
#include "ui/lists/songlistsc.h"

void songListsc::Event_DrawFocusRing(const platform::Ref<GrophicsCustom>&) {}

void songListsc::Event_DrawOver(const platform::Ref<GrophicsCustom>& g) { DrawOvere(g); }
