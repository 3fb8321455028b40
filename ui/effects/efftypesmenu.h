// The add-effect menu entries of the effect type catalogue
// (model/effects/efftypes.h).
#pragma once

#include <QString>

class DMenu;

namespace effm {

// One entry per offered name but "Empty": the prefix and the name, tagged
// with the menu position.
void addEffects(DMenu& menu, const QString& prefix);

} // namespace effm
