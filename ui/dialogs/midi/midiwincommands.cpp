// The set-up commands of the MIDI learn window: the window's handlers call
// these, which run the set-up file commands (midisetupfiles.h) on the
// window's pop-up rows, selection and name field, and open the LED set-up
// and MIDI options windows with the learn window's operations.
#include "ui/dialogs/midi/midiwincommands.h"

#include "input/keys/keybmod.h"
#include "input/zembriomidi.h"
#include "ui/dialogs/midi/midiledwin.h"
#include "ui/dialogs/midi/midioptionswin.h"
#include "ui/dialogs/midi/midisetupfiles.h"
#include "ui/dialogs/midi/midiwin.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/midi/setuprenamedelay.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/popupsc.h"

using platform::Ref;

namespace {

// The learn window's writing of its selected set-up, for the windows it
// opens; nothing once the learn window is gone.
std::function<void()> writerOf(MidiWin& window)
{
    return [weak = platform::WeakRef<MidiWin>(platform::Self(&window))] {
        if (const Ref<MidiWin> w = weak.Get())
            midiWinWrite(*w);
    };
}

} // namespace

void midiWinNewSetup(MidiWin& window)
{
    window.CloseCurrent(0);
    if (MidiWin::MidiInput)
        MidiWin::MidiInput->FlushRaw();
    const midisetupfiles::File file = midisetupfiles::createNewSetup();
    if (!file)
        return;
    window.filterpop->listnval = 0;
    window.filterpop->Draw(nullptr, false, false);
    window.LoadProgrammerPopup(file->NativePath(), 0);
}

void midiWinDeleteSetup(MidiWin& window)
{
    if (!midisetupfiles::confirmDelete())
        return;
    window.CloseCurrent(0);
    if (const std::int64_t row = window.SetupPopup->listn(); row >= 0)
        midisetupfiles::deleteSelected(window.SetupFile, row);
    window.LoadProgrammerPopup(QString(), 0);
}

void midiWinBackupMenu(MidiWin& window)
{
    window.Main->ShowMenu(midisetupfiles::backupMenu(window.bupbutton), window.bupbutton);
}

void midiWinBackupChosen(MidiWin& window, const QString& item)
{
    if (const midisetupfiles::File copy =
            midisetupfiles::runBackupChoice(item, window.SetupNameField->Text(), window.window()))
        window.LoadProgrammerPopup(copy->NativePath(), 0);
}

void midiWinSetLed(MidiWin& window)
{
    window.midideactivateoffset();
    auto weak = platform::WeakRef<MidiWin>(platform::Self(&window));
    MidiLedWin::open(window.ledStartIndex(),
                     {MidiWin::MidiInput, window.devpopup->listn(),
                      [weak](const Ref<MidiMessage>& message) {
                          if (const Ref<MidiWin> w = weak.Get())
                              w->SetMessage(message);
                      },
                      writerOf(window)});
}

void midiWinOptions(MidiWin& window)
{
    window.midideactivateoffset();
    midioptionswin::open(writerOf(window));
}

void midiWinNameChanged(MidiWin& window) { window.renameDelay->textChanged(keybmod::midiwinopen, window.ignname); }

void midiWinRenameTimer(MidiWin& window) { window.CloseCurrent(0); }

void midiWinWrite(MidiWin& window)
{
    midisetupfiles::writeSelected(window.SetupFile, window.SetupPopup ? window.SetupPopup->listn() : -1,
                                  window.SetupNameField->Text());
}
