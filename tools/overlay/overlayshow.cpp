// Showing and closing the overlay window, and the index setting.
#include "tools/overlay/overlaymod.h"

#include "base/settings/prefs.h"
#include "tools/overlay/overlaywin.h"

namespace overlayMod {

std::int64_t hasOv() { return ov.isEmpty() ? 0 : 1; }

std::int64_t ind() { return Globals::Prefs->Int(QStringLiteral("overlay ind"), 0); }

void ind(std::int64_t index) { Globals::Prefs->SetInt(QStringLiteral("overlay ind"), index); }

::overlaywin* window() { return dynamic_cast<::overlaywin*>(overlaywin.data()); }

void upd()
{
    std::int64_t index = ind();
    // -1 (or below) hides the overlays; an open window stays as it is.
    if (index < 0)
        return;
    if (ov.isEmpty()) {
        nowin();
        return;
    }
    if (index > ov.size() - 1) {
        index = ov.size() - 1;
        ind(index);
    }
    ovt = ov[qsizetype(index)];
    ::overlaywin* shown = window();
    if (!shown) {
        shown = new ::overlaywin;
        shown->setAttribute(Qt::WA_DeleteOnClose);
        overlaywin = shown;
    }
    shown->ovt = ovt;
    shown->Upd(0);
    overlaywinopen = 1;
}

void nowin()
{
    if (overlaywinopen == 0)
        return;
    overlaywinopen = 0;
    // Gone at once: the next use makes a new window with nothing composed.
    delete overlaywin.data();
    overlaywin = nullptr;
}

} // namespace overlayMod
