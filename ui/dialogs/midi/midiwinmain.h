// What the MIDI learn window asks of the main window: its MIDI dispatcher,
// which the window re-arms and holds off when it hands MIDI back. The
// program installs the answer; none is there before.
#pragma once

#include "base/common/installedanswer.h"
#include "platform/ref.h"

class ZembrioMidi;

class MidiWinMainWindow {
public:
    virtual ~MidiWinMainWindow() = default;
    // The main window's dispatcher, or none.
    virtual platform::Ref<ZembrioMidi> dispatcher() { return nullptr; }
};

InstalledAnswer<MidiWinMainWindow>& midiWinMainWindow();
