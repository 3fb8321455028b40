/*
 * Keeps the one shared answer object that midiWinMainWindow() hands out by reference; constant
 * initialisation makes it usable before any dynamic initialiser runs.
 */
#include "ui/dialogs/midi/midiwinmain.h"

namespace {
constinit InstalledAnswer<MidiWinMainWindow> midiWinMainAnswer;
}

InstalledAnswer<MidiWinMainWindow>& midiWinMainWindow() { return midiWinMainAnswer; }
