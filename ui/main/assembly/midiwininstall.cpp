/*
 * Answers the MIDI learn window's request for a dispatcher with the main window's MidiInput, read
 * at each call, or null without a window.
 */
#include "ui/main/assembly/midiwininstall.h"

#include "input/zembriomidi.h"
#include "ui/dialogs/midi/midiwinmain.h"
#include "ui/main/maw.h"

namespace {

class MainWindowDispatcher final : public MidiWinMainWindow {
public:
    platform::Ref<ZembrioMidi> dispatcher() override
    {
        return Globals::mainWindow ? Globals::mainWindow->MidiInput : nullptr;
    }
};

MainWindowDispatcher mainWindowDispatcher;

} // namespace

void InstallMidiWinMainWindow() { midiWinMainWindow().set(&mainWindowDispatcher); }
