/*
 * Holds one engine setting block from construction to destruction; upd copies crossf, headf and
 * ten intv values into it, headf as 0 while swit[0] is 0.
 */
#include "model/pplasettings.h"

#include "model/ppla.h"
#include "platform/softlib.h"
#include "vorta.h"

pplaSettings::pplaSettings() { p = VORTA(pplaSetting_new)(); }

pplaSettings::~pplaSettings()
{
    if (p)
        VORTA(pplaSetting_delete)(p);
}

void pplaSettings::upd()
{
    VORTA(pplaSetting_setfval)(p, 0, float(crossf));
    VORTA(pplaSetting_setfval)(p, 1, float(swit[0] != 0 ? headf : 0));
    for (int i = 0; i < 10; ++i)
        VORTA(pplaSetting_setival)(p, i, int(intv[std::size_t(i)]));
}
