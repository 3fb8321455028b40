// How a settings file reads the older effect preset layout (item code 19):
// the preset is of the model's classes, so the model installs the reader at
// the program's start. Until then the file passes such an item over by its
// length, as it does an item of a code it does not know.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <functional>

class bmStream;

namespace prefvalue {

using EffectPresetReader = std::function<platform::Variant(const platform::Ref<bmStream>&)>;

// Installs the reader (an empty one removes it).
void setEffectPresetReader(EffectPresetReader reader);
// The installed reader; empty while none is.
const EffectPresetReader& effectPresetReader();

} // namespace prefvalue
