// The MIDI devices chosen for the ten controller slots, by name, and the
// preset the MIDI learn window shows last.
#pragma once

#include <QString>

#include <cstdint>

namespace pMidiModule {

// The name of the device chosen for the slot (0 to 9); empty when none.
QString SelectedInputDevice(int slot);
QString SelectedOutputDevice(int slot);
// Chooses the device of that name for the slot; an empty name leaves the
// slot as it is. The devices are opened through the engine when its MIDI
// layer runs; for now the choice is remembered.
void SetSelectedInputDevice(int slot, const QString& name);
void SetSelectedOutputDevice(int slot, const QString& name);

extern std::int64_t lastpreset;

} // namespace pMidiModule
