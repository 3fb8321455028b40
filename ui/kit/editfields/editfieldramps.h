// Mask helpers that both edit fields' cached pictures share: half of a
// skin fade ramp stretched over a picture's mask, and a mask that is one
// rounded rectangle of a grey over white.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Pocture;

namespace editfieldramps {

// The upper (or lower) half of the named ramp, by whole rows, stretched
// over the picture's whole mask. A skin without the ramp is a missing
// object.
void rampIntoMask(const platform::Ref<Pocture>& picture, const QString& name, bool lowerHalf);

// The mask white, then one rounded rectangle over the whole picture.
void roundMask(const platform::Ref<Pocture>& picture, std::int64_t corner, platform::Color inside);

} // namespace editfieldramps
