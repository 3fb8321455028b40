// The effect rows of the started program, by synthetic input: the device
// sub-tab "Effects" shows chain panel 0 and its row, "chain" opens the chain
// menu whose "Add Delay" puts a delay panel in the row, a drag on the
// delay's "Time" knob changes the effect and its engine effect, and the
// panel's effect menu removes it again.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "effects/eff.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/library/tabs/maintabpanelsc.h"

using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-effect-panels");

class EffectRowsInTheProgram : public roadtest::StartedProgram {
protected:
    // The main window's canvas as drawn, under this test's label.
    static void grab(const QString& name)
    {
        QTest::qWait(60);
        guitest::saveScreen(grabs, name, main()->interf->dbpv->pv->image());
    }
    static Ref<sc> childNamed(const Ref<scContainer>& panel, const QString& name)
    {
        for (const Ref<sc>& control : panel->Controls)
            if (control && control->s_name == name)
                return control;
        return nullptr;
    }
};

} // namespace

TEST_F(EffectRowsInTheProgram, AChainMenuAddsADelayWhoseTimeKnobReachesTheEngine)
{
    // The factory tab "Manual" holds the device sub-tabs.
    ASSERT_TRUE(clickTab(main()->MainTabPanel, QStringLiteral("Manual")));
    const Ref<MainTabPanelsc> subTabs = main()->devicetabpanel(0);
    ASSERT_TRUE(guitest::waitUntil([&] { return subTabs->s_Visibleget(); }));
    ASSERT_TRUE(clickTab(subTabs, QStringLiteral("Effects")));
    const Ref<effChainpDisplayClass> chainPanel = main()->effChainp(0);
    ASSERT_TRUE(guitest::waitUntil([&] { return chainPanel->s_Visibleget(); }));
    const Ref<effChain> chain = chainPanel->Chain();
    ASSERT_TRUE(chain);
    const std::int64_t before = chain->Count();

    const Ref<sc> chainButton = childNamed(chainPanel, QStringLiteral("chain"));
    ASSERT_TRUE(chainButton);
    click(chainButton);
    ASSERT_TRUE(guitest::waitUntil([] {
        return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QStringLiteral("effchain");
    }));
    grab(QStringLiteral("chain-menu"));
    ASSERT_TRUE(clickMenuEntry(main()->interf->CurrentMenu, QStringLiteral("Add Delay")));
    ASSERT_TRUE(guitest::waitUntil([&] { return chain->Count() == before + 1; }));
    const Ref<effe> delay = chain->Eff.back();
    EXPECT_EQ(delay->Type, 0);
    ASSERT_TRUE(guitest::waitUntil([&] { return delay->Displayp && delay->Displayp->s_Visibleget(); }));
    const Ref<effedisp> panel = delay->Displayp;
    grab(QStringLiteral("program-delay-row"));

    // A drag up on "Time" turns it up; the engine effect takes the value.
    const Ref<sc> time = childNamed(panel, QStringLiteral("Time"));
    ASSERT_TRUE(time);
    const double start = delay->fParam(5);
    const QPoint from = roadtest::onCanvas(time).center();
    dragWithMouse(from, from - QPoint(0, 30));
    QTest::qWait(100);
    EXPECT_GT(delay->fParam(5), start);
    ASSERT_TRUE(delay->xh[0]);
    const auto* engineEffect = static_cast<const effect*>(delay->xh[0]);
    EXPECT_TRUE(guitest::waitUntil([&] { return std::abs(engineEffect->fParam[5] - float(delay->fParam(5))) < 1e-6; }));

    // "Remove" in the panel's effect menu empties the row again.
    const QRect bounds = roadtest::onCanvas(panel);
    QTest::qWait(700);
    QTest::mouseClick(view(), Qt::RightButton, {}, bounds.topLeft() + QPoint(300, 26));
    ASSERT_TRUE(guitest::waitUntil([] {
        return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QStringLiteral("eff pop");
    }));
    grab(QStringLiteral("effect-menu"));
    ASSERT_TRUE(clickMenuEntry(main()->interf->CurrentMenu, QStringLiteral("Remove")));
    EXPECT_TRUE(guitest::waitUntil([&] { return chain->Count() == before; }));
    EXPECT_TRUE(guitest::waitUntil([&] { return !panel->s_Visibleget(); }));
    grab(QStringLiteral("program-row-emptied"));
}
