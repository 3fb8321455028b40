// The focus rings of knobs and sliders: pictures of a fixed size in the
// display text colour (skin colour 1), shaped by the skin's ring masks,
// rebuilt at every skin update.
#pragma once

#include "platform/ref.h"

class Pocture;

namespace focuspics {

extern platform::Ref<Pocture> roundfocusring38;      // 38 x 38
extern platform::Ref<Pocture> roundfocusring28;      // 28 x 28
extern platform::Ref<Pocture> volsliderfocus;        // 62 x 144
extern platform::Ref<Pocture> pitchsliderfocus;      // 62 x 144
extern platform::Ref<Pocture> filtersliderfocus;     // 23 x 119
extern platform::Ref<Pocture> HorizontalSliderfocus; // 169 x 22
extern platform::Ref<Pocture> HorizontalSliderfocus120; // 120 x 22

void CreateFocusPics();

} // namespace focuspics
