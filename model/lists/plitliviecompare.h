// Whether two playlist views show the same playlist, as the source list and
// the main list compare the view they show with the one asked for.
#pragma once

#include "platform/ref.h"

class plitlivie;

namespace Module1 {

// Whether both views show the same playlist; false when either is none.
bool playlistcomp(const platform::Ref<plitlivie>& a, const platform::Ref<plitlivie>& b);

} // namespace Module1
