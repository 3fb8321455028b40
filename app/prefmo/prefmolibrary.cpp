// What applying the settings gives the library and the tabs: the library
// options and whether the older panels are offered.
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/values/devicecatalogue.h"

namespace prefmo {

void UpdateLibraryValues()
{
    const pprefs& prefs = *Globals::Prefs;
    liboption[1] = prefs.Int(QStringLiteral("liboption1"), 0);
    liboption[2] = prefs.Int(QStringLiteral("liboption2"), 1);
    const bool older = prefs.Int(QStringLiteral("showolderdevicesinmenu"), 0) == 1;
    if (older != showolderdevicesinmenu) {
        tabmodule::avlist.clear();
        tabmodule::avlistb.clear();
    }
    showolderdevicesinmenu = older;
}

} // namespace prefmo
