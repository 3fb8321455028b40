// What the main window's absolute and relative MIDI handlers share: name
// comparisons without regard to letter case, the trailing direction of list
// controls, the lists they move, the value controls they set and the other
// players (prelisten, decks C to G, editor decks) that their last stage
// visits.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cfmixersc;
class deckaltviewsc;
class plister;
class ppla;
class sc;
class valuetempsetsc;

namespace mawmidi {

inline bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
inline bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The name less a trailing "up" (three characters, as " up") or "down"
// (five, as " down"); direction -1 for up, +1 for down, 0 for neither.
QString trimDirection(const QString& name, int& direction);

// The list a list control names once trimmed of its direction; nothing for
// any other name. entire names the absolute forms ("... Scroll Entire
// Knob"), otherwise the relative ones ("... Scroll"). sources is true for
// the sources list, browser for a column browser list.
struct ListTarget {
    platform::Ref<plister> list;
    bool known = false;
    bool sources = false;
    bool browser = false;
};
ListTarget listOf(const QString& trimmed, bool entire);

// The mixer panel, when the registry holds the real one; nothing otherwise.
platform::Ref<cfmixersc> mixer();
// The element of a per-deck pair of controls for deck 0 or 1; nothing for
// another deck.
template <class T>
platform::Ref<sc> element(const std::array<platform::Ref<T>, 2>& pair, std::int64_t deck)
{
    return deck == 0 || deck == 1 ? platform::Ref<sc>(pair[std::size_t(deck)]) : nullptr;
}

// The value control as a value control (sliders and knobs are), or nothing.
platform::Ref<valuetempsetsc> valueControl(const platform::Ref<sc>& control);
// Sets the control's value (nothing without a control).
void setValue(const platform::Ref<sc>& control, double value);
// Adds the step to the control's value; the control stops at its ends.
void addValue(const platform::Ref<sc>& control, double step);

// One pass of the other players: its prefix's deck number, the player and,
// for decks C to G and the editor decks, the deck view.
struct OtherPlayer {
    std::int64_t deck = 0;
    platform::Ref<ppla> player;
    platform::Ref<deckaltviewsc> view;
};
// The ten passes in their order: playlist prelisten, library prelisten,
// decks C to G, editor decks A to C; a pass whose player or view is not
// there yet has none.
std::vector<OtherPlayer> otherPlayers();

} // namespace mawmidi
