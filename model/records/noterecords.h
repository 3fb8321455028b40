// Dated notes.
//
// The note record, version 101: header; counted strings name and text; the
// date as a double of total seconds, 0.0 for none.
//
// The notes record of a whole set, version 101: header; a presence boolean
// (false: no set, the record ends); the int32 count of note records that
// follow, the set's saved notes plus one; the unsaved note; the saved notes
// in order. Which note is current is not stored.
#pragma once

#include "platform/ref.h"

class bmStream;
class notes;
class notesCont;

namespace writers {

// None for a record of another version, which is skipped whole.
platform::Ref<notes> rNote(const platform::Ref<bmStream>& stream);
// The note must be given.
void wNote(const platform::Ref<bmStream>& stream, const platform::Ref<notes>& note);

// None for a refused record or one that holds no set. A note record of
// another version is left out of the set.
platform::Ref<notesCont> rNotes(const platform::Ref<bmStream>& stream);
void wNotes(const platform::Ref<bmStream>& stream, const platform::Ref<notesCont>& list);

} // namespace writers
