/*
 * keybfader picks an end value from the deck's state, the target and any change under way, then
 * fills in the start value and time and enters the control through ADdtofaders last, when its
 * fields are complete.
 */
#include "ui/main/keys/timedchanges.h"

#include "base/values/keyshortcutcontainer.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "ui/kit/values/base/valuetempsetsc.h"

#include <algorithm>

namespace keybmod {

void keybfader(const platform::Ref<ppla>& deck, const platform::Ref<valuetempsetsc>& control, double seconds,
               std::int64_t target)
{
    if (!control)
        return;
    seconds = std::max(seconds, 0.5);
    const double current = control->Fadeval();
    // Has to be worked out before desttime is overwritten below, as the old duration is half of
    // the test.
    const bool wasRunning = control->desttime > 0 && current > 0;
    control->desttime = seconds * 1000000.0;
    control->destwait = 0;
    const bool playing = !deck || deck->IsPlaying();
    if (!playing && target != 0) {
        // Rises from silence once the deck starts.
        control->destvalue = 1;
        control->value(0);
        control->destwait = 1;
    } else if (wasRunning && target == -1) {
        // Stops where it is and turns round.
        control->value(current);
        // Heading for 1 at 0.4 turns to 0; heading for 0 at 0.4 turns to 1.
        control->destvalue = control->destvalue > current ? 0 : 1;
    } else if (target == -1) {
        control->destvalue = control->value() < 0.2 ? 1 : 0;
    } else {
        control->destvalue = double(target);
    }
    control->valuetemp1st = control->value();
    control->deststarttime = platform::Microseconds();
    control->ADdtofaders();
}

// An fval of 50 gives 0.5 * 0.2 + 0.01 = 0.11.
double volstep(const KeyShortcutContainer& record) { return std::max(0.01, record.fval[0] / 100.0 * 0.2 + 0.01); }

} // namespace keybmod
