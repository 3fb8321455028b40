// The LED set-up window on a real offscreen window, driven by QTest clicks
// and keys, with the MIDI output recorder in place of the engine: what each
// step sends to the open output slots, the status row that Shift brings,
// the LED bytes typed there, and "Set" binding the index and slot and
// writing the set-up.
#include "ui/dialogs/midi/midiledwin.h"

#include "tests/ui/dialogs/midi/midisetuptest.h"

#include "input/zembriomidi.h"
#include "platform/clock.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/midi/midisetupfiles.h"
#include "ui/dialogs/prefwin/prefwincontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"

#include <QWidget>

#include <algorithm>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

struct Sent {
    std::int64_t slot, status, data1, data2;
    bool operator==(const Sent&) const = default;
    bool operator<(const Sent& o) const
    {
        return std::tie(slot, status, data1, data2) < std::tie(o.slot, o.status, o.data1, o.data2);
    }
};

class LedWindow : public midisetuptest::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        savedOutNames = pMidiModule::SelectedOutputDeviceName;
        savedInNames = pMidiModule::SelectedInputDeviceName;
        savedOut = pMidiModule::MidiOutputOpened;
        pMidiModule::SelectedOutputDeviceName = {};
        pMidiModule::SelectedOutputDeviceName[1] = QStringLiteral("Pad Out");
        pMidiModule::SelectedOutputDeviceName[2] = QStringLiteral("Lights");
        pMidiModule::SelectedOutputDeviceName[3] = QStringLiteral("Closed One");
        pMidiModule::SelectedInputDeviceName = {};
        pMidiModule::SelectedInputDeviceName[1] = QStringLiteral("Pad In");
        // Slots B and C have an open output, D's device is not open.
        pMidiModule::MidiOutputOpened = {};
        pMidiModule::MidiOutputOpened[1] = true;
        pMidiModule::MidiOutputOpened[2] = true;
        midiMod::ledstatus = 176;
        midiMod::ledvalue = 127;
        pMidiModule::OutputRecorder = [this](std::int64_t slot, std::int64_t status, std::int64_t d1, std::int64_t d2) {
            sent.append({slot, status, d1, d2});
        };
    }
    void TearDown() override
    {
        if (MidiLedWin::exists())
            MidiLedWin::instance()->CloseWindow();
        pMidiModule::OutputRecorder = nullptr;
        pMidiModule::SelectedOutputDeviceName = savedOutNames;
        pMidiModule::SelectedInputDeviceName = savedInNames;
        pMidiModule::MidiOutputOpened = savedOut;
        WindowFixture::TearDown();
    }

    Ref<MidiLedWin> opened(std::int64_t index, std::int64_t slot = 1)
    {
        MidiLedWin::LearnWindow learn;
        learn.MidiInput = midi;
        learn.slot = slot;
        learn.SetMessage = [this](const Ref<MidiMessage>& message) {
            bound.append(message);
            if (onBind)
                onBind(message);
        };
        learn.Write = [this] {
            ++writes;
            if (onWrite)
                onWrite();
        };
        return MidiLedWin::open(index, learn);
    }
    // One LED switch: every index of the open slots off, then the one lit.
    void expectOneSwitch(std::int64_t slot, std::int64_t index, std::int64_t status = 176, std::int64_t value = 127)
    {
        ASSERT_EQ(sent.size(), 257);
        QList<Sent> offs = sent.first(256);
        std::sort(offs.begin(), offs.end());
        QList<Sent> wanted;
        for (const std::int64_t open : {1, 2})
            for (std::int64_t i = 0; i < 128; ++i)
                wanted.append({open, status, i, 0});
        EXPECT_EQ(offs, wanted);
        EXPECT_EQ(sent.last(), (Sent{slot, status, index, value}));
    }
    static bool placed(const MidiLedWin& window, const Ref<sc>& control)
    {
        const auto& all = window.Main->Controls;
        return std::find(all.begin(), all.end(), control) != all.end();
    }

    Ref<ZembrioMidi> midi = New<ZembrioMidi>();
    QList<Sent> sent;
    QList<Ref<MidiMessage>> bound;
    int writes = 0;
    std::function<void(const Ref<MidiMessage>&)> onBind;
    std::function<void()> onWrite;

private:
    std::array<QString, 10> savedOutNames, savedInNames;
    std::array<bool, 10> savedOut{};
};

TEST_F(LedWindow, OpeningDarkensEveryOpenSlotAndLightsTheIndexOnTheLearnWindowsSlot)
{
    const Ref<MidiLedWin> window = opened(5);
    exposed(*window);
    EXPECT_EQ(window->window()->width(), 362);
    EXPECT_EQ(window->window()->height(), 212);
    // The pop-up's selection lit index 0 once; then index 5.
    ASSERT_EQ(sent.size(), 2 * 257);
    EXPECT_EQ(sent[256], (Sent{1, 176, 0, 127}));
    sent = sent.mid(257);
    expectOneSwitch(1, 5);
    EXPECT_EQ(window->LedIndexText->TextValue, QStringLiteral("5"));
    EXPECT_EQ(window->devpopup->listn(), 1);
    ASSERT_EQ(window->devpopup->Item.size(), 10);
    EXPECT_EQ(window->devpopup->Item[0], QStringLiteral("A: "));
    EXPECT_EQ(window->devpopup->Item[1], QStringLiteral("B: Pad Out"));
    EXPECT_EQ(window->devpopup->Item[9], QStringLiteral("J: "));

    // Without Shift: no status row, the pop-up at 98 and the buttons at 124.
    EXPECT_FALSE(window->statusRow);
    for (const Ref<sc>& control : {Ref<sc>(window->statustext), Ref<sc>(window->statusf), Ref<sc>(window->valuef)})
        EXPECT_FALSE(placed(*window, control)) << control->s_name.toStdString();
    EXPECT_EQ(window->captiontext->lef, 11);
    EXPECT_EQ(window->LedIndexText->lef, 81);
    EXPECT_EQ(window->devpopup->topp, 98);
    std::int64_t left = 16;
    for (const Ref<dialogbutton>& button : {window->PrevLedButton1, window->PrevLedButton, window->OKButton,
                                            window->NextLedButton, window->NextLedButton1}) {
        EXPECT_EQ(button->lef, left);
        EXPECT_EQ(button->topp, 124);
        left += 68;
    }
    grab(*window, QStringLiteral("led-plain"));

    // Slot C chosen from the pop-up's menu: all off again and the index lit
    // there.
    sent.clear();
    {
        // The press opens the menu and the release keeps it open when it
        // comes within the double-click time: a clock that stands still
        // keeps a slow machine's release within it.
        platform::ManualClock still;
        const platform::ScopedClockSource frozen(still);
        click(*window, window->devpopup);
    }
    const Ref<DMenu> menu = window->Main->CurrentMenu;
    ASSERT_TRUE(menu) << "the pop-up opens its own menu";
    // The menu opens on the row under the pointer; the keys move to C.
    for (int i = 0; i < 10 && menu->SelectedItem() != 2; ++i)
        QTest::keyClick(window->Main->canvas(), menu->SelectedItem() < 2 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(menu->SelectedItem(), 2);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_EQ(window->devpopup->listn(), 2);
    expectOneSwitch(2, 5);
}

TEST_F(LedWindow, StepsWrapAtTheEndsAndTheArrowKeysStepLikeTheButtons)
{
    enum Gesture { Next, Prev, NextTen, Zero, RightKey, LeftKey };
    const struct {
        std::int64_t from;
        Gesture gesture;
        std::int64_t to;
    } cases[] = {{127, Next, 0},  {0, Prev, 127},   {120, NextTen, 0},  {117, NextTen, 127}, {64, Zero, 0},
                 {5, Next, 6},    {5, Prev, 4},     {5, RightKey, 6},   {5, LeftKey, 4},     {127, RightKey, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " gesture " + std::to_string(int(c.gesture)));
        const Ref<MidiLedWin> window = opened(c.from);
        exposed(*window);
        sent.clear();
        switch (c.gesture) {
        case Next: click(*window, window->NextLedButton); break;
        case Prev: click(*window, window->PrevLedButton); break;
        case NextTen: click(*window, window->NextLedButton1); break;
        case Zero: click(*window, window->PrevLedButton1); break;
        case RightKey: QTest::keyClick(window->Main->canvas(), Qt::Key_Right); break;
        case LeftKey: QTest::keyClick(window->Main->canvas(), Qt::Key_Left); break;
        }
        EXPECT_EQ(window->lastled, c.to);
        EXPECT_EQ(window->LedIndexText->TextValue, QString::number(c.to));
        expectOneSwitch(1, c.to);
        window->CloseWindow();
    }
    EXPECT_TRUE(bound.isEmpty()) << "closing otherwise binds nothing";
    EXPECT_EQ(writes, 0);
}

TEST_F(LedWindow, ShiftAtOpeningShowsTheStatusRowWhoseBytesApplyFromTheNextSwitch)
{
    // Shift held as the window opens, released before anything is typed;
    // the window, once made, keeps the key state.
    MidiLedWin::instance();
    QWidget keys;
    QTest::keyPress(&keys, Qt::Key_Shift);
    const Ref<MidiLedWin> window = opened(5);
    QTest::keyRelease(&keys, Qt::Key_Shift);
    exposed(*window);
    EXPECT_TRUE(window->statusRow);
    const struct {
        Ref<sc> control;
        std::int64_t left, top;
    } places[] = {{window->statustext, 16, 98}, {window->statusf, 16, 122},      {window->valuef, 114, 122},
                  {window->devpopup, 16, 150},  {window->PrevLedButton1, 16, 176}, {window->NextLedButton1, 288, 176}};
    for (const auto& p : places) {
        EXPECT_TRUE(placed(*window, p.control)) << p.control->s_name.toStdString();
        EXPECT_EQ(p.control->lef, p.left) << p.control->s_name.toStdString();
        EXPECT_EQ(p.control->topp, p.top) << p.control->s_name.toStdString();
    }
    EXPECT_EQ(window->statusf->Text(), QStringLiteral("176"));
    EXPECT_EQ(window->valuef->Text(), QStringLiteral("127"));
    const QImage image = grab(*window, QStringLiteral("led"));
    // The index is drawn in its label's middle.
    bool drawn = false;
    for (int x = 150; x < 210 && !drawn; ++x)
        drawn = image.pixelColor(x, 70) != image.pixelColor(5, 70);
    EXPECT_TRUE(drawn);

    const struct {
        const char* status;
        const char* value;
        std::int64_t sentStatus, sentValue;
    } bytes[] = {{"100", "127", 128, 127}, {"300", "127", 255, 127}, {"", "64", 176, 64},
                 {"0", "1", 176, 1},       {"144.9", "x", 144, 0}};
    for (const auto& b : bytes) {
        SCOPED_TRACE(std::string(b.status) + " | " + b.value);
        sent.clear();
        typeInto(*window, window->statusf, QLatin1String(b.status));
        typeInto(*window, window->valuef, QLatin1String(b.value));
        EXPECT_TRUE(sent.isEmpty()) << "typing sends nothing";
        click(*window, window->NextLedButton);
        click(*window, window->PrevLedButton);
        sent = sent.mid(257);
        expectOneSwitch(1, 5, b.sentStatus, b.sentValue);
    }
    // In a focused field the arrows move the caret, not the LED.
    sent.clear();
    click(*window, window->valuef);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Left);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Right);
    EXPECT_EQ(window->lastled, 5);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(LedWindow, SetBindsTheIndexAndSlotWritesTheSetupAndLeavesTheLedLit)
{
    // The learn window's part as it does it: the mapping of its current row
    // gets the message with the input device of the slot, the set-up file
    // is written.
    const Ref<FolderItem> setup = make(user, QStringLiteral("Mixer.zhc"), "old");
    const Ref<MidiProperty> mapping =
        Globals::MIDIDict->Value(platform::Variant(midisetuptest::learned)).ObjectValue<MidiProperty>();
    onBind = [&](const Ref<MidiMessage>& message) {
        mapping->Message = New<MidiMessage>(message->ControlID, message->ControlID2, message->ControlID3,
                                            message->Value);
        mapping->devicestr = pMidiModule::SelectedInputDeviceName[std::size_t(message->deviceind)];
    };
    onWrite = [&] { midisetupfiles::writeSelected({setup}, 0, QStringLiteral("Mixer")); };
    for (const bool byReturn : {false, true}) {
        SCOPED_TRACE(byReturn ? "Return" : "Set");
        bound.clear();
        writes = 0;
        const Ref<MidiLedWin> window = opened(4);
        exposed(*window);
        click(*window, window->NextLedButton);
        sent.clear();
        if (byReturn)
            QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
        else
            click(*window, window->OKButton);
        EXPECT_FALSE(MidiLedWin::exists());
        EXPECT_TRUE(sent.isEmpty()) << "the lit LED stays lit";
        ASSERT_EQ(bound.size(), 1);
        EXPECT_EQ(bound[0]->ControlID, 5);
        EXPECT_EQ(bound[0]->ControlID2, 0);
        EXPECT_EQ(bound[0]->ControlID3, 0);
        EXPECT_EQ(bound[0]->Value, 0);
        EXPECT_EQ(bound[0]->deviceind, 1);
        EXPECT_EQ(writes, 1);
        const auto stream = written(setup);
        ASSERT_TRUE(stream);
        const Ref<MidiProperty> stored = (*stream)->GetMidiProperty(midisetuptest::learned);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->ControlIndex(), 5);
        EXPECT_EQ(stored->devicestr, QStringLiteral("Pad In"));
        EXPECT_EQ((*stream)->gin(QStringLiteral("midiledstatus")), 176);
        mapping->Message = nullptr;
    }
    EXPECT_EQ(mapping->devicestr, QStringLiteral("Pad In"));
}

} // namespace
