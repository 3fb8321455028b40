#include "model/decks/pplasettings.h"

#include "platform/clock.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::Ref;

pplaSettings::pplaSettings() { p = VORTA(pplaSetting_new)(); }

pplaSettings::~pplaSettings()
{
    if (p == nullptr)
        return;
    // A destructor must not throw: an engine that can no longer be reached
    // leaves its block to the process's end.
    try {
        VORTA(pplaSetting_delete)(p);
    } catch (...) {
    }
}

std::int64_t pplaSettings::loopviewb()
{
    const std::int64_t now = platform::Ticks();
    if (loopview == 0 && loopviewtimer > 0 && now - loopviewtimer < 0)
        return 1;
    if (loopviewtimer < now)
        loopviewtimer = 0;
    return loopview;
}

void pplaSettings::upd()
{
    VORTA(pplaSetting_setfval)(p, 0, float(crossf));
    VORTA(pplaSetting_setfval)(p, 1, float(swit[0] != 0 ? headf : 0));
    for (std::size_t i = 0; i < intv.size(); ++i)
        VORTA(pplaSetting_setival)(p, int(i), int(intv[i]));
}
