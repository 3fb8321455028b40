// The MIDI learn window on a real offscreen window with the generated skin:
// a fresh settings object, an empty user controller folder, a shortcut
// group of the test's actions (the keyboard part of the MIDI vocabulary),
// a manual clock, named devices in the MIDI layer opened without the
// engine, the main window's dispatcher and the routing of polled messages
// stood in for, the LED bytes recorded and the questions answered.
// Grabs to build/screens/ui-midi-learn/.
#pragma once

#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "input/keys/keybmod.h"
#include "input/midi/mappingindex.h"
#include "input/midi/midisetupwriter.h"
#include "input/shortcuts/shortcutgroups.h"
#include "input/zembriomidi.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/bridge/pmidimodule.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "platform/clock.h"
#include "platform/dictionary.h"
#include "ui/dialogs/midi/midiwin.h"
#include "ui/dialogs/midi/midiwinmain.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/windowm.h"

#include "tests/input/shortcutstate.h"
#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <array>

namespace midiwintest {

inline const QString label = QStringLiteral("ui-midi-learn");
// The device name that setup() writes into each binding and padOnSlotA() gives to slot 0. Both
// take it from here, so the bindings in a set-up file name the device that is open.
inline const QString pad = QStringLiteral("Test Pad");

// The keyboard actions of the test's vocabulary: name, common (maingroup 1),
// menu item.
struct Action {
    const char* name;
    bool common;
    bool menu;
};
// SetUp stores each entry under its name as a dictionary key, so the names must stay distinct. The
// one menu item is also marked common.
inline const Action actions[] = {
    {"Deck Left: play/pause", true, false}, {"Deck Left: cue", false, false},
    {"Deck Right: play/pause", true, false}, {"Deck C: sync", false, false},
    {"Selected Deck: pitch reset", true, false}, {"Prelisten: play", false, false},
    {"Lists: Scroll Up", true, false}, {"__Menu: Open File", true, true},
    {"Samples: play 1", false, false}, {"Transition: Longer Fades", false, false},
    {"Editor A: record", false, false}, {"Controller Several A", false, false},
};

// Answers each question at once, so that a test never waits on a modal dialog.
class AnsweredWindows : public DrawnWindows {
public:
    void AskQuestion(QuestionWindow& window) override
    {
        // Recorded before the key press, so the text is kept whichever answer follows, and the
        // list shows the order in which the questions came.
        asked.append(window.message);
        if (yes)
            window.PressReturn();
        else
            window.PressEscape();
    }
    // Return by default. A test sets this to false before the step that asks, to have the question
    // answered with Escape.
    bool yes = true;
    QStringList asked;
};

// The main window's dispatcher, and the routing of polled messages to the
// dispatcher that listens.
class Stand : public MidiWinMainWindow, public mainwindow::Requests {
public:
    platform::Ref<ZembrioMidi> dispatcher() override { return main; }
    void QueueMidiMessage(std::int64_t sendTo, const platform::Ref<MidiMessage>& message) override
    {
        // The window's dispatcher is looked up for each message, so 2 reaches whichever one is
        // current at that moment. Any other index, or a dispatcher that is null, drops the
        // message.
        const platform::Ref<ZembrioMidi> to = sendTo == 1 ? main : sendTo == 2 ? MidiWin::MidiInput : nullptr;
        if (to)
            to->AddToQueue(message);
    }
    platform::Ref<ZembrioMidi> main = platform::New<ZembrioMidi>();
};

// One recorded output message, with its fields in the argument order of OutputRecorder. The
// defaulted comparison lets a test check a whole list against the expected bytes.
struct Sent {
    std::int64_t slot, status, data1, data2;
    bool operator==(const Sent&) const = default;
};

// Replaces global state for each test: SetUp keeps most of the old values in the saved and
// previous members, and TearDown puts them back. A global newly changed in SetUp needs its
// counterpart in TearDown, or it leaks into later tests of the same process.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        skintest::freshSkin();
        imageModul::UpdateSkin();
        imageModul::defaultColors(0);
        // Not saved like the other globals: TearDown leaves the pointer null, so a later test has
        // to make its own settings.
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        previousWindows = SetWindows(&windows);
        clockSource = std::make_unique<platform::ScopedClockSource>(clock);
        clock.advanceTicks(1000);
        inputtest::resetShortcutState();
        savedDict = Globals::MIDIDict;
        Globals::MIDIDict = platform::New<platform::Dictionary>();
        savedDefinitions = effm::effparamdefinep;
        effm::effparamdefinep = platform::New<effParamDefine>();
        savedSamplers = prefmo::numSamplers;
        prefmo::numSamplers = 3;
        savedInNames = pMidiModule::SelectedInputDeviceName;
        savedOutNames = pMidiModule::SelectedOutputDeviceName;
        savedIn = pMidiModule::MidiInputOpened;
        savedOut = pMidiModule::MidiOutputOpened;
        savedInDevices = pMidiModule::MidiInputDevice;
        savedOutDevices = pMidiModule::MidiOutputDevice;
        savedInited = pMidiModule::inited;
        savedSendTo = pMidiModule::SendToIndex;
        savedPreset = pMidiModule::lastpreset;
        // The empty braces reset all ten slots at once, to empty names here and to false for the
        // opened flags below.
        pMidiModule::SelectedInputDeviceName = {};
        pMidiModule::SelectedOutputDeviceName = {};
        pMidiModule::MidiInputOpened = {};
        pMidiModule::MidiOutputOpened = {};
        pMidiModule::MidiInputDevice.clear();
        pMidiModule::MidiOutputDevice.clear();
        pMidiModule::inited = true;
        pMidiModule::SendToIndex = 1;
        pMidiModule::lastpreset = -1;
        // Accepts every index, so opening a device succeeds without hardware.
        pMidiModule::DeviceOpener = [](std::int64_t) { return true; };
        // The lambda holds this fixture's address, so TearDown has to remove it before the fixture
        // is destroyed.
        pMidiModule::OutputRecorder = [this](std::int64_t slot, std::int64_t status, std::int64_t d1,
                                             std::int64_t d2) { sent.append({slot, status, d1, d2}); };
        // The same stand serves in two roles, as the window's main window and as the receiver of
        // requests. Both calls hand back the previous object for TearDown.
        beforeMain = midiWinMainWindow().set(&stand);
        beforeRequests = mainwindow::install(&stand);
        userFolder = Globals::GetControllerFolderItemUser(QString());
        // The first lookup serves only to find the path. Everything below it is deleted, so files
        // from an earlier test cannot show up, and the folder item is then fetched afresh.
        QDir(userFolder->NativePath()).removeRecursively();
        userFolder = Globals::GetControllerFolderItemUser(QString());
        auto group = platform::New<ksdict>(QStringLiteral("Group 1"));
        for (const Action& a : actions) {
            auto record = platform::New<KeyShortcutContainer>(-1, false, false, false, false);
            // For example, "Deck Left: play/pause" gets maingroup 1 and "Deck Left: cue" gets 0.
            record->maingroup = a.common ? 1 : 0;
            record->ismenuitem = a.menu;
            group->dic->SetValue(QString::fromUtf8(a.name), record);
        }
        keybmod::ksdi.append(group);
        keybmod::removeUnsetshortcutsUser();
        keybmod::curShGroupSet(0);
    }
    void TearDown() override
    {
        // The window closes first, while the stand, the devices and the dictionaries it was opened
        // with are still in place.
        if (const platform::Ref<MidiWin> open = MidiWin::current())
            open->CloseWindow();
        // Runs the event loop briefly, so that events queued by the closing are handled before the
        // globals change back.
        QTest::qWait(1);
        keybmod::midiwinopen = false;
        mainwindow::install(beforeRequests);
        midiWinMainWindow().set(beforeMain);
        pMidiModule::OutputRecorder = nullptr;
        pMidiModule::DeviceOpener = nullptr;
        pMidiModule::SelectedInputDeviceName = savedInNames;
        pMidiModule::SelectedOutputDeviceName = savedOutNames;
        pMidiModule::MidiInputOpened = savedIn;
        pMidiModule::MidiOutputOpened = savedOut;
        pMidiModule::MidiInputDevice = savedInDevices;
        pMidiModule::MidiOutputDevice = savedOutDevices;
        pMidiModule::inited = savedInited;
        pMidiModule::SendToIndex = savedSendTo;
        pMidiModule::lastpreset = savedPreset;
        prefmo::numSamplers = savedSamplers;
        effm::effparamdefinep = savedDefinitions;
        Globals::MIDIDict = savedDict;
        midiMod::removeunsetuser();
        inputtest::resetShortcutState();
        clockSource.reset();
        SetWindows(previousWindows);
        Globals::Prefs = nullptr;
    }

    // A set-up file in the user folder, written from a dictionary read
    // without a file and the given bindings (action, control, status).
    platform::Ref<platform::FolderItem> setup(const QString& name,
                                              const QList<std::tuple<QString, std::int64_t, std::int64_t>>& bound = {})
    {
        // Whatever the dictionary held is lost here and again at the end, so call this before
        // building mappings that a test wants to keep.
        Globals::MIDIDict->Clear();
        platform::New<MidiSetupWriter>()->Read(QString());
        for (const auto& [action, control, status] : bound) {
            // The action must be one that the read above put into the dictionary, because the
            // entry is used without a null check.
            const auto p = Globals::MIDIDict->Value(platform::Variant(action)).ObjectValue<MidiProperty>();
            // Control comes before status, the reverse of note(): a binding {"Deck Left: cue", 36,
            // 144} gives control 36 with status 144.
            p->Message = platform::New<MidiMessage>(control, status, 0, 0);
            p->devicestr = pad;
        }
        const platform::Ref<platform::FolderItem> file = userFolder->Child(name + QStringLiteral(".zhc"));
        platform::New<MidiSetupWriter>()->Write(file);
        // Emptied again, so that a mapping found later came from loading the file and not from
        // writing it.
        Globals::MIDIDict->Clear();
        return file;
    }

    // Slot 0 holds the pad, opened without the engine.
    static void padOnSlotA()
    {
        auto device = platform::New<pMidiModule::pMidiDevice>();
        device->Name = pad;
        // One device object goes into both lists. SetUp cleared them, so it lands at index 0,
        // matching the slot filled below; a second call would append it again.
        pMidiModule::MidiInputDevice.append(device);
        pMidiModule::MidiOutputDevice.append(device);
        pMidiModule::SelectedInputDeviceName[0] = pad;
        pMidiModule::SelectedOutputDeviceName[0] = pad;
        pMidiModule::MidiInputOpened[0] = true;
        pMidiModule::MidiOutputOpened[0] = true;
    }

    // The window opened as the menu opens it, shown and exposed.
    static platform::Ref<MidiWin> opened()
    {
        const platform::Ref<MidiWin> window = MidiWin::open();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        QTest::qWait(20);
        return window;
    }
    // The list row of the action, -1 when not listed.
    static std::int64_t rowOf(const platform::Ref<MidiWin>& window, const QString& action)
    {
        // Column 3 of a row holds the action's name. The first match wins.
        for (std::int64_t r = 0; r < window->List->ListCount(); ++r)
            if (window->ProgrammerRow[r][3] == action)
                return r;
        return -1;
    }
    // The names in row order, so a test can check sorting and filtering together.
    static QStringList listed(const platform::Ref<MidiWin>& window)
    {
        QStringList names;
        for (std::int64_t r = 0; r < window->List->ListCount(); ++r)
            names.append(window->ProgrammerRow[r][3]);
        return names;
    }
    static platform::Ref<MidiProperty> mapping(const QString& action)
    {
        return Globals::MIDIDict->Value(platform::Variant(action)).ObjectValue<MidiProperty>();
    }
    template <class Control>
    static void click(const platform::Ref<MidiWin>& window, const platform::Ref<Control>& control)
    {
        // The centre in canvas coordinates: lef 10 and wid 40 give x 30.
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, at);
    }
    // The middle of a cell of the action list (as scrolled), on the canvas.
    static QPoint rowPoint(const platform::Ref<MidiWin>& window, std::int64_t row, int x = 60)
    {
        const std::int64_t height = window->List->DefaultRowHeight();
        // With rows 20 high, the list at 100 and scrolled to row 2, row 5 gives 100 + 3 * 20 + 10
        // = 170. Row 1 would give 90, above the list, so scroll the row into view first.
        const std::int64_t y = window->ListView->topp + (row - window->List->ScrollPosition()) * height + height / 2;
        return QPoint(int(window->ListView->lef + x), int(y));
    }
    // A note-on (velocity 100) of that note from slot 0, as the poll takes it.
    static void note(std::int64_t number) { pMidiModule::Take(0, 144, number, 100); }
    static QImage grab(const platform::Ref<MidiWin>& window, const QString& name)
    {
        // The image is returned as well as saved, so a test can check its pixels.
        const QImage image = window->window()->grab().toImage();
        guitest::saveScreen(label, name, image);
        return image;
    }

    AnsweredWindows windows;
    Stand stand;
    // Filled from SetUp onwards, so it also holds what opening the window sends. Clear it before a
    // step whose bytes are to be checked alone.
    QList<Sent> sent;
    platform::ManualClock clock;
    // Declared after the clock it refers to, so it would be destroyed first even if TearDown had
    // not reset it.
    std::unique_ptr<platform::ScopedClockSource> clockSource;
    platform::Ref<platform::FolderItem> userFolder;

private:
    DialogWindows* previousWindows = nullptr;
    MidiWinMainWindow* beforeMain = nullptr;
    mainwindow::Requests* beforeRequests = nullptr;
    platform::Ref<platform::Dictionary> savedDict;
    platform::Ref<effParamDefine> savedDefinitions;
    std::int64_t savedSamplers = 0;
    std::array<QString, 10> savedInNames, savedOutNames;
    std::array<bool, 10> savedIn{}, savedOut{};
    // Copies of the lists, not of the devices: the same device objects return to the MIDI layer
    // afterwards.
    QList<platform::Ref<pMidiModule::pMidiDevice>> savedInDevices, savedOutDevices;
    bool savedInited = false;
    std::int64_t savedSendTo = 0, savedPreset = -1;
};

} // namespace midiwintest
