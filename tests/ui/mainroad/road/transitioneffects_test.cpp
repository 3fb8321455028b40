// The transition effects panel in the program started in the test process:
// three generated tones, automatic mixing, the "Transition" sub-tab. A click
// on the editor's "Effects" button shows the panel; "Current" edits the end
// chain of the outgoing entry; the "..." menu adds a Delay to it; the
// parameter pop-up lists the Delay's parameters; with the point editor
// switched on from the same menu a click in it adds a point, and the engine
// effect receives the envelope. Grabs: build/screens/ui-transition-effects/
// panel.png.
#include "tests/ui/mainroad/road/transitiontab.h"

#include "effects/eff.h"
#include "effects/transpoints.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "model/effects/pointarrc.h"
#include "model/lists/plit.h"
#include "model/transitions/pointarr.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/transitioneditormaw.h"

using platform::Ref;

namespace {

const QString kEffectScreens = QStringLiteral("ui-transition-effects");

class TransitionEffectsInProgram : public roadtest::StartedProgram {
protected:
    static Ref<sc> childNamed(const Ref<scContainer>& box, const QString& name)
    {
        for (const Ref<sc>& control : box->Controls)
            if (control && control->s_name == name)
                return control;
        return nullptr;
    }
    static Ref<DMenu> openMenu(const char* name)
    {
        const QString wanted = QString::fromLatin1(name);
        return guitest::waitUntil([&] {
                   return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == wanted;
               })
                   ? main()->interf->CurrentMenu
                   : nullptr;
    }
};

} // namespace

TEST_F(TransitionEffectsInProgram, TheEffectsButtonShowsThePanelThatAutomatesTheOutgoingEntrysEnd)
{
    roadtest::showTransitionTab(main(), view(), "effects");
    if (HasFatalFailure())
        return;
    const Ref<transEffDisp> panel = main()->pTransEff;
    ASSERT_TRUE(panel);
    const Ref<sc> effectsButton = childNamed(mawra::transitioneditormawp, QStringLiteral("Fx"));
    ASSERT_TRUE(effectsButton);
    if (panel->s_Visibleget()) {
        click(effectsButton);
        ASSERT_TRUE(guitest::waitUntil([&] { return !panel->s_Visibleget(); }));
    }
    click(effectsButton);
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->s_Visibleget(); })) << "\"Effects\" shows the panel";

    // "Current": the end chain of the playlist's outgoing entry.
    const Ref<plit> outgoing = mawra::sublist->AudioItemN(0, 0);
    ASSERT_TRUE(outgoing);
    EXPECT_EQ(panel->prepopup->Text(), QStringLiteral("Current"));
    EXPECT_EQ(panel->af(), 1);

    click(panel->button[3]);
    Ref<DMenu> menu = openMenu("menubutton");
    ASSERT_TRUE(menu) << "\"...\" opens the panel menu";
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Add ") + effm::effName(0)));
    ASSERT_TRUE(guitest::waitUntil([&] {
        const Ref<effChain> end = outgoing->pst() ? outgoing->pst()->effc[1] : nullptr;
        return end && end->Count() == 1;
    })) << "the Delay goes to the outgoing entry's end chain";
    const Ref<effChain> end = outgoing->pst()->effc[1];
    const Ref<effe> delay = end->Eff[0];
    EXPECT_EQ(delay->Type, 0);
    EXPECT_EQ(panel->CurChain(0, -1, -1), end);
    EXPECT_EQ(panel->CurEff(), delay);

    // The parameter pop-up lists the Delay's parameters.
    const Ref<effParamDefineItem> definition = effm::effparamdefinep->effectbyname(delay->GetName());
    ASSERT_GT(definition->paramCount(), 0);
    click(panel->subpopup);
    menu = openMenu("subpopup");
    ASSERT_TRUE(menu) << "the parameter pop-up opens its list";
    ASSERT_EQ(menu->CoUNT(), definition->paramCount());
    for (std::int64_t i = 0; i < definition->paramCount(); ++i)
        EXPECT_TRUE(menu->Items[std::size_t(i)]->text.startsWith(definition->paramnamebyidx(i)));
    ASSERT_TRUE(clickMenuEntry(menu, menu->Items[0]->text));
    QTest::qWait(200);

    // The point editor, switched on from the panel menu.
    click(panel->button[3]);
    menu = openMenu("menubutton");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Point Editor")));
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->pxydisp->s_Visibleget(); }));
    QTest::qWait(300);

    // A click in the point editor adds a point, which reaches the engine.
    const QRect editor = roadtest::onCanvas(panel->pxydisp);
    const QPoint at(editor.left() + editor.width() / 3, editor.center().y());
    QTest::qWait(700);
    QTest::mousePress(view(), Qt::LeftButton, {}, at);
    QTest::qWait(80);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, at);
    const std::int64_t param = panel->subpopup->listn();
    ASSERT_TRUE(guitest::waitUntil([&] {
        const Ref<PointArr> envelope = panel->Curp(0);
        return envelope && envelope->Count(false) == 1;
    })) << "the click adds a point to the current envelope";
    ASSERT_TRUE(delay->pPoints[1]);
    ASSERT_TRUE(delay->xh[0]) << "the Delay has its engine effect";
    const auto* engineEffect = static_cast<const effect*>(delay->xh[0]);
    EXPECT_TRUE(guitest::waitUntil([&] {
        const pointArrCont* set = engineEffect->points[1];
        const pointArr* envelope = set ? set->envelopes[param] : nullptr;
        return envelope && envelope->count == 1;
    })) << "the engine effect holds the envelope";
    QTest::qWait(100);
    guitest::saveScreen(kEffectScreens, QStringLiteral("panel"),
                        main()->interf->dbpv->pv->image().copy(roadtest::onCanvas(panel)));
    main()->StopPlaylist(false, 2);
}
