// Least forms of the main window's event handlers whose owners are not
// built yet; each owner removes its block here when it adds its handlers.
#include "ui/main/maw.h"

// ---- The saved state "maw Data" -------------------------------------------
void maw::mawPrefs_Done() {}
void maw::mawPrefs_Putmaw(const platform::Ref<pprefFile>&) {}
void maw::mawPrefs_GetmawState(const platform::Ref<pprefFile>&) {}

// ---- The spectrum background panels and the move button -------------------
bool maw::SpectrumBackground_adders(std::int64_t) { return false; }
void maw::SpectrumBackground_DropObject(std::int64_t, const platform::Ref<InternalDragItem>&) {}
void maw::SpectrumDisplay_GetSpectrum(std::int64_t, std::vector<double>&) {}
void maw::movebutton_MouseDown(std::int64_t, std::int64_t) {}
