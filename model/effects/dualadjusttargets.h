// The targets an axis of a Dual Adjust pad can drive, by their position in
// the pad's menu: twelve fixed entries (none, a separator, the crossfader,
// a deck's filter, pan, rate and volume, five sample volumes), then one entry
// per adjustable effect found in the left deck's, the main output's, the
// microphone's and the sampler's chains. The menu, the applier and the
// read-back all find an effect entry through EffectAt, so a position always
// means the entry that the menu shows there.
#pragma once

#include "platform/ref.h"

#include <QStringList>

#include <cstdint>

class effe;

namespace dualadjust {

// The positions of the fixed entries.
enum Target : std::int64_t {
    None = 0,
    Separator = 1,
    Crossfader = 2,
    Filter = 3,
    Pan = 4,
    Rate = 5,
    Volume = 6,
    Sample1Volume = 7,
    Sample5Volume = 11,
    FirstEffect = 12,
};

// The whole list, fixed entries first: "Deck", "Master", "Mic" or "Sampler"
// and the effect's name for each effect entry.
QStringList TargetList();

// The effect that effect entry `target` drives for an axis whose side
// stands for deck `deck` (0 the left deck, 1 the right one): for a "Deck"
// entry the effect of the same rank among that deck's listed effects.
// Nothing for a position that is no effect entry, for a deck other than 0
// or 1, or when the deck lists fewer effects.
platform::Ref<effe> EffectAt(std::int64_t target, std::int64_t deck);

// The parameter the pad drives on an effect: 1 for a Filter, else 0.
std::int64_t ParameterOf(const effe& effect);

} // namespace dualadjust
