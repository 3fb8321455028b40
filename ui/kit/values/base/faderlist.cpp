// The fader list's pass: each fade steps from the microsecond clock, so the
// rate of the passes sets only how smooth a fade looks, not how long it is.
#include "input/keys/keybmod.h"

#include "platform/clock.h"
#include "ui/kit/values/base/valuetempsetsc.h"

#include <algorithm>

namespace keybmod {

namespace {

// Drops the entry at index i, or, when the steps just run changed the list,
// the first entry that is the same control.
void removeEntry(std::size_t i, const platform::Ref<valuetempsetsc>& entry)
{
    if (i < destsc.size() && destsc[i] == entry) {
        destsc.erase(destsc.begin() + std::ptrdiff_t(i));
        return;
    }
    const auto it = std::find(destsc.begin(), destsc.end(), entry);
    if (it != destsc.end())
        destsc.erase(it);
}

} // namespace

void destsc_upd()
{
    for (std::size_t i = destsc.size(); i-- > 0;) {
        if (i >= destsc.size())
            continue;
        const platform::Ref<valuetempsetsc> entry = destsc[i];
        if (!entry || entry->desttime == 0) {
            removeEntry(i, entry);
            continue;
        }
        entry->updwait();
        if (entry->destwait > 0)
            return;
        // A wait that ended without a deck also ended the fade.
        if (entry->desttime == 0) {
            removeEntry(i, entry);
            continue;
        }
        // Read before the step: when the time has run out here, the step
        // (reading the clock again) applies the target itself.
        const bool ended = platform::Microseconds() - entry->deststarttime >= entry->desttime;
        entry->APplyfadeval();
        if (ended) {
            entry->desttime = 0;
            removeEntry(i, entry);
        }
    }
}

} // namespace keybmod
