// The keyboard shortcut record, version 670 (versions 667 to 670 are read):
//
//   header; Option, Shift, Control, Command (one byte each); int32 key code;
//   668 only: int16 ind(0), ind(1)
//   669 on: int16 grouping; int16 ind(0) to ind(5); five pairs of a float32
//           fval(j) and a counted string fvaltypestr(j); int16 repeat
//   670: int16 notJustMaw
//
// A version-667 record leaves ind(0) and ind(1) at -1; what a version does
// not hold keeps the shortcut's initial value.
#pragma once

#include "platform/ref.h"

class bmStream;
class KeyShortcutContainer;

namespace writers {

void WKeys(const platform::Ref<bmStream>& stream, const platform::Ref<KeyShortcutContainer>& key);
// A new shortcut, or none when the record is refused.
platform::Ref<KeyShortcutContainer> RKeys(const platform::Ref<bmStream>& stream);

} // namespace writers
