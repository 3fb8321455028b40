// The MIDI dispatcher: the queue of messages that the MIDI polling hands
// it, worked off in arrival order. Each message goes to every mapping of
// the user's MIDI set-up that names its control and input device, and
// raises the event the mapping's control type calls for: positions of
// knobs and faders as Control (0 to 1), movements of encoders and jog
// wheels as InfiniteControl (signed), buttons as ButtonDown and ButtonUp
// when the mapping carries a key binding, else as a key-less Control.
// Consecutive positions of one fader collapse to the last one.
#pragma once

#include "base/values/midiproperty.h"
#include "input/midi/mappingindex.h"
#include "model/bridge/pmidimodule.h"
#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>


// The control types of a mapping (MidiProperty::Type).
namespace MidiType {
inline constexpr std::int64_t Control = 0;
inline constexpr std::int64_t ControlInverted = 1;
inline constexpr std::int64_t InfiniteControl = 2;
inline constexpr std::int64_t InfiniteControlInverted = 3;
inline constexpr std::int64_t Button = 4;
inline constexpr std::int64_t ToggleButton = 5;
inline constexpr std::int64_t JogBCD3000 = 6;
inline constexpr std::int64_t JogSteel = 7;
inline constexpr std::int64_t JogMP3 = 8;
inline constexpr std::int64_t TrackScroll = 9;
inline constexpr std::int64_t Led = 10;
inline constexpr std::int64_t Custom = 19;
} // namespace MidiType

class ZembrioMidi : public platform::Object {
public:
    using Key = platform::Ref<KeyShortcutContainer>;
    using Property = platform::Ref<MidiProperty>;

    void AddToQueue(const platform::Ref<MidiMessage>& message) { queue.append(message); }

    // Dispatches every queued message in arrival order, each with the one
    // queued after it; a failure in a handler propagates and leaves the
    // messages not yet taken in the queue. Until the tick count reaches
    // ignorewait (when above 0) the messages taken are dropped.
    void Flush();
    // Dispatches one message to every mapping of the active mapping index
    // that answers it (control, input device, several slot). While the
    // action display window is open and in front it shows the names there
    // instead of raising events.
    void Update(const platform::Ref<MidiMessage>& message, const platform::Ref<MidiMessage>& next);
    // The newest queued message, the queue emptied; nothing for an empty
    // queue, and nothing (the queue emptied all the same) for the first
    // read after the LEDs were all switched off.
    platform::Ref<MidiMessage> FlushRaw();
    // Hands the message to Raw; false without a handler.
    bool RawMessage(const platform::Ref<MidiMessage>& message) { return Raw ? Raw(message) : false; }
    // The fixed names of the classic controller key table (0 to 79); empty
    // for any other index.
    static QString KeyActionName(std::int64_t index);

    // ---- Controller LEDs ---------------------------------------------------
    // One pass over the mapped LEDs: each LED whose state differs from the
    // one last sent is sent anew.
    void LedTimer();
    // A mapped LED: status 176, its ControlID, 127 on or 0 off.
    static void SetLed(const Property& mapping, bool on);
    // An LED by output slot and index with the set-up's LED bytes.
    static void SetLedIndex(std::int64_t slot, std::int64_t index, bool on);
    // Switches indexes 0 to 127 of output slots 0 to 9 off and forgets the
    // states sent.
    void FlushAllLeds();
    // Per position of the LED index: 1 when the state last sent is on.
    QList<std::int64_t> ledTimerSet;
    // Set by FlushAllLeds; the next FlushRaw that finds a message drops it.
    std::int64_t ledscleared = 0;

    // The mapping being dispatched; while an event runs, the one that
    // raised it.
    Property lprop;

    // The remembered jog position (-1 none) and the tick count it was
    // stored at; the slow pass forgets a position older than 60 ticks.
    double PositionStore = -1;
    std::int64_t positionstoreticks = 0;
    void SetPositionStore(double position);
    // Hold-off deadline in ticks: see Flush.
    std::int64_t ignorewait = 0;

    // ---- Events (unset ones are not raised) ---------------------------------
    // A button press; noRepeat 1 when the press must not auto-repeat.
    std::function<void(const QString& name, const Key& key, std::int64_t noRepeat)> ButtonDown;
    std::function<void(const QString& name, const Key& key)> ButtonUp;
    // A position 0 to 1 with press -1, or a key-less button press: value 0,
    // press 1.
    std::function<void(const QString& name, double value, double press, const Property& mapping)> Control;
    // A signed movement.
    std::function<void(const QString& name, double step, const Property& mapping)> InfiniteControl;
    std::function<bool(const platform::Ref<MidiMessage>& message)> Raw;

    QList<platform::Ref<MidiMessage>> queue;
    // Raw message blocks not yet split into messages.
    QList<QByteArray> tempqueue;

    // Empties both queues; the devices stay as they are.
    void Close()
    {
        queue.clear();
        tempqueue.clear();
    }
};
