// The set-up commands of the MIDI learn window in their least form: the
// selected set-up is written to its file as it is; the file commands, the
// LED set-up and the MIDI options are not there yet.
#include "ui/dialogs/midi/midiwincommands.h"

#include "input/midi/midisetupwriter.h"
#include "ui/dialogs/midi/midiwin.h"
#include "ui/kit/menus/popupsc.h"

void midiWinNewSetup(MidiWin&) {}

void midiWinDeleteSetup(MidiWin&) {}

void midiWinBackupMenu(MidiWin&) {}

void midiWinBackupChosen(MidiWin&, const QString&) {}

void midiWinSetLed(MidiWin& window) { window.midideactivateoffset(); }

void midiWinOptions(MidiWin& window) { window.midideactivateoffset(); }

void midiWinNameChanged(MidiWin&) {}

void midiWinRenameTimer(MidiWin& window) { midiWinWrite(window); }

void midiWinWrite(MidiWin& window)
{
    const std::int64_t row = window.SetupPopup ? window.SetupPopup->listn() : -1;
    if (row < 0 || row >= window.SetupFile.size())
        return;
    midiWinWriteSetup(window, window.SetupFile[row]);
}

void midiWinWriteSetup(MidiWin&, const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        return;
    platform::New<MidiSetupWriter>()->Write(file);
}
