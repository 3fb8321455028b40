// A keyboard shortcut of an action: the key with its modifier flags, the
// parameters of the action it triggers, its key-repeat setting and the group
// data that files it among the others.
#pragma once

#include "platform/date.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class KeyShortcutContainer : public platform::Object {
public:
    // No key, no modifier, every parameter 0.
    KeyShortcutContainer() = default;
    // The key's code and its modifiers (Option, Shift, Control, Command).
    KeyShortcutContainer(std::int64_t keyCode, bool option, bool shift, bool control, bool command)
        : KeyCode(keyCode), IsAltKey(option), isShiftKey(shift), IsControlkey(control), isCommandKey(command)
    {
    }
    // The key by its name ("return", "N", "leftarrow" ...; the code that
    // MoreGlobals::CharToKeyCode gives it); an empty name gives no key.
    // Defined in input/keys/keyshortcutbyname.cpp, beside the key names.
    KeyShortcutContainer(const QString& keyName, bool option, bool shift, bool control, bool command);

    // Puts another key and modifiers on this shortcut, as the shortcut
    // editor does with the key it captured; nothing else changes.
    void paste(std::int64_t keyCode, bool option, bool shift, bool control, bool command);

    // The interval in seconds of this shortcut's repeat while its key is
    // held: 0 for off and for a setting outside 1 to 10.
    double repeatd() const;
    // The menu text of repeat setting `index`: "Off" for 0, "0.01 sec" to
    // "1.0 sec" for 1 to 10, " sec" alone for anything else.
    static QString repeats(std::int64_t index);
    // When a key was last put on this shortcut in the editor, in seconds of
    // the platform's date; 0 when never.
    double stmd() const;
    // The key is Return (36) or the keypad's Enter (76).
    bool isreturn_isenter() const { return KeyCode == 36 || KeyCode == 76; }

    // A new shortcut with this one's group data (maingroup, ismenuitem,
    // grouping, notJustMaw), its six ind and its five fvaltypestr; key,
    // modifiers, repeat and real values are not copied.
    platform::Ref<KeyShortcutContainer> Duplicatesome() const
    {
        auto copy = platform::New<KeyShortcutContainer>();
        copy->maingroup = maingroup;
        copy->ismenuitem = ismenuitem;
        copy->grouping = grouping;
        copy->notJustMaw = notJustMaw;
        copy->ind = ind;
        copy->fvaltypestr = fvaltypestr;
        return copy;
    }

    // The key's virtual key code; -1 for no key.
    std::int64_t KeyCode = -1;
    bool IsAltKey = false;
    bool isShiftKey = false;
    bool IsControlkey = false;
    bool isCommandKey = false;
    std::int64_t grouping = 0;
    // Parameters of the action.
    std::array<std::int64_t, 6> ind{};
    // Real parameters of the action, each with a type text beside it.
    std::array<double, 5> fval{};
    std::array<QString, 5> fvaltypestr;
    // Key repeat: 0 off, 1 to 10 the intervals 0.01, 0.02, 0.05, 0.08, 0.1,
    // 0.15, 0.2, 0.3, 0.5 and 1 second.
    std::int64_t repeat = 0;
    // 1 for a shortcut that is not limited to the main window.
    std::int64_t notJustMaw = 0;
    std::int64_t maingroup = 0;
    bool ismenuitem = false;
    bool IsDown = false;
    std::optional<platform::Date> stm;
};
