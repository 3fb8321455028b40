// The controls that the mixer panel and the master adjust panel show twice
// (headphone level and mix, master level, limiter): after one panel changed
// a value, the other panel's twin is redrawn, found by its control name.
#pragma once

#include <QString>

namespace mixertwins {

// Redraws the master adjust panel's control of that name (any letter case);
// a master adjust panel that is not registered is the missing-object
// failure, a control it does not hold is skipped.
void redrawMaster(const QString& name);

} // namespace mixertwins
