// A whole dictionary as one record, version 667: header; int32 count; then
// per entry its key (an int32, or a counted string) and its value by the
// value kind the caller names, which the record does not hold:
//
//   1  int32      2  double      7  nothing: read back as the entry's
//   position (the count of entries before it)      any other  a counted string
//
// Integer keys and values keep their low 32 bits.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <cstdint>

class bmStream;

namespace writers {

// The dictionary must be present.
void WDictInt(const platform::Ref<bmStream>& stream, const platform::Ref<platform::Dictionary>& dict,
              std::int64_t valueKind);
void WDictString(const platform::Ref<bmStream>& stream, const platform::Ref<platform::Dictionary>& dict,
                 std::int64_t valueKind);
// A new dictionary, or none when the record is refused.
platform::Ref<platform::Dictionary> RDictInt(const platform::Ref<bmStream>& stream, std::int64_t valueKind);
platform::Ref<platform::Dictionary> RDictString(const platform::Ref<bmStream>& stream, std::int64_t valueKind);

} // namespace writers
