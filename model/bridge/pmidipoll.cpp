// MIDI input of the open input slots turned into messages for the
// dispatcher that listens, and messages to the open output slots. The
// decoding fixes the identity of every mapped control (its ControlIndex), so
// it is kept exactly, odd corners included.
#include "model/bridge/pmidimodule.h"

#include "base/values/midiproperty.h"
#include "model/bridge/mainwindowrequests.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::Ref;

namespace pMidiModule {

void Take(std::int64_t slot, std::int64_t status, std::int64_t data1, std::int64_t data2)
{
    std::int64_t controlID = data1 + 1;
    std::int64_t controlID2 = status;
    std::int64_t controlID3 = 0;
    std::int64_t value = data2;
    // Channel 1 notes: on and off share one identity.
    if (status == 144 && data2 != 0) {
        controlID2 = 0;
        value = 100;
    } else if ((status == 144 && data2 == 0) || status == 128) {
        controlID2 = 0;
        value = 0;
    }
    // Registered-parameter select and data entry, whatever the status.
    if (controlID == 100 || controlID == 101) {
        if (value != 0) {
            controlID3 = controlID == 100 ? 5000 : 10000;
            RegisteredIndex = controlID;
        }
        value = -1;
    } else if ((controlID == 6 || controlID == 38) && RegisteredIndex != -1) {
        controlID = RegisteredIndex;
    } else {
        RegisteredIndex = -1;
    }
    auto message = platform::New<MidiMessage>(controlID, controlID2, controlID3, value);
    message->deviceind = slot;
    mainwindow::requests().QueueMidiMessage(SendToIndex, message);
}

void Poll()
{
    for (int slot = 0; slot < 10; ++slot) {
        if (!MidiInputOpened[std::size_t(slot)])
            continue;
        std::int64_t status = 0, data1 = 0, data2 = 0;
        while (VORTA(MIDI_Poll)(MidiInputHandle[std::size_t(slot)], &status, &data1, &data2))
            Take(slot, status, data1, data2);
    }
}

void Write(std::int64_t slot, std::int64_t status, std::int64_t data1, std::int64_t data2)
{
    if (slot < 0 || slot > 9 || !MidiOutputOpened[std::size_t(slot)])
        return;
    if (OutputRecorder) {
        OutputRecorder(slot, status, data1, data2);
        return;
    }
    VORTA(MIDI_Write)(MidiOutputHandle[std::size_t(slot)], status, data1, data2);
}

void WriteIndex(std::int64_t slot, std::int64_t control, std::int64_t value)
{
    std::int64_t status = midiMod::ledstatus == 0 ? 176 : midiMod::ledstatus;
    if (status > 255)
        status = 255;
    else if (status < 128)
        status = 128;
    Write(slot, status, control, value > 0 ? midiMod::ledvalue : 0);
}

void WriteMessage(const Ref<MidiProperty>& property, std::int64_t value)
{
    if (!property->Message)
        return;
    const std::int64_t slot = nametoind(property->devicestr);
    if (slot == -1)
        return;
    Write(slot, 176, property->Message->ControlID, value);
}

} // namespace pMidiModule
