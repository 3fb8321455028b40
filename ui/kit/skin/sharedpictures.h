// The small pictures many controls draw, rebuilt from the skin at every
// skin application by CreateGrophics: the song list's markers, the repeat
// icon, the rating stars, the bevel's light and shadow, the volume knob and
// the source list's icons (held in Globals, see base/globals/globalobjects.h,
// and below), with the picture sets, the scroll-bar pieces and an emptied
// bevel cache.
#pragma once

#include "platform/ref.h"

class giffext;

namespace imageModul {

// The filled star (14 x 14, list text colour), the same in the selected
// text colour, and the empty star at the skin's size. The star rating
// recolours them in place before it draws them.
extern platform::Ref<giffext> DPStarPic;
extern platform::Ref<giffext> DPStarPicSelected;
extern platform::Ref<giffext> DPStarEmptyPic;

} // namespace imageModul

namespace Globals {

// Builds the shared pictures in a fixed order, runs ProGrophics::LoadColored
// and CreateGrophics2, rebuilds the source list's icons and empties the
// bevel cache. The first failing step ends it: what it reached holds the
// new pictures, the rest keeps the previous ones and the bevel cache is not
// emptied. A missing "previewactivemask", "alertmask", "drepeatonemask",
// "dbeveltop", "dbevelbot" or "dyouareastarwaiting" fails with the
// missing-object failure; a missing icon only leaves its global empty.
void CreateGrophics();

} // namespace Globals
