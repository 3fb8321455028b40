// The master adjust panel's tempo state: whether the master tempo control is
// on, the master tempo-mode set-up, which is then in effect on every deck,
// and the master tempo, rate and pitch; and the registry of every deck
// object, so that one change reaches all players at once.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class ppla;
class tempoModeSetup;

namespace mainadjustmodule {

// 1 while the master tempo control is on.
inline std::int64_t tempo_enabled = 0;
// The master set-up, owned here: every assignment stores a copy or a fresh
// default. Nothing until init.
inline platform::Ref<tempoModeSetup> tempo_preset;
// The master tempo and rate factors (1 = unchanged), multiplied into every
// deck's output tempo while the master tempo control is on.
inline double tempov = 1;
inline double ratev = 1;
// The master pitch shift in semitones, added to every deck's while the
// master tempo control is on.
inline double pitchv = 0;
// Every deck object registered so far, in order of registration. Held
// weakly: a deck that nothing else uses any more drops out by itself, so
// the registry never keeps a deck (and its engine player) past its owner.
inline QList<platform::WeakRef<ppla>> pla;

// Pitch 0, rate and tempo 1, and the master set-up the default of the
// default time-stretch type. Leaves the on flag and the registry alone.
void init();
// The master set-up's name, or its type's display name when it has none.
QString gettempopresetname();
// With a set-up: the master set-up becomes a copy of it (type unused).
// Without: the default set-up of the type. Reaches no player.
void tempo_setpreset(std::int64_t type, const platform::Ref<tempoModeSetup>& setup);
// Appends the deck object to the registry; every deck object calls it once
// when it is constructed. Entries of decks that have gone are dropped first,
// so the list does not grow over a long run.
inline void addppla(const platform::Ref<ppla>& player)
{
    pla.removeIf([](const platform::WeakRef<ppla>& entry) { return !entry; });
    pla.append(platform::WeakRef<ppla>(player));
}
// Every registered deck applies its tempo mode and its rate again; unless
// mode is 1 the shown tempo-mode views and the BPM displays of the mixer
// and master adjust panels are redrawn as well
// (model/decks/mainadjustmodule.cpp).
void updatePlayers(std::int64_t mode);

} // namespace mainadjustmodule
