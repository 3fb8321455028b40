// Two small records:
//
// - the column set of a list, version 667 only: header; int32 column count;
//   per column an int32 name count, the column names (counted strings, the
//   names of the column ids) and an int32 width. A name that is no column
//   name reads back as column id 0 (no column); the column keeps its place.
// - the developer task list, version 100 only, on a plain file stream in its
//   own byte order: header; int32 entry count; per entry its title and its
//   ten texts (counted strings).
#pragma once

#include "platform/binarystream.h"
#include "platform/ref.h"

class bmStream;
class ColumnStore;
class taskListsc;

namespace writers {

// The column set must be present.
void WColumnStore(const platform::Ref<bmStream>& stream, const platform::Ref<ColumnStore>& columns);
// A new column set, or none when the record is refused.
platform::Ref<ColumnStore> RColumnStore(const platform::Ref<bmStream>& stream);

// Every entry of the control; it must be present.
void wTaskList(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<taskListsc>& list);
// Appends the record's entries to the control's; nothing changes when the
// record is refused.
void rTaskList(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<taskListsc>& list);

} // namespace writers
