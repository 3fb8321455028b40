// The interface overlay record, version 667: header; the overlay picture and
// its transparency picture as picture records; int32 scale.
#pragma once

#include "platform/ref.h"

class bmStream;
class overLayCont;

namespace writers {

// The overlay must be given.
void woverlay(const platform::Ref<bmStream>& stream, const platform::Ref<overLayCont>& overlay);

// None for a record of another version (skipped whole) and for one whose
// pictures do not both read back.
platform::Ref<overLayCont> roverlay(const platform::Ref<bmStream>& stream);

} // namespace writers
