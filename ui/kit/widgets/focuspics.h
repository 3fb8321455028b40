// The focus rings of knobs and sliders: pictures of a fixed size in the
// display text colour (skin colour 1), shaped by the skin's ring masks. The
// skin's rebuild of its coloured picture set makes them anew, so a colour
// change gives new ring objects; controls read them at every drawing.
#pragma once

#include "platform/ref.h"

class Pocture;

namespace focuspics {

extern platform::Ref<Pocture> roundfocusring38;         // 38 x 38
extern platform::Ref<Pocture> roundfocusring28;         // 28 x 28
extern platform::Ref<Pocture> volsliderfocus;           // 62 x 144
extern platform::Ref<Pocture> pitchsliderfocus;         // 62 x 144
extern platform::Ref<Pocture> filtersliderfocus;        // 23 x 119
extern platform::Ref<Pocture> HorizontalSliderfocus;    // 169 x 22
extern platform::Ref<Pocture> HorizontalSliderfocus120; // 120 x 22

// Builds all seven in the order above and replaces the previous ones. A
// mask picture the skin lacks leaves that ring's mask as a new mask is made
// (opaque); no error.
void CreateFocusPics();
// Fills the whole picture with the display text colour; the picture itself.
platform::Ref<Pocture> fillfocus(const platform::Ref<Pocture>& picture);

} // namespace focuspics
