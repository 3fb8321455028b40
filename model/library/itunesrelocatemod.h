// Tracks of the iTunes library found again elsewhere: from a track's
// persistent ID (letter case ignored) to the file URL text where it is now.
// The table lives in "trackrel.pref" in the settings folder of the running
// version: a signed 32-bit count, then per entry the key and the value as
// counted UTF-8 texts (16-bit byte count), every number big-endian.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

namespace itunesrelocatemod {

// The table. Empty until read replaces it.
platform::Ref<platform::Dictionary>& dict();

// At most this many entries are written.
inline constexpr qsizetype maxWritten = 30000;

// Replaces the table with a new one filled from the file: empty when there
// is no file or it cannot be opened, or its count is below 1. A file that
// ends before its count keeps the entries read whole.
void read();
// Writes the table, at most its first maxWritten entries in its order,
// through a replacement file: a write that fails keeps the old file.
void write();

} // namespace itunesrelocatemod
