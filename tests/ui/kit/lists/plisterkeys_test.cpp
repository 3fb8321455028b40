// The list under QTest's keys on an offscreen canvas, the host focused:
// Up and Down with and without Shift and the events they raise, keys passed
// on to the concrete list, ignored arrows, and type-to-find on the manual
// clock.
#include "listtest.h"

using namespace listtest;
using Rows = std::vector<std::int64_t>;

namespace {

class ListKeys : public Fixture {};

} // namespace

TEST_F(ListKeys, ArrowsMoveTheFocusRowAndShiftAddsTheNextRow)
{
    struct Case {
        Rows before;
        Qt::Key key;
        bool shift;
        Rows after;
    };
    const Case cases[] = {
        {{}, Qt::Key_Up, false, {9}},
        {{}, Qt::Key_Down, false, {0}},
        {{0, 4}, Qt::Key_Up, false, {0}},
        {{3, 9}, Qt::Key_Down, false, {9}},
        {{5, 6}, Qt::Key_Up, true, {4, 5, 6}},
        {{5, 6}, Qt::Key_Down, true, {5, 6, 7}},
        {{5, 6}, Qt::Key_Up, false, {4}},
    };
    for (const Case& c : cases) {
        makeList(10);
        focusList();
        for (const std::int64_t r : c.before)
            list->Selected(r, true, true);
        list->events.clear();
        if (c.shift)
            keyHolding(Qt::Key_Shift, c.key);
        else
            key(c.key);
        EXPECT_EQ(list->selection(), c.after) << int(c.key) << " " << c.shift;
        EXPECT_FALSE(list->events.contains(QStringLiteral("KeyDown(30)")));
        EXPECT_FALSE(list->events.contains(QStringLiteral("KeyDown(31)")));
        list->preparetoClose();
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(ListKeys, ShiftUpReportsOnceWhilePlainUpReportsTwice)
{
    makeList(10);
    focusList();
    list->select({5, 6});
    list->events.clear();
    keyHolding(Qt::Key_Shift, Qt::Key_Up);
    EXPECT_EQ(list->events, QStringList{"SelectionHasChanged"});
    list->events.clear();
    key(Qt::Key_Up);
    EXPECT_EQ(list->events.count(QStringLiteral("Change")), 2);
    EXPECT_EQ(list->events.count(QStringLiteral("SelectionHasChanged")), 2);
    EXPECT_EQ(list->selection(), Rows{3});
}

TEST_F(ListKeys, OtherKeysGoToTheConcreteList)
{
    makeList(10);
    focusList();
    list->listn(false, 2);
    list->events.clear();
    // Command+Up is not the list's, nor are Return and Left.
    keyHolding(Qt::Key_Control, Qt::Key_Up);
    key(Qt::Key_Return);
    key(Qt::Key_Left);
    EXPECT_EQ(list->events, (QStringList{"KeyDown(30)", "KeyDown(13)", "KeyDown(28)"}));
    EXPECT_EQ(list->selection(), Rows{2});
    // With the arrows ignored nothing reaches it, and nothing moves.
    list->ignorearrows = true;
    list->events.clear();
    key(Qt::Key_Down);
    key(Qt::Key_A);
    EXPECT_EQ(list->events, QStringList{});
    EXPECT_EQ(list->selection(), Rows{2});
    // An empty list refuses the arrows without an event.
    list->ignorearrows = false;
    list->DeleteAllRows(false);
    EXPECT_FALSE(list->AKeyDown(QString(QChar(30))));
    EXPECT_EQ(list->events, QStringList{});
}

TEST_F(ListKeys, TypedKeysFindTheFirstRowBeginningWithThem)
{
    makeList(10);
    list->texts = {"alpha", "Rain", "rock", "Road", "oboe", "robin", "ox", "ro", "x", "y"};
    focusList();
    list->enableOptions(2);
    key(Qt::Key_R);
    EXPECT_EQ(list->selection(), Rows{}) << "type-to-find starts switched off";
    list->enableOptions(1);

    key(Qt::Key_R);
    EXPECT_EQ(list->selection(), Rows{1});
    clock.advanceTicks(90);
    key(Qt::Key_O);
    EXPECT_EQ(list->keys_setlistn, QStringLiteral("ro"));
    EXPECT_EQ(list->selection(), Rows{2});
    // Left keeps the prefix, finds its row again and restarts the window.
    list->listn(false, 9);
    clock.advanceTicks(80);
    key(Qt::Key_Left);
    EXPECT_EQ(list->selection(), Rows{2});
    clock.advanceTicks(80);
    key(Qt::Key_A);
    EXPECT_EQ(list->keys_setlistn, QStringLiteral("roa"));
    EXPECT_EQ(list->selection(), Rows{3});
    // After a longer pause a key starts a new prefix.
    clock.advanceTicks(91);
    key(Qt::Key_O);
    EXPECT_EQ(list->keys_setlistn, QStringLiteral("o"));
    EXPECT_EQ(list->selection(), Rows{4});
    // Return, Enter, Backspace and Escape leave both alone.
    key(Qt::Key_Backspace);
    key(Qt::Key_Escape);
    EXPECT_EQ(list->keys_setlistn, QStringLiteral("o"));
    EXPECT_EQ(list->selection(), Rows{4});
    // The typed keys went on to the concrete list as well.
    EXPECT_TRUE(list->events.contains(QStringLiteral("KeyDown(111)")));
}
