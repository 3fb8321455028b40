// A user tab, as far as the program has one yet: its name, whether it shows
// the artwork inside the deck, and its switches.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>

class TabClass : public platform::Object {
public:
    QString Name;
    bool ShowArtworkWithinDeck = false;
    // Entry 0: the transition editor shows its effects.
    std::array<bool, 10> boolv{};
};

namespace Globals {

// The tab shown now; nothing before the tabs are set up.
inline platform::Ref<TabClass> ctab;

} // namespace Globals
