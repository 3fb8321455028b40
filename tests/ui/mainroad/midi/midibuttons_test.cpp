// MIDI buttons on the constructed main window: a press and a release go down
// the key poller's path like a key, with the key binding's auto-repeat; the
// poll acts only while MIDI input goes to the main window.
#include "midifixture.h"

#include "input/shortcuts/shortcutgroups.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

Ref<KeyShortcutContainer> binding(std::int64_t repeat)
{
    auto key = New<KeyShortcutContainer>();
    key->repeat = repeat;
    return key;
}

class MidiButtons : public miditest::Fixture {
protected:
    void SetUp() override
    {
        miditest::Fixture::SetUp();
        // The key poller's timed repeats run over the shortcut groups the
        // start-up reads; one empty group stands for them.
        savedGroups = keybmod::ksdi;
        savedUserGroups = keybmod::ksdi_user;
        keybmod::ksdi = {New<ksdict>(QStringLiteral("Group 1"))};
        keybmod::removeUnsetshortcutsUser();
        main->KeyInput->repeatdict = nullptr;
    }
    void TearDown() override
    {
        keybmod::ksdi = savedGroups;
        keybmod::ksdi_user = savedUserGroups;
        miditest::Fixture::TearDown();
    }

    // Seconds since the press at which the action went down.
    QList<double> downTimes;

    QList<Ref<ksdict>> savedGroups;
    QList<Ref<platform::Dictionary>> savedUserGroups;
};

TEST_F(MidiButtons, ThePollActsOnlyWhileInputGoesToTheMainWindow)
{
    map(QStringLiteral("Deck Left: Play/Pause"), MidiType::Button, 20, 0, binding(0));
    // The learn window takes the input (2), the program quits (0): nothing.
    for (std::int64_t receiver : {2, 0}) {
        pMidiModule::SendToIndex = receiver;
        send(20, 127);
        pass();
        EXPECT_TRUE(keys.isEmpty()) << "receiver " << receiver;
        main->MidiInput->Close();
    }
    // Back to the main window: the next pass acts on new input.
    pMidiModule::SendToIndex = 1;
    send(20, 127);
    main->MidiInput->ledTimerSet = {1};
    pass();
    EXPECT_EQ(keys, QStringList{QStringLiteral("down Deck Left: Play/Pause")});
    EXPECT_TRUE(main->MidiInput->ledTimerSet.isEmpty()) << "the LED pass follows the input: no LED is mapped";
}

TEST_F(MidiButtons, ButtonTypesPressAndReleaseAsTheirKindSays)
{
    // A toggle button presses on a value above 0 and releases on 0; a
    // trigger button presses on every message and never releases; a
    // key-less one reaches the absolute handler instead (nothing here).
    map(QStringLiteral("Deck Left: Cue"), MidiType::ToggleButton, 21, 0, binding(0));
    map(QStringLiteral("Deck Right: Cue"), MidiType::Button, 22, 0, binding(0));
    map(QStringLiteral("Deck Right: Sync"), MidiType::ToggleButton, 23);
    send(21, 100);
    send(22, 127);
    send(21, 0);
    send(22, 0);
    send(23, 100);
    send(23, 0);
    pass();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("down Deck Left: Cue"), QStringLiteral("down Deck Right: Cue"),
                                 QStringLiteral("up Deck Left: Cue"), QStringLiteral("down Deck Right: Cue")}));
    EXPECT_TRUE(main->MidiInput->queue.isEmpty());
}

TEST_F(MidiButtons, AHeldButtonRepeatsByItsKeyBindingUntilItsRelease)
{
    main->KeyInput->DeckKeyDown = [this](const QString&, bool, const ZembrioKeyCodeClass::Shortcut&) {
        downTimes << double(qRound((platform::Microseconds() - 1e9) / 1e4)) / 100;
    };
    const struct {
        std::int64_t type, repeat;
        QList<double> downs;
    } cases[] = {
        // 0.1 s: the first repeat once three intervals have passed, then one
        // interval apart (each after the poll that finds it due).
        {MidiType::ToggleButton, 5, {0, 0.31, 0.42, 0.53, 0.64, 0.75, 0.86, 0.97}},
        {MidiType::ToggleButton, 0, {0}},
        // A trigger never repeats, whatever its binding.
        {MidiType::Button, 5, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", repeat " << c.repeat);
        clock->set(1e9);
        downTimes.clear();
        keys.clear();
        map(QStringLiteral("Deck Left: Bend Up"), c.type, 24, 0, binding(c.repeat));
        send(24, 100);
        pass();
        // Held for one second, the repeat timer polled every 10 ms.
        for (int ms = 10; ms <= 1000; ms += 10) {
            clock->set(1e9 + ms * 1000.0);
            main->KeyInput->repeatTimer();
        }
        if (c.type == MidiType::ToggleButton) {
            send(24, 0);
            pass();
        }
        for (int ms = 1010; ms <= 1500; ms += 10) {
            clock->set(1e9 + ms * 1000.0);
            main->KeyInput->repeatTimer();
        }
        EXPECT_EQ(downTimes, c.downs);
        EXPECT_EQ(keys, c.type == MidiType::ToggleButton ? QStringList{QStringLiteral("up Deck Left: Bend Up")}
                                                          : QStringList{});
    }
}

TEST_F(MidiButtons, APressTogglesTheEffectParameterBoundToIt)
{
    // The left deck's chain holds one effect; the button addresses its
    // first effect's parameter 2.
    auto& cell = effm::Container[0][0];
    const Ref<effChain> savedChain = cell;
    cell = New<effChain>(0);
    const auto effect = New<effe>(6, 0);
    cell->Eff.push_back(effect);
    const std::shared_ptr<void> restore(nullptr, [&cell, savedChain](void*) { cell = savedChain; });

    const Ref<MidiProperty> mapping =
        map(QStringLiteral("Effects: Deck Left: First p2"), MidiType::Button, 25, 1, binding(0));
    mapping->ind = {0, 701, 0, 2, 0, 0};
    const struct {
        double before, after;
    } cases[] = {{0.04, 1.0}, {1.0, 0.0}, {0.05, 0.0}, {0.0, 1.0}};
    for (const auto& c : cases) {
        effect->fParam(2, c.before);
        send(25, 127);
        pass();
        EXPECT_DOUBLE_EQ(effect->fParam(2), c.after) << "from " << c.before;
    }
    EXPECT_EQ(keys.size(), 4) << "the name still goes down the key path";
}

TEST_F(MidiButtons, ABurstIsActedOnInArrivalOrderInOnePass)
{
    for (std::int64_t control = 30; control < 40; ++control)
        map(QStringLiteral("Action %1").arg(control), MidiType::Button, control, 0, binding(0));
    QStringList expected;
    for (std::int64_t control : {37, 31, 39, 30, 35, 32, 38, 33, 36, 34}) {
        send(control, 127);
        expected << QStringLiteral("down Action %1").arg(control);
    }
    pass();
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(main->MidiInput->queue.isEmpty());
}

} // namespace
