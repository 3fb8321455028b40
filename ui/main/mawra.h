// The main window's registry of its decks, lists and panels, as far as the
// program has them yet: the deck players, the song lists, the transition
// view, the source list's extension, the two mixer panels whose visibility
// the effects read, and the value read-out of the crossfader mixer.
#pragma once

#include "model/ppla.h"
#include "platform/clock.h"
#include "platform/ref.h"
#include "ui/kit/sc.h"

#include <QList>
#include <QString>

#include <cstdint>

class songListsc;
class sourcesext;
class transViewsc;

namespace mawra {

// The decks' objects by deck number: A first, then B.
inline QList<platform::Ref<ppla>> pla;
// The deck player of the number, nothing when there is none.
inline platform::Ref<ppla> deckPlayer(std::int64_t deck)
{
    return deck >= 0 && deck < pla.size() ? pla[qsizetype(deck)] : nullptr;
}
// The main song list (or nothing), the second song list, which shows the
// main playlist, and the drawer list.
inline platform::Ref<songListsc> tlist;
inline platform::Ref<songListsc> sublist;
inline platform::Ref<songListsc> drawerlist;
// The main window's transition view.
inline platform::Ref<transViewsc> fadeview;
// The source list's extension object, while the main window exists.
inline platform::Ref<sourcesext> sourcesextp;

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

} // namespace mawra
