// The column set of a list, version 667 only: header; int32 column count;
// per column an int32 name count, the column names (counted strings, the
// names of the column ids) and an int32 width. A name that is no column name
// reads back as column id 0 (no column); the column keeps its place.
// (The developer task list's record is in tools/developer/tasklistrecords.h.)
#pragma once

#include "platform/binarystream.h"
#include "platform/ref.h"

class bmStream;
class ColumnStore;

namespace writers {

// The column set must be present.
void WColumnStore(const platform::Ref<bmStream>& stream, const platform::Ref<ColumnStore>& columns);
// A new column set, or none when the record is refused.
platform::Ref<ColumnStore> RColumnStore(const platform::Ref<bmStream>& stream);

} // namespace writers
