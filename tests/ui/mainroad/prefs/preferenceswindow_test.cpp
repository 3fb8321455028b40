// The preferences window of the started program, driven by synthetic clicks
// and keys from the application menu's "Preferences...": the page list's
// chosen row drawn selected; on "Misc" a numeric table row typed out of
// range stores its clamped value when the label list opens; Cancel keeps
// the three tables' stored values and nothing else; Done with another
// output device restarts the engine once on it (the JACK server's outputs);
// the menu reopens the page of the last Done. Grabs to
// build/screens/ui-preferences/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "platform/gui/cursor.h"

#include "app/lifecycle/interfacesteps.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "ui/dialogs/prefwin/prefwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windows/windowm.h"

#include <QPointer>

#include <cstdlib>

using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-preferences");

class PreferencesWindow : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        ASSERT_TRUE(up) << progress;
    }
    void TearDown() override
    {
        if (PrefWin::exists())
            app().OpenPreferencesCancel();
        StartedProgram::TearDown();
    }

    static Ref<PrefWin> prefs() { return PrefWin::instance(); }
    static QWidget* canvas() { return prefs()->window()->pg()->canvas(); }

    // "Preferences..." from the application menu by clicks; the window
    // shown.
    static void openFromMenu()
    {
        main()->window->raise();
        main()->window->activateWindow();
        const Ref<DMenu> application = openBarMenu(QStringLiteral("Zembrio"));
        ASSERT_TRUE(application) << "the application menu did not open";
        ASSERT_TRUE(clickMenuEntry(application, QStringLiteral("Preferences...")));
        ASSERT_TRUE(guitest::waitUntil([] { return PrefWin::exists() && prefs()->IsVisible(); }, 5000))
            << "the preferences window did not open";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(prefs()->window()));
        QTest::qWait(100);
    }

    static void clickAt(QPoint at)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(40);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(40);
    }
    template <class T> static void clickOn(const Ref<T>& control) { clickAt(roadtest::onCanvas(Ref<sc>(control)).center()); }
    static QPoint pageRow(std::int64_t row)
    {
        const Ref<plainListsc>& list = prefs()->PrefList;
        return QPoint(int(list->lef + 40), int(list->topp + row * list->rowheight + list->rowheight / 2));
    }
    static void pickPage(std::int64_t row) { clickAt(pageRow(row)); }

    // A click on the pop-up opens its list on the window's canvas; a click
    // on the row picks it.
    template <class T> static Ref<DMenu> openList(const Ref<T>& popup)
    {
        clickOn(popup);
        guitest::waitUntil([] { return bool(prefs()->Main->CurrentMenu); }, 2000);
        return prefs()->Main->CurrentMenu;
    }
    template <class T> static bool pickListRow(const Ref<T>& popup, std::size_t row)
    {
        const Ref<DMenu> menu = openList(popup);
        if (!menu || row >= menu->ItemTop.size())
            return false;
        const QPoint at(int(menu->left + 30), int(menu->top + menu->ItemTop[row] + menu->RowHeight() / 2));
        // The pointer rests on the row, as a hand's does, before the click.
        for (const QPoint step : {at + QPoint(3, 0), at}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(step), canvas()->mapToGlobal(QPointF(step)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(canvas(), &move);
            QTest::qWait(100);
        }
        QTest::qWait(200);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
        return guitest::waitUntil([] { return !prefs()->Main->CurrentMenu; }, 2000);
    }
    // The label list opened, which stores the shown value, and closed with
    // Escape without a pick.
    template <class T> static void openAndCloseList(const Ref<T>& popup)
    {
        ASSERT_TRUE(openList(popup)) << "the label list did not open";
        QTest::keyClick(canvas(), Qt::Key_Escape);
        ASSERT_TRUE(guitest::waitUntil([] { return !prefs()->Main->CurrentMenu; }, 2000));
        ASSERT_TRUE(PrefWin::exists()) << "Escape in an open list only closes the list";
    }
    // The field's text replaced by typing, after a click into it.
    static void typeInto(const Ref<editfieldsc>& field, const QString& text)
    {
        clickOn(field);
        QTest::keyClick(canvas(), Qt::Key_End);
        for (qsizetype k = field->Text().size(); k > 0; --k)
            QTest::keyClick(canvas(), Qt::Key_Backspace);
        QTest::keyClicks(canvas(), text);
    }
    static QImage shot(const QString& name)
    {
        QTest::qWait(100);
        const QImage image = prefs()->window()->grab().toImage();
        EXPECT_TRUE(guitest::saveScreen(grabs, name, image));
        return image;
    }
    static int distance(QColor a, platform::Color b)
    {
        return std::abs(a.red() - b.red) + std::abs(a.green() - b.green) + std::abs(a.blue() - b.blue);
    }
};

// The rows of the three tables that the test edits: the numeric table's
// "Num sample players" (limited to 0..10), the choice table's first row and
// the on/off table's first row.
constexpr std::size_t samplersRow = 14;

TEST_F(PreferencesWindow, MiscTablesStoreOnTheirListCancelKeepsOnlyThem)
{
    Globals::Prefs->SetInt(QStringLiteral("num samplers"), 3);
    Globals::Prefs->SetInt(QStringLiteral("artpagemode"), 1);
    Globals::Prefs->SetInt(QStringLiteral("elapsed exceeds"), 0);
    const bool confirmQuit = Globals::ConfirmQuit;
    const std::int64_t waveHeight = Globals::waveheight;
    const std::int64_t lastPage = app().LastPreferencesTab;

    openFromMenu();
    pickPage(4);
    ASSERT_EQ(prefs()->Main->Currentgroup(), PrefWin::groupn(QStringLiteral("Misc")));

    // The chosen row is filled in the selection colour, another row in the
    // list's background.
    const QImage misc = shot(QStringLiteral("prefs-misc"));
    const QPoint chosen = pageRow(4) + QPoint(90, 0);
    const QPoint other = pageRow(8) + QPoint(90, 0);
    EXPECT_LT(distance(misc.pixelColor(chosen), imageModul::ListColor_BackSel()),
              distance(misc.pixelColor(chosen), imageModul::ListColor_Back()));
    EXPECT_EQ(distance(misc.pixelColor(other), imageModul::ListColor_Back()), 0);
    EXPECT_GT(distance(misc.pixelColor(chosen), imageModul::ListColor_Back()), 30);

    // Numeric table: 25 typed for "Num sample players" is stored as 10 when
    // the label list opens; picking the label again shows what was stored.
    ASSERT_TRUE(pickListRow(prefs()->valuesetterpop, samplersRow));
    EXPECT_EQ(prefs()->valuesetterfield->Text(), QStringLiteral("3"));
    typeInto(prefs()->valuesetterfield, QStringLiteral("25"));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("num samplers"), -1), 3) << "nothing stored while typing";
    openAndCloseList(prefs()->valuesetterpop);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("num samplers"), -1), 10);
    ASSERT_TRUE(pickListRow(prefs()->valuesetterpop, samplersRow));
    EXPECT_EQ(prefs()->valuesetterfield->Text(), QStringLiteral("10"));

    // Choice table: "Hide" for the art browse arrows; on/off table: "No"
    // for the elapsed display; each stored when its label list opens.
    ASSERT_TRUE(pickListRow(prefs()->valuesetterpop2set, 0));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("artpagemode"), -1), 1) << "a choice alone stores nothing";
    openAndCloseList(prefs()->valuesetterpop2);
    ASSERT_TRUE(pickListRow(prefs()->valuesetterpop3set, 1));
    openAndCloseList(prefs()->valuesetterpop3);

    // A switch and a field of the page, then Cancel.
    clickOn(prefs()->quitbox);
    typeInto(prefs()->waveheightfield, QStringLiteral("200"));
    clickOn(prefs()->cancelbutton);
    ASSERT_TRUE(guitest::waitUntil([] { return !PrefWin::exists(); }, 3000)) << "Cancel closes the window";

    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("num samplers"), -1), 10);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("artpagemode"), -1), 0);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("elapsed exceeds"), -1), 1);
    EXPECT_EQ(Globals::ConfirmQuit, confirmQuit) << "Cancel stores no switch";
    EXPECT_EQ(Globals::waveheight, waveHeight) << "Cancel stores no field";
    EXPECT_EQ(app().LastPreferencesTab, lastPage) << "Cancel keeps no page";
}

TEST_F(PreferencesWindow, DoneWithAnotherOutputRestartsOnceAndTheMenuReopensThatPage)
{
    restartOnJack();
    // The output rows as the window lists them, the list of the last start;
    // the test moves the master output to another output.
    qsizetype target = -1;
    for (qsizetype row = 0; row < amo::OutputDevice.size(); ++row)
        if (amo::OutputDevice[row]->Name != amo::CurrentOutput->Name)
            target = row;
    ASSERT_GE(target, 0) << "the engine lists a single output";
    const QString targetName = amo::OutputDevice[target]->Name;

    openFromMenu();
    pickPage(1);
    ASSERT_EQ(prefs()->Main->Currentgroup(), PrefWin::groupn(QStringLiteral("Audio")));
    shot(QStringLiteral("prefs-audio"));
    ASSERT_TRUE(pickListRow(prefs()->AudioPopup[0], std::size_t(target)));
    EXPECT_EQ(prefs()->AudioPopup[0]->listn(), target);

    // Every restart of the sound system clears the decks first.
    lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    const std::function<void()> clearDecks = steps.cleardecks;
    int restarts = 0;
    steps.cleardecks = [&] {
        ++restarts;
        if (clearDecks)
            clearDecks();
    };
    clickOn(prefs()->donebutton);
    const bool closed = guitest::waitUntil([] { return !PrefWin::exists(); }, 10000);
    steps.cleardecks = clearDecks;
    ASSERT_TRUE(closed) << "Done closes the window";
    EXPECT_EQ(restarts, 1);
    ASSERT_TRUE(amo::CurrentOutput);
    EXPECT_EQ(amo::CurrentOutput->Name, targetName);
    EXPECT_EQ(app().LastPreferencesTab, 1);

    // The menu opens the page of the last Done; Escape cancels.
    openFromMenu();
    EXPECT_EQ(prefs()->PrefList->listn(), 1);
    EXPECT_EQ(prefs()->Main->Currentgroup(), PrefWin::groupn(QStringLiteral("Audio")));

    // The title strip across the top moves the window with the pointer.
    // The bar follows the pointer on the screen, which synthetic events do
    // not move: it reads the pointer the events carry.
    QPoint pointer;
    platform::cursor::SetPositionSource([&] { return pointer; });
    const QPoint start = prefs()->window()->pos();
    pointer = canvas()->mapToGlobal(QPoint(300, 8));
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(300, 8));
    pointer += QPoint(30, 10);
    QTest::mouseMove(canvas(), QPoint(330, 18));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(330, 18));
    platform::cursor::SetPositionSource({});
    EXPECT_TRUE(guitest::waitUntil([&] { return prefs()->window()->pos() == start + QPoint(30, 10); }, 2000))
        << "the window stands at " << prefs()->window()->pos().x() << ", " << prefs()->window()->pos().y();
    EXPECT_EQ(prefs()->PrefList->listn(), 1) << "the drag leaves the page";

    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_TRUE(guitest::waitUntil([] { return !PrefWin::exists(); }, 3000));
    restartOnJack();
}

} // namespace
