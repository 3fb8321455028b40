// The set-up commands of the MIDI learn window in their least form: "New"
// makes the next free "New Setup" in the user folder, the selected set-up
// is written to its file as it is; the other file commands, the LED set-up
// and the MIDI options are not there yet.
#include "ui/dialogs/midi/midiwincommands.h"

#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "input/midi/midisetupwriter.h"
#include "input/zembriomidi.h"
#include "platform/dictionary.h"
#include "ui/dialogs/midi/midiwin.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/kit/menus/popupsc.h"

void midiWinNewSetup(MidiWin& window)
{
    window.CloseCurrent(0);
    if (MidiWin::MidiInput)
        MidiWin::MidiInput->FlushRaw();
    QString name = QStringLiteral("New Setup");
    for (int n = 1; Globals::GetControllerFolderItemUser(name)->Exists(); ++n)
        name = QStringLiteral("New Setup ") + QString::number(n);
    Globals::MIDIDict->Clear();
    Globals::MIDIJogWheelAdjustmentPlaying = 400;
    Globals::MIDIJogWheelAdjustmentPaused = 25;
    platform::New<MidiSetupWriter>()->Write(name, true);
    window.filterpop->listnval = 0;
    window.filterpop->Draw(nullptr, false, false);
    window.LoadProgrammerPopup(Globals::GetControllerFolderItemUser(name)->NativePath(), 0);
}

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
