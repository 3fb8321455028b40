// The sources of the controller LEDs above the MIDI layer
// (input/midi/ledsources.h): the main mixer's crossfader, the composition
// editors and the samplers.
#pragma once

// Installs them for the whole run; each question reads the panels of that
// moment, so it may come before any is made.
void InstallMidiLedSources();
