// The fixture of the MIDI handler tests: a constructed main window, offscreen,
// whose MIDI poll is live (input goes to the main window), and a MIDI set-up
// of the test's own mappings. Messages are scripted into the window's
// dispatcher as from no open input device, so the mappings name none; one
// scheduler pass's MIDI poll (pass()) acts on them. The tick and
// microsecond clocks are the test's.
#pragma once

#include "tests/ui/mainwindow/assembly1test.h"

#include "input/keys/idletimer.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/library/sourcesext.h"
#include "input/midi/midimod.h"
#include "ui/kit/controls/tempknobs.h"
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "platform/clock.h"
#include "platform/dictionary.h"

#include <QStringList>

namespace miditest {

// A value control of the kind the handlers set that keeps its value itself,
// for the controls whose panel does not answer their value yet.
template <class T>
class Kept : public T {
public:
    double getvaluet() override { return kept; }
    void setvaluet(double x) override { kept = x; }
    double kept = 0;
};

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        clock = std::make_unique<platform::ManualClock>(1e9);
        scopedClock = std::make_unique<platform::ScopedClockSource>(*clock);
        construct();
        Globals::mainWindow = main;
        savedSendTo = pMidiModule::SendToIndex;
        pMidiModule::SendToIndex = 1;
        savedMappings = midiMod::mididict_user;
        midiMod::mididict_user = platform::New<platform::Dictionary>();
        savedFactor = midiMod::listsscroll10x;
        midiMod::ScrollWaveformExitTicks = {};
        midiMod::scrollpositioninfticks = {};
        midiMod::scrollpositioninfset = {};
        main->KeyInput->DeckKeyDown = [this](const QString& name, bool held, const ZembrioKeyCodeClass::Shortcut&) {
            keys << QStringLiteral("down ") + name + (held ? QStringLiteral(" held") : QString());
        };
        main->KeyInput->DeckKeyUp = [this](const QString& name, const ZembrioKeyCodeClass::Shortcut&) {
            keys << QStringLiteral("up ") + name;
        };
    }

    void TearDown() override
    {
        midiMod::mididict_user = savedMappings;
        mawra::sourcesextp = nullptr;
        midiMod::listsscroll10x = savedFactor;
        midiMod::tempKnobList.fill(nullptr);
        pMidiModule::SendToIndex = savedSendTo;
        if (main && main->MidiInput)
            main->MidiInput->Close();
        assembly1test::Fixture::TearDown();
        scopedClock.reset();
    }

    // A mapping of the action to controller number `control` (status 176,
    // control change on channel 1) of the given type; grouping as the
    // action's group.
    platform::Ref<MidiProperty> map(const QString& action, std::int64_t type, std::int64_t control,
                                    std::int64_t grouping = 0,
                                    const platform::Ref<KeyShortcutContainer>& key = nullptr)
    {
        auto mapping = platform::New<MidiProperty>(platform::New<MidiMessage>(control, 176, 0, 0), type);
        mapping->grouping = grouping;
        mapping->key = key;
        midiMod::mididict_user->SetValue(platform::Variant(action), platform::Variant(mapping));
        return mapping;
    }

    // One message of controller `control` with data value `value`, queued
    // as from no open device.
    void send(std::int64_t control, std::int64_t value)
    {
        auto message = platform::New<MidiMessage>(control, 176, 0, value);
        message->deviceind = -1;
        main->MidiInput->AddToQueue(message);
    }

    // The list shows a playlist of that many songs, no row selected.
    static void fill(const platform::Ref<songListsc>& list, int count)
    {
        auto playlist = Module2::NewEditPlaylist();
        for (int n = 0; n < count; ++n) {
            auto song = platform::New<Song>();
            song->titlevalue = QStringLiteral("Title %1").arg(n);
            playlist->itemvalue.append(platform::New<plit>(song));
        }
        // The sources panel's extension, which the library list asks where
        // its playlist stands; the start-up makes it.
        if (!mawra::sourcesextp)
            mawra::sourcesextp = platform::New<sourcesext>();
        // The window holds the library list's loads until its start-up ends.
        const auto held = list->lockload[0];
        list->lockload[0] = 0;
        list->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
        list->lockload[0] = held;
        ASSERT_EQ(list->ListCount(), count);
    }

    // One scheduler pass's MIDI poll.
    void pass() { main->MIDITIMER->DoAction(); }

    // The mapping's value straight into the handlers, as the dispatcher
    // raises it.
    void control(const QString& name, double value, std::int64_t grouping = 0)
    {
        auto mapping = platform::New<MidiProperty>(platform::New<MidiMessage>(1, 176, 0, 0), MidiType::Control);
        mapping->grouping = grouping;
        main->MidiInput->lprop = mapping;
        main->MidiInput_Control(main->MidiInput, name, value, -1, mapping);
    }
    void step(const QString& name, double value, std::int64_t grouping = 0)
    {
        auto mapping =
            platform::New<MidiProperty>(platform::New<MidiMessage>(1, 176, 0, 0), MidiType::InfiniteControl);
        mapping->grouping = grouping;
        main->MidiInput->lprop = mapping;
        main->MidiInput_InfiniteControl(main->MidiInput, name, value, mapping);
    }

    std::unique_ptr<platform::ManualClock> clock;
    std::unique_ptr<platform::ScopedClockSource> scopedClock;
    QStringList keys;
    platform::Ref<platform::Dictionary> savedMappings;
    std::int64_t savedSendTo = 0;
    std::int64_t savedFactor = 1;
};

} // namespace miditest
