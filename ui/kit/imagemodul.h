// The skin manager, as far as the program has one yet: the packed resources
// file, in which resources missing from the resources folder are looked up.
#pragma once

#include "platform/ref.h"

class foitem;

namespace imageModul {

// The root entry of "ZembrioResources" in the bundle's resources folder,
// opened at the first call that can open it and kept for the run; nothing
// while it cannot be opened.
platform::Ref<foitem> resourcesstreamfoget();

} // namespace imageModul
