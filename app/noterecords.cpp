/*
 * Reads one note from a stream, taking its fields in their stored order once the header check
 * accepts version 101.
 */
#include "app/noterecords.h"

#include "app/records.h"
#include "model/notes.h"

namespace writers {

platform::Ref<notes> rNote(const platform::Ref<bmStream>& stream)
{
    if (checkHeader(stream, 101, 101) == 0)
        return nullptr;
    auto note = platform::New<notes>();
    note->na = stream->ReadString();
    note->s = stream->ReadString();
    note->date = rDate(stream);
    return note;
}

} // namespace writers
