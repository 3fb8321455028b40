// The effect default store record (version 101), the last record of the
// settings file "misc_":
//
//   int32 count n, per effect type i < n an int32 flag (0 = no default) and,
//   for a flag other than 0, an effect preset record that wraps the default
//   entry; then int32 reverbfade_defaults, reverbfade_disablebpfilters and
//   reverbfade_quality.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class effectdefaultstore;

namespace writers {

inline constexpr std::int64_t effectDefaultStoreVersion = 101;

// The store must exist. Each default is written inside a preset of the kind
// of its type, with an empty name.
void weffectdefaultstore(const platform::Ref<bmStream>& stream, const platform::Ref<effectdefaultstore>& store);
// Always a store: a new one for a skipped record. A default is a copy of the
// first entry of its preset; a preset without entries, or a negative count,
// gives no defaults. A count the data cannot hold raises
// DamagedRecordException.
platform::Ref<effectdefaultstore> reffectdefaultstore(const platform::Ref<bmStream>& stream);

} // namespace writers
