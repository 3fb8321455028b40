// The packed resources file "ZembrioResources" of the resources folder, read
// as a tree of foitem entries (base/files/fomodule.h).
#pragma once

#include "platform/ref.h"

class foitem;

namespace imageModul {

// The root entry of the opened packed resources file; none until it opens.
extern platform::Ref<foitem> resourcesstreamfo;

// The packed resources file's root, opened at the first call that can open
// it and kept for the run; every call tries again while it cannot.
platform::Ref<foitem> resourcesstreamfoget();

} // namespace imageModul
