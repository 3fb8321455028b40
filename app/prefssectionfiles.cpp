// The settings sections that keep objects in section files of their own:
// fade templates (with the overlays, library tabs and notes), key shortcuts,
// user tabs, effect chains, tempo-mode defaults and presets, the
// miscellaneous objects, the composition editor and the master adjust panel.
// Each has its place in the read and write order. The records of these
// objects are not stored yet, so each reads and writes nothing for now; the
// fade templates read as a settings folder without stored templates does.
#include "app/librarysectionfiles.h"
#include "app/prefs.h"

#include "model/fadtem.h"
#include "model/fadtemlist.h"

void pprefs::Getfadtems()
{
    // No template was stored: one unnamed template, which the start-up
    // replaces by the factory set.
    MoreGlobals::fadtemlist.append(platform::New<fadtem>());
    MoreGlobals::SortFades();
    if (!MoreGlobals::DefaultFade())
        MoreGlobals::DefaultFade(MoreGlobals::fadtemlist.first());
}
void pprefs::Putfadtems() { librarysectionfiles::write(); }
void pprefs::GetKeyShortCuts(const platform::Ref<pprefFile>&) {}
void pprefs::PutKeyShortcuts() {}
void pprefs::GetTabs() {}
void pprefs::PutTabs() {}
void pprefs::getEff() {}
void pprefs::putEff() {}
void pprefs::getprefs68u() {}
void pprefs::putprefs68u() {}
void pprefs::getMisc() {}
void pprefs::putMisc() {}
void pprefs::getCompileLayersPrefs() {}
void pprefs::putCompileLayersPrefs() {}
void pprefs::getMainAdjust() {}
void pprefs::putMainAdjust() {}
