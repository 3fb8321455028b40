// The main window's registry of players and panels, as far as the program
// has it yet: the deck players, the two mixer panels whose visibility the
// effects read, the value read-out of the crossfader mixer, and the main
// playlist list.
#pragma once

#include "model/ppla.h"
#include "platform/clock.h"
#include "platform/ref.h"
#include "ui/kit/sc.h"
#include "ui/lists/songlistsc.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace mawra {

// The deck players by deck number.
inline std::vector<platform::Ref<ppla>> pla;
// The deck player of the number, nothing when there is none.
inline platform::Ref<ppla> deckPlayer(std::int64_t deck)
{
    return deck >= 0 && deck < std::int64_t(pla.size()) ? pla[std::size_t(deck)] : nullptr;
}

// The crossfader mixer panel and the main adjust panel.
inline platform::Ref<sc> cfmixerp;
inline platform::Ref<sc> mainadjustp;

// The label and value shown in the crossfader mixer's information fields,
// and the ticks of the display.
inline QString ViewValueLabel;
inline QString ViewValueText;
inline std::int64_t ViewValueTicks = 0;
inline void ViewValue(const QString& label, const QString& value)
{
    ViewValueLabel = label;
    ViewValueText = value;
    ViewValueTicks = platform::Ticks();
}

// The main playlist list.
inline platform::Ref<songListsc> sublist;

} // namespace mawra
