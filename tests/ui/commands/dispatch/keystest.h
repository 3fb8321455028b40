// The fixture of the key action tests: the main window built whole on the
// generated skin, shown offscreen and in front, with its key poller wired as
// the program wires it, shortcuts of the test's own in group 0 and a manual
// clock. Keys are pressed with QTest on the window's canvas: the
// application's key-state table records them, and poll() runs the poller as
// the scheduler pass does, 3 ticks after the poll before.
#pragma once

#include "tests/input/shortcutstate.h"
#include "tests/ui/layout/pass/passtest.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "input/keys/deckkeys.h"
#include "input/keys/modifierkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keytests.h"
#include "platform/clock.h"
#include "platform/dictionary.h"
#include "platform/gui/keystate.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>

#include <memory>

namespace keystest {

inline const QString label = QStringLiteral("ui-main-commands");

class Fixture : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        clock = std::make_unique<platform::ManualClock>(1e9);
        scopedClock = std::make_unique<platform::ScopedClockSource>(*clock);
        platform::KeyState::Clear();
        app().AppLostFocus = false;
        savedTextFocus = Globals::TextAreaHasFocus;
        Globals::TextAreaHasFocus = 0;
        Globals::KeyboardShortcutEditMode = false;
        savedSelected = mawra::SwitchDeckKeysv;
        mawra::SwitchDeckKeysv = 0;
        keybmod::ksdi_user = {platform::New<platform::Dictionary>()};
        keybmod::curShGroup = 0;
        onScreen(1280, 800);
        buildWindow(1024, 700);
        if (HasFatalFailure())
            return;
        factoryTabs(QStringLiteral("Manual"));
        start();
        ASSERT_FALSE(main->interf->LockDrawing) << "the layout pass has run";
        main->interf->canvas()->setFocus();
    }
    void TearDown() override
    {
        platform::KeyState::Clear();
        inputtest::resetShortcutState();
        Globals::SimulateKeyDict = nullptr;
        mawra::SwitchDeckKeysv = savedSelected;
        Globals::TextAreaHasFocus = savedTextFocus;
        Globals::KeyboardShortcutEditMode = false;
        app().AppLostFocus = false;
        passtest::Fixture::TearDown();
        scopedClock.reset();
    }

    // A shortcut on the key of that character (no modifiers unless given),
    // of that key group, for the action name.
    platform::Ref<KeyShortcutContainer> assign(const QString& name, const QString& character, std::int64_t group = -1,
                                   bool shift = false, bool command = false)
    {
        auto shortcut = platform::New<KeyShortcutContainer>(MoreGlobals::CharToKeyCode(character), false, shift,
                                                             false, command);
        shortcut->grouping = group;
        keybmod::ksdi_user[0]->SetValue(platform::Variant(name), platform::Variant(shortcut));
        return shortcut;
    }

    QWidget* canvas() const { return main->interf->canvas(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyPress(canvas(), key, modifiers); }
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyRelease(canvas(), key, modifiers); }
    // One poll of the window's key poller, 3 ticks after the one before.
    void poll(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            clock->advanceTicks(3);
            main->KeyInput->DoAction();
        }
    }
    // A key pressed, polled and released, and polled once more.
    void tap(Qt::Key key, int polls = 1)
    {
        press(key);
        poll(polls);
        release(key);
        poll();
    }
    // The key-down dispatch called as the poller calls it.
    void down(const QString& name, bool held = false, std::int64_t group = -1)
    {
        auto shortcut = platform::New<KeyShortcutContainer>();
        shortcut->grouping = group;
        main->KeyInput_DeckKeyDown(main->KeyInput, name, held, shortcut);
    }
    void up(const QString& name)
    {
        main->KeyInput_DeckKeyUp(main->KeyInput, name, platform::New<KeyShortcutContainer>());
    }

    std::unique_ptr<platform::ManualClock> clock;
    std::unique_ptr<platform::ScopedClockSource> scopedClock;
    std::int64_t savedTextFocus = 0;
    std::int64_t savedSelected = 0;
};

} // namespace keystest
