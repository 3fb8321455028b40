// The ticks of the last change of the library search field's text not yet
// searched (0 when no search is pending). The main window's slow pass runs
// the search once more than 20 ticks have passed; it knows the value as
// mawra::SearchTicks.
#pragma once

#include <cstdint>

namespace searchfield {

inline std::int64_t SearchTicks = 0;

} // namespace searchfield
