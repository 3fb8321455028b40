// The settings sections that keep objects in section files of their own:
// fade templates (with the overlays, library tabs and notes), key shortcuts,
// user tabs, effect chains, tempo-mode defaults and presets, the
// miscellaneous objects, the composition editor and the master adjust panel.
// Each has its place in the read and write order; none of these objects is
// kept by the program yet, so each reads and writes nothing for now.
#include "app/prefs.h"

void pprefs::Getfadtems() {}
void pprefs::Putfadtems() {}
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
void pprefs::getMiscObjects() {}
void pprefs::putMiscObjects() {}
void pprefs::getCompileLayersPrefs() {}
void pprefs::putCompileLayersPrefs() {}
void pprefs::getMainAdjust() {}
void pprefs::putMainAdjust() {}
