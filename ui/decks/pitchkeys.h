// The deck's tempo slider driven by keys and controllers: the slider shows
// the deck's tempo, rate or pitch (its view mode); an action may pick the
// quantity for itself, and the deck's shown choice comes back afterwards.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class KeyShortcutContainer;
class ppla;

namespace keybmod {

// view -1 keeps the deck's view mode, 0 tempo, 1 rate, 2 pitch picks one
// for this action. code -10 centres the slider, -11 switches the view mode
// for good, -14 and -15 store and recall the slider position in memory slot
// record.ind(3), -16 to -18 choose a range preset. Any other code: value -1
// with step -2 is the key step (record.ind(2) x record.fval(0) x the deck's
// trp10x); another value with step -2 puts the slider at value; any other
// step moves the slider by trp10x x step and stops it at the centre once on
// its way through. Nothing is moved on a deck without a slider.
void playerkeyspitch(const QString& name, const platform::Ref<KeyShortcutContainer>& record,
                     const platform::Ref<ppla>& deck, std::int64_t view, std::int64_t code, double value,
                     double step);

// An endless encoder on the tempo slider: the quantity from the start of the
// action ("rate", "tempo", "pitch"; else the shown one), the amount rounded
// to whole steps, always a relative move.
void trp_inf(const platform::Ref<ppla>& deck, const QString& action, double amount);

} // namespace keybmod
