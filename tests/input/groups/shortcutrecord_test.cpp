// A shortcut's key by name, the key put on it by the editor, its repeat
// texts and intervals, its time stamp and the Return/Enter test.
#include "base/values/keyshortcutcontainer.h"
#include "tests/platform/qstring_printer.h"

#include <gtest/gtest.h>

using platform::New;

TEST(ShortcutRecord, RepeatTextsAndIntervalsFollowTheTable)
{
    struct Case {
        std::int64_t index;
        const char* text;
        double seconds;
    };
    // Index 0 is "Off" with no interval. The last two rows lie just outside the table at either
    // end, where the text has no number and the interval is 0.
    const Case cases[] = {
        {0, "Off", 0},         {1, "0.01 sec", 0.01}, {2, "0.02 sec", 0.02}, {3, "0.05 sec", 0.05},
        {4, "0.08 sec", 0.08}, {5, "0.1 sec", 0.1},   {6, "0.15 sec", 0.15}, {7, "0.2 sec", 0.2},
        {8, "0.3 sec", 0.3},   {9, "0.5 sec", 0.5},   {10, "1.0 sec", 1.0},  {11, " sec", 0},
        {-1, " sec", 0},
    };
    KeyShortcutContainer key;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(KeyShortcutContainer::repeats(c.index), QString::fromUtf8(c.text));
        // repeatd() takes no argument and reads the object's own repeat, so the index has to be
        // stored first.
        key.repeat = c.index;
        EXPECT_DOUBLE_EQ(key.repeatd(), c.seconds);
    }
    // The text goes by the index asked for, not by the shortcut's own repeat.
    key.repeat = 3;
    // Going by its own repeat of 3, the call would answer "0.05 sec" instead.
    EXPECT_EQ(key.repeats(7), QStringLiteral("0.2 sec"));
}

TEST(ShortcutRecord, KeyByNameGivesTheCodeOrNoKey)
{
    struct Case {
        const char* name;
        std::int64_t code;
    };
    // An empty name means no key, -1, while an unknown name gives 0, so callers can tell the two
    // apart.
    const Case cases[] = {
        {"", -1}, {"return", 36}, {"N", 45}, {"leftarrow", 123}, {"backspace", 51}, {"no such key", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyShortcutContainer key(QString::fromUtf8(c.name), true, false, false, true);
        EXPECT_EQ(key.KeyCode, c.code);
        EXPECT_TRUE(key.IsAltKey);
        EXPECT_FALSE(key.isShiftKey);
        EXPECT_FALSE(key.IsControlkey);
        EXPECT_TRUE(key.isCommandKey);
        EXPECT_EQ(key.repeat, 0);
        EXPECT_EQ(key.ind, (std::array<std::int64_t, 6>{}));
    }
    // The flags go in the order Option, Shift, Control, Command.
    const KeyShortcutContainer shifted(QStringLiteral("return"), false, true, true, false);
    // These flags are the reverse of those in the loop, so each one is seen both on and off.
    EXPECT_FALSE(shifted.IsAltKey);
    EXPECT_TRUE(shifted.isShiftKey);
    EXPECT_TRUE(shifted.IsControlkey);
    EXPECT_FALSE(shifted.isCommandKey);
}

TEST(ShortcutRecord, PasteReplacesTheKeyAndModifiersOnly)
{
    // All four modifiers start on and only Shift is pasted, so a paste that merely added modifiers
    // would leave the other three on. The remaining fields get values other than 0 or empty, so
    // that resetting one would show.
    KeyShortcutContainer key(12, true, true, true, true);
    key.repeat = 3;
    key.grouping = 13;
    key.ind[0] = 2;
    key.fval[0] = 4.5;
    key.fvaltypestr[0] = QStringLiteral("secs");
    key.notJustMaw = 1;
    key.paste(49, false, true, false, false);
    EXPECT_EQ(key.KeyCode, 49);
    EXPECT_FALSE(key.IsAltKey);
    EXPECT_TRUE(key.isShiftKey);
    EXPECT_FALSE(key.IsControlkey);
    EXPECT_FALSE(key.isCommandKey);
    EXPECT_EQ(key.repeat, 3);
    EXPECT_EQ(key.grouping, 13);
    EXPECT_EQ(key.ind[0], 2);
    EXPECT_DOUBLE_EQ(key.fval[0], 4.5);
    EXPECT_EQ(key.fvaltypestr[0], QStringLiteral("secs"));
    EXPECT_EQ(key.notJustMaw, 1);
}

TEST(ShortcutRecord, StampSecondsAndReturnOrEnter)
{
    KeyShortcutContainer key;
    EXPECT_EQ(key.stmd(), 0);
    // The number is above 2,147,483,647, so a stamp narrowed to a signed 32-bit integer would not
    // come back unchanged.
    key.stm = platform::Date(3'700'000'123.0);
    EXPECT_DOUBLE_EQ(key.stmd(), 3'700'000'123.0);

    for (const std::int64_t code : {36, 76}) {
        key.KeyCode = code;
        EXPECT_TRUE(key.isreturn_isenter()) << code;
    }
    // The direct neighbours of 36 and 76 are here to rule out a test by range, and -1 is a
    // shortcut without a key.
    for (const std::int64_t code : {-1, 0, 35, 37, 52, 75, 77}) {
        key.KeyCode = code;
        EXPECT_FALSE(key.isreturn_isenter()) << code;
    }
}
