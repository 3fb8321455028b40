// What the MIDI tests share: a fresh MIDI dictionary and index, input slot
// 0 named and marked open, the decoded messages of Take queued into the
// test's dispatcher, and a recorder of the messages sent to the outputs.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/values/midiproperty.h"
#include "input/midi/mappingindex.h"
#include "input/zembriomidi.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/bridge/pmidimodule.h"
#include "platform/dictionary.h"

#include <gtest/gtest.h>

#include <QList>

#include <array>

namespace miditest {

// Gives MIDI tests a closed world: an empty mapping dictionary, one open input named after this
// pad, and no opened outputs. The fixture installs itself as the main window's request receiver,
// so decoded messages land in its own dispatcher, and a recorder collects what is sent out. The
// global state it replaces is saved in SetUp and put back in TearDown, after which the lookup
// tables are rebuilt.
inline const QString pad = QStringLiteral("Test Pad");

struct Sent {
    std::int64_t slot, status, data1, data2;
    // Compares all four fields, so a test can match a recorded message as a whole.
    bool operator==(const Sent&) const = default;
};

class Fixture : public ::testing::Test, public mainwindow::Requests {
protected:
    void SetUp() override
    {
        savedDict = Globals::MIDIDict;
        Globals::MIDIDict = platform::New<platform::Dictionary>();
        savedNames = pMidiModule::SelectedInputDeviceName;
        savedIn = pMidiModule::MidiInputOpened;
        savedOut = pMidiModule::MidiOutputOpened;
        savedSendTo = pMidiModule::SendToIndex;
        pMidiModule::SelectedInputDeviceName = {};
        pMidiModule::SelectedInputDeviceName[0] = pad;
        pMidiModule::MidiInputOpened = {};
        pMidiModule::MidiInputOpened[0] = true;
        pMidiModule::MidiOutputOpened = {};
        // QueueMidiMessage accepts this destination number alone; with another one, messages would
        // not reach the dispatcher.
        pMidiModule::SendToIndex = 1;
        before = mainwindow::install(this);
        // The recorder holds a pointer to this fixture, so TearDown has to remove it before the
        // object goes away.
        pMidiModule::OutputRecorder = [this](std::int64_t slot, std::int64_t status, std::int64_t d1, std::int64_t d2) {
            sent.append({slot, status, d1, d2});
        };
        midiMod::severalind = {};
        midiMod::removeunsetuser();
    }
    void TearDown() override
    {
        pMidiModule::OutputRecorder = nullptr;
        mainwindow::install(before);
        pMidiModule::SelectedInputDeviceName = savedNames;
        pMidiModule::MidiInputOpened = savedIn;
        pMidiModule::MidiOutputOpened = savedOut;
        pMidiModule::SendToIndex = savedSendTo;
        // The dictionary must be back before removeunsetuser runs, or the tables would be rebuilt
        // from the test's mappings.
        Globals::MIDIDict = savedDict;
        midiMod::severalind = {};
        midiMod::removeunsetuser();
    }

    void QueueMidiMessage(std::int64_t sendTo, const platform::Ref<MidiMessage>& message) override
    {
        // Messages with a value of -1 are dropped here and do not enter the queue.
        if (sendTo == 1 && message->Value != -1)
            midi->AddToQueue(message);
    }

    // A mapping of the action in the MIDI dictionary, learned on the test
    // pad; the index is rebuilt.
    platform::Ref<MidiProperty> map(const QString& name, std::int64_t type, std::int64_t control,
                                    std::int64_t status = 176)
    {
        auto mapping = platform::New<MidiProperty>(platform::New<MidiMessage>(control, status, 0, 0), type);
        mapping->devicestr = pad;
        Globals::MIDIDict->SetValue(platform::Variant(name), platform::Variant(mapping));
        // A mapping put into the dictionary is not in the lookup tables until they are rebuilt.
        midiMod::removeunsetuser();
        return mapping;
    }

    platform::Ref<ZembrioMidi> midi = platform::New<ZembrioMidi>();
    QList<Sent> sent;

private:
    platform::Ref<platform::Dictionary> savedDict;
    std::array<QString, 10> savedNames;
    std::array<bool, 10> savedIn{}, savedOut{};
    std::int64_t savedSendTo = 0;
    mainwindow::Requests* before = nullptr;
};

} // namespace miditest
