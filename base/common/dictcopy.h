// Copies of dictionaries: plain, with copied shortcuts, or in ascending key
// order. A dictionary that is nothing raises MissingObjectException.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

namespace Globals {

// The same keys in the same order, compared as in the original. Mode 2: every value is a
// KeyShortcutContainer and the copy holds a copy of each (nothing raises
// MissingObjectException, another kind IllegalCastException); any other
// mode shares the values.
platform::Ref<platform::Dictionary> DuplicateDict(const platform::Ref<platform::Dictionary>& dict, int mode);

// The same entries under the text form of each key, in ascending order of
// those texts, letter case aside; keys that differ only in case keep their
// order.
platform::Ref<platform::Dictionary> sortDict(const platform::Ref<platform::Dictionary>& dict);

} // namespace Globals
