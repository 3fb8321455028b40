/*
 * Turns the polled keyboard state into shortcut presses, repeats and releases, reported through
 * installed callbacks. Each poll first fires the repeats that are due, then walks the assigned
 * shortcuts, then handles the list switch and ends repeats whose key is up. A shortcut's IsDown
 * carries its state from poll to poll; repeatdict holds the time each repeat counts from, and
 * keyRepeats_ the repeats that a key started. PressDown and PressUp feed button presses into the
 * same callbacks and the same repeatdict.
 */
#include "input/zembriokeycodeclass.h"

#include "app/appobject.h"
#include "base/common/prefmotext.h"
#include "base/system/frontwindow.h"
#include "base/system/keyboardstate.h"
#include "input/keys/actiondisplay.h"
#include "input/keys/modifierkeys.h"
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "platform/clock.h"
#include "platform/variant.h"
#include "input/keys/keybmod.h"

#include <array>

using platform::Ref;
using platform::Variant;

namespace {

const QString listSwitchName = QStringLiteral("Lists: Switch Between Lists");

// The dictionaries of assigned shortcuts that a poll walks: group 0's, then
// the current group's when that is not group 0. Either may be nothing.
std::array<Ref<platform::Dictionary>, 2> polledGroups()
{
    std::array<Ref<platform::Dictionary>, 2> groups;
    if (!keybmod::ksdi_user.isEmpty())
        groups[0] = keybmod::ksdi_user.first();
    // An index past the end of the list leaves the second place empty, and the callers skip it.
    if (keybmod::curShGroup >= 1 && keybmod::curShGroup < keybmod::ksdi_user.size())
        groups[1] = keybmod::curkeyGroupuser();
    return groups;
}

// Gives the stored record itself, so an IsDown set in one poll is there for the next poll to
// compare with.
Ref<KeyShortcutContainer> shortcutAt(const Ref<platform::Dictionary>& group, const Variant& name)
{
    return group->Value(name).ObjectValue<KeyShortcutContainer>();
}

// Accepts a missing table or an absent name, so a release can clean up without knowing whether a
// repeat was running.
void removeName(const Ref<platform::Dictionary>& table, const Variant& name)
{
    if (table && table->HasKey(name))
        table->Remove(name);
}

} // namespace

void ZembrioKeyCodeClass::Event_Action()
{
    Update();
    if (Updated)
        Updated();
}

void ZembrioKeyCodeClass::Update() { Update(0); }

// Mode 1 asks whether testkeycode, with the modifiers held now, belongs to a shortcut, and returns
// 1 at the first that matches. It is still a real poll: due repeats fire and shortcuts ahead of
// the match are handled as usual, while a match leaves before the list switch and the repeat
// cleanup.
std::int64_t ZembrioKeyCodeClass::Update(std::int64_t mode)
{
    if (mode == 1 && testkeycode == -1)
        return 0;
    repeatTimer();
    // Read once, so that every shortcut of this poll is compared with the same modifiers even if a
    // handler takes long.
    Modifiers held{};
    held.option = Globals::KeyboardAltKey();
    held.command = Globals::KeyboardCommandKey();
    held.shift = Globals::KeyboardShiftKey();
    held.control = Globals::KeyboardControlKey();
    const bool allowed = AllowKeys && AllowKeys();
    // The references are taken once: a handler that switches the current group does not change
    // which dictionaries this walk covers.
    const std::array<Ref<platform::Dictionary>, 2> groups = polledGroups();
    for (const Ref<platform::Dictionary>& group : groups) {
        if (!group)
            continue;
        const qsizetype count = group->Count();
        // A handler may take shortcuts out of the group while it is walked.
        for (qsizetype i = 0; i < count && i < group->Count(); ++i) {
            const Variant name = group->Key(i);
            const Ref<KeyShortcutContainer> shortcut = shortcutAt(group, name);
            if (!shortcut)
                continue;
            if (testShortcut(name.StringValue(), shortcut, held, allowed, mode) == Outcome::TestHit)
                return 1;
        }
    }
    // Once the walk is over, the list switch of each group, while its gate
    // lets it act.
    if (AllowKeys2 && AllowKeys2()) {
        for (const Ref<platform::Dictionary>& group : groups)
            if (group)
                listSwitch(group, held);
    }
    endReleasedKeyRepeats();
    return 0;
}

// Filters first and reads the key last. Each early Next leaves IsDown and the repeat entries
// untouched, so a shortcut skipped while down is still marked down when it next gets through.
ZembrioKeyCodeClass::Outcome ZembrioKeyCodeClass::testShortcut(const QString& name, const Shortcut& shortcut,
                                                                const Modifiers& held, bool allowed,
                                                                std::int64_t mode)
{
    const bool menu = name.startsWith(QLatin1String("__"));
    if (menu && shortcut->isCommandKey)
        return Outcome::Next; // the menus take their Command keys themselves
    // Left to listSwitch, which has its own gate, AllowKeys2.
    if (name.compare(listSwitchName, Qt::CaseInsensitive) == 0)
        return Outcome::Next;
    if (ignoreNotJustMaw == 1 && shortcut->notJustMaw == 1)
        return Outcome::Next;
    // A press goes to forgotwin only while its window is in front and the shortcut is not yet
    // marked down; one already down stays on the ordinary path.
    const bool displayCase = !shortcut->IsDown && keybmod::forgotwinopen && keybmod::forgotwin != nullptr
                             && keybmod::forgotwin->window() != nullptr
                             && Globals::fwindow(0) == keybmod::forgotwin->window();
    if (!displayCase && !allowed && !(app().frontMostt() && shortcut->notJustMaw == 1))
        return Outcome::Next;
    // No key is assigned. Even a simulated name goes no further here, whereas listSwitch accepts
    // one without a key.
    if (shortcut->KeyCode == -1)
        return Outcome::Next;
    // With a stamp of 1000, Return and Enter shortcuts are skipped up to tick 1029; at 1030 the
    // stamp is cleared and this same call goes on to test the key.
    if (keybmod::delayuntilnextmawkeydown > 0) {
        if (platform::Ticks() - keybmod::delayuntilnextmawkeydown > 29)
            keybmod::delayuntilnextmawkeydown = 0;
        else if (shortcut->isreturn_isenter())
            return Outcome::Next; // the Return that another window took
    }
    // The modifiers must match exactly, so an extra Shift rules out a shortcut without it. A
    // simulated name skips this comparison, but its key must still be down below.
    if (!Globals::IsSimulatedKey(name)
        && (held.shift != shortcut->isShiftKey || held.command != shortcut->isCommandKey
            || held.option != shortcut->IsAltKey || held.control != shortcut->IsControlkey))
        return Outcome::Next;
    // The key need not be down for a hit, and nothing has been changed for this shortcut yet.
    if (mode == 1 && shortcut->KeyCode == testkeycode)
        return Outcome::TestHit;
    if (Keyboard::AsyncKeyDown(int(shortcut->KeyCode))) {
        if (menu) {
            if (!shortcut->IsDown && menufunction)
                menufunction(name);
            shortcut->IsDown = true;
        } else if (displayCase) {
            keybmod::forgotwin->Update(shortcut, name, 0);
        } else {
            // Read before the handler runs. DeckKeyDown is called on every poll while the key is
            // down, with held false only for the first.
            const bool first = !shortcut->IsDown;
            raiseDown(name, shortcut->IsDown, shortcut);
            if (first && shortcut->repeat >= 1) {
                const double interval = shortcut->repeatd();
                if (!repeatdict)
                    repeatdict = platform::New<platform::Dictionary>();
                // The time lies in the future, and repeatTimer waits one interval beyond it. An
                // interval of 0.05 s first repeats after 0.15 s; one of 0.5 s after 0.7 s, since
                // the extra delay is capped at 0.2 s.
                repeatdict->SetValue(Variant(name),
                                     Variant(prefmo::micsecs() + (interval > 0.1 ? 0.2 : 2 * interval)));
                keyRepeats_->SetValue(Variant(name), Variant(shortcut));
            }
            shortcut->IsDown = true;
        }
    } else if (shortcut->IsDown) {
        raiseUp(name, shortcut);
    }
    return Outcome::Next;
}

// Acts once per press: IsDown blocks further toggles until the switch is seen up. A simulated name
// counts as down whatever the key and modifiers are.
void ZembrioKeyCodeClass::listSwitch(const Ref<platform::Dictionary>& group, const Modifiers& held)
{
    if (!group->HasKey(Variant(listSwitchName)))
        return;
    const Ref<KeyShortcutContainer> shortcut = shortcutAt(group, Variant(listSwitchName));
    if (!shortcut)
        return;
    const bool down = Globals::IsSimulatedKey(listSwitchName)
                      || (shortcut->KeyCode != -1 && held.shift == shortcut->isShiftKey
                          && held.command == shortcut->isCommandKey && held.option == shortcut->IsAltKey
                          && held.control == shortcut->IsControlkey
                          && Keyboard::AsyncKeyDown(int(shortcut->KeyCode)));
    if (down && !shortcut->IsDown) {
        // Marked before the callback, so a poll run from inside it would not toggle again.
        shortcut->IsDown = true;
        if (ToggleBetweenLists)
            ToggleBetweenLists();
    } else if (!down && shortcut->IsDown) {
        shortcut->IsDown = false;
    }
}

void ZembrioKeyCodeClass::raiseDown(const QString& name, bool held, const Shortcut& shortcut)
{
    if (DeckKeyDown)
        DeckKeyDown(name, held, shortcut);
}

void ZembrioKeyCodeClass::raiseUp(const QString& name, const Shortcut& shortcut)
{
    // The handler runs first and still finds IsDown and the repeat entries in place.
    if (DeckKeyUp)
        DeckKeyUp(name, shortcut);
    shortcut->IsDown = false;
    removeName(repeatdict, Variant(name));
    removeName(keyRepeats_, Variant(name));
}

void ZembrioKeyCodeClass::endReleasedKeyRepeats()
{
    // A repeat whose shortcut this poll skipped would otherwise run on until
    // a poll tests the shortcut again, which may never come.
    for (qsizetype i = keyRepeats_->Count(); i-- > 0;) {
        // Walking backwards copes with the removal of the current entry; this test covers a
        // release handler that removes several.
        if (i >= keyRepeats_->Count())
            continue;
        const Variant name = keyRepeats_->Key(i);
        const Ref<KeyShortcutContainer> shortcut = keyRepeats_->Value(name).ObjectValue<KeyShortcutContainer>();
        // Without its time in repeatdict the repeat is already over, so the entry goes without a
        // release being reported.
        if (!shortcut || !repeatdict || !repeatdict->HasKey(name)) {
            removeName(keyRepeats_, name);
            continue;
        }
        // Modifiers are not asked here: if Shift is let go before the key, testShortcut skips the
        // shortcut, and this reports the release.
        if (!Keyboard::AsyncKeyDown(int(shortcut->KeyCode)))
            raiseUp(name.StringValue(), shortcut);
    }
}

void ZembrioKeyCodeClass::repeatTimer()
{
    if (!repeatdict)
        repeatdict = platform::New<platform::Dictionary>();
    for (const Ref<platform::Dictionary>& group : polledGroups()) {
        if (!group)
            continue;
        for (qsizetype i = 0; i < repeatdict->Count(); ++i) {
            const Variant name = repeatdict->Key(i);
            Ref<KeyShortcutContainer> shortcut;
            // A name in the group takes precedence; the MIDI index supplies the record only for
            // names the group lacks.
            if (group->HasKey(name))
                shortcut = shortcutAt(group, name);
            else if (midiMod::mididict_user && midiMod::mididict_user->HasKey(name)) {
                const Ref<MidiProperty> mapping = midiMod::mididict_user->Value(name).ObjectValue<MidiProperty>();
                if (mapping)
                    shortcut = mapping->key;
            }
            if (!shortcut)
                continue;
            const double now = prefmo::micsecs();
            // The clock counts whole microseconds; a difference within half
            // of one is the rounding of seconds, so a poll that comes exactly
            // one interval after the last firing does not fire yet.
            if (shortcut->repeatd() + 0.5e-6 < now - repeatdict->Value(name).DoubleValue()) {
                // Counting restarts from now, so a late poll fires once instead of catching up on
                // missed intervals, and the second group's pass measures from this new time.
                repeatdict->SetValue(name, Variant(now));
                raiseDown(name.StringValue(), false, shortcut);
            }
        }
    }
}

void ZembrioKeyCodeClass::PressDown(const QString& name, const Shortcut& shortcut, std::int64_t skipRepeat)
{
    if (skipRepeat == 0 && shortcut && shortcut->repeat >= 1) {
        if (!repeatdict)
            repeatdict = platform::New<platform::Dictionary>();
        // Unlike a key's first delay this one has no cap: an interval of 0.5 s first repeats after
        // 1.5 s.
        repeatdict->SetValue(Variant(name), Variant(prefmo::micsecs() + 2 * shortcut->repeatd()));
        // The button's release ends this repeat, not the key's.
        removeName(keyRepeats_, Variant(name));
    }
    raiseDown(name, false, shortcut);
}

void ZembrioKeyCodeClass::PressUp(const QString& name, const Shortcut& shortcut)
{
    // The repeat is removed before the handler runs, the reverse of raiseUp, and IsDown is left
    // alone.
    removeName(repeatdict, Variant(name));
    removeName(keyRepeats_, Variant(name));
    if (DeckKeyUp)
        DeckKeyUp(name, shortcut);
}
