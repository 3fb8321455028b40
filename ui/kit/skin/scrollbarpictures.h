// The pieces the skinned scroll bars are put together from: the track, the
// thumb (recoloured to the hue and saturation of the list colour, with a
// white highlight) with its mask pieces, and the two buttons with their
// arrow icons in the icon colour drawn into both states. Vertical pieces
// begin with "sb", horizontal ones with "vb". Fetched pieces are the cached
// skin picture objects themselves.
#pragma once

#include "platform/ref.h"

class giffext;

namespace imageModul {

extern platform::Ref<giffext> sbBackMiddle, sbBackTop, sbBarBottom, sbBarBottomMask, sbBarMiddle, SBBarMiddleMask,
    sbBarTop, sbBarTopMask, sbDownButton, sbUpButton;
extern platform::Ref<giffext> vbBackMiddle, vbBackLeft, vbBarRight, vbBarRightMask, vbBarMiddle, vbBarMiddleMask,
    vbBarLeft, vbBarLeftMask, vbRightButton, vbLeftButton;

} // namespace imageModul

namespace Globals {

// Sets the twenty pieces. A missing thumb piece or button ends it with the
// missing-object failure when the highlight or the icon is drawn into it; a
// missing track, mask, icon or light mask only leaves that part out.
void CreateGrophics2();

} // namespace Globals
