// Placement of the effect devices (the tab's effect chains with their units
// and closing strips, the transition effects editor with its selected unit)
// and of the sampler slot devices with the one sample editor, on the
// constructed main window.
#include "tests/ui/layout/singles/singlestest.h"

#include "tests/support/guiapp.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"
#include "base/values/transeffvalues.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <QPainter>

#include <algorithm>

using platform::Ref;

namespace {

// An effect unit whose panel has that size.
Ref<effe> unit(std::int64_t wid, std::int64_t hei)
{
    auto effect = platform::New<effe>(1, 0);
    auto panel = platform::New<effedisp>(QStringLiteral("TestDisplayClass"));
    panel->wid = wid;
    panel->hei = hei;
    // Marked as effect panels are, so the canvas takes them off again.
    panel->effectTag = 1;
    effect->Displayp = panel;
    return effect;
}

class Effects : public singlestest::Fixture {
protected:
    void TearDown() override
    {
        for (const Ref<effe>& effect : units)
            effect->Disp(1);
        for (const auto& [row, chain] : savedChains)
            effm::Container[std::size_t(row)][0] = chain;
        if (main->pTransEff)
            main->pTransEff->chain = nullptr;
        singlestest::Fixture::TearDown();
    }

    // Effect position k of the tab shows a chain of row 10 + k holding the
    // units; none: the position shows no chain.
    void chainAt(std::int64_t k, std::vector<Ref<effe>> chainUnits, bool none = false)
    {
        const std::int64_t row = 10 + k;
        savedChains.emplace_back(row, effm::Container[std::size_t(row)][0]);
        auto chain = platform::New<effChain>(0);
        chain->Eff = chainUnits;
        units.insert(units.end(), chainUnits.begin(), chainUnits.end());
        effm::Container[std::size_t(row)][0] = chain;
        platform::At(Globals::ctab->EffectIndex, k) = none ? -1 : row;
        platform::At(Globals::ctab->EffectSlot, k) = 0;
    }

    // The units' panels off the canvas, kept for the next placement (the
    // canvas's own removal lets go of them).
    void takeUnitsOff()
    {
        main->interf->RemoveEffects(0);
        main->interf->effectdisptoremove.clear();
    }

    std::vector<Ref<effe>> units;
    std::vector<std::pair<std::int64_t, Ref<effChain>>> savedChains;
};

class Samplers : public singlestest::Fixture {};

} // namespace

TEST_F(Effects, AChainDeviceStacksItsPanelItsUnitsAndItsClosingStrip)
{
    const char* names[] = {"Effects 1", "Effects 2", "Effects 3"};
    for (std::int64_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        const Ref<effe> one = unit(1024, 70);
        chainAt(k, {one});
        newPass();
        const Ref<sc> panel = main->effChainp(k);
        const Ref<sc> strip = main->EffectsBottom(k);
        const singlestest::Placed placed = place(QString::fromLatin1(names[k]), 100);
        EXPECT_FALSE(placed.result);
        EXPECT_TRUE(panel->s_Visibleget());
        EXPECT_EQ(panel->helpWheret, QString::fromLatin1(names[k]));
        EXPECT_EQ(QPoint(int(panel->lef), int(panel->topp)), QPoint(8, 100));
        const std::int64_t unitsTop = 100 + panel->hei;
        EXPECT_EQ(QPoint(int(one->Displayp->lef), int(one->Displayp->topp)), QPoint(8, int(unitsTop)));
        EXPECT_TRUE(strip->s_Visibleget());
        EXPECT_EQ(QPoint(int(strip->lef), int(strip->topp)), QPoint(8, int(unitsTop + 70)));
        EXPECT_EQ(placed.top, unitsTop + 70 + 13) << "the strip's own height is not used";
        main->interf->RemoveEffects(1);
    }
}

TEST_F(Effects, TheClosingStripsThirteenUnitsAreZoomedBeforeTheSumIsTruncated)
{
    // No chain panel (hidden by the user) and no chain: the strip alone.
    hideByUser(main->effChainp(1));
    chainAt(1, {}, true);
    for (const auto& [zoom, after] : {std::pair{1.5, 119}, std::pair{1.0, 113}, std::pair{1.25, 116}}) {
        SCOPED_TRACE(zoom);
        ProGrophics::guizoom2 = zoom;
        newPass();
        const singlestest::Placed placed = place(QStringLiteral("Effects 2"), 100);
        EXPECT_FALSE(main->effChainp(1)->s_Visibleget());
        EXPECT_EQ(main->EffectsBottom(1)->topp, 100);
        EXPECT_EQ(placed.top, after);
    }
}

TEST_F(Effects, HiddenPartsOfAChainDevice)
{
    // A hidden chain panel: the units and the strip start at the top given.
    const Ref<effe> one = unit(1024, 50);
    chainAt(0, {one});
    hideByUser(main->effChainp(0));
    const singlestest::Placed panelHidden = place(QStringLiteral("Effects 1"), 100);
    EXPECT_FALSE(main->effChainp(0)->s_Visibleget());
    EXPECT_EQ(one->Displayp->topp, 100);
    EXPECT_EQ(panelHidden.top, 100 + 50 + 13);
    main->interf->RemoveEffects(1);
    prefmo::showhidedevicesabovecursordict = nullptr;

    // A hidden strip ends "Effects 1" at its units' bottom; the other two
    // chains place their strip all the same.
    struct Case {
        const char* name;
        std::int64_t k;
        bool stripShown;
    };
    for (const Case& c : {Case{"Effects 1", 0, false}, Case{"Effects 2", 1, true}, Case{"Effects 3", 2, true}}) {
        SCOPED_TRACE(c.name);
        chainAt(c.k, {}, true);
        newPass();
        hideByUser(main->EffectsBottom(c.k));
        const Ref<sc> panel = main->effChainp(c.k);
        const singlestest::Placed placed = place(QString::fromLatin1(c.name), 100);
        EXPECT_EQ(main->EffectsBottom(c.k)->s_Visibleget(), c.stripShown);
        EXPECT_EQ(placed.top, 100 + panel->hei + (c.stripShown ? 13 : 0));
    }
}

TEST_F(Effects, EffectParamPlacesTheEditorWithItsSelectedUnitBelow)
{
    // The blank unit beside a single one, lower than it.
    const Ref<effe> savedBlank = effm::pNothingEffect[0];
    effm::pNothingEffect[0] = unit(512, 30);
    units.push_back(effm::pNothingEffect[0]);
    const Ref<transEffDisp> editor = main->pTransEff;
    const Ref<effe> selected = unit(512, 80);
    auto chain = platform::New<effChain>(0);
    chain->Eff = {unit(512, 10), selected};
    units.insert(units.end(), chain->Eff.begin(), chain->Eff.end());
    editor->chain = chain;
    Globals::ctab->transeffvaluesp->popupint(1);
    editor->LoadSubPopup(0);

    for (const bool pointEditor : {true, false}) {
        SCOPED_TRACE(pointEditor);
        Globals::ctab->boolv[1] = pointEditor;
        newPass();
        takeUnitsOff();
        const singlestest::Placed placed = place(QStringLiteral("Effect Param"), 100);
        EXPECT_FALSE(placed.result);
        EXPECT_TRUE(editor->s_Visibleget());
        EXPECT_EQ(QPoint(int(editor->lef), int(editor->topp)), QPoint(8, 100));
        EXPECT_EQ(editor->editorform, pointEditor) << "the point editor follows the tab";
        const std::int64_t unitTop = 100 + editor->hei;
        EXPECT_EQ(QPoint(int(selected->Displayp->lef), int(selected->Displayp->topp)), QPoint(8, int(unitTop)));
        EXPECT_EQ(selected->Displayp->transef, Ref<platform::Object>(editor));
        // The unit and the blank partner beside it: the taller one's 80.
        EXPECT_EQ(placed.top, unitTop + 80);
        EXPECT_EQ(effm::pNothingEffect[0]->Displayp->lef, 8 + 512);
    }

    // Placed already in this pass (by the transition effects device).
    std::int64_t top = 500;
    EXPECT_TRUE(main->UpdUIAddDev(QStringLiteral("Effect Param"), top, 0, 0));
    EXPECT_EQ(top, 500);

    // The editor hidden by the user: the unit's row at the top given.
    newPass();
    takeUnitsOff();
    hideByUser(editor);
    const singlestest::Placed hidden = place(QStringLiteral("Effect Param"), 100);
    EXPECT_FALSE(editor->s_Visibleget());
    EXPECT_EQ(selected->Displayp->topp, 100);
    EXPECT_EQ(hidden.top, 180);
    prefmo::showhidedevicesabovecursordict = nullptr;

    // No unit selected: the editor alone.
    newPass();
    takeUnitsOff();
    editor->chain = platform::New<effChain>(0);
    const singlestest::Placed alone = place(QStringLiteral("Effect Param"), 100);
    EXPECT_FALSE(alone.result);
    EXPECT_TRUE(editor->s_Visibleget());
    EXPECT_EQ(alone.top, 100 + editor->hei);
    selected->Displayp->transef = nullptr;
    effm::pNothingEffect[0] = savedBlank;
}

TEST_F(Effects, AnEffectsDeviceOnTheCanvas)
{
    // Two half-width units in one row, then a full-width one.
    const std::vector<Ref<effe>> real = {unit(512, 90), unit(512, 90), unit(1024, 60)};
    chainAt(1, real);
    const singlestest::Placed placed = place(QStringLiteral("Effects 2"), 80);
    const Ref<sc> panel = main->effChainp(1);
    const Ref<sc> strip = main->EffectsBottom(1);
    QImage image = drawnCanvas();
    ASSERT_FALSE(image.isNull());
    ASSERT_GE(image.width(), 8 + 1024);

    // The chain panel, the units in rows below it and the strip closing the
    // column, each inside the canvas and none overlapping the next.
    std::vector<Ref<sc>> stack = {panel};
    for (const Ref<effe>& effect : real)
        stack.push_back(effect->Displayp);
    stack.push_back(strip);
    const QRect canvas(0, 0, image.width(), image.height());
    std::int64_t bottom = 80;
    for (const Ref<sc>& shown : stack) {
        EXPECT_TRUE(shown->s_Visibleget());
        const QRect rect(int(shown->lef), int(shown->topp), int(shown->wid), int(std::max<std::int64_t>(shown->hei, 1)));
        EXPECT_TRUE(canvas.contains(rect)) << rect.x() << "," << rect.y();
        EXPECT_GE(shown->topp, shown == stack.front() ? 80 : panel->tophei());
        bottom = std::max(bottom, shown->topp);
    }
    EXPECT_EQ(strip->topp, placed.top - 13);
    EXPECT_EQ(bottom, strip->topp) << "the strip is the lowest";
    EXPECT_EQ(real[1]->Displayp->lef, 8 + 512);
    EXPECT_EQ(real[2]->Displayp->topp, real[0]->Displayp->tophei());
    EXPECT_EQ(strip->topp, real[2]->Displayp->tophei());

    // The panels of the effect chain and its units draw no content of their
    // own yet, so the grab marks where each one stands.
    QPainter marks(&image);
    marks.setPen(QColor(200, 40, 40));
    for (const Ref<sc>& shown : stack)
        marks.drawRect(int(shown->lef), int(shown->topp), int(shown->wid) - 1, int(std::max<std::int64_t>(shown->hei, 1)) - 1);
    marks.end();
    EXPECT_TRUE(guitest::saveScreen(singlestest::label, QStringLiteral("effects-device"), image));
}

TEST_F(Samplers, ASlotStacksItsPanelTheEditorAndItsControlsAsTheTabAsks)
{
    TabClass& tab = *Globals::ctab;
    const Ref<samplereditorsc> editor = mawra::samplereditor;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        tab.SamplerEditor = {};
        tab.SamplerControls = {};
        platform::At(tab.SamplerEditor, i) = true;
        platform::At(tab.SamplerControls, i) = true;
        tab.samplereditori(i);
        newPass();
        const Ref<SamplerDisplayClass> slot = sampmo::disp[std::size_t(i)];
        const Ref<SamplerControlsDisplaysc> controls = sampmo::cnt[std::size_t(i)];
        const singlestest::Placed placed = place(QStringLiteral("Samples %1").arg(i + 1), 50);
        EXPECT_FALSE(placed.result);
        EXPECT_EQ(QPoint(int(slot->lef), int(slot->topp)), QPoint(8, 50));
        EXPECT_EQ(editor->topp, 50 + slot->hei);
        EXPECT_EQ(editor->lastsampler, slot);
        EXPECT_EQ(sampmo::maine, sampmo::Main[std::size_t(i)]);
        EXPECT_EQ(controls->topp, editor->topp + editor->heiout());
        EXPECT_TRUE(slot->s_Visibleget() && editor->s_Visibleget() && controls->s_Visibleget());
        EXPECT_EQ(placed.top, controls->topp + controls->hei);
        EXPECT_EQ(sampmo::lastsampler, slot->Sampler.Get()) << "the first slot of the pass is the last used";
    }

    // Without the tab's flags the slot's panel alone.
    tab.SamplerEditor = {};
    tab.SamplerControls = {};
    newPass();
    const singlestest::Placed alone = place(QStringLiteral("Samples 2"), 50);
    EXPECT_EQ(alone.top, 50 + sampmo::disp[1]->hei);
    EXPECT_FALSE(editor->s_Visibleget());
    EXPECT_FALSE(sampmo::cnt[1]->s_Visibleget());

    // A number without a slot matches nothing.
    std::int64_t top = 50;
    EXPECT_FALSE(main->UpdUIAddDevSampler(QStringLiteral("Samples 4"), top, 0, 0));
    EXPECT_EQ(top, 50);
}

TEST_F(Samplers, TheFirstSlotOfAPassIsTheLastUsedEvenWhenHidden)
{
    hideByUser(sampmo::disp[1]);
    const singlestest::Placed hidden = place(QStringLiteral("Samples 2"), 50);
    EXPECT_EQ(hidden.top, 50);
    EXPECT_FALSE(sampmo::disp[1]->s_Visibleget());
    EXPECT_EQ(sampmo::lastsampler, sampmo::Main[1]);
    place(QStringLiteral("Samples 1"), 50);
    EXPECT_EQ(sampmo::lastsampler, sampmo::Main[1]) << "later slots leave it";

    // A hidden slot panel still lets the editor and the controls stand.
    Globals::ctab->SamplerEditor[1] = true;
    Globals::ctab->SamplerControls[1] = true;
    Globals::ctab->samplereditori(1);
    newPass();
    const singlestest::Placed rest = place(QStringLiteral("Samples 2"), 50);
    EXPECT_EQ(mawra::samplereditor->topp, 50);
    EXPECT_EQ(sampmo::cnt[1]->topp, 50 + mawra::samplereditor->heiout());
    EXPECT_EQ(rest.top, sampmo::cnt[1]->topp + sampmo::cnt[1]->hei);
}

TEST_F(Samplers, OneEditorGoesUnderItsBoundSlotOrTheFirstThatAsks)
{
    TabClass& tab = *Globals::ctab;
    const Ref<samplereditorsc> editor = mawra::samplereditor;
    tab.SamplerEditor[1] = true;
    tab.SamplerEditor[2] = true;
    struct Case {
        const char* what;
        QStringList shown;
        std::int64_t bound;
        int under;
    };
    // The tab tests the bound slot's device through ShowSampler, which names
    // slot 2 "Samples 3".
    const Case cases[] = {
        {"the bound slot is shown: it waits for it", {"Samples 2", "Samples 3"}, 2, 2},
        {"the bound slot is not shown: the first that asks", {"Samples 2", "Samples 3"}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab.Shown = c.shown;
        tab.samplereditori(c.bound);
        editor->lastsampler = nullptr;
        newPass();
        std::int64_t top = 0;
        for (const QString& name : c.shown)
            main->UpdUIAddDev(name, top, 0, 0);
        EXPECT_EQ(editor->lastsampler, sampmo::disp[std::size_t(c.under)]);
        EXPECT_EQ(tab.samplereditori(), c.under);
        EXPECT_EQ(editor->topp, sampmo::disp[std::size_t(c.under)]->tophei());
    }

    // Binding to a new slot brings the editor up to date with that slot;
    // placing it again for the same slot does not.
    const Ref<SamplerDisplayClass> second = sampmo::disp[1];
    const std::int64_t changes = second->selectChanges;
    tab.samplereditori(1);
    editor->lastsampler = sampmo::disp[2];
    newPass();
    place(QStringLiteral("Samples 2"), 0);
    EXPECT_EQ(second->selectChanges, changes + 1);
    newPass();
    place(QStringLiteral("Samples 2"), 0);
    EXPECT_EQ(second->selectChanges, changes + 1);
}

TEST_F(Samplers, ARequestToOpenTheEditorBecomesTheTabs)
{
    TabClass& tab = *Globals::ctab;
    tab.SamplerEditor = {};
    tab.samplereditori(0);
    sampmo::Main[2]->editorsetflag1 = 1;
    const singlestest::Placed placed = place(QStringLiteral("Samples 3"), 20);
    EXPECT_EQ(sampmo::Main[2]->editorsetflag1, 0);
    EXPECT_TRUE(tab.SamplerEditor[2]);
    EXPECT_EQ(tab.samplereditori(), 2);
    EXPECT_TRUE(mawra::samplereditor->s_Visibleget());
    EXPECT_EQ(mawra::samplereditor->topp, 20 + sampmo::disp[2]->hei);
    EXPECT_EQ(placed.top, mawra::samplereditor->tophei());
}
