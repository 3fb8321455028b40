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
// Tick count of the last failure; 0 while no clean-up is pending.
extern std::int64_t tickst;

// Whether this very control (not one of the same name) is listed.
bool isListed(const platform::Ref<sc>& control);
// Lists the control painting now (when there is one) and stamps the time;
// whether there was one.
bool quarantineLast();
// Once more than 900 ticks have passed since the stamp, empties the list and
// clears the stamp; nothing while no stamp is set.
void clean();
// Every new control is announced here, and the deferred "wref_list" event
// calls wref_list; the program keeps no registry of controls, so both do
// nothing.
void wref_add(const platform::Ref<sc>& control);
void wref_list();

} // namespace scexcept
