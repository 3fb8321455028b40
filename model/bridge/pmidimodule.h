// The MIDI devices of the machine as the engine lists them, split into inputs
// and outputs, and ten input and ten output slots, each naming one device
// and holding the engine's stream while the device is open; the polling of
// the open inputs into MIDI messages for the dispatcher that listens, and
// the messages sent to the open outputs (controller LEDs).
//
// Slot numbers are 0 to 9. Names compare without regard to letter case;
// among the open slots of one direction no two bear the same name. Input
// slot k and output slot k belong together.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class MidiProperty;

namespace pMidiModule {

class pMidiDevice : public platform::Object {
public:
    QString Name;
    std::int64_t TrueIndex = 0; // the engine's device number
    bool hasInput = false;
    bool hasOutput = false;
};

extern bool inited;
extern QList<platform::Ref<pMidiDevice>> MidiInputDevice;
extern QList<platform::Ref<pMidiDevice>> MidiOutputDevice;
extern std::array<QString, 10> SelectedInputDeviceName;
extern std::array<QString, 10> SelectedOutputDeviceName;
extern std::array<bool, 10> MidiInputOpened;
extern std::array<bool, 10> MidiOutputOpened;
extern std::array<void*, 10> MidiInputHandle;
extern std::array<void*, 10> MidiOutputHandle;
// The ControlID of the last registered-parameter select message, -1 when
// none is armed; one for all input slots.
extern std::int64_t RegisteredIndex;
// Who gets polled input: 0 nobody, 1 the main window's dispatcher, 2 the
// MIDI set-up window's.
extern std::int64_t SendToIndex;
// The controller set-up last chosen in the MIDI set-up window ("hwlastpreset").
extern std::int64_t lastpreset;

void doinit();
void Init();
void LoadDevices();
// The name stored for the slot, open or not.
QString SelectedInputDevice(int slot);
QString SelectedOutputDevice(int slot);
// Chooses the device of that name for the slot, starting the MIDI layer
// first when needed; an empty name changes nothing. A device that another
// slot of the direction holds open is not opened twice.
void SetSelectedInputDevice(int slot, const QString& name);
void SetSelectedOutputDevice(int slot, const QString& name);
// The lowest open input slot with that name, -1 when none.
std::int64_t nametoind(const QString& name);
void CloseInputDevice(int slot);
void CloseOutputDevice(int slot);
void CloseDevice(void* handle);
void CloseDevices();
// Closes every slot (keeping the names) and ends the MIDI layer.
void Close();

// Takes every pending event of every open input slot and delivers it.
void Poll();
// Decodes one event of input slot `slot` and delivers it (what Poll does
// with each event).
void Take(std::int64_t slot, std::int64_t status, std::int64_t data1, std::int64_t data2);
// While installed (tests: no device is opened), stands in for the engine
// when a slot opens the device of that engine number: true marks the slot
// open without a stream.
inline std::function<bool(std::int64_t device)> DeviceOpener;
// One message to an open output slot.
// While installed (tests: no device is opened), takes each message that
// Write sends to an open output slot in place of the engine.
inline std::function<void(std::int64_t slot, std::int64_t status, std::int64_t data1, std::int64_t data2)>
    OutputRecorder;
void Write(std::int64_t slot, std::int64_t status, std::int64_t data1, std::int64_t data2);
// An LED message with the controller set-up's LED status and value.
void WriteIndex(std::int64_t slot, std::int64_t control, std::int64_t value);
// An LED message for a mapped control, to the output slot of the input slot
// that carries its device.
void WriteMessage(const platform::Ref<MidiProperty>& property, std::int64_t value);

} // namespace pMidiModule

namespace midiMod {

// The status byte and the "on" data byte of controller LED messages, which
// the controller set-up loader reads (176 and 127 when its status is 0).
inline std::int64_t ledstatus = 0;
inline std::int64_t ledvalue = 127;

} // namespace midiMod
