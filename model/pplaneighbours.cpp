// The deck operations that the open, the transport and the unload call and
// whose own groups (cueing, displays, engine settings, BPM, transitions)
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

void ppla::BC_Setfval(std::int64_t which, double value)
{
    eachPlayer([&](BC* player) { VORTA(BC_setfval)(player, int(which), float(value)); });
}

void ppla::BC_setIVal(std::int64_t which, std::int64_t index, std::int64_t value)
{
    eachPlayer([&](BC* player) { VORTA(BC_setIVal)(player, int(which), int(index), int(value)); });
}

void ppla::DeckBPM(std::int64_t, double bpm)
{
    deckbpmv = bpm;
    BC_Setfval(1, bpm);
}
