// The set-up commands of the MIDI learn window: its "New", "Delete",
// "Backup...", "Set LED" and "Options" buttons, the set-up name field's
// rename and the saving of the selected set-up. The window's handlers call
// one function each; the functions act on the window's set-up pop-up, its
// file list, its name field and the MIDI action dictionary.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

class MidiWin;

// "New": writes the current set-up, makes the next free "New Setup.zhc"
// in the user controller folder and selects it.
void midiWinNewSetup(MidiWin& window);
// "Delete": asks, deletes the selected set-up's file and opens the first
// remaining one.
void midiWinDeleteSetup(MidiWin& window);
// "Backup...": shows the button's import / export menu.
void midiWinBackupMenu(MidiWin& window);
// A choice of the "Backup..." button's menu, by the item's text.
void midiWinBackupChosen(MidiWin& window, const QString& item);
// "Set LED": marks the moment and opens the LED set-up window for the
// selected function.
void midiWinSetLed(MidiWin& window);
// "Options": marks the moment and opens the MIDI options window.
void midiWinOptions(MidiWin& window);
// The set-up name field changed (not while the program fills it).
void midiWinNameChanged(MidiWin& window);
// The name field's single-shot timer fired: applies the rename.
void midiWinRenameTimer(MidiWin& window);
// Writes the set-up selected in the set-up pop-up to its file (nothing
// when none is selected).
void midiWinWrite(MidiWin& window);
