// The key poller: on every poll it asks the keyboard state whether the key
// of each assigned shortcut of group 0 and of the current shortcut group is
// down, compares the modifiers held with the shortcut's, and raises the
// action's name when its key is found down, stays down or is found up
// again. A held shortcut with a repeat setting fires again on a clock of
// its own. MIDI buttons fire the same actions through PressDown and
// PressUp. The main window's KeyInput and the picture window's keyinput
// are its instances; their owners attach the events.
#pragma once

#include "input/keys/idletimer.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <functional>

class ZembrioKeyCodeClass : public IdleTimer {
public:
    using Shortcut = platform::Ref<KeyShortcutContainer>;

    // One normal poll.
    virtual void Update();
    // Mode 1 is the test: 1 when a shortcut on testkeycode would act now
    // (its modifiers held and its gates open, whether or not its key is
    // down), else 0; -1 in testkeycode answers 0 at once. Any other mode is
    // a normal poll and answers 0.
    virtual std::int64_t Update(std::int64_t mode);
    // The timed repeats: each held action whose interval has passed since
    // its last firing fires again (DeckKeyDown with held false).
    virtual void repeatTimer();
    // A press that does not come from the keyboard (a MIDI button): starts
    // the timed repeat unless skipRepeat or the shortcut has none, then
    // DeckKeyDown(name, false, shortcut).
    virtual void PressDown(const QString& name, const Shortcut& shortcut, std::int64_t skipRepeat);
    // Ends the name's timed repeat, then DeckKeyUp(name, shortcut).
    virtual void PressUp(const QString& name, const Shortcut& shortcut);

    // 1: shortcuts with notJustMaw 1 are skipped (the picture window's).
    std::int64_t ignoreNotJustMaw = 0;
    // The key code that the test mode looks for.
    std::int64_t testkeycode = 0;
    // Action name -> the time (seconds on the microsecond clock) of its last
    // timed repeat, or the base its first one counts from; an entry exists
    // while the key or MIDI button is held with repeat on. Made by the
    // first poll.
    platform::Ref<platform::Dictionary> repeatdict;

    // ---- Events ---------------------------------------------------------
    // Before any shortcut is tested; unset counts as false, which lets only
    // shortcuts with notJustMaw 1 act while the application is in front.
    std::function<bool()> AllowKeys;
    // After the walk over the groups; lets their list-switch shortcut act.
    std::function<bool()> AllowKeys2;
    std::function<void(const QString& name, bool held, const Shortcut& shortcut)> DeckKeyDown;
    std::function<void(const QString& name, const Shortcut& shortcut)> DeckKeyUp;
    // For the owners; the poller raises it nowhere.
    std::function<void()> SelectAll;
    // The key of "Lists: Switch Between Lists" was found down.
    std::function<void()> ToggleBetweenLists;
    // After every poll that DoAction started.
    std::function<void()> Updated;
    // The key of a menu shortcut (a name beginning with "__") was found down.
    std::function<void(const QString& name)> menufunction;

protected:
    // The poll DoAction starts: Update, then Updated.
    void Event_Action() override;

private:
    struct Modifiers {
        bool option, command, shift, control;
    };
    enum class Outcome { Next, TestHit };

    Outcome testShortcut(const QString& name, const Shortcut& shortcut, const Modifiers& held, bool allowed,
                         std::int64_t mode);
    void listSwitch(const platform::Ref<platform::Dictionary>& group, const Modifiers& held);
    void endReleasedKeyRepeats();
    void raiseDown(const QString& name, bool held, const Shortcut& shortcut);
    void raiseUp(const QString& name, const Shortcut& shortcut);

    // The timed repeats that a key press started, with the shortcut whose
    // key holds them: each ends once that key is up, whether or not its
    // shortcut is still tested (another window in front, AllowKeys false).
    platform::Ref<platform::Dictionary> keyRepeats_ = platform::New<platform::Dictionary>();
};
