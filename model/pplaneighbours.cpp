// The deck operations that the open, the transport and the unload call and
// whose own groups (transitions) build them out: the least each of these
// callers needs.
#include "model/ppla.h"

void ppla::updatetransitiondevicem(bool flag)
{
    if (events.updatetransitiondevice)
        events.updatetransitiondevice(flag);
}
