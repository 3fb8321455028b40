// The plain list on an offscreen canvas, driven by QTest: its drawing and
// placeholders, picking rows by mouse and arrows, scrolling, typing into
// its edit column, removal with Shift+Backspace answered through scripted
// question windows, and finding a row by its texts.
#include "listtest.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/messageboxes.h"
#include "base/dialogs/scriptedwindows.h"
#include "ui/kit/lists/plainlistsc.h"

using platform::New;
using platform::Ref;

namespace {

class PlainList : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        SetWindows(&windows);
        Globals::messaskerchecked = -1;
        MoreGlobals::ListColors[4] = listtest::listBack;
        MoreGlobals::ListColors[6] = listtest::listText;
        platform::KeyState::Clear();
    }
    void TearDown() override
    {
        platform::KeyState::Clear();
        SetWindows(nullptr);
        inputtest::Fixture::TearDown();
    }
    // A list of two columns, the second editable, as the word usage editor
    // makes it, with the rows given, focused on a canvas.
    void make(const QStringList& words, std::int64_t height = 100)
    {
        makeCanvas(220, int(height) + 20);
        list = New<plainListsc>();
        list->s_name = QStringLiteral("words");
        list->s_AcceptFocus = true;
        list->bounder(10, 10, 200, height);
        list->rowheight = 20;
        list->ts = 12;
        list->numcols = 2;
        list->editcol = 1;
        list->textReplaceOff = 1;
        list->blanktextforcolumn[0] = QStringLiteral("<blank>");
        list->SetModes(0, 1, 0);
        list->Setpercents(60, 40, 0);
        canvas->adder(0, list, 10, 10, false, false);
        for (const QString& w : words)
            list->ADd(w, w.isEmpty() ? QString() : w.toUpper(), QString(), true);
        list->Loaded();
        canvas->SetFocusedControl(list);
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (const Ref<plainlistrow>& row : list->r)
            texts << row->text[std::size_t(c)]->get();
        return texts;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(canvas->canvas(), k, mods); }
    void shiftBackspace()
    {
        QTest::keyPress(canvas->canvas(), Qt::Key_Shift, Qt::ShiftModifier);
        key(Qt::Key_Backspace, Qt::ShiftModifier);
        QTest::keyRelease(canvas->canvas(), Qt::Key_Shift, {});
    }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    ScriptedWindows windows;
    Ref<plainListsc> list;
};

} // namespace

TEST_F(PlainList, ShiftBackspaceAnsweredYesRemovesTheFocusRow)
{
    make({"alpha", "beta", "gamma"});
    list->listn(2);
    windows.Script(ScriptedWindows::PressButton(1)); // "No"
    shiftBackspace();
    EXPECT_EQ(column(0), (QStringList{"alpha", "beta", "gamma"}));
    ASSERT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(windows.questions[0].message, QStringLiteral("Remove entry?"));
    EXPECT_EQ(windows.questions[0].captions[2], QStringLiteral("Yes"));

    windows.Script(ScriptedWindows::PressButton(2)); // "Yes"
    shiftBackspace();
    EXPECT_EQ(column(0), (QStringList{"alpha", "beta"}));
    EXPECT_EQ(list->listn(), 1);
    EXPECT_EQ(list->num(), 2);
    // Without a focus row nothing is asked.
    list->listn(-1);
    shiftBackspace();
    EXPECT_EQ(windows.questions.size(), 2);
}

TEST_F(PlainList, TypingReplacesTheEditColumnOfTheFocusRow)
{
    make({"alpha", "beta", "gamma"});
    list->listn(1);
    key(Qt::Key_X);
    key(Qt::Key_Y);
    EXPECT_EQ(column(1), (QStringList{"ALPHA", "xy", "GAMMA"}));
    key(Qt::Key_Backspace);
    EXPECT_EQ(column(1), (QStringList{"ALPHA", "x", "GAMMA"}));
    // A new focus row starts a new buffer: a Backspace empties its cell,
    // and the cell it left keeps its text.
    key(Qt::Key_Down);
    key(Qt::Key_Backspace);
    EXPECT_EQ(column(1), (QStringList{"ALPHA", "x", ""}));
    // Keys that type no character leave the cell alone.
    key(Qt::Key_X);
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Delete, Qt::Key_Home})
        key(k);
    EXPECT_EQ(column(1), (QStringList{"ALPHA", "x", "x"}));
    // A column that is not editable takes no typing.
    list->editcol = 0;
    key(Qt::Key_Z);
    EXPECT_EQ(column(0), (QStringList{"alpha", "beta", "gamma"}));
}

TEST_F(PlainList, ArrowsAndPressesMoveTheFocusRow)
{
    make({"a", "b", "c"});
    // Past the last row the stored index runs on; the last row still counts.
    list->listn(2);
    key(Qt::Key_Down);
    EXPECT_EQ(list->listnp, 3);
    EXPECT_EQ(list->listn(), 2);
    key(Qt::Key_Up);
    EXPECT_EQ(list->listn(), 1);
    list->listn(0);
    key(Qt::Key_Up);
    EXPECT_TRUE(list->nolistn());

    // A press goes to the nearest row boundary: the lower half of a row
    // picks the row below; below the last row there is none.
    struct Case {
        int y;
        std::int64_t row;
    };
    for (const Case& c : {Case{4, 0}, Case{12, 1}, Case{25, 1}, Case{55, -1}}) {
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(30, 10 + c.y));
        EXPECT_EQ(list->listn(), c.row) << c.y;
    }
    EXPECT_EQ(list->Rv_listn(), -1);
    // A secondary click removes only where the owner allows it.
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, QPoint(30, 14));
    EXPECT_EQ(list->num(), 3);
    EXPECT_EQ(list->listn(), 0);
    list->rightclickremoves = true;
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, QPoint(30, 34));
    EXPECT_EQ(column(0), (QStringList{"a", "c"}));
}

TEST_F(PlainList, TheScrollPositionStopsOneRowPastAFullLastPage)
{
    make({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // 100 pixels hold five rows of 20.
    QTest::mouseMove(canvas->canvas(), QPoint(30, 30));
    QWheelEvent down(QPointF(30, 30), QPointF(30, 30), QPoint(), QPoint(0, -120 * 9), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas->canvas(), &down);
    EXPECT_EQ(list->scp, 6);
    QWheelEvent up(QPointF(30, 30), QPointF(30, 30), QPoint(), QPoint(0, 120 * 20), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas->canvas(), &up);
    EXPECT_EQ(list->scp, 0);
    list->scp = 40;
    drawn();
    EXPECT_EQ(list->scp, 6);
}

TEST_F(PlainList, FindingARowIgnoresLetterCaseAndAnEmptySecondText)
{
    // Two rows shown, so that the found row can stand at the top.
    make({"alpha", "Beta", "gamma"}, 40);
    list->ADd(QStringLiteral("delta"), QString(), QString(), true);
    list->ScrolltoText(QStringLiteral("DELTA"), QString(), 2);
    EXPECT_EQ(list->listn(), 3);
    EXPECT_EQ(list->scp, 3);
    list->ScrolltoText(QStringLiteral("beta"), QStringLiteral("x"), 2);
    EXPECT_EQ(list->listn(), 3) << "the second text differs";
    list->ScrolltoText(QStringLiteral("beta"), QStringLiteral("x"), 1);
    EXPECT_EQ(list->listn(), 1);
}

TEST_F(PlainList, ItDrawsRowsWithTheFocusRowAndPlaceholders)
{
    make({"alpha", "", "gamma"});
    list->listn(2);
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-text", "plainlist", image));
    // The frame in the mix of background and text, the background inside.
    EXPECT_EQ(hosttest::at(image, 10, 50).red, imageModul::ListColor_Backtext().red);
    EXPECT_EQ(hosttest::at(image, 100, 95).red, listtest::listBack.red);
    // Text in each row, the placeholder in the blank row's first column.
    auto inked = [](const QImage& image, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++n;
        return n;
    };
    EXPECT_GT(inked(image, QRect(12, 32, 100, 18)), 10) << "the placeholder";
    EXPECT_EQ(inked(image, QRect(135, 32, 60, 18)), 0) << "no placeholder for the second column";
    EXPECT_GT(inked(image, QRect(135, 52, 60, 18)), 10);

    // An empty list: background and frame only, and no focus row.
    list->Clear();
    list->listnp = 2;
    EXPECT_EQ(list->listn(), -1);
    const QImage empty = drawn();
    EXPECT_EQ(inked(empty, QRect(12, 12, 190, 90)), 0);
    EXPECT_EQ(hosttest::at(empty, 10, 50).red, imageModul::ListColor_Backtext().red);
}
