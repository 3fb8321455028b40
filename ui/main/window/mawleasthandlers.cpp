// Least forms of the main window's event handlers whose owners are not
// built yet; each owner removes its block here when it adds its handlers.
#include "ui/main/maw.h"

// ---- The saved state "maw Data" -------------------------------------------
void maw::mawPrefs_Done() {}
void maw::mawPrefs_Putmaw(const platform::Ref<pprefFile>&) {}
void maw::mawPrefs_GetmawState(const platform::Ref<pprefFile>&) {}
