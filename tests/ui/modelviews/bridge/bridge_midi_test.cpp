// MIDI devices and slots, the decoding of MIDI input into messages for the
// listening dispatcher, and LED messages, against the recording stand-in
// engine.

#include "tests/model/bridgetest.h"

#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "ui/dialogs/midi/midiwin.h"
#include "tests/support/vorta_standin.h"
#include "ui/main/maw.h"

using platform::New;
using platform::Ref;

namespace {

class BridgeMidi : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        using namespace pMidiModule;
        inited = false;
        MidiInputDevice.clear();
        MidiOutputDevice.clear();
        SelectedInputDeviceName = {};
        SelectedOutputDeviceName = {};
        MidiInputOpened = {};
        MidiOutputOpened = {};
        MidiInputHandle = {};
        MidiOutputHandle = {};
        // Holds the ControlID armed by a select message, or -1 when none is armed. Left over from
        // another test, it would change how the next data entry decodes.
        RegisteredIndex = -1;
        // Selects the listener: 0 is nobody, 1 the main window's dispatcher, 2 the one in MidiWin.
        SendToIndex = 0;
        midiMod::ledstatus = 0;
        midiMod::ledvalue = 127;
        devices();
    }
    void TearDown() override
    {
        // Both dispatchers are static references, so they are let go here; otherwise their queued
        // messages would live on into later tests.
        Globals::mainWindow = nullptr;
        MidiWin::MidiInput = nullptr;
        BridgeTest::TearDown();
    }

    // "Pad" in and out (two devices of one name), "Keys" in, "Lights" out.
    static void devices()
    {
        VortaStandin::clear();
        const struct {
            const char* name;
            bool in, out;
        } list[] = {{"Pad", true, false}, {"Pad", false, true}, {"Keys", true, false}, {"Lights", false, true}};
        // The count must agree with the list, since the answers below are given by device index, 0
        // to 3.
        VortaStandin::result("MIDI_GetNumDevices", 4);
        for (int i = 0; i < 4; ++i) {
            VortaStandin::text("MIDI_GetDeviceName", i, list[i].name);
            VortaStandin::resultAt("MIDI_GetDeviceHasInput", i, list[i].in);
            VortaStandin::resultAt("MIDI_GetDeviceHasOutput", i, list[i].out);
        }
    }

    VortaStandin engine;
};

TEST_F(BridgeMidi, SlotsOpenTheirDevicesByName)
{
    using namespace pMidiModule;
    SetSelectedInputDevice(0, QString());
    EXPECT_TRUE(VortaStandin::calls().empty()) << "an empty choice starts nothing";

    // Names match without regard to case, so "pad" finds "Pad". The output device of that name is
    // passed over and engine device 0 is opened.
    SetSelectedInputDevice(1, QStringLiteral("pad"));
    EXPECT_TRUE(inited);
    ASSERT_EQ(MidiInputDevice.size(), 2);
    ASSERT_EQ(MidiOutputDevice.size(), 2);
    EXPECT_EQ(MidiOutputDevice[0]->Name, QStringLiteral("Pad"));
    EXPECT_EQ(VortaStandin::calls({"MIDI_Init", "MIDI_Open"}),
              (Log{"MIDI_Init()", VortaStandin::line("MIDI_OpenInputDevice", 0)}));
    EXPECT_TRUE(MidiInputOpened[1]);
    // Kept now because reopening the slot replaces the stored handle, and the later check needs
    // the one that was closed.
    void* const padIn = MidiInputHandle[1];

    // Another input slot naming the open device stores the name only.
    VortaStandin::clear();
    SetSelectedInputDevice(3, QStringLiteral("PAD"));
    EXPECT_FALSE(MidiInputOpened[3]);
    EXPECT_EQ(SelectedInputDevice(3), QStringLiteral("PAD"));
    // The answer is the slot, not the engine's device index. Slot 3 carries the same name but is
    // closed, so slot 1 is found.
    EXPECT_EQ(nametoind(QStringLiteral("Pad")), 1);
    // An output of the same name opens on its own side.
    SetSelectedOutputDevice(1, QStringLiteral("Pad"));
    SetSelectedOutputDevice(2, QStringLiteral("Lights"));
    SetSelectedOutputDevice(4, QStringLiteral("Gone"));
    // The engine is given its own device numbers, 1 and 3, not the positions 0 and 1 these devices
    // have in MidiOutputDevice.
    EXPECT_EQ(VortaStandin::calls({"MIDI_Open"}),
              (Log{VortaStandin::line("MIDI_OpenOutputDevice", 1), VortaStandin::line("MIDI_OpenOutputDevice", 3)}));
    EXPECT_FALSE(MidiOutputOpened[4]);
    EXPECT_EQ(SelectedOutputDevice(4), QStringLiteral("Gone")) << "kept for a later start";
    EXPECT_EQ(nametoind(QStringLiteral("Lights")), -1) << "only input slots count";
    EXPECT_EQ(nametoind(QStringLiteral("Keys")), -1) << "nor closed ones";

    // The same name again reopens the device.
    VortaStandin::clear();
    SetSelectedInputDevice(1, QStringLiteral("Pad"));
    EXPECT_EQ(VortaStandin::calls({"MIDI_"}),
              (Log{VortaStandin::line("MIDI_CloseDevice", padIn), VortaStandin::line("MIDI_OpenInputDevice", 0)}));

    // Close keeps the names; the next choice starts the layer again.
    Close();
    EXPECT_FALSE(inited);
    EXPECT_FALSE(MidiInputOpened[1] || MidiOutputOpened[1] || MidiOutputOpened[2]);
    EXPECT_EQ(SelectedInputDevice(1), QStringLiteral("Pad"));
    // The filter compares the start of a line, so the bracket keeps MIDI_CloseDevice lines out.
    EXPECT_EQ(VortaStandin::calls({"MIDI_Close("}), Log{"MIDI_Close()"});
    VortaStandin::clear();
    devices();
    SetSelectedInputDevice(2, QStringLiteral("Keys"));
    EXPECT_EQ(VortaStandin::calls({"MIDI_Init", "MIDI_Open"}),
              (Log{"MIDI_Init()", VortaStandin::line("MIDI_OpenInputDevice", 2)}));
}

TEST_F(BridgeMidi, InputDecodesIntoControlIdentities)
{
    using namespace pMidiModule;
    MidiWin::MidiInput = New<ZembrioMidi>();
    SendToIndex = 2;
    struct Event {
        std::int64_t status, data1, data2;
        // The ControlID is the second number plus one, so 36 gives 37. Values stop at 100, so 127
        // becomes 100 while 64 and 90 stay, and a note-off gives 0 whatever its velocity. A select
        // gets the value -1, with 5000 as ControlID3 when it arms; the data entry after it, 176 5
        // 20, then carries the armed ControlID 100.
        std::int64_t id, id2, id3, value;
    } events[] = {
        {144, 36, 127, 37, 0, 0, 100}, {144, 36, 0, 37, 0, 0, 0},     {128, 36, 64, 37, 0, 0, 0},
        {145, 36, 90, 37, 145, 0, 90}, {129, 36, 0, 37, 129, 0, 0},   {176, 7, 64, 8, 176, 0, 64},
        {224, 0, 64, 1, 224, 0, 64},   {176, 99, 1, 100, 176, 5000, -1}, {176, 5, 20, 100, 176, 0, 20},
        {176, 100, 0, 101, 176, 0, -1}, {144, 99, 30, 100, 0, 5000, -1},
    };
    for (const Event& e : events)
        Take(4, e.status, e.data1, e.data2);
    const QList<Ref<MidiMessage>>& queue = MidiWin::MidiInput->queue;
    ASSERT_EQ(queue.size(), qsizetype(std::size(events)));
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const Event& e = events[i];
        const MidiMessage& m = *queue[i];
        // Comparing arrays checks the five fields together; the 4 is the slot number given to
        // Take.
        EXPECT_EQ((std::array{m.ControlID, m.ControlID2, m.ControlID3, m.Value, m.deviceind}),
                  (std::array{e.id, e.id2, e.id3, e.value, std::int64_t(4)}))
            << e.status << " " << e.data1 << " " << e.data2;
    }
    EXPECT_EQ(RegisteredIndex, 100) << "a select of value 0 leaves the armed one";

    // A data entry of another slot takes the armed ControlID; the main
    // window's dispatcher never gets select messages.
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->MidiInput = New<ZembrioMidi>();
    SendToIndex = 1;
    Take(0, 176, 37, 9);
    Take(0, 176, 100, 5);
    Take(0, 176, 1, 1);
    const QList<Ref<MidiMessage>>& main = Globals::mainWindow->MidiInput->queue;
    // Three messages went in and two arrive: the select in the middle is held back.
    ASSERT_EQ(main.size(), 2);
    EXPECT_EQ(main[0]->ControlID, 100);
    EXPECT_EQ(main[1]->ControlID, 2);
    EXPECT_EQ(RegisteredIndex, -1);
    SendToIndex = 0;
    Take(0, 176, 1, 1);
    EXPECT_EQ(main.size(), 2) << "nobody listens";
}

TEST_F(BridgeMidi, PollTakesEveryPendingEventOfEveryOpenSlot)
{
    using namespace pMidiModule;
    SetSelectedInputDevice(0, QStringLiteral("Keys"));
    MidiWin::MidiInput = New<ZembrioMidi>();
    SendToIndex = 2;
    VortaStandin::result("MIDI_Poll", 1);
    VortaStandin::output("MIDI_Poll", {176, 7, 64});
    VortaStandin::output("MIDI_Poll", {144, 36, 127});
    // The third poll finds nothing, which ends the loop over this slot. Two events therefore take
    // three calls.
    VortaStandin::failEmpty("MIDI_Poll", 3);
    Poll();
    const QList<Ref<MidiMessage>>& queue = MidiWin::MidiInput->queue;
    ASSERT_EQ(queue.size(), 2);
    EXPECT_EQ(queue[0]->ControlID, 8);
    EXPECT_EQ(queue[1]->Value, 100);
    EXPECT_EQ(VortaStandin::calls({"MIDI_Poll"}).size(), 3u) << "the closed slots are passed over";
}

TEST_F(BridgeMidi, LedMessagesGoToOpenOutputSlots)
{
    using namespace pMidiModule;
    SetSelectedInputDevice(0, QStringLiteral("Pad"));
    SetSelectedOutputDevice(0, QStringLiteral("Pad"));
    SetSelectedOutputDevice(1, QStringLiteral("Lights"));
    void* const out0 = MidiOutputHandle[0];
    void* const out1 = MidiOutputHandle[1];
    VortaStandin::clear();
    // A status of 0 falls back to 176, and others are held between 128 and 255: 300 becomes 255
    // and 100 becomes 128. A positive value sends ledvalue, here 127; 0 and negative values send
    // 0.
    struct Led {
        std::int64_t status, value;
        std::int64_t sentStatus, sentValue;
    } leds[] = {{0, 1, 176, 127}, {300, 1, 255, 127}, {100, 1, 128, 127}, {144, 0, 144, 0}, {144, -3, 144, 0}};
    Log expected;
    for (const Led& l : leds) {
        midiMod::ledstatus = l.status;
        WriteIndex(1, 12, l.value);
        expected.push_back(VortaStandin::line("MIDI_Write", out1, l.sentStatus, std::int64_t(12), l.sentValue));
    }
    WriteIndex(5, 12, 1);
    EXPECT_EQ(VortaStandin::calls({"MIDI_Write"}), expected) << "a closed slot gets nothing";

    // A mapped control's LED goes to the output slot of the input slot that
    // carries its device, as control change 176 with the stored ControlID.
    VortaStandin::clear();
    // The stored status is 145 and ledstatus is still 144 from the loop, yet 176 must be sent, so
    // neither is used here.
    auto mapped = New<MidiProperty>(New<MidiMessage>(37, 145, 0, 0), 0);
    mapped->devicestr = QStringLiteral("pad");
    WriteMessage(mapped, 64);
    mapped->devicestr = QStringLiteral("Lights");
    // Nothing is sent for "Lights", because it is open as an output but no input slot carries its
    // name. A property without a message is skipped as well.
    WriteMessage(mapped, 64);
    WriteMessage(New<MidiProperty>(nullptr, 0), 64);
    EXPECT_EQ(VortaStandin::calls({"MIDI_Write"}),
              Log{VortaStandin::line("MIDI_Write", out0, std::int64_t(176), std::int64_t(37), std::int64_t(64))});
}

} // namespace
