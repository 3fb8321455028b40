#include "tools/toolsteps.h"

#include "app/lifecycle/interfacesteps.h"
#include "tools/developer/ver75add.h"
#include "tools/overlay/overlaymod.h"

#include <cstdint>

namespace {

// The next overlay after the current one, from the first again after the
// last; no overlay stays none.
std::int64_t nextOverlay(std::int64_t index, qsizetype count)
{
    if (index < 0)
        return index;
    ++index;
    return count > 0 && index >= count ? 0 : index;
}

} // namespace

void installToolSteps()
{
    lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    steps.nextoverlay = [] {
        overlayMod::ind(nextOverlay(overlayMod::ind(), overlayMod::ov.size()));
        overlayMod::upd();
    };
    steps.closedeveloperlog = [] { ver75add::close(); };
}
