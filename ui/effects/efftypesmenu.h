// The add-effect menu entries and the panels of the effect type catalogue
// (model/effects/efftypes.h).
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class DMenu;
class effedisp;

namespace effm {

// One entry per offered name but "Empty": the prefix and the name, tagged
// with the menu position.
void addEffects(DMenu& menu, const QString& prefix);
// A new panel of the class that serves the type; nothing outside 0 to 19.
platform::Ref<effedisp> NewDisplayByType(std::int64_t type);

} // namespace effm
