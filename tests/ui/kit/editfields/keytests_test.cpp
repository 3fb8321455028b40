// The key tests on key texts, the modifier keys read now, the virtual key
// codes of key names, Caps Lock and the key poller's shortcut test.
#include "input/keytests.h"
#include "input/zembriokeycodeclass.h"
#include "platform/gui/keystate.h"
#include "input/keys/keybmod.h"
#include "ui/library/filebrowsermodule.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using platform::New;

// Return is decided by the first character alone, so code 13 followed by x still counts.
// notcommonmodkey answers false for codes 8, 27, 13 and 3; code 3 is held out although it passes
// for neither Backspace, Escape nor Return. Code 127 and an empty text both answer true.
TEST(KeyTests, KeyTextsByTheirFirstCharacterCode)
{
    struct Case {
        QString key;
        bool backspace, esc, ret, notcommon;
    };
    const Case cases[] = {
        {QString(QChar(8)), true, false, false, false},  {QString(QChar(27)), false, true, false, false},
        {QString(QChar(13)), false, false, true, false}, {QString(QChar(3)), false, false, false, false},
        {QString(QChar(13)) + "x", false, false, true, false}, {"k", false, false, false, true},
        {QString(QChar(127)), false, false, false, true},     {"", false, false, false, true},
    };
    for (const Case& c : cases) {
        // An empty text has no character at index 0 to read, so its trace shows -1.
        SCOPED_TRACE(c.key.isEmpty() ? -1 : c.key.at(0).unicode());
        EXPECT_EQ(Globals::IsBackSpace(c.key), c.backspace);
        EXPECT_EQ(Globals::IsEsc(c.key), c.esc);
        EXPECT_EQ(Globals::IsReturn(c.key), c.ret);
        EXPECT_EQ(keybmod::notcommonmodkey(c.key), c.notcommon);
    }
}

// The same letter means nothing without Command: the verbs read the injected modifiers as well as
// the text. Upper-case A and C pass just as lower-case v does.
TEST(KeyTests, EditVerbsNeedCommand)
{
    Keyboard::Modifiers none;
    Keyboard::Modifiers command;
    command.command = true;
    Keyboard::SetInjectedModifiers(&none);
    EXPECT_FALSE(MoreGlobals::IsSelectAll("a"));
    EXPECT_FALSE(Globals::KeyboardCommandKey());
    Keyboard::SetInjectedModifiers(&command);
    EXPECT_TRUE(Globals::KeyboardCommandKey());
    EXPECT_FALSE(Globals::KeyboardShiftKey());
    EXPECT_TRUE(MoreGlobals::IsSelectAll("A"));
    EXPECT_TRUE(MoreGlobals::IsPasteMenu("v"));
    EXPECT_TRUE(MoreGlobals::IsCopyMenu("C"));
    EXPECT_FALSE(MoreGlobals::IsCopyMenu("v"));
    // The whole text has to match, unlike the Return test, where a trailing character does no
    // harm.
    EXPECT_FALSE(MoreGlobals::IsSelectAll("ab"));
    Keyboard::SetInjectedModifiers(nullptr);
}

// Names match in either case, and a leading N picks a different code for a digit: 0 gives 0x1D, N0
// gives 0x52. An unknown name, an empty one and [ give 0, which is also the code of A, so a caller
// cannot tell A from a failed lookup by the result.
TEST(KeyTests, VirtualKeyCodesOfNamesAndCharacters)
{
    const std::pair<const char*, int> cases[] = {
        {"A", 0x00},      {"a", 0x00},          {"k", 0x28},         {"Z", 0x06},       {"0", 0x1D},
        {"5", 0x17},      {"N0", 0x52},         {"n9", 0x5C},        {"=", 0x18},       {"-", 0x1B},
        {"'", 0x32},      {"/", 0x2C},          {".", 0x2F},         {",", 0x2B},       {"tab", 0x30},
        {"space", 0x31},  {"leftarrow", 0x7B},  {"RightArrow", 0x7C}, {"uparrow", 0x7E}, {"downarrow", 0x7D},
        {"return", 0x24}, {"enter", 0x4C},      {"backspace", 0x33}, {"nothing", 0},    {"", 0},
        {"[", 0},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(MoreGlobals::CharToKeyCode(name), code) << name;
}

TEST(KeyTests, PollerFindsAShortcutWithTheModifiersHeldNow)
{
    auto poller = New<ZembrioKeyCodeClass>();
    poller->AllowKeys = [] { return true; };
    keybmod::ksdi_user = {New<platform::Dictionary>()};
    keybmod::ksdi_user[0]->SetValue(QStringLiteral("k alone"),
                                    New<KeyShortcutContainer>(0x28, false, false, false, false));
    keybmod::ksdi_user[0]->SetValue(QStringLiteral("Shift+j"),
                                    New<KeyShortcutContainer>(0x26, false, true, false, false));
    // -1 stands for no key, since 0 would be the code of A.
    poller->testkeycode = -1;
    Keyboard::Modifiers none;
    Keyboard::Modifiers shift;
    shift.shift = true;
    Keyboard::SetInjectedModifiers(&none);
    EXPECT_EQ(poller->Update(1), 0) << "no key to test";
    poller->testkeycode = 0x28;
    EXPECT_EQ(poller->Update(1), 1);
    EXPECT_EQ(poller->Update(0), 0) << "only mode 1 tests";
    poller->testkeycode = 0x26;
    EXPECT_EQ(poller->Update(1), 0) << "Shift not held";
    Keyboard::SetInjectedModifiers(&shift);
    EXPECT_EQ(poller->Update(1), 1);
    poller->testkeycode = 0x28;
    // Modifiers must match exactly: the k entry asks for none, so a held Shift rules it out even
    // though the key code fits.
    EXPECT_EQ(poller->Update(1), 0) << "k has no Shift shortcut";
    // Both settings are static and outlast the test. With Shift still injected, the k shortcut of
    // the next test would not match.
    Keyboard::SetInjectedModifiers(nullptr);
    keybmod::ksdi_user.clear();
}

TEST(KeyTests, CapsLockFromTheKeyStateTableAndTheShortcutItHoldsBack)
{
    // Caps Lock is virtual key 57 in the key-state table, fed by the key
    // events any widget receives.
    platform::KeyState::Install();
    // The widget is never shown; it only receives the key events, and the table must be installed
    // before the first of them.
    QWidget widget;
    FileBrowserModule::capslockallows = false;
    EXPECT_FALSE(FileBrowserModule::capskeyand());
    QTest::keyPress(&widget, Qt::Key_CapsLock);
    EXPECT_TRUE(FileBrowserModule::capskeyand());
    FileBrowserModule::capslockallows = true;
    EXPECT_FALSE(FileBrowserModule::capskeyand()) << "the setting lets keys through";
    FileBrowserModule::capslockallows = false;

    // The field's question to the poller: a modifier-less shortcut on k
    // takes k, not j.
    auto poller = New<ZembrioKeyCodeClass>();
    poller->AllowKeys = [] { return true; };
    keybmod::ksdi_user = {New<platform::Dictionary>()};
    keybmod::ksdi_user[0]->SetValue(
        QStringLiteral("Deck Left: cue"),
        New<KeyShortcutContainer>(MoreGlobals::CharToKeyCode("k"), false, false, false, false));
    poller->testkeycode = MoreGlobals::CharToKeyCode("k");
    // Caps Lock is still down here, and the entry without modifiers matches all the same.
    EXPECT_EQ(poller->Update(1), 1);
    poller->testkeycode = MoreGlobals::CharToKeyCode("j");
    EXPECT_EQ(poller->Update(1), 0);
    QTest::keyRelease(&widget, Qt::Key_CapsLock);
    // capslockallows is still false, so this answer comes from the release and not from the
    // setting. The release also keeps Caps Lock from staying down in the table for later tests.
    EXPECT_FALSE(FileBrowserModule::capskeyand());
    keybmod::ksdi_user.clear();
}
