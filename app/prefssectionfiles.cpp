// Settings sections whose objects have no stored records yet: the key
// shortcuts and the composition editor's preferences. Each has its place in
// the read and write order and reads and writes nothing for now.
#include "app/prefs.h"

void pprefs::GetKeyShortCuts(const platform::Ref<pprefFile>&) {}
void pprefs::PutKeyShortcuts() {}
void pprefs::getCompileLayersPrefs() {}
void pprefs::putCompileLayersPrefs() {}
