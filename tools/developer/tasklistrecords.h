// The developer task list's record, version 100 only, on a plain file stream
// in its own byte order: header; int32 entry count; per entry its title and
// its ten texts (counted strings).
#pragma once

#include "platform/binarystream.h"
#include "platform/ref.h"

class taskListsc;

namespace writers {

// Every entry of the control; it must be present.
void wTaskList(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<taskListsc>& list);
// Appends the record's entries to the control's; nothing changes when the
// record is refused.
void rTaskList(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<taskListsc>& list);

} // namespace writers
