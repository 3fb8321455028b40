// The deck operations that the open, the transport and the unload call and
// whose own groups (cueing, displays, transitions)
// build them out: the least each of these callers needs.
#include "model/ppla.h"

#include "model/pconv.h"
#include "model/plit.h"
#include "platform/softlib.h"
#include "vorta.h"

double ppla::Duration() { return inspconv ? inspconv->Duration() : 0; }

double ppla::StartTime(std::int64_t mode)
{
    if (!TheItem)
        return 0;
    return TheItem->StartTime(mode == 4 ? 0 : mode, connector == QLatin1String("main"));
}

void ppla::updatetransitiondevicem(bool flag)
{
    if (events.updatetransitiondevice)
        events.updatetransitiondevice(flag);
}
