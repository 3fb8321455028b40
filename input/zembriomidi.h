// The MIDI dispatcher, as far as the program has it yet: the queue of
// messages that the MIDI polling hands it, which the dispatcher works off in
// arrival order once it acts on mapped controls.
#pragma once

#include "input/midiproperty.h"
#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

class sc;

class ZembrioMidi : public platform::Object {
public:
    void AddToQueue(const platform::Ref<MidiMessage>& message) { queue.append(message); }

    QList<platform::Ref<MidiMessage>> queue;
    // Raw message blocks not yet split into messages.
    QList<QByteArray> tempqueue;

    // Switches every controller LED off: value 0 to LED indexes 0 to 127 of
    // output devices 0 to 9 (the LED output comes with the controller
    // set-ups; until then there is none to send to), the pending LED timers
    // dropped, and the LED state marked cleared.
    void FlushAllLeds()
    {
        ledTimerSet.clear();
        ledscleared = 1;
        ++ledFlushes;
    }
    // Empties both queues; the devices stay as they are.
    void Close()
    {
        queue.clear();
        tempqueue.clear();
    }
    QList<platform::Ref<platform::Object>> ledTimerSet;
    std::int64_t ledscleared = 0;
    // The switch-offs asked for.
    std::int64_t ledFlushes = 0;
};

// The MIDI set-up window's own dispatcher, while that window exists.
class MidiWin {
public:
    inline static platform::Ref<ZembrioMidi> MidiInput;
};

namespace midiMod {

// The status byte and the "on" data byte of controller LED messages, which
// the controller set-up loader reads (176 and 127 when its status is 0).
inline std::int64_t ledstatus = 0;
inline std::int64_t ledvalue = 127;
// 1 while a controller binding selects the deck the deck keys act on.
inline std::int64_t deckselectkeybactivemidi = 0;
// The user's MIDI mappings: action name -> MidiProperty; nothing until the
// controller set-up is read. The key poller's timed repeats of MIDI buttons
// take their shortcut records from here.
inline platform::Ref<platform::Dictionary> mididict_user;

// The control last offered for a temporary MIDI knob (Shift and a secondary
// click on a value control); held weakly, so the offer never keeps a closed
// panel's control alive. The knob's input reaches it as MidiKnob and
// MidiKnobAdd once the MIDI dispatcher binds a knob to it.
inline platform::WeakRef<sc> tempKnobControl;
inline void tempKnobAssign(const platform::Ref<sc>& control) { tempKnobControl = control; }

} // namespace midiMod
