/*
 * Lists the engine's MIDI devices and opens and closes them for the input and output slots. Both
 * directions run through one Direction view, which refers to the global lists and arrays, so
 * choosing and closing are written once. Choosing a device starts the MIDI layer if it is not
 * running, frees the slot, stores the name and then looks for a device to open. Close shuts the
 * streams before the layer and clears inited, so the next choice starts it again.
 */
#include "model/bridge/pmidimodule.h"

#include "platform/checked.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::Ref;

namespace pMidiModule {

bool inited = false;
QList<Ref<pMidiDevice>> MidiInputDevice;
QList<Ref<pMidiDevice>> MidiOutputDevice;
std::array<QString, 10> SelectedInputDeviceName;
std::array<QString, 10> SelectedOutputDeviceName;
std::array<bool, 10> MidiInputOpened{};
std::array<bool, 10> MidiOutputOpened{};
std::array<void*, 10> MidiInputHandle{};
std::array<void*, 10> MidiOutputHandle{};
std::int64_t RegisteredIndex = -1;
std::int64_t SendToIndex = 0;
std::int64_t lastpreset = -1;

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One direction's slots and devices.
struct Direction {
    // These are references, so a Direction made for a single call still changes the global slots.
    QList<Ref<pMidiDevice>>& devices;
    std::array<QString, 10>& names;
    std::array<bool, 10>& opened;
    std::array<void*, 10>& handles;
    void* (*open)(int device);

    void close(int slot)
    {
        if (!platform::At(opened, slot))
            return;
        CloseDevice(handles[std::size_t(slot)]);
        opened[std::size_t(slot)] = false;
        handles[std::size_t(slot)] = nullptr;
    }

    void choose(int slot, const QString& name)
    {
        if (name.isEmpty())
            return;
        // The device lists are filled by doinit; without it the search below would find nothing on
        // first use.
        if (!inited)
            doinit();
        // Closing first releases the old stream before its handle is replaced, and lets a slot
        // that chooses its own device again reopen it.
        close(slot);
        platform::At(names, slot) = name;
        for (int other = 0; other < 10; ++other) {
            // The slot keeps the name but stays closed here: if slot 0 has the device open,
            // choosing it for slot 3 leaves slot 3 named and without a stream.
            if (other != slot && opened[std::size_t(other)] && sameName(names[std::size_t(other)], name))
                return;
        }
        for (const Ref<pMidiDevice>& device : devices) {
            if (!sameName(device->Name, name))
                continue;
            if (DeviceOpener) {
                platform::At(opened, slot) = DeviceOpener(device->TrueIndex);
                return;
            }
            // A null stream leaves the slot closed with its name stored, and no further device of
            // that name is tried.
            if (void* stream = open(int(device->TrueIndex))) {
                handles[std::size_t(slot)] = stream;
                opened[std::size_t(slot)] = true;
            }
            return;
        }
    }
};

void* openInput(int device) { return VORTA(MIDI_OpenInputDevice)(device); }
void* openOutput(int device) { return VORTA(MIDI_OpenOutputDevice)(device); }

Direction inputs() { return {MidiInputDevice, SelectedInputDeviceName, MidiInputOpened, MidiInputHandle, openInput}; }

Direction outputs()
{
    return {MidiOutputDevice, SelectedOutputDeviceName, MidiOutputOpened, MidiOutputHandle, openOutput};
}

} // namespace

void doinit()
{
    Init();
    LoadDevices();
    inited = true;
}

void Init() { VORTA(MIDI_Init)(); }

void LoadDevices()
{
    const int count = VORTA(MIDI_GetNumDevices)();
    MidiInputDevice.clear();
    MidiOutputDevice.clear();
    for (int i = 0; i < count; ++i) {
        auto device = platform::New<pMidiDevice>();
        device->hasOutput = VORTA(MIDI_GetDeviceHasOutput)(i);
        device->hasInput = VORTA(MIDI_GetDeviceHasInput)(i);
        device->Name = QString::fromUtf8(VORTA(MIDI_GetDeviceName)(i));
        // Positions in the split lists differ from engine numbers: if device 0 has only an output
        // and device 1 only an input, the first input entry has TrueIndex 1.
        device->TrueIndex = i;
        if (device->hasOutput)
            MidiOutputDevice.append(device);
        if (device->hasInput)
            MidiInputDevice.append(device);
    }
}

QString SelectedInputDevice(int slot) { return platform::At(SelectedInputDeviceName, slot); }
QString SelectedOutputDevice(int slot) { return platform::At(SelectedOutputDeviceName, slot); }
void SetSelectedInputDevice(int slot, const QString& name) { inputs().choose(slot, name); }
void SetSelectedOutputDevice(int slot, const QString& name) { outputs().choose(slot, name); }

std::int64_t nametoind(const QString& name)
{
    for (int slot = 0; slot < 10; ++slot) {
        // Closed slots keep their names, so the opened flag is needed to pass over a name whose
        // device is not in use.
        if (MidiInputOpened[std::size_t(slot)] && sameName(SelectedInputDeviceName[std::size_t(slot)], name))
            return slot;
    }
    return -1;
}

void CloseInputDevice(int slot) { inputs().close(slot); }
void CloseOutputDevice(int slot) { outputs().close(slot); }
void CloseDevice(void* handle) { VORTA(MIDI_CloseDevice)(handle); }

void CloseDevices()
{
    for (int slot = 0; slot < 10; ++slot) {
        CloseInputDevice(slot);
        CloseOutputDevice(slot);
    }
}

void Close()
{
    CloseDevices();
    VORTA(MIDI_Close)();
    inited = false;
}

} // namespace pMidiModule
