// The note record, version 101: header; counted strings name and text; the
// date as a double of total seconds, 0.0 for none.
#pragma once

#include "platform/ref.h"

class bmStream;
class notes;

namespace writers {

// None for a record of another version, which is skipped whole.
platform::Ref<notes> rNote(const platform::Ref<bmStream>& stream);

} // namespace writers
