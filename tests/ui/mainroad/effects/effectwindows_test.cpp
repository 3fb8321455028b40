// The effect chain editor and the equaliser set-up in the started program,
// by synthetic input: Edit > "Main Effects..." opens the editor, a double
// click on "Delay" adds one, Done gives the master chain "Delay 1", whose
// panel then shows in the "Main Effects" row; Edit > "Adjust EQs...",
// "Parametric" in the mode pop-up and Done store the parametric mode.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "ui/effects/effectchainwin.h"
#include "ui/effects/eqsetup/eqsetupparts.h"
#include "ui/effects/eqsetup/equalizersetupwin.h"
#include "tests/ui/kit/menus/menurows.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/tabs/devicetablists.h"
#include "ui/library/tabs/maintabpanelsc.h"

using platform::Ref;

namespace {

const QString windowGrabs = QStringLiteral("ui-effect-windows");

class EffectWindowsInTheProgram : public roadtest::StartedProgram {
protected:
    static bool clickTab(const Ref<MainTabPanelsc>& tabs, const QString& name)
    {
        const qsizetype k = tabs->TabName.indexOf(name);
        if (!tabs->s_Visibleget() || k < 0 || k >= tabs->TabLeft.size())
            return false;
        const QRect bounds = roadtest::onCanvas(tabs);
        QTest::qWait(700);
        QTest::mouseClick(view(), Qt::LeftButton, {},
                          QPoint(int(bounds.left() + tabs->TabLeft[k] + tabs->TabWidth[k] / 2), bounds.center().y()));
        return true;
    }
    // The middle of a control of a dialog's canvas.
    static QPoint middle(const Ref<sc>& control)
    {
        return QPoint(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
    }
};

} // namespace

TEST_F(EffectWindowsInTheProgram, MainEffectsAddsADelayToTheMasterChainAndAdjustEQsStoresTheMode)
{
    const Ref<effChain> master = effm::Container[2][0];
    ASSERT_TRUE(master);
    const std::int64_t before = master->Count();
    // The Edit menu lists the chain windows while the older devices show.
    const bool older = prefmo::showolderdevicesinmenu;
    prefmo::showolderdevicesinmenu = true;
    ASSERT_TRUE(clickMenuEntry(openBarMenu(QStringLiteral("Edit")), QStringLiteral("Main Effects...")));
    prefmo::showolderdevicesinmenu = older;
    ASSERT_TRUE(guitest::waitUntil([] { return EffectChainWin::instance()->IsVisible(); }));
    const Ref<EffectChainWin> editor = EffectChainWin::instance();
    EXPECT_EQ(editor->Effects, master);
    EXPECT_EQ(editor->window()->size(), QSize(496, 468));

    // A double click on "Delay" in the available list adds it.
    const std::int64_t delayRow = editor->AvailableRow.indexOf(QStringLiteral("Delay"));
    ASSERT_GE(delayRow, 0);
    QWidget* const dialog = editor->Main->canvas();
    const QPoint row(12 + 40, int(46 + (delayRow - editor->AvailableList->ScrollPosition()) * 16 + 8));
    QTest::mouseClick(dialog, Qt::LeftButton, {}, row);
    QTest::qWait(60);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, row);
    ASSERT_TRUE(guitest::waitUntil([&] { return editor->ChainRowpriv.size() == std::size_t(before + 1); }));
    EXPECT_EQ(editor->ChainRowpriv.back()->name, QStringLiteral("Delay 1"));
    EXPECT_EQ(master->Count(), before) << "the chain waits for Done";
    QTest::qWait(60);
    guitest::saveScreen(windowGrabs, QStringLiteral("program-chain-editor"), editor->window()->grab().toImage());
    QTest::mouseClick(dialog, Qt::LeftButton, {}, middle(editor->donebutton));
    ASSERT_TRUE(guitest::waitUntil([&] { return master->Count() == before + 1; }));
    const Ref<effe> delay = master->Eff.back();
    EXPECT_EQ(delay->name, QStringLiteral("Delay 1"));
    EXPECT_TRUE(delay->xh[0]) << "the engine holds it";
    EXPECT_FALSE(editor->IsVisible());

    // Its panel shows in the "Main Effects" row.
    ASSERT_TRUE(clickTab(main()->MainTabPanel, QStringLiteral("Manual")));
    const Ref<MainTabPanelsc> subTabs = main()->devicetabpanel(0);
    ASSERT_TRUE(guitest::waitUntil([&] { return subTabs->s_Visibleget(); }));
    ASSERT_TRUE(clickTab(subTabs, QStringLiteral("Main Effects")));
    EXPECT_TRUE(guitest::waitUntil([&] { return delay->Displayp && delay->Displayp->s_Visibleget(); }));
    save(QStringLiteral("program-main-effects-row"));

    // The equaliser set-up: "Parametric", then Done.
    Globals::Prefs->SetInt(QStringLiteral("equalizer mode"), 0);
    ASSERT_TRUE(clickMenuEntry(openBarMenu(QStringLiteral("Edit")), QStringLiteral("Adjust EQs...")));
    ASSERT_TRUE(guitest::waitUntil([] { return EqualizerSetupWin::instance()->window()->isVisible(); }));
    const Ref<EqualizerSetupWin> setup = EqualizerSetupWin::instance();
    QWidget* const eqCanvas = setup->Main->canvas();
    // A press on the mode pop-up opens its menu; the pointer, button held,
    // goes down to the "Parametric" row, which follows it, and the release
    // there chooses it. The clock moves only as the test moves it, a drag
    // step past the last.
    {
        platform::ManualClock clock(1e9);
        const platform::ScopedClockSource still(clock);
        QTest::qWait(700);
        const QPoint from = middle(setup->modepopup);
        QTest::mousePress(eqCanvas, Qt::LeftButton, {}, from);
        ASSERT_TRUE(guitest::waitUntil([&] { return bool(setup->Main->CurrentMenu); }));
        const Ref<DMenu> menu = setup->Main->CurrentMenu;
        EXPECT_EQ(menurows::texts(menu), (QStringList{"Bands", "Parametric"}));
        const std::int64_t parametric = menurows::rowOf(menu, QStringLiteral("Parametric"));
        ASSERT_GE(parametric, 0);
        const QPoint to = menurows::rowPoint(menu, parametric);
        for (int i = 1; i <= 4; ++i) {
            clock.advance(50000);
            const QPointF at = QPointF(from) + QPointF(to - from) * (i / 4.0);
            QMouseEvent move(QEvent::MouseMove, at, eqCanvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(eqCanvas, &move);
            QTest::qWait(45);
        }
        EXPECT_TRUE(guitest::waitUntil([&] { return menu->SelectedItem() == parametric; }, 2000));
        guitest::saveScreen(windowGrabs, QStringLiteral("program-eq-mode-menu"), setup->window()->grab().toImage());
        QTest::mouseRelease(eqCanvas, Qt::LeftButton, {}, to);
    }
    ASSERT_TRUE(guitest::waitUntil([&] { return !setup->Main->CurrentMenu; }));
    EXPECT_EQ(setup->modepopup->listn(), 1);
    EXPECT_EQ(setup->modepopup->Text(), QStringLiteral("Parametric"));
    EXPECT_TRUE(setup->visual[0]->s_Visibleget());
    QTest::qWait(60);
    guitest::saveScreen(windowGrabs, QStringLiteral("program-eq-setup"), setup->window()->grab().toImage());
    QTest::qWait(700);
    QTest::mouseClick(eqCanvas, Qt::LeftButton, {}, middle(setup->donebutton));
    EXPECT_TRUE(guitest::waitUntil([&] { return !setup->IsOpen(); }));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("equalizer mode"), -1), 1);
}
