// The key poller driven through real key events on an offscreen widget and
// a manual clock polled every 3 ticks: first and held key-downs, the timed
// repeat and the single key-up, the modifier match, the groups polled, the
// end of a repeat whose shortcut stopped being tested, MIDI presses, menu
// shortcuts, the Return hold-back, the gates, the test mode and the list
// switch.
#include "tests/input/shortcutstate.h"
#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/system/keyboardstate.h"
#include "input/keys/actiondisplay.h"
#include "input/keys/modifierkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "input/shortcuts/shortcutgroups.h"
#include "input/zembriokeycodeclass.h"
#include "input/zembriomidi.h"
#include "platform/clock.h"
#include "platform/dictionary.h"
#include "platform/gui/keystate.h"
#include "platform/gui/window.h"
#include "input/keys/keybmod.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using platform::New;
using platform::Ref;
using platform::Variant;

// Readable lists in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using Shortcut = Ref<KeyShortcutContainer>;

// Only the shift flag can be chosen here; the other three modifier flags stay false. A repeat of 0
// means the shortcut never repeats. Any other number is a setting that the poller turns into
// seconds: 7 gives 0.2 s, 5 gives 0.1 s and 1 gives 0.01 s.
Shortcut key(std::int64_t code, bool shift = false, std::int64_t repeat = 0)
{
    auto shortcut = New<KeyShortcutContainer>(code, false, shift, false, false);
    shortcut->repeat = repeat;
    return shortcut;
}

// Each test puts shortcuts into the groups, sends Qt key events to the widget and steps the clock
// with poll(). The poller's handlers turn what it does into strings in log, and take() hands these
// over for comparison. The groups, the key state and several switches are globals, so SetUp and
// TearDown must both cover whatever a test changes.
class Poller : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starting far from zero keeps platform::Ticks() from being 0, which is the value of
        // delayuntilnextmawkeydown when no hold-back is running.
        clock.set(1e9);
        platform::KeyState::Install();
        platform::KeyState::Clear();
        app().AppLostFocus = false;
        // Groups 0, 1 and 2 exist afterwards. They are appended to a global list, so TearDown has
        // to empty it or the next test would start with more than three.
        for (int i = 0; i < 3; ++i)
            keybmod::ksdi.append(New<ksdict>(QStringLiteral("Group %1").arg(i + 1)));
        keybmod::curShGroup = 0;
        poller->Active = true;
        // The handler reads allow at the moment it is asked, so a test can close or open this gate
        // between two polls.
        poller->AllowKeys = [this] { return allow; };
        // The held flag separates a fresh press or a timed repeat ("new") from a poll that merely
        // finds the key still down ("held").
        poller->DeckKeyDown = [this](const QString& name, bool held, const Shortcut&) {
            log << QStringLiteral("down:%1:%2").arg(name, held ? "held" : "new");
        };
        poller->DeckKeyUp = [this](const QString& name, const Shortcut&) { log << "up:" + name; };
        poller->menufunction = [this](const QString& name) { log << "menu:" + name; };
        poller->ToggleBetweenLists = [this] { log << "toggle"; };
    }
    void TearDown() override
    {
        inputtest::resetShortcutState();
        keybmod::delayuntilnextmawkeydown = 0;
        keybmod::forgotwinopen = false;
        keybmod::forgotwin = nullptr;
        midiMod::mididict_user = nullptr;
        Globals::SimulateKeyDict = nullptr;
        app().AppLostFocus = false;
        platform::KeyState::Clear();
    }

    // Puts the shortcut into the group and rebuilds the keyed sets.
    void assign(int group, const QString& name, const Shortcut& shortcut)
    {
        // The group indexes ksdi directly, so it must be 0 to 2. The record has to be stored
        // before the rebuild, because the keyed sets are made from the dictionaries and would
        // otherwise lack it.
        keybmod::ksdi[group]->dic->SetValue(Variant(name), Variant(shortcut));
        keybmod::removeUnsetshortcutsUser();
    }
    // The next poll, 3 ticks after the one before, as the main window's pass.
    void poll()
    {
        // Time moves before the poll, so the n-th call after a press handled at time 0 runs at 3n
        // ticks. Twenty calls are 60 ticks, or one second, which makes each step 0.05 s.
        clock.advanceTicks(3);
        poller->DoAction();
    }
public:
    // Public because a test reaches it through a Poller reference in a lambda, and a derived test
    // class may not use a protected member that way.
    bool allow = true;

protected:
    // Emptying the log on each call makes every expectation cover only the events since the
    // previous one.
    QStringList take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }

    platform::ManualClock clock;
    // Must come after clock, which it refers to, and before poller, so that the poller is created
    // with the manual clock already in place. Destruction runs the other way round.
    platform::ScopedClockSource clockInstalled{clock};
    QWidget widget;
    Ref<ZembrioKeyCodeClass> poller = New<ZembrioKeyCodeClass>();
    QStringList log;
};

} // namespace

TEST_F(Poller, AHeldSpaceGivesFirstHeldAndRepeatedDownsThenOneUp)
{
    const QString play = QStringLiteral("Deck Left: play/pause");
    auto space = New<KeyShortcutContainer>(QStringLiteral("space"), false, false, false, false);
    ASSERT_EQ(space->KeyCode, 49);
    space->repeat = 7; // 0.2 s
    assign(0, play, space);
    QTest::keyPress(&widget, Qt::Key_Space);
    // Called directly, without moving the clock, so that the press counts as time 0 and poll k
    // below falls at k times 0.05 s.
    poller->DoAction();
    EXPECT_EQ(take(), QStringList{"down:" + play + ":new"});
    // Polls 1 to 20 cover one second: the first repeat at the first poll
    // after 0.4 s (poll 9), then one more than 0.2 s after each firing.
    QStringList expected;
    for (int k = 1; k <= 20; ++k) {
        // The wait has to be exceeded, not just reached. Poll 8 is exactly at 0.4 s and stays
        // quiet, poll 9 fires at 0.45 s. From there poll 13 is exactly 0.2 s later, so poll 14
        // fires at 0.70 s, and in the same way poll 19 at 0.95 s. The repeat is logged ahead of
        // the held event of the same poll.
        if (k == 9 || k == 14 || k == 19)
            expected << "down:" + play + ":new";
        expected << "down:" + play + ":held";
        poll();
    }
    EXPECT_EQ(take(), expected);
    QTest::keyRelease(&widget, Qt::Key_Space);
    poll();
    // A second poll with the key up shows that the key-up is not raised again.
    poll();
    EXPECT_EQ(take(), QStringList{"up:" + play});
    EXPECT_EQ(poller->repeatdict->Count(), 0);

    // A short interval repeats on every poll from the next one.
    assign(0, play, key(49, false, 1)); // 0.01 s
    QTest::keyPress(&widget, Qt::Key_Space);
    poll();
    poll();
    poll();
    QTest::keyRelease(&widget, Qt::Key_Space);
    poll();
    // The repeat step comes before the keys are tested, so the poll that
    // finds the key up still fires the repeat that is due.
    EXPECT_EQ(take(), QStringList({"down:" + play + ":new", "down:" + play + ":new", "down:" + play + ":held",
                                   "down:" + play + ":new", "down:" + play + ":held", "down:" + play + ":new",
                                   "up:" + play}));
}

TEST_F(Poller, OnlyTheShortcutWhoseModifiersAreHeldActs)
{
    assign(0, "plain a", key(0));
    assign(0, "shift a", key(0, true));
    // Both shortcuts use key code 0 and differ only in shift. The match is exact in both
    // directions: a missing shift rules out one, an extra shift rules out the other.
    QTest::keyPress(&widget, Qt::Key_A);
    poll();
    QTest::keyRelease(&widget, Qt::Key_A);
    poll();
    EXPECT_EQ(take(), QStringList({"down:plain a:new", "up:plain a"}));

    QTest::keyPress(&widget, Qt::Key_Shift);
    QTest::keyPress(&widget, Qt::Key_A, Qt::ShiftModifier);
    poll();
    QTest::keyRelease(&widget, Qt::Key_A);
    poll();
    QTest::keyRelease(&widget, Qt::Key_Shift);
    EXPECT_EQ(take(), QStringList({"down:shift a:new", "up:shift a"}));

    // A simulated name acts whatever the modifiers; its key must be down.
    Globals::SimulateKey("shift a", true);
    // Shift is up again by now, so "plain a" acts by its ordinary match while "shift a" acts only
    // because its name is simulated.
    QTest::keyPress(&widget, Qt::Key_A);
    poll();
    EXPECT_EQ(take(), QStringList({"down:plain a:new", "down:shift a:new"}));
    QTest::keyRelease(&widget, Qt::Key_A);
}

TEST_F(Poller, GroupZeroAndTheCurrentGroupArePolled)
{
    // The same key in every group; the name in group 0 and group 2 with
    // records of their own.
    assign(0, "zero", key(40));
    assign(1, "one", key(40));
    assign(2, "two", key(40));
    assign(0, "both", key(40));
    assign(2, "both", key(40));
    struct Case {
        std::int64_t group;
        QStringList downs;
    };
    // Downs come in polling order, group 0 first and then the current group. With group 0 current
    // it is polled once, not twice. With group 2 current, "both" appears twice, since its two
    // records are tracked separately even though they share a name.
    const Case cases[] = {
        {0, {"down:zero:new", "down:both:new"}},
        {1, {"down:zero:new", "down:both:new", "down:one:new"}},
        {2, {"down:zero:new", "down:both:new", "down:two:new", "down:both:new"}},
        {7, {"down:zero:new", "down:both:new"}}, // past the keyed sets: group 0 alone
    };
    for (const Case& c : cases) {
        keybmod::curShGroup = c.group;
        QTest::keyPress(&widget, Qt::Key_K);
        poll();
        EXPECT_EQ(take(), c.downs) << c.group;
        QTest::keyRelease(&widget, Qt::Key_K);
        // This poll lets the key-ups through and take() drops them, so the next case starts with
        // each record up and an empty log.
        poll();
        take();
    }
}

TEST_F(Poller, ARepeatEndsWhenItsKeyIsUpEvenWhileItsShortcutIsSkipped)
{
    const QString seek = QStringLiteral("Deck Left: seek forward");
    struct Case {
        const char* how;
        std::int64_t group;
        // Run after the first key-down, while the key is held, so that the shortcut drops out of
        // testing in the middle of its repeat.
        std::function<void(Poller&)> skip;
    };
    const Case cases[] = {
        {"AllowKeys false", 0, [](Poller& t) { t.allow = false; }},
        {"group no longer current", 2, [](Poller&) { keybmod::curShGroup = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        allow = true;
        keybmod::curShGroup = c.group;
        // A new record for each case, so no down state or repeat is carried over from the case
        // before.
        const Shortcut shortcut = key(1, false, 7);
        assign(int(c.group), seek, shortcut);
        QTest::keyPress(&widget, Qt::Key_S);
        poll();
        c.skip(*this);
        for (int k = 0; k < 10; ++k)
            poll();
        EXPECT_TRUE(take().contains("down:" + seek + ":new")) << "the repeat runs while the key is held";
        QTest::keyRelease(&widget, Qt::Key_S);
        poll();
        EXPECT_EQ(take(), QStringList{"up:" + seek});
        EXPECT_FALSE(shortcut->IsDown);
        // One second with the shortcut still skipped, then the skip is undone for one more poll. A
        // repeat or down state left behind would show up in either stretch.
        for (int k = 0; k < 20; ++k)
            poll();
        allow = true;
        keybmod::curShGroup = c.group;
        poll();
        EXPECT_EQ(take(), QStringList()) << "no more repeats and no second key-up";
        // Group 0 is polled whichever group is current, so the first case's entry would also
        // answer the S key in the second case.
        keybmod::ksdi[int(c.group)]->dic->Clear();
        keybmod::removeUnsetshortcutsUser();
    }
}

TEST_F(Poller, AMidiPressRepeatsUntilItsReleaseWhateverTheKeyboardSays)
{
    const QString seek = QStringLiteral("Deck Left: seek forward");
    const Shortcut shortcut = key(1, false, 7);
    assign(0, seek, shortcut);
    // With this gate closed the keyboard pass leaves the shortcut alone, and S is never pressed
    // either. The events that follow therefore come from PressDown, its timer and PressUp.
    allow = false;
    poll();
    poller->PressDown(seek, shortcut, 0);
    // The press is reported by PressDown itself, without waiting for a poll.
    EXPECT_EQ(take(), QStringList{"down:" + seek + ":new"});
    // Base twice the interval: the first repeat after 0.6 s (poll 13),
    // then every fifth poll.
    for (int k = 1; k <= 20; ++k)
        poll();
    // Poll 13 is at 0.65 s, the first past 0.6 s, and poll 18 follows at 0.90 s. The next would be
    // poll 23, outside the twenty run here.
    EXPECT_EQ(take(), QStringList({"down:" + seek + ":new", "down:" + seek + ":new"}));
    poller->PressUp(seek, shortcut);
    for (int k = 0; k < 10; ++k)
        poll();
    EXPECT_EQ(take(), QStringList{"up:" + seek});

    // Without repeat, or told to skip it: the event alone.
    poller->PressDown(seek, key(1), 0);
    poller->PressDown(seek, shortcut, 1);
    EXPECT_EQ(poller->repeatdict->Count(), 0);
    for (int k = 0; k < 20; ++k)
        poll();
    EXPECT_EQ(take(), QStringList({"down:" + seek + ":new", "down:" + seek + ":new"}));

    // A MIDI button's record from the user's mappings repeats as well.
    const QString fader = QStringLiteral("Deck Right: volume up");
    auto mapping = New<MidiProperty>(New<MidiMessage>(), 0);
    // Code -1 means no keyboard key, so only the MIDI press can start this repeat. The first comes
    // after three intervals, 0.3 s, at poll 7 (0.35 s). Poll 9 is exactly 0.1 s later and not
    // enough, so the second comes at poll 10.
    mapping->key = key(-1, false, 5); // 0.1 s
    midiMod::mididict_user = New<platform::Dictionary>();
    midiMod::mididict_user->SetValue(Variant(fader), Variant(mapping));
    poller->PressDown(fader, mapping->key, 0);
    for (int k = 0; k < 10; ++k)
        poll();
    poller->PressUp(fader, mapping->key);
    EXPECT_EQ(take().count("down:" + fader + ":new"), 1 + 2) << "the press, then polls 7 and 10";
}

TEST_F(Poller, MenuShortcutsFireOnceAndCommandOnesAreLeftToTheMenus)
{
    assign(0, "__File Menu: New Playlist", key(45));
    auto command = New<KeyShortcutContainer>(46, false, false, false, true);
    command->repeat = 7;
    assign(0, "__File Menu: Close", command);
    QTest::keyPress(&widget, Qt::Key_N);
    for (int k = 0; k < 20; ++k)
        poll();
    QTest::keyRelease(&widget, Qt::Key_N);
    poll();
    // Names of this kind go to menufunction in place of DeckKeyDown and give no held events, so
    // twenty polls log a single call. The key-up still goes through DeckKeyUp.
    EXPECT_EQ(take(), QStringList({"menu:__File Menu: New Playlist", "up:__File Menu: New Playlist"}));
    // On macOS Qt reports the Command key as Key_Control, hence this key for a shortcut with the
    // command flag. The poller raises neither a down nor an up for it.
    QTest::keyPress(&widget, Qt::Key_Control);
    QTest::keyPress(&widget, Qt::Key_M, Qt::ControlModifier);
    poll();
    QTest::keyRelease(&widget, Qt::Key_M, Qt::ControlModifier);
    poll();
    QTest::keyRelease(&widget, Qt::Key_Control);
    EXPECT_EQ(take(), QStringList());
}

TEST_F(Poller, ReturnWaitsThirtyTicksAfterAnotherWindowTookIt)
{
    assign(0, "Lists: load", key(36));
    assign(0, "keypad", key(76));
    assign(0, "other", key(40));
    // The hold-back is counted from this tick. Codes 36 and 76, Return and the keypad's Enter,
    // both wait, while K on code 40 acts from the first poll.
    keybmod::delayuntilnextmawkeydown = platform::Ticks();
    QTest::keyPress(&widget, Qt::Key_Return);
    QTest::keyPress(&widget, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyPress(&widget, Qt::Key_K);
    for (int k = 0; k < 9; ++k)
        poll(); // 27 ticks
    EXPECT_EQ(take(), QStringList({"down:other:new"}) + QStringList(8, "down:other:held"));
    poll(); // 30 ticks
    // The held-back keys were not marked down while waiting, so their first event is "new",
    // although they have been pressed for ten polls. The mark returns to 0 once the wait is over.
    EXPECT_EQ(take(), QStringList({"down:Lists: load:new", "down:keypad:new", "down:other:held"}));
    EXPECT_EQ(keybmod::delayuntilnextmawkeydown, 0);
}

TEST_F(Poller, TheGatesOfAShortcut)
{
    struct Case {
        const char* what;
        bool allowKeys, front;
        std::int64_t ignore;
        QStringList downs;
    };
    const Case cases[] = {
        {"allowed", true, true, 0, {"down:maw:new", "down:anywhere:new"}},
        {"AllowKeys false, in front", false, true, 0, {"down:anywhere:new"}},
        {"AllowKeys false, behind", false, false, 0, {}},
        {"the picture window's poller", true, true, 1, {"down:maw:new"}},
    };
    auto anywhere = key(40);
    // This flag lets the shortcut act without the consent of AllowKeys as long as the application
    // is in front. A poller whose ignoreNotJustMaw is 1 leaves such shortcuts out, even when
    // AllowKeys is true.
    anywhere->notJustMaw = 1;
    assign(0, "maw", key(40));
    assign(0, "anywhere", anywhere);
    for (const Case& c : cases) {
        allow = c.allowKeys;
        app().AppLostFocus = !c.front;
        poller->ignoreNotJustMaw = c.ignore;
        QTest::keyPress(&widget, Qt::Key_K);
        poll();
        EXPECT_EQ(take(), c.downs) << c.what;
        QTest::keyRelease(&widget, Qt::Key_K);
        // The gates are opened again before the poll that collects the key-ups, so that each case
        // begins from the same state.
        allow = true;
        app().AppLostFocus = false;
        poller->ignoreNotJustMaw = 0;
        poll();
        take();
    }
    // Without an AllowKeys handler the answer is false.
    poller->AllowKeys = nullptr;
    QTest::keyPress(&widget, Qt::Key_K);
    poll();
    EXPECT_EQ(take(), QStringList({"down:anywhere:new"}));
    QTest::keyRelease(&widget, Qt::Key_K);
}

TEST_F(Poller, TheTestModeAnswersWhetherAShortcutWouldActOnAKey)
{
    assign(0, "k alone", key(40));
    assign(0, "shift j", key(38, true));
    Keyboard::Modifiers none;
    Keyboard::Modifiers shift;
    shift.shift = true;
    struct Case {
        std::int64_t code;
        const Keyboard::Modifiers* held;
        bool allowKeys;
        std::int64_t answer;
    };
    // Code 40 answers 1 only with no modifier and the gate open. Code 38 needs shift, so it gives
    // 0 without and 1 with it. Code -1 and the unassigned code 12 give 0.
    const Case cases[] = {
        {-1, &none, true, 0}, {40, &none, true, 1},  {38, &none, true, 0}, {38, &shift, true, 1},
        {40, &shift, true, 0}, {40, &none, false, 0}, {12, &none, true, 0},
    };
    for (const Case& c : cases) {
        Keyboard::SetInjectedModifiers(c.held);
        allow = c.allowKeys;
        poller->testkeycode = c.code;
        EXPECT_EQ(poller->Update(1), c.answer) << c.code;
    }
    // The key need not be down, and nothing is raised for it.
    EXPECT_EQ(take(), QStringList());
    // TearDown does not withdraw the injected modifiers, so it must happen here, before the two
    // local objects go away.
    Keyboard::SetInjectedModifiers(nullptr);
}

TEST_F(Poller, TheListSwitchActsOncePerPressThroughAllowKeys2)
{
    const QString name = QStringLiteral("Lists: Switch Between Lists");
    assign(0, name, key(48));
    bool allow2 = false;
    // The lambda refers to a local variable although the poller outlives the test body. That holds
    // because nothing polls after the body ends.
    poller->AllowKeys2 = [&allow2] { return allow2; };
    QTest::keyPress(&widget, Qt::Key_Tab);
    poll();
    EXPECT_EQ(take(), QStringList()) << "AllowKeys2 false";
    allow2 = true;
    allow = false; // no other gate applies to it
    // The key has been down since before the gate opened, yet the refused poll did not use up the
    // press. The first poll here toggles and the second adds nothing.
    poll();
    poll();
    QTest::keyRelease(&widget, Qt::Key_Tab);
    poll();
    EXPECT_EQ(take(), QStringList{"toggle"});
    Globals::SimulateKey(name, true);
    // The key is up at this point, so the toggle comes from the simulated name alone.
    poll();
    EXPECT_EQ(take(), QStringList{"toggle"}) << "a simulated switch counts as down";
}

namespace {

// The action display window: a shown platform window that logs the names
// it is asked to show.
class FrontDisplay : public ActionDisplayWindow {
public:
    // The caller gets a plain pointer, and ownership stays with shown.
    platform::Window* window() const override { return shown.get(); }
    void Update(const Shortcut&, const QString& name, std::int64_t append) override
    {
        names << name + (append != 0 ? ":append" : "");
    }
    std::unique_ptr<platform::Window> shown = std::make_unique<platform::Window>();
    QStringList names;
};

} // namespace

TEST_F(Poller, WhileTheActionDisplayIsInFrontAKeyShowsItsNameInstead)
{
    assign(0, "Deck Left: cue", key(40));
    FrontDisplay display;
    display.shown->resize(120, 40);
    display.shown->show();
    // The window has to be on screen before it is brought to the front, since the poller's display
    // case depends on it being the front window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(display.shown.get()));
    display.shown->BringToFront();
    // This points at a local object, so it must be cleared before anything polls after the test
    // body. The end of the test does so, and TearDown does it again if the body returns early.
    keybmod::forgotwin = &display;
    keybmod::forgotwinopen = true;
    allow = false; // the display case does not ask AllowKeys
    QTest::keyPress(&widget, Qt::Key_K);
    poll();
    poll();
    poll();
    // One name for each of the three polls: the display case keeps no record of the key being
    // down. For the same reason the poll after closing reports "new" and not "held".
    EXPECT_EQ(display.names, QStringList(3, "Deck Left: cue"));
    EXPECT_EQ(take(), QStringList()) << "the action does not run";

    // Once the window is closed the held key acts as a fresh press.
    keybmod::forgotwinopen = false;
    keybmod::forgotwin = nullptr;
    allow = true;
    poll();
    QTest::keyRelease(&widget, Qt::Key_K);
    poll();
    EXPECT_EQ(take(), QStringList({"down:Deck Left: cue:new", "up:Deck Left: cue"}));
    EXPECT_EQ(display.names.size(), 3);
}

TEST_F(Poller, DoActionPollsOnlyWhileActiveAndReportsEachPoll)
{
    assign(0, "Deck Left: cue", key(40));
    poller->Updated = [this] { log << "updated"; };
    QTest::keyPress(&widget, Qt::Key_K);
    poller->Active = false;
    poll();
    EXPECT_EQ(take(), QStringList());
    poller->Active = true;
    poll();
    // Updated runs after the shortcuts have been handled, so its entry comes last. The press made
    // while inactive was not seen, which is why it still counts as new.
    EXPECT_EQ(take(), QStringList({"down:Deck Left: cue:new", "updated"}));
    poller->Update();
    EXPECT_EQ(take(), QStringList({"down:Deck Left: cue:held"})) << "a direct poll reports nothing after";
    QTest::keyRelease(&widget, Qt::Key_K);
}
