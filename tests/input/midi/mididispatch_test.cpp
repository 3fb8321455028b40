// The MIDI dispatcher fed through the input decoding (Take) on a named open
// input slot: the events of the control types, the several slots, the
// hold-off, the raw read, the display mode, and the LED output as the
// messages sent to the outputs.
#include "input/midi/ledsources.h"
#include "miditest.h"
#include "model/bridge/amo.h"
#include "platform/clock.h"

#include <QStringList>

#include <optional>

using platform::New;
using platform::Ref;

namespace {

// Replaces the dispatcher's four callbacks with ones that each append a line of text to log. A
// test can then compare the kind, order and number of events in a single list comparison.
class Dispatch : public miditest::Fixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the callbacks below are put on the fixture's midi
        // object.
        miditest::Fixture::SetUp();
        midi->ButtonDown = [this](const QString& name, const ZembrioMidi::Key&, std::int64_t noRepeat) {
            log << QStringLiteral("down %1 %2").arg(name).arg(noRepeat);
        };
        midi->ButtonUp = [this](const QString& name, const ZembrioMidi::Key&) { log << "up " + name; };
        midi->Control = [this](const QString& name, double value, double press, const ZembrioMidi::Property&) {
            // Six significant digits are enough to show the smallest steps used here, such as
            // 0.046875, without rounding.
            log << QStringLiteral("control %1 %2 %3").arg(name).arg(value, 0, 'g', 6).arg(press);
        };
        midi->InfiniteControl = [this](const QString& name, double step, const ZembrioMidi::Property&) {
            log << QStringLiteral("step %1 %2").arg(name).arg(step, 0, 'g', 6);
        };
    }
    // Control change `control` (first data byte) on channel 1, as the input
    // slot 0 delivers it.
    void cc(std::int64_t data1, std::int64_t value) { pMidiModule::Take(0, 176, data1, value); }
    // Lets the dispatcher work through what Take delivered and returns the events logged since the
    // last call. The log is emptied each time, so one case cannot leak into the next.
    QStringList flush()
    {
        midi->Flush();
        const QStringList got = log;
        log.clear();
        return got;
    }
    QStringList log;
};

TEST_F(Dispatch, EachControlTypeRaisesItsEvent)
{
    // map takes a control number that is one more than the data byte, so control 8 answers to
    // cc(7, ...).
    map(QStringLiteral("fader"), 0, 8);                          // data byte 7
    map(QStringLiteral("encoder"), 2, 11);                       // 10
    map(QStringLiteral("scroll"), 9, 13);                        // 12
    // With a key set, the button raises ButtonDown. The tests below map the same type without
    // setting one and get Control with a press of 1.
    map(QStringLiteral("button"), 4, 21)->key = New<KeyShortcutContainer>(); // 20

    // Three positions of one fader: one Control with the third.
    cc(7, 10);
    cc(7, 50);
    cc(7, 127);
    EXPECT_EQ(flush(), QStringList{QStringLiteral("control fader 1 -1")});

    // The encoder's small steps are multiples of 1/64: 0.046875 is 3/64 and 0.015625 is 1/64.
    // Values 1 and 127 are full steps in opposite directions. The scroll type reads 121 as 121 -
    // 128 = -7. A null event means that nothing may be raised.
    const struct {
        std::int64_t data1, value;
        const char* event;
    } cases[] = {
        {10, 65, "step encoder 0.046875"}, {10, 63, "step encoder 0.015625"}, {10, 1, "step encoder 1"},
        {10, 127, "step encoder -1"},      {12, 121, "step scroll -7"},      {12, 64, nullptr},
        {20, 127, "down button 1"},        {20, 0, "down button 1"},
    };
    for (const auto& c : cases) {
        // Packs both bytes into one number for the failure message: data byte 10 with value 65
        // shows as 10065.
        SCOPED_TRACE(c.data1 * 1000 + c.value);
        cc(c.data1, c.value);
        EXPECT_EQ(flush(), c.event ? QStringList{QLatin1String(c.event)} : QStringList{});
    }
}

TEST_F(Dispatch, AMappingOnASeveralSlotActsOnlyAtItsGroupsPosition)
{
    // Slot 9 is B2: group 1, position 1.
    map(QStringLiteral("on B2"), 4, 31)->several = 9;
    // Shares the control but has no several slot, so its event proves that the message arrived
    // even when "on B2" stays silent.
    map(QStringLiteral("always"), 4, 31);
    // Slots read from a file past D16 or below "none" have no group
    // position: they never act, even where the split would give one.
    map(QStringLiteral("past the slots"), 4, 31)->several = 40;
    map(QStringLiteral("below the slots"), 4, 31)->several = -2;
    midiMod::removeunsetuser();
    // These are the positions a plain split by eight gives for the two bad slots: 40 = 3 * 8 + 16
    // is group 3, position 16, and -2 is group 0, position -2. Both would match here, so only a
    // range check on the slot keeps them from acting.
    midiMod::severalind[3] = 16;
    midiMod::severalind[0] = -2;
    for (const std::int64_t position : {0, 1, 2}) {
        midiMod::severalind[1] = position;
        cc(30, 127);
        QStringList expected;
        if (position == 1)
            expected << QStringLiteral("control on B2 0 1");
        expected << QStringLiteral("control always 0 1");
        EXPECT_EQ(flush(), expected) << "position " << position;
    }
    EXPECT_EQ(midiMod::severalub[1], 1);
    EXPECT_EQ(midiMod::severalub[3], -1) << "slot 40 counts in no group";
    EXPECT_EQ(midiMod::severaldisplist[9], QStringLiteral("on B2"));
}

TEST_F(Dispatch, MessagesWithinTheHoldOffAreDropped)
{
    // The manual clock must be in place before Ticks() is read below, so that the deadline and the
    // later checks use the same time.
    platform::ManualClock clock(1e9);
    platform::ScopedClockSource scoped(clock);
    map(QStringLiteral("button"), 4, 21);
    midi->ignorewait = platform::Ticks() + 30;
    cc(20, 127);
    EXPECT_TRUE(flush().isEmpty());
    // At 29 ticks the message is still dropped; at 30, when the time equals ignorewait, it passes
    // and the deadline is reset to 0. The two earlier messages are lost, not delivered late.
    clock.advanceTicks(29);
    cc(20, 127);
    EXPECT_TRUE(flush().isEmpty());
    clock.advanceTicks(1);
    cc(20, 127);
    EXPECT_EQ(flush(), QStringList{QStringLiteral("control button 0 1")});
    EXPECT_EQ(midi->ignorewait, 0);
}

TEST_F(Dispatch, TheRawReadTakesTheNewestAndSkipsOneAfterTheLedsWentOff)
{
    cc(1, 10);
    cc(2, 20);
    cc(3, 30);
    // The raw read hands out the newest message with its value unscaled, 30 here, and discards the
    // older two along with it.
    const Ref<MidiMessage> newest = midi->FlushRaw();
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->ControlID, 4);
    EXPECT_EQ(newest->Value, 30);
    EXPECT_TRUE(midi->queue.isEmpty());
    EXPECT_FALSE(midi->FlushRaw()) << "an empty queue";

    // Switching the LEDs off arms a skip for one read only: that message still leaves the queue
    // but is not returned, and the next one is.
    midi->FlushAllLeds();
    cc(1, 10);
    EXPECT_FALSE(midi->FlushRaw()) << "the first read after the LEDs went off";
    EXPECT_TRUE(midi->queue.isEmpty());
    cc(1, 10);
    EXPECT_TRUE(midi->FlushRaw());
}

// Names exist for 0 to 79, and an index beyond either end gives an empty text. Entries 3 and 29
// order their words differently, so one deck's names cannot be derived from the other's by
// changing the letter.
TEST(DispatcherNames, KeyActionNames)
{
    EXPECT_EQ(ZembrioMidi::KeyActionName(29), QStringLiteral("Deck B: Toggle Rate"));
    EXPECT_EQ(ZembrioMidi::KeyActionName(3), QStringLiteral("Deck A: Rate Toggle"));
    EXPECT_EQ(ZembrioMidi::KeyActionName(0), QStringLiteral("Deck A: Play/Pause"));
    EXPECT_EQ(ZembrioMidi::KeyActionName(55), QStringLiteral("Master Volume"));
    EXPECT_EQ(ZembrioMidi::KeyActionName(79), QStringLiteral("Deck B: Delay/Reverb Time"));
    EXPECT_TRUE(ZembrioMidi::KeyActionName(80).isEmpty());
    EXPECT_TRUE(ZembrioMidi::KeyActionName(-1).isEmpty());
}

// ---- LED output --------------------------------------------------------------

class Leds : public miditest::Fixture, public midiMod::LedSources {
protected:
    void SetUp() override
    {
        miditest::Fixture::SetUp();
        pMidiModule::MidiOutputOpened[0] = true;
        // The test object itself becomes the source of LED states. The previous source is kept,
        // since it must be back in place before this object goes away.
        beforeSources = midiMod::installLedSources(this);
        savedRecording = amo::IsRecording;
        // Starts from a known off state, so that the first LedTimer call finds the recording LED
        // off.
        amo::IsRecording = false;
    }
    void TearDown() override
    {
        amo::IsRecording = savedRecording;
        midiMod::installLedSources(beforeSources);
        miditest::Fixture::TearDown();
    }
    std::optional<double> crossfader() override { return fader; }
    Ref<MidiProperty> led(const QString& name, std::int64_t control, std::int64_t grouping = 5)
    {
        const Ref<MidiProperty> p = map(name, 10, control);
        p->grouping = grouping;
        return p;
    }
    // Empty stands for no crossfader position, which is different from 0.0, the left end.
    std::optional<double> fader;

private:
    midiMod::LedSources* beforeSources = nullptr;
    bool savedRecording = false;
};

TEST_F(Leds, AMappedLedIsSentOnlyWhenItsStateChanges)
{
    // An LED's control number goes out as the data byte unchanged, 40 as 40, unlike the input side
    // with its offset of one. On is sent as 127 and off as 0.
    led(QStringLiteral("Led: Recording"), 40);
    midi->LedTimer();
    EXPECT_TRUE(sent.isEmpty()) << "an LED first found off is not sent";
    amo::IsRecording = true;
    midi->LedTimer();
    midi->LedTimer();
    EXPECT_EQ(sent, (QList<miditest::Sent>{{0, 176, 40, 127}})) << "once while it stays on";
    amo::IsRecording = false;
    midi->LedTimer();
    midi->LedTimer();
    EXPECT_EQ(sent, (QList<miditest::Sent>{{0, 176, 40, 127}, {0, 176, 40, 0}}));
}

TEST_F(Leds, TheCrossfaderLedsLightAtTheEndsOnly)
{
    led(QStringLiteral("Led: Crossfader Left"), 50);
    led(QStringLiteral("Led: Crossfader Right"), 51);
    // 0.001 and 0.999 show that only the exact ends light an LED, and without a position neither
    // lights.
    const struct {
        std::optional<double> position;
        std::int64_t left, right;
    } cases[] = {{0.0, 1, 0}, {0.001, 0, 0}, {0.999, 0, 0}, {1.0, 0, 1}, {std::nullopt, 0, 0}};
    for (const auto& c : cases) {
        fader = c.position;
        midi->LedTimer();
        // ledTimerSet holds the states in the order the LEDs were mapped. It is checked instead of
        // sent, which records changes only.
        EXPECT_EQ(midi->ledTimerSet, (QList<std::int64_t>{c.left, c.right})) << c.position.value_or(-1);
    }
}

TEST_F(Leds, ADeckLedOutsideTheDecksStaysOff)
{
    for (const std::int64_t deck : {-1, 14, 1000}) {
        const Ref<MidiProperty> p = led(QStringLiteral("Led: Deck Left: Playing"), 60, 3);
        // For this LED ind[0] is the deck number, set after mapping because led() does not take
        // it.
        p->ind[0] = deck;
        midi->LedTimer();
        EXPECT_EQ(midi->ledTimerSet, QList<std::int64_t>{0}) << deck;
    }
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Leds, AllOffSendsEveryIndexOfEveryOpenSlotWithTheLedStatus)
{
    pMidiModule::MidiOutputOpened[3] = true;
    const std::int64_t savedStatus = midiMod::ledstatus;
    // A status of 0 selects 176, the control change status. Other values are brought into the
    // range of MIDI status bytes, 128 to 255: 100 becomes 128, 300 becomes 255, and 144 stays.
    const struct {
        std::int64_t ledstatus, status;
    } cases[] = {{0, 176}, {100, 128}, {300, 255}, {144, 144}};
    for (const auto& c : cases) {
        midiMod::ledstatus = c.ledstatus;
        sent.clear();
        // Filled beforehand so that the emptying of the remembered states can be seen.
        midi->ledTimerSet = {1, 1};
        midi->FlushAllLeds();
        ASSERT_EQ(sent.size(), 256) << "128 offs for each of the two open slots";
        EXPECT_EQ(sent.first(), (miditest::Sent{0, c.status, 0, 0}));
        // Together with the first message this fixes the order: slot 0 from index 0, ending with
        // slot 3 at index 127.
        EXPECT_EQ(sent.last(), (miditest::Sent{3, c.status, 127, 0}));
        EXPECT_TRUE(midi->ledTimerSet.isEmpty());
        EXPECT_EQ(midi->ledscleared, 1);
    }
    midiMod::ledstatus = savedStatus;
}

} // namespace
