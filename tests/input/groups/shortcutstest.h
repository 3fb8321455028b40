// Helpers of the shortcut group tests: a settings object with an empty
// registered-name set, groups made by hand, and a small vocabulary
// registered through the same calls as the program's own.
#pragma once

#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/shortcutgroups.h"
#include "tests/input/shortcutstate.h"
#include "tests/platform/qstring_printer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

inline platform::Ref<KeyShortcutContainer> shortcut(std::int64_t code, bool option = false, bool shift = false,
                                                    bool control = false, bool command = false)
{
    return platform::New<KeyShortcutContainer>(code, option, shift, control, command);
}

// The group's shortcut under the name; none when it has none.
inline platform::Ref<KeyShortcutContainer> entryOf(qsizetype group, const QString& name)
{
    const platform::Ref<platform::Dictionary>& dic = keybmod::ksdi.at(group)->dic;
    return dic->HasKey(name) ? dic->Value(name).ObjectValue<KeyShortcutContainer>() : nullptr;
}

inline QStringList namesOf(const platform::Ref<platform::Dictionary>& dic)
{
    QStringList names;
    for (const platform::Variant& key : dic->Keys())
        names.append(key.StringValue());
    return names;
}

// The same key and modifiers.
inline bool sameKey(const KeyShortcutContainer& a, const KeyShortcutContainer& b)
{
    return a.KeyCode == b.KeyCode && a.IsAltKey == b.IsAltKey && a.isShiftKey == b.isShiftKey &&
           a.IsControlkey == b.IsControlkey && a.isCommandKey == b.isCommandKey;
}

// The action most tests give a shortcut, the first of the small vocabulary.
inline const QString addSelected = QStringLiteral("Lists: add selected to Main Playlist");

// The names the small vocabulary registers, in its order.
inline const QStringList& smallVocabulary()
{
    static const QStringList names = {
        QStringLiteral("Lists: add selected to Main Playlist"),
        QStringLiteral("Lists: add selected to Main Playlist Top"),
        QStringLiteral("main fade in/out fast"),
        QStringLiteral("BPM tap"),
        QStringLiteral("tempo Modifier Btn 1"),
        QStringLiteral("Record to New File: Close"),
        QStringLiteral("Deck Selected play/pause"),
    };
    return names;
}

// A few actions of every kind of registration, with a category block and
// an adjustment through lastkreg, as the program's vocabulary does.
inline void registerSmallVocabulary(pprefs& prefs)
{
    const QStringList& n = smallVocabulary();
    prefs.kreggroup = 13;
    prefs.kreg(n[0], -1, -1, 0);
    prefs.kreg(n[1], -1, -1, 0);
    prefs.kreggroup = -1;
    prefs.kregindfval(n[2], -1, -1, 3, QStringLiteral("secs"), false);
    prefs.kregcomcom(n[3]);
    prefs.kregind(n[4], 0, -1, -1, -1);
    prefs.kreggroup = 27;
    prefs.kreg(n[5], -1, -1, 0);
    prefs.lastkreg->notJustMaw = 1;
    prefs.kreggroup = -1;
    prefs.kregcom(n[6], true);
}

// A settings object of its own with an empty registered-name set and no
// groups; everything is let go again after the test.
class ShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetShortcutState();
        Globals::Prefs = platform::New<pprefs>();
        // The value dictionaries, which the program's vocabulary reads.
        Globals::Prefs->InitPrefs();
        Globals::Prefs->tsd1 = platform::New<platform::Dictionary>();
    }
    void TearDown() override
    {
        resetShortcutState();
        Globals::Prefs = nullptr;
    }
    static void resetShortcutState() { inputtest::resetShortcutState(); }
    // Groups of these names, empty.
    static void makeGroups(const std::vector<const char*>& names)
    {
        for (const char* name : names)
            keybmod::ksdi.append(platform::New<ksdict>(QString::fromUtf8(name)));
    }
    pprefs& prefs() { return *Globals::Prefs; }
};
