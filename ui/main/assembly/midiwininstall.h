// The MIDI learn window's question to the main window (its dispatcher).
#pragma once

// Installs the answer for the whole run; it reads the main window of the
// moment, so it may come before there is one.
void InstallMidiWinMainWindow();
