// The drawing quarantine: the control being painted, and the controls whose
// painting raised an exception that reached the unhandled-exception handler.
// A listed control is not painted until the clean-up empties the list, at
// least 901 ticks after the last failure.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class sc;

namespace scexcept {

// The control painting now; nothing between paints. A paint that raises
// leaves it set.
extern platform::Ref<sc> lastsc;
extern std::vector<platform::Ref<sc>> list;
// Tick count of the last failure.
extern std::int64_t tickst;

bool isListed(const platform::Ref<sc>& control);
// Lists the control painting now (when there is one) and stamps the time;
// whether there was one.
bool quarantineLast();
// Empties the list once at least 901 ticks have passed since the stamp.
void clean();

} // namespace scexcept
