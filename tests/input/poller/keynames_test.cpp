// Key names and codes as tables: the declaration names and their Mac
// virtual key codes, the display texts with and without the modifiers, the
// modifier signs, the key-text tests, the Command-key edit verbs, the live
// modifier functions with the simulated keys, and the keyboard scan that
// finds the key held down, fed through real key events.
#include "base/globals/globalobjects.h"
#include "base/system/keyboardstate.h"
#include "input/keychar.h"
#include "input/keys/keycapture.h"
#include "input/keys/modifierkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keytests.h"
#include "platform/dictionary.h"
#include "platform/gui/keystate.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the tables and functions that turn key codes into names and back, and those that tell
// which keys are held. The name tests are plain tables of inputs and expected results. The
// modifier tests inject a state in place of the real keyboard and must take it out again, while
// the capture test sends key events to a widget and asks the scan what it sees. Key code 0 is the
// A key, so in the name lookup 0 also stands for an unknown name, and the scan uses -1 for no key.
QString text(char16_t c) { return QString(QChar(c)); }

} // namespace

TEST(KeyNames, DeclarationNamesToCodesIgnoringCase)
{
    // Names with N and a digit have codes of their own: "0" is 29 but "N0" is 82, and a lone "N"
    // is the letter, 45. Case does not matter, so "n7" works as well.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"m", 46},         {"M", 46},         {"Tab", 48},      {"tab", 48},       {"leftarrow", 123},
        {"LeftArrow", 123}, {"'", 50},        {"B", 11},        {"z", 6},          {"1", 18},
        {"0", 29},         {"N0", 82},        {"n7", 89},       {"N8", 91},        {"N9", 92},
        {"space", 49},     {"return", 36},    {"enter", 76},    {"backspace", 51}, {"=", 24},
        {"-", 27},         {"/", 44},         {".", 47},        {",", 43},         {"uparrow", 126},
        {"downarrow", 125}, {"rightarrow", 124},
        // No declaration name: the A key's code, as for "a" itself.
        {"a", 0},          {"", 0},           {"Left", 0},      {"Home", 0},       {"Esc", 0},
        {"N", 45},         {"[", 0},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(MoreGlobals::CharToKeyCode(QString::fromUtf8(name)), code) << name;
}

TEST(KeyNames, DisplayTextsWithAndWithoutModifiers)
{
    struct Case {
        std::int64_t code;
        QString name;
    };
    // Several codes may share one text: 39, 42 and 50 all show an apostrophe, and both 24 and 81
    // show an equals sign. The way back from text to code therefore cannot be exact for all of
    // them.
    const Case cases[] = {
        {0, "A"},       {11, "B"},          {29, "0"},        {82, "N0"},     {92, "N9"},     {39, "'"},
        {42, "'"},      {50, "'"},          {30, text(0xA8)}, {24, "="},      {81, "="},      {78, "-"},
        {75, "/"},      {36, "Return"},     {76, "Enter"},    {49, "Space"},  {48, "Tab"},    {51, "Backspace"},
        {117, "Delete"}, {121, "Page Down"}, {123, "Left"},   {126, "Up"},    {114, "Help"},  {67, "*"},
    };
    for (const Case& c : cases) {
        // All four modifiers are set here, so any that slipped into a name-only text would show.
        KeyShortcutContainer key(c.code, true, true, true, true);
        EXPECT_EQ(Globals::KeyChar(key, true), c.name) << c.code << " with nameOnly ignores the modifiers";
        KeyShortcutContainer bare(c.code, false, false, false, false);
        EXPECT_EQ(Globals::KeyChar(bare, false), c.name) << c.code << " without modifiers is the bare name";
    }

    // The modifiers before the name as this platform's keyboards print
    // them: Control is Meta, Option Alt, Command Ctrl; each only when set.
    struct Mods {
        // The fields follow the order of the KeyShortcutContainer arguments, which is not the
        // order shown: the text puts Control first, then Option, Shift and Command.
        bool option, shift, control, command;
        QString shown;
    };
    const Mods mods[] = {
        {true, true, true, true, "Meta+Alt+Shift+Ctrl+A"},
        {false, false, false, true, "Ctrl+A"},
        {false, true, false, true, "Shift+Ctrl+A"},
        {true, false, false, true, "Alt+Ctrl+A"},
        {false, true, false, false, "Shift+A"},
        {true, false, true, false, "Meta+Alt+A"},
    };
    for (const Mods& m : mods)
        EXPECT_EQ(Globals::KeyChar(KeyShortcutContainer(0, m.option, m.shift, m.control, m.command), false), m.shown);

    // Codes without a fixed text show the keyboard's own name.
    for (const std::int64_t code : {53, 71, 122, 33}) {
        const QString shown = Globals::KeyChar(KeyShortcutContainer(code, false, false, false, false), true);
        EXPECT_FALSE(shown.isEmpty()) << code;
        // This compares two functions that may draw on the same source, so the two fixed names
        // below pin the actual texts.
        EXPECT_EQ(shown, Keyboard::KeyName(int(code))) << code;
    }
    EXPECT_EQ(Keyboard::KeyName(53), "Esc");
    EXPECT_EQ(Keyboard::KeyName(122), "F1");
}

TEST(KeyNames, DisplayTextsReadBackAsDeclarationNames)
{
    // Letters, digits and most signs come back as their own code; a text
    // several codes share comes back as the main-row key; the navigation
    // texts are no declaration names.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {46, 46}, {6, 6},   {25, 25}, {92, 92}, {48, 48},   {49, 49},   {36, 36}, {76, 76},  {51, 51},
        {43, 43}, {47, 47}, {39, 50}, {42, 50}, {81, 24},   {78, 27},   {75, 44}, {123, 0},  {115, 0},
        {121, 0}, {117, 0}, {30, 0},  {69, 0},
    };
    // Code 81 shows as "=" and comes back as 24, 78 shows as "-" and comes back as 27. "Left" for
    // 123 is not a declaration name, so it gives 0. A caller cannot tell that 0 from the A key.
    for (const auto& [code, back] : cases) {
        const QString shown = Globals::KeyChar(KeyShortcutContainer(code, false, false, false, false), true);
        EXPECT_EQ(MoreGlobals::CharToKeyCode(shown), back) << code << " " << shown.toStdString();
    }
}

TEST(KeyNames, ModifierNamesAreThoseOfThisPlatformsKeyboards)
{
    // Each text ends in a plus sign, so a key name can follow directly, as in "Shift+A".
    EXPECT_EQ(Globals::GetCharCommand(), "Ctrl+");
    EXPECT_EQ(Globals::GetCommandKeyChar(), "Ctrl+");
    EXPECT_EQ(Globals::GetCharShift(), "Shift+");
    EXPECT_EQ(Globals::GetCharAlt(), "Alt+");
    EXPECT_EQ(Globals::GetCharControl(), "Meta+");
}

TEST(KeyNames, KeyTextTestsByTheFirstCharacter)
{
    struct Case {
        QString key;
        bool ret, enter, esc, back, left, right, up, down;
    };
    // Only the first character counts: code 27 followed by "xy" is still Esc, while "a" followed
    // by code 13 is not Return. An empty text matches nothing. Return is 13 and Enter is 3, and
    // the two are told apart.
    const Case cases[] = {
        {text(13), true, false, false, false, false, false, false, false},
        {text(3), false, true, false, false, false, false, false, false},
        {text(27) + "xy", false, false, true, false, false, false, false, false},
        {text(8), false, false, false, true, false, false, false, false},
        {text(28), false, false, false, false, true, false, false, false},
        {text(29), false, false, false, false, false, true, false, false},
        {text(30), false, false, false, false, false, false, true, false},
        {text(31), false, false, false, false, false, false, false, true},
        {"a" + text(13), false, false, false, false, false, false, false, false},
        {"", false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // An empty text has no character at position 0, so -1 is traced in its place.
        SCOPED_TRACE(c.key.isEmpty() ? -1 : c.key.at(0).unicode());
        EXPECT_EQ(Globals::IsReturn(c.key), c.ret);
        EXPECT_EQ(Globals::IsEnter(c.key), c.enter);
        EXPECT_EQ(Globals::IsEnterOrReturn(c.key), c.ret || c.enter);
        EXPECT_EQ(Globals::IsEsc(c.key), c.esc);
        EXPECT_EQ(Globals::IsBackSpace(c.key), c.back);
        EXPECT_EQ(Globals::IsLeftArrow(c.key), c.left);
        EXPECT_EQ(Globals::IsRightArrow(c.key), c.right);
        EXPECT_EQ(Globals::IsUpArrow(c.key), c.up);
        EXPECT_EQ(Globals::IsDownArrow(c.key), c.down);
    }
}

TEST(KeyNames, EditVerbsNeedCommandWhateverElseIsHeld)
{
    struct Case {
        Keyboard::Modifiers held;
        QString key;
        bool copy, paste, all;
    };
    Keyboard::Modifiers commandOption;
    commandOption.command = commandOption.option = true;
    Keyboard::Modifiers commandShift;
    commandShift.command = commandShift.shift = true;
    Keyboard::Modifiers control;
    control.control = true;
    // Extra modifiers do no harm as long as Command is held, and Control does not replace it.
    // Upper and lower case both work. The text must be the single letter, so "cc" is not a copy,
    // unlike the tests above that look at the first character alone.
    const Case cases[] = {
        {commandOption, "A", false, false, true}, {commandShift, "C", true, false, false},
        {commandShift, "v", false, true, false},  {control, "a", false, false, false},
        {commandOption, "cc", false, false, false}, {commandOption, "", false, false, false},
    };
    for (const Case& c : cases) {
        // The function takes a pointer, and the state it points to is an element of the table that
        // lives through the whole loop.
        Keyboard::SetInjectedModifiers(&c.held);
        EXPECT_EQ(MoreGlobals::IsCopyMenu(c.key), c.copy) << c.key.toStdString();
        EXPECT_EQ(MoreGlobals::IsPasteMenu(c.key), c.paste) << c.key.toStdString();
        EXPECT_EQ(MoreGlobals::IsSelectAll(c.key), c.all) << c.key.toStdString();
    }
    // Null ends the injection; without it, later tests would still see the last case's modifiers
    // as held.
    Keyboard::SetInjectedModifiers(nullptr);
}

TEST(ModifierKeys, LiveStateAndSimulatedKeys)
{
    struct Case {
        Keyboard::Modifiers held;
        bool option, command, control, shift;
    };
    Keyboard::Modifiers none;
    Keyboard::Modifiers command;
    command.command = true;
    Keyboard::Modifiers all{true, true, true, true};
    // With Command alone held, the other three must be false, which shows that no function answers
    // for its neighbour. None and all cover the two ends.
    for (const Case& c : {Case{none, false, false, false, false}, Case{command, false, true, false, false},
                          Case{all, true, true, true, true}}) {
        Keyboard::SetInjectedModifiers(&c.held);
        EXPECT_EQ(Globals::KeyboardAltKey(), c.option);
        EXPECT_EQ(Globals::KeyboardCommandKey(), c.command);
        EXPECT_EQ(Globals::KeyboardControlKey(), c.control);
        EXPECT_EQ(Globals::KeyboardShiftKey(), c.shift);
    }
    Keyboard::SetInjectedModifiers(nullptr);

    Globals::SimulateKeyDict = platform::New<platform::Dictionary>();
    // Releasing a key that was never pressed must not leave an entry behind.
    Globals::SimulateKey("x", false);
    EXPECT_EQ(Globals::SimulateKeyDict->Count(), 0);
    Globals::SimulateKey("crossfadetoleft", true);
    // The lookup ignores case: the key was stored in lower case and is asked for in mixed case.
    EXPECT_TRUE(Globals::IsSimulatedKey("CrossfadeToLeft"));
    // A release removes the entry instead of marking it as up, so the count goes back to 0.
    Globals::SimulateKey("crossfadetoleft", false);
    EXPECT_EQ(Globals::SimulateKeyDict->Count(), 0);
    EXPECT_FALSE(Globals::IsSimulatedKey("crossfadetoleft"));
    Globals::SimulateKeyDict = nullptr;
}

TEST(KeyCapture, FirstHeldKeyOfTheScanFromRealKeyEvents)
{
    // The key state has to be installed before the first event, or the presses below would go
    // unnoticed. Clearing it drops keys left over from earlier tests.
    platform::KeyState::Install();
    platform::KeyState::Clear();
    QWidget widget;
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct Case {
        const char* what;
        std::vector<Press> keys;
        std::int64_t found;
    };
    // The scan has its own order, independent of which key went down first. Letters go by the
    // alphabet, so B (11) wins over Z (6), though its code is higher. Return (36) comes before the
    // left arrow (123), and Esc (53) before F1 (122). Qt's Control key is Command here and is
    // passed over in favour of S, which has code 1.
    const Case cases[] = {
        {"nothing", {}, -1},
        {"A and B", {{Qt::Key_A}, {Qt::Key_B}}, 0},
        {"B and Z: alphabetical, not by code", {{Qt::Key_Z}, {Qt::Key_B}}, 11},
        {"Esc and F1: the lower code", {{Qt::Key_F1}, {Qt::Key_Escape}}, 53},
        {"keypad Enter", {{Qt::Key_Enter, Qt::KeypadModifier}}, 76},
        {"keypad Clear", {{Qt::Key_Clear, Qt::KeypadModifier}}, 71},
        {"left arrow and Return", {{Qt::Key_Left}, {Qt::Key_Return}}, 36},
        {"Command and S", {{Qt::Key_Control}, {Qt::Key_S}}, 1},
        {"modifiers alone",
         {{Qt::Key_Shift}, {Qt::Key_Control}, {Qt::Key_Alt}, {Qt::Key_Meta}, {Qt::Key_CapsLock}},
         -1},
        {"right-hand Control is a key", {{Qt::Key_Super_R}}, 62},
    };
    for (const Case& c : cases) {
        // All keys of a case go down before the scan is asked, so it has to choose among them.
        for (const Press& p : c.keys)
            QTest::keyPress(&widget, Qt::Key(p.key), p.modifiers);
        EXPECT_EQ(Globals::KeyPressed(), c.found) << c.what;
        for (const Press& p : c.keys)
            QTest::keyRelease(&widget, Qt::Key(p.key), p.modifiers);
        // After the releases nothing may remain held; this also means that the next case starts
        // from an empty state.
        EXPECT_EQ(Globals::KeyPressed(), -1) << c.what << ": released";
    }
    platform::KeyState::Clear();
}
