// The transition rotation window on a real offscreen window with the
// generated skin, driven by QTest clicks, keys and drags on its host canvas:
// opening with the stored rotation (names of removed templates left out),
// moving and Option-copying entries by drag, dragging templates across, the
// plus and minus buttons, Backspace, Return and Done storing the rotation;
// grabs of the window.
#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "base/system/keyboardstate.h"
#include "model/transitions/fadtem.h"
#include "ui/main/maw.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/transitionrotation.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/transitions/transitionrotationparts.h"
#include "ui/transitions/transitionrotationwin.h"

using platform::New;
using platform::Ref;

namespace {

class RotationWindow : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        Colormods::LoadColors();
        savedTemplates = MoreGlobals::fadtemlist;
        MoreGlobals::fadtemlist.clear();
        for (const char* name : {"A", "B", "C"}) {
            auto t = New<fadtem>();
            t->name = QString::fromLatin1(name);
            MoreGlobals::fadtemlist.append(t);
        }
        TransitionRotationmodule::IsTransitionRotation = false;
        TransitionRotationmodule::TransitionRotationArray.clear();
        TransitionRotationmodule::TransitionRotationIndex = 7;
    }
    void TearDown() override
    {
        Keyboard::SetInjectedModifiers(nullptr);
        if (transitionrotationwin::exists())
            transitionrotationwin::instance()->Done();
        settle();
        MoreGlobals::fadtemlist = savedTemplates;
        TransitionRotationmodule::IsTransitionRotation = false;
        TransitionRotationmodule::TransitionRotationArray.clear();
        listdialogs::Fixture::TearDown();
    }
    // Opens the window on the stored rotation.
    Ref<transitionrotationwin> open(const QStringList& stored)
    {
        TransitionRotationmodule::TransitionRotationArray = stored;
        return transitionrotationwin::Open();
    }
    static Ref<transitionrotationwin> win() { return transitionrotationwin::instance(); }
    QWidget* canvas() { return win()->Main->canvas(); }
    // The middle of a row of the available (side 0) or the rotation list.
    static QPoint rowAt(int side, int row) { return QPoint(side == 0 ? 16 + 60 : 278 + 60, 60 + row * 16 + 8); }
    void drag(QPoint from, QPoint to)
    {
        clock.advanceTicks(60);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            clock.advanceTicks(5);
            QTest::mouseMove(canvas(), from + (to - from) * step / 4);
        }
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }
    // Two presses on the row within the double-click time.
    void doubleClick(QPoint at)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
        clock.advanceTicks(5);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    }
    void doneByClick() { click(canvas(), *win()->donebutton); }

    QList<Ref<fadtem>> savedTemplates;
};

} // namespace

TEST_F(RotationWindow, OpensWithTheStoredNamesThatStillNameATemplate)
{
    // The main menu's entry opens it; asked again, the open one stays as it is.
    TransitionRotationmodule::TransitionRotationArray = {"A", "X", "a"};
    maw().MainMenuSelection(nullptr, QStringLiteral("Transition Rotation..."));
    ASSERT_TRUE(transitionrotationwin::exists());
    EXPECT_TRUE(win()->window()->isVisible());
    open({"B"});
    EXPECT_EQ(win()->window()->size(), QSize(540, 430));
    EXPECT_EQ(win()->AvailableTransition, QStringList({"A", "B", "C"}));
    EXPECT_EQ(win()->ShownTransitions, QStringList({"A", "a"})) << "X names no template; case does not count";
    EXPECT_EQ(win()->AvailableList->listn(), 0);
    EXPECT_EQ(win()->ShownList->listn(), -1) << "an opened rotation has no current row";
    EXPECT_EQ(win()->AvailableList->ListCount(), 3);
    EXPECT_EQ(win()->ShownList->ListCount(), 2);
    // The computed places.
    EXPECT_EQ(win()->donebutton->lef, 386);
    EXPECT_EQ(win()->donebutton->topp, 396);
    EXPECT_EQ(win()->plusbutton->lef, 278);
    EXPECT_EQ(win()->plusbutton->topp, 353);
    EXPECT_EQ(win()->minusbutton->lef, 338);
    click(canvas(), rowAt(1, 1));
    guitest::saveScreen("app-uicore", "transitionrotation-opened", grab(win()->window()));

    const qsizetype posted = scripted.actions.size();
    doneByClick();
    EXPECT_FALSE(transitionrotationwin::exists());
    EXPECT_EQ(TransitionRotationmodule::TransitionRotationArray, QStringList({"A", "a"}));
    EXPECT_FALSE(TransitionRotationmodule::IsTransitionRotation);
    EXPECT_EQ(TransitionRotationmodule::TransitionRotationIndex, 7) << "rotation off keeps the index";
    ASSERT_EQ(scripted.actions.size(), posted + 1);
    EXPECT_EQ(scripted.actions.last().Action, QStringLiteral("transitionrotation done"));
}

TEST_F(RotationWindow, DragsMoveEntriesAndOptionDragsCopyThem)
{
    struct Case {
        QStringList stored;
        int from;
        int ontoRow;
        bool option;
        QStringList rotation;
        std::int64_t current;
    };
    const Case cases[] = {
        {{"A", "B", "C"}, 0, 3, false, {"B", "C", "A"}, 2},
        {{"A", "B", "C"}, 0, 6, false, {"B", "C", "A"}, 2}, // far below the rows: after the last
        {{"A", "B", "C"}, 2, 0, false, {"C", "A", "B"}, 0},
        {{"A", "B", "C"}, 1, 1, false, {"A", "B", "C"}, 1}, // on its own row
        {{"A", "B", "C"}, 0, 1, false, {"A", "B", "C"}, 0}, // just below: back in its place
        {{"A", "B"}, 1, 0, true, {"B", "A", "B"}, 0},
        {{"A", "B"}, 0, 2, true, {"A", "B", "A"}, 2},
    };
    Keyboard::Modifiers modifiers;
    Keyboard::SetInjectedModifiers(&modifiers);
    for (const Case& c : cases) {
        const QString label = c.stored.join(',') + " " + QString::number(c.from) + "->" + QString::number(c.ontoRow);
        open(c.stored);
        modifiers.option = c.option;
        drag(rowAt(1, c.from), rowAt(1, c.ontoRow));
        EXPECT_EQ(win()->ShownTransitions, c.rotation) << label.toStdString();
        EXPECT_EQ(win()->ShownList->listn(), c.current) << label.toStdString();
        EXPECT_EQ(win()->ShownList->ListCount(), c.rotation.size()) << label.toStdString();
        EXPECT_FALSE(win()->ShownList->ShowDropRow) << "the drop line goes with the drop";
        if (c.option && c.from == 1)
            guitest::saveScreen("app-uicore", "transitionrotation-copied", grab(win()->window()));
        modifiers.option = false;
        doneByClick();
        EXPECT_EQ(TransitionRotationmodule::TransitionRotationArray, c.rotation) << label.toStdString();
        settle();
    }

    // From the available list: below the last row appends, onto a row inserts.
    open({"A", "B"});
    drag(rowAt(0, 2), rowAt(1, 5));
    EXPECT_EQ(win()->ShownTransitions, QStringList({"A", "B", "C"}));
    drag(rowAt(0, 1), rowAt(1, 0));
    EXPECT_EQ(win()->ShownTransitions, QStringList({"B", "A", "B", "C"}));
    // A rotation entry dropped on the available list goes nowhere.
    drag(rowAt(1, 0), rowAt(0, 1));
    EXPECT_EQ(win()->ShownTransitions, QStringList({"B", "A", "B", "C"}));
    EXPECT_EQ(win()->AvailableTransition, QStringList({"A", "B", "C"}));
}

TEST_F(RotationWindow, ButtonsKeysAndDoubleClicksEditAndReturnFinishes)
{
    open({});
    // Plus twice with row 0 current: the same template stands twice.
    click(canvas(), *win()->plusbutton);
    click(canvas(), *win()->plusbutton);
    EXPECT_EQ(win()->ShownTransitions, QStringList({"A", "A"}));
    EXPECT_EQ(win()->ShownList->listn(), -1) << "an empty selection stays empty";
    // A double-click in the available list adds its row.
    doubleClick(rowAt(0, 2));
    EXPECT_EQ(win()->ShownTransitions, QStringList({"A", "A", "C"}));
    // Minus without a current rotation row does nothing; removing the last
    // selects the new last.
    click(canvas(), *win()->minusbutton);
    EXPECT_EQ(win()->ShownTransitions.size(), 3);
    click(canvas(), rowAt(1, 2));
    click(canvas(), *win()->minusbutton);
    EXPECT_EQ(win()->ShownTransitions, QStringList({"A", "A"}));
    EXPECT_EQ(win()->ShownList->listn(), 1);
    // Backspace removes in the rotation list only.
    QTest::keyClick(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(win()->ShownTransitions, QStringList({"A"}));
    EXPECT_EQ(win()->ShownList->listn(), 0);
    click(canvas(), rowAt(0, 1));
    QTest::keyClick(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(win()->ShownTransitions, QStringList({"A"}));
    EXPECT_EQ(win()->AvailableTransition.size(), 3);
    // Removing the only entry leaves no current row.
    doubleClick(rowAt(1, 0));
    EXPECT_TRUE(win()->ShownTransitions.isEmpty());
    EXPECT_EQ(win()->ShownList->listn(), -1);

    // The toggle, then Return: an empty rotation stored with the flag on and
    // the index at -1.
    click(canvas(), *win()->enablebutton);
    EXPECT_TRUE(win()->enablebutton->ToggleValue);
    guitest::saveScreen("app-uicore", "transitionrotation-on", grab(win()->window()));
    TransitionRotationmodule::TransitionRotationArray = {"B"};
    QTest::keyClick(canvas(), Qt::Key_Return);
    EXPECT_FALSE(transitionrotationwin::exists());
    EXPECT_TRUE(TransitionRotationmodule::TransitionRotationArray.isEmpty());
    EXPECT_TRUE(TransitionRotationmodule::IsTransitionRotation);
    EXPECT_EQ(TransitionRotationmodule::TransitionRotationIndex, -1);
}
