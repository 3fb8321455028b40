// The interface wording in use.
#pragma once

#include "platform/ref.h"
#include "tools/wordreplacements.h"

namespace wordUsageMod {

// The user's word and phrase replacements; nothing until the settings are
// read, which always leave a set (empty when none was stored).
inline platform::Ref<wordReplacements> WordReplacementsp;

} // namespace wordUsageMod
