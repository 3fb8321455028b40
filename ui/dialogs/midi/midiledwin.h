// The LED set-up window: finds by trial which LED of a controller a mapping
// drives. It lights one LED index on one MIDI output slot through the learn
// window's dispatcher, every step darkening all 128 indices of every slot
// first; "<", ">", "> 10", "0" and the arrow keys step the index (wrapping
// to 0 above 127 and to 127 below 0), the pop-up picks the output slot, and
// "Set" or Return gives the learn window's selected mapping the index and
// slot as its learned message and writes the set-up. With Shift held while
// it opens, a row of two fields edits the status and value bytes of these
// LED messages. One shared instance, opened by the learn window's "Set LED".
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <cstdint>
#include <functional>

class DWindowBar;
class MidiMessage;
class ZembrioMidi;
class dialogbutton;
class hookedField;
class labelsc;
namespace prefwincontrols {
class prefPopup;
}

class MidiLedWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 362;
    static constexpr int windowHeight = 212;

    // What the window uses of the learn window.
    struct LearnWindow {
        // Its dispatcher, whose LED operations send.
        platform::Ref<ZembrioMidi> MidiInput;
        // The slot its device pop-up shows.
        std::int64_t slot = 0;
        // Binds a message to the mapping of its list's current row.
        std::function<void(const platform::Ref<MidiMessage>&)> SetMessage;
        // Writes its selected set-up.
        std::function<void()> Write;
    };

    static platform::Ref<MidiLedWin> instance();
    static bool exists();
    // The learn window's "Set LED": the shared window constructed for LED
    // `index` (the ControlID of the selected mapping's learned message, 0
    // without one) and shown without waiting for it.
    static platform::Ref<MidiLedWin> open(std::int64_t index, LearnWindow learn);

    MidiLedWin();

    // Builds the canvas (with the status row when Shift is down now), lists
    // the ten output slots, selects the learn window's, shows the LED bytes
    // and lights LED `index`.
    void Construct(std::int64_t index, LearnWindow learn);
    // Every LED off, then lastled lit on the selected slot and shown.
    void Setled();
    void nextled(std::int64_t step);
    // step -1 goes back to 0.
    void prevled(std::int64_t step);
    void ClearAllLeds();
    // "Set": binds, writes the set-up and closes; the LEDs stay as they are.
    void closewindow();
    // The slot selected in the pop-up.
    std::int64_t slot() const;

    bool adders() override;
    void keydown(const QString& key) override;

    std::int64_t lastled = 0;
    // Whether the status row was placed when the canvas was built.
    bool statusRow = false;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> captiontext, LedIndexText, statustext;
    platform::Ref<hookedField> statusf, valuef;
    platform::Ref<prefwincontrols::prefPopup> devpopup;
    platform::Ref<dialogbutton> PrevLedButton1, PrevLedButton, OKButton, NextLedButton, NextLedButton1;

private:
    LearnWindow learn_;
};
