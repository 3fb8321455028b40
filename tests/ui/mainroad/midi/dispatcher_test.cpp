// The MIDI dispatcher on its own: which event each control type raises for
// a message, the collapse of queued fader positions, and the input device a
// mapping answers from.
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "platform/dictionary.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Each handler writes its event as one line of text into log, so a test queues messages, flushes
// and compares the whole list, which also catches surplus events and a wrong order. The mapping
// dictionary and the device tables are static and outlive a test, so they are saved here and put
// back in TearDown.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = midiMod::mididict_user;
        midiMod::mididict_user = New<platform::Dictionary>();
        savedOpened = pMidiModule::MidiInputOpened;
        savedNames = pMidiModule::SelectedInputDeviceName;
        pMidiModule::MidiInputOpened = {};
        midi->ButtonDown = [this](const QString& name, const ZembrioMidi::Key&, std::int64_t noRepeat) {
            log << QStringLiteral("down %1 %2").arg(name).arg(noRepeat);
        };
        midi->ButtonUp = [this](const QString& name, const ZembrioMidi::Key&) { log << "up " + name; };
        midi->Control = [this](const QString& name, double value, double press, const ZembrioMidi::Property& p) {
            log << QStringLiteral("control %1 %2 %3").arg(name).arg(value, 0, 'g', 4).arg(press);
            // lprop must already name the mapping while the event runs, not only afterwards.
            EXPECT_EQ(midi->lprop, p) << "the mapping being dispatched";
        };
        // Four significant digits: a step of 3/64 = 0.046875 stands in the log as 0.04688.
        midi->InfiniteControl = [this](const QString& name, double step, const ZembrioMidi::Property&) {
            log << QStringLiteral("step %1 %2").arg(name).arg(step, 0, 'g', 4);
        };
    }
    void TearDown() override
    {
        midiMod::mididict_user = saved;
        pMidiModule::MidiInputOpened = savedOpened;
        pMidiModule::SelectedInputDeviceName = savedNames;
    }

    // The key container decides a button's path: with one it raises ButtonDown or ButtonUp,
    // without one Control with a press of 1. The mapping is returned so that a test can still set
    // its device.
    Ref<MidiProperty> map(const QString& name, std::int64_t type, std::int64_t control, bool withKey = false)
    {
        auto mapping = New<MidiProperty>(New<MidiMessage>(control, 176, 0, 0), type);
        if (withKey)
            mapping->key = New<KeyShortcutContainer>();
        midiMod::mididict_user->SetValue(Variant(name), Variant(mapping));
        return mapping;
    }
    void send(std::int64_t control, std::int64_t value, std::int64_t slot = -1)
    {
        // Carries the same 176 and 0 as the mapping's message, so the control number and the slot
        // tell a test's messages apart. Queuing raises nothing; the events come with Flush.
        auto message = New<MidiMessage>(control, 176, 0, value);
        message->deviceind = slot;
        midi->AddToQueue(message);
    }

    Ref<ZembrioMidi> midi = New<ZembrioMidi>();
    QStringList log;
    Ref<platform::Dictionary> saved;
    std::array<bool, 10> savedOpened{};
    std::array<QString, 10> savedNames;
};

TEST_F(Dispatcher, EachControlTypeRaisesItsEvent)
{
    // A null event means the message must raise nothing. The jog type counts from its centre 64
    // (60 gives -4, 70 gives 6), while the track scroll wraps at 128 (121 gives -7, 8 stays 8). A
    // plain button goes down even on value 0.
    const struct {
        std::int64_t type;
        bool key;
        std::int64_t value;
        const char* event;
    } cases[] = {
        {MidiType::Control, false, 127, "control a 1 -1"},
        {MidiType::ControlInverted, false, 127, "control a 0 -1"},
        {MidiType::InfiniteControl, false, 1, "step a 1"},
        {MidiType::InfiniteControl, false, 127, "step a -1"},
        {MidiType::InfiniteControl, false, 65, "step a 0.04688"},
        {MidiType::InfiniteControl, false, 62, "step a 0"},
        {MidiType::InfiniteControlInverted, false, 1, "step a -1"},
        {MidiType::Button, true, 0, "down a 1"},
        {MidiType::Button, false, 127, "control a 0 1"},
        {MidiType::ToggleButton, true, 100, "down a 0"},
        {MidiType::ToggleButton, true, 0, "up a"},
        {MidiType::ToggleButton, false, 100, "control a 0 1"},
        {MidiType::ToggleButton, false, 0, nullptr},
        {MidiType::JogBCD3000, false, 60, "step a -4"},
        {MidiType::JogBCD3000, false, 70, "step a 6"},
        {MidiType::JogBCD3000, false, 64, nullptr},
        {MidiType::TrackScroll, false, 121, "step a -7"},
        {MidiType::TrackScroll, false, 8, "step a 8"},
        {MidiType::TrackScroll, false, 64, nullptr},
        {MidiType::Led, false, 127, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", value " << c.value);
        log.clear();
        // Reusing the name replaces the mapping of the previous case; otherwise one message would
        // be answered by several types.
        map(QStringLiteral("a"), c.type, 5, c.key);
        send(5, c.value);
        midi->Flush();
        EXPECT_EQ(log, c.event ? QStringList{QString::fromLatin1(c.event)} : QStringList{});
    }
}

TEST_F(Dispatcher, OnlyTheLastOfConsecutiveFaderPositionsCounts)
{
    map(QStringLiteral("fader"), MidiType::Control, 7);
    map(QStringLiteral("knob"), MidiType::Control, 8);
    map(QStringLiteral("encoder"), MidiType::InfiniteControl, 9);
    for (std::int64_t v : {10, 20, 127})
        send(7, v);
    // Steps are relative, so dropping one would lose movement: both equal messages must arrive.
    send(9, 1);
    send(9, 1);
    send(8, 0);
    // Other controls lie between this position and the fader's earlier run, so it is reported
    // separately instead of replacing the 127.
    send(7, 0);
    midi->Flush();
    EXPECT_EQ(log, (QStringList{"control fader 1 -1", "step encoder 1", "step encoder 1", "control knob 0 -1",
                                "control fader 0 -1"}));
    EXPECT_TRUE(midi->queue.isEmpty());
}

TEST_F(Dispatcher, AMappingAnswersOnlyTheInputSlotOfItsDevice)
{
    pMidiModule::MidiInputOpened[2] = true;
    pMidiModule::SelectedInputDeviceName[2] = QStringLiteral("Pad");
    // The device is selected as "Pad" and mapped as "pad": the names match regardless of case.
    map(QStringLiteral("pad"), MidiType::Button, 5)->devicestr = QStringLiteral("pad");
    map(QStringLiteral("gone"), MidiType::Button, 5)->devicestr = QStringLiteral("Keys");
    send(5, 127, 2);
    send(5, 127, 0);
    // The right slot but an unmapped control, so no event follows.
    send(6, 127, 2);
    midi->Flush();
    EXPECT_EQ(log, QStringList{"control pad 0 1"});
}

TEST_F(Dispatcher, AFailingHandlerLeavesTheRestQueued)
{
    map(QStringLiteral("a"), MidiType::Button, 5, true);
    midi->ButtonDown = [](const QString&, const ZembrioMidi::Key&, std::int64_t) {
        throw std::runtime_error("handler failed");
    };
    send(5, 127);
    send(5, 127);
    EXPECT_THROW(midi->Flush(), std::runtime_error);
    // The message whose handler threw has left the queue, so a later flush would go on with the
    // second one and not repeat the first.
    EXPECT_EQ(midi->queue.size(), 1);
}

} // namespace
