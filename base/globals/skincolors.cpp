/*
 * Defines the one shared colour table, value-initialised by the empty braces.
 */
#include "base/globals/skincolors.h"

namespace MoreGlobals {

std::array<platform::Color, 30> ListColors{};

} // namespace MoreGlobals
