// The keyboard shortcut groups. The user keeps a first group, whose
// shortcuts always act, and may add further groups; the current group's
// shortcuts act beside the first group's. Every group holds a shortcut for
// every registered action, with or without a key; beside each group the
// module keeps the smaller dictionary of its shortcuts that have a key,
// which the key poller walks. Both hold the same shortcut objects.
// Everything here is used on the main thread only.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

// One shortcut group: its name, as menus and the shortcut editor show it,
// and its dictionary from action name (letter case aside) to
// KeyShortcutContainer.
class ksdict : public platform::Object {
public:
    ksdict() : dic(platform::New<platform::Dictionary>()) {}
    explicit ksdict(const QString& name) : na(name), dic(platform::New<platform::Dictionary>()) {}

    QString na;
    platform::Ref<platform::Dictionary> dic;
};

namespace keybmod {

// The groups, index 0 the first; filled when the shortcuts are read, which
// makes at least one.
inline QList<platform::Ref<ksdict>> ksdi;
// Per group, at the same index, the group's shortcuts whose KeyCode is not
// -1 (the same objects); rebuilt by removeUnsetshortcutsUser.
inline QList<platform::Ref<platform::Dictionary>> ksdi_user;
// The current group's index, its dictionary and its dictionary of keyed
// shortcuts, as curShGroupSet chose them. The menus look shortcuts up in
// ksd1; whoever replaces a group's dictionary sets ksd1 again. ksd1 is none
// until the shortcuts are read.
inline std::int64_t curShGroup = 0;
inline platform::Ref<platform::Dictionary> ksd1;
inline platform::Ref<platform::Dictionary> ksd1_user;
// 1 while some group has a keyed shortcut whose action name begins with
// "Deck Selected", else 0; set by removeUnsetshortcutsUser.
inline std::int64_t deckselectkeybactive = 0;

// Makes group `index` current; an index past the last group means the last.
// Expects at least one group and an index of 0 or more.
void curShGroupSet(std::int64_t index);
// The current group's dictionary, read afresh from the group; the group
// itself; its keyed shortcuts.
platform::Ref<platform::Dictionary> curkeyGroup();
platform::Ref<ksdict> curkeyGroupg();
platform::Ref<platform::Dictionary> curkeyGroupuser();
// Rebuilds ksdi_user, one dictionary per group of its keyed shortcuts in
// the group's order, and deckselectkeybactive.
void removeUnsetshortcutsUser();

} // namespace keybmod
