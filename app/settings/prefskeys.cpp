/*
 * Forgets the remembered group and pointer together, using -1 and null.
 */
#include "app/settings/prefs.h"

void pprefs::kregclean()
{
    kreggroup = -1;
    lastkreg = nullptr;
}
