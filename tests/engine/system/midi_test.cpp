// MIDI device functions. Without MIDI hardware PortMidi lists no devices and
// opens none; the polling and sending paths run against a scripted input
// (this program's own Pm_Poll, Pm_Read and Pm_Write stand in for
// PortMidi's).

#include <portmidi.h>

#include <deque>

#include <gtest/gtest.h>

#include "vorta.h"

namespace {

// What the scripted stream answers, one entry per read.
struct Script {
    // The message is handed over only when result is 1; any other result, such as a negative
    // PortMidi error code, is just returned.
    struct Read { int result; PmMessage message; };
    std::deque<Read> reads;
    PmEvent written{};
    int writes = 0;
};

} // namespace

// Any queued entry counts as data, even one scripted to fail, so that the error results get as far
// as Pm_Read.
extern "C" PmError Pm_Poll(PortMidiStream* stream)
{
    auto* s = static_cast<Script*>(stream);
    if (s == nullptr)
        return pmBadPtr;
    return s->reads.empty() ? pmNoData : pmGotData;
}

extern "C" int Pm_Read(PortMidiStream* stream, PmEvent* buffer, int32_t)
{
    auto* s = static_cast<Script*>(stream);
    // The queue must not be empty here, as front() on an empty deque is undefined; Pm_Poll has to
    // have answered pmGotData first. Each call uses up one entry, whatever its result.
    Script::Read r = s->reads.front();
    s->reads.pop_front();
    if (r.result == 1)
        buffer->message = r.message;
    return r.result;
}

extern "C" PmError Pm_Write(PortMidiStream* stream, PmEvent* buffer, int32_t length)
{
    auto* s = static_cast<Script*>(stream);
    if (s == nullptr)
        return pmBadPtr;
    s->written = buffer[0];
    // Counts events, not calls; only the first event of a call is kept for checking.
    s->writes += length;
    return pmNoError;
}

TEST(Midi, WithoutDevicesNothingOpens)
{
    ASSERT_EQ(MIDI_Init(), 0);
    const int count = MIDI_GetNumDevices();
    EXPECT_GE(count, 0);
    // One index below the valid range, the first one past its end and one further out, so the
    // checks hold whatever the count is.
    for (int device : {-1, count, count + 5}) {
        EXPECT_STREQ(MIDI_GetDeviceName(device), "") << device;
        EXPECT_FALSE(MIDI_GetDeviceHasInput(device)) << device;
        EXPECT_FALSE(MIDI_GetDeviceHasOutput(device)) << device;
        EXPECT_EQ(MIDI_OpenInputDevice(device), nullptr) << device;
        EXPECT_EQ(MIDI_OpenOutputDevice(device), nullptr) << device;
    }
    EXPECT_NE(MIDI_CloseDevice(nullptr), 0);
    EXPECT_EQ(MIDI_Close(), 0);
}

TEST(Midi, PollReturnsOnlyMessagesThatWereDelivered)
{
    Script script;
    script.reads = {
        {1, Pm_Message(0x90, 0x3C, 0x64)}, // a note-on
        {pmBufferOverflow, 0},
        {pmHostError, 0},                  // any other read error
        {0, 0},                            // nothing read after all
        {1, Pm_Message(0xB0, 0x07, 0x7F)},
    };
    // No MIDI byte can be -1, so a value still at -1 was not written.
    int64_t status = -1, data1 = -1, data2 = -1;
    ASSERT_TRUE(MIDI_Poll(&script, &status, &data1, &data2));
    EXPECT_EQ(status, 144);
    EXPECT_EQ(data1, 60);
    EXPECT_EQ(data2, 100);
    // One pass each for the overflow, the host error and the empty read, in queue order.
    for (int i = 0; i < 3; ++i) {
        status = data1 = data2 = -1;
        EXPECT_FALSE(MIDI_Poll(&script, &status, &data1, &data2)) << i;
        EXPECT_EQ(status, -1) << "outputs untouched";
        EXPECT_EQ(data1, -1);
        EXPECT_EQ(data2, -1);
    }
    EXPECT_TRUE(MIDI_Poll(&script, &status, &data1, &data2));
    EXPECT_EQ(status, 0xB0);
    // All five entries are used up, so Pm_Poll answers pmNoData.
    EXPECT_FALSE(MIDI_Poll(&script, &status, &data1, &data2)) << "nothing more arrived";
    EXPECT_FALSE(MIDI_Poll(nullptr, &status, &data1, &data2));
}

TEST(Midi, WriteSendsTheLowByteOfEachValue)
{
    Script script;
    // Each value has bit 8 set above the byte expected to arrive: 0x1B0 becomes 0xB0, 0x107
    // becomes 0x07.
    EXPECT_EQ(MIDI_Write(&script, 0x1B0, 0x107, 0x17F), 0);
    EXPECT_EQ(script.writes, 1);
    EXPECT_EQ(Pm_MessageStatus(script.written.message), 0xB0);
    EXPECT_EQ(Pm_MessageData1(script.written.message), 0x07);
    EXPECT_EQ(Pm_MessageData2(script.written.message), 0x7F);
    EXPECT_EQ(script.written.timestamp, 0);
    EXPECT_NE(MIDI_Write(nullptr, 0x90, 0, 0), 0);
}
