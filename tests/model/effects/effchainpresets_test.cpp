// Whole chains to and from chain presets in every mode, mirrored on the
// partner chain, and the automation areas of a chain's effects.

#include "model/effects/effchain.h"

#include "effectstest.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "tests/support/vorta_standin.h"
#include "model/effects/effpresetin.h"

#include <vector>

namespace {

// Lists of effect type numbers are turned into chains, which are then saved to chain presets or
// loaded from them, and the resulting types, names, bypass and object identities are compared. The
// presets come from ToPreset on a temporary chain, so the loading tests depend on saving as well.
// Where two chains are linked through chainB, the tests also check what reached the partner. The
// later tests work on the effects' pPoints, the automation sets for index 0 and 1, and on the end
// time, selection and clearing derived from them.
class ChainPresets : public ::testing::Test {
protected:
    void SetUp() override { freshEffectsModel(); }

    static Ref<effChain> chainOf(std::initializer_list<std::int64_t> types)
    {
        auto chain = New<effChain>(0);
        std::vector<Ref<effe>> effects;
        for (std::int64_t type : types)
            effects.push_back(effm::NewByIndex(type));
        chain->UpdateEffects(effects);
        return chain;
    }
    static std::vector<std::int64_t> typesOf(const effChain& chain)
    {
        std::vector<std::int64_t> types;
        for (const Ref<effe>& effect : chain.Eff)
            types.push_back(effect->Type);
        return types;
    }
    // A chain preset of the types, each entry on.
    static Ref<effepres> presetOf(std::initializer_list<std::int64_t> types, const char* name = "Club")
    {
        // The chain's name is set before ToPreset because the preset takes its own name from it.
        Ref<effChain> source = chainOf(types);
        source->Name = QString::fromUtf8(name);
        return source->ToPreset(0);
    }

    VortaStandin engine;
};

} // namespace

TEST_F(ChainPresets, AddingAndReplacingModesAreMirroredOnThePartnerOnce)
{
    // What each mode makes of a chain 0, 5 and a preset 1, 2. Modes 0, 3, 4 and 7 replace the
    // list, mode 1 puts the preset's effects in front, giving 1, 2, 0, 5, and mode 2 puts them
    // behind. Only modes 0 and 4 take the preset's name, and only mode 3 leaves the partner as it
    // was.
    struct Case {
        std::int64_t mode;
        std::vector<std::int64_t> types;
        bool nameTaken;
        bool partnerLoaded;
    };
    // The chain holds Delay, Reverb; the preset EQ, Filter.
    const Case cases[] = {{0, {1, 2}, true, true},       {1, {1, 2, 0, 5}, false, true}, {2, {0, 5, 1, 2}, false, true},
                          {3, {1, 2}, false, false},     {4, {1, 2}, true, true},        {7, {1, 2}, false, true}};
    const Ref<effepres> preset = presetOf({1, 2});
    // The bypass is taken over in every mode listed, also in those that keep the chain's name.
    preset->bypass = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Ref<effChain> chain = chainOf({0, 5}), partner = chainOf({0, 5});
        // Linked both ways, so a load that is mirrored must not be sent back: in modes 1 and 2 a
        // second round would show as extra effects.
        chain->chainB = partner;
        partner->chainB = chain;
        chain->Name = partner->Name = QStringLiteral("Mine");
        const std::vector<Ref<effe>> before = chain->Eff;
        chain->FromPreset(preset, c.mode);
        EXPECT_EQ(typesOf(*chain), c.types);
        EXPECT_EQ(chain->Name, c.nameTaken ? QStringLiteral("Club") : QStringLiteral("Mine"));
        EXPECT_EQ(chain->presetid, preset->presetid);
        EXPECT_EQ(chain->bypassv, 1);
        EXPECT_EQ(chain->FromPresetl, 0);
        EXPECT_EQ(partner->FromPresetl, 0);
        EXPECT_EQ(typesOf(*partner), c.partnerLoaded ? c.types : std::vector<std::int64_t>({0, 5}));
        EXPECT_EQ(partner->presetid, c.partnerLoaded ? preset->presetid : 0);
        // Kept effects are the same objects; the preset's effects are new.
        for (const Ref<effe>& effect : chain->Eff) {
            // Identity is compared, not type. The chain's types 0, 5 and the preset's 1, 2 do not
            // overlap, so the type tells where an effect must have come from.
            const bool old = std::find(before.begin(), before.end(), effect) != before.end();
            EXPECT_EQ(old, effect->Type == 0 || effect->Type == 5);
            EXPECT_EQ(effect->Container.Get(), chain);
            EXPECT_NE(effect->xh[0], nullptr);
        }
    }
}

TEST_F(ChainPresets, ReplacingKeepsTheEffectsOnlyWhenEveryTypeMatches)
{
    Ref<effChain> chain = chainOf({0, 5});
    const std::vector<Ref<effe>> before = chain->Eff;
    Ref<effepres> same = presetOf({0, 5}, "Same");
    // Only a value differs from a freshly made chain of the same types, so its arrival shows that
    // kept effects still receive the preset's parameters.
    same->GetPreset(1)->fParamVal[3] = 0.33;
    chain->FromPreset(same, 0);
    EXPECT_EQ(chain->Eff, before);
    EXPECT_EQ(chain->Eff[1]->fParam(3), 0.33);

    // Position 0 has type 0 on both sides, but 5 against 1 at position 1 is enough to replace the
    // whole list, the matching effect included.
    chain->FromPreset(presetOf({0, 1}), 0);
    ASSERT_EQ(chain->Count(), 2);
    EXPECT_NE(chain->Eff[0], before[0]);
    EXPECT_EQ(before[0]->xh[0], nullptr) << "a replaced effect is destroyed";
}

TEST_F(ChainPresets, ModeFourKeepsTheOnOffStateOfAPositionWhoseTypeStays)
{
    Ref<effChain> chain = chainOf({0, 5});
    // The preset's entries are on, so an effect that is still off after the load has kept its own
    // state. Position 0 stays type 0 and remains off; position 1 goes from 5 to 1 and takes the
    // preset's on.
    chain->Eff[0]->Enabled(false);
    chain->FromPreset(presetOf({0, 1}), 4);
    ASSERT_EQ(typesOf(*chain), (std::vector<std::int64_t>{0, 1}));
    EXPECT_FALSE(chain->Eff[0]->Enabled());
    EXPECT_TRUE(chain->Eff[1]->Enabled());
}

TEST_F(ChainPresets, LoadingNothing)
{
    Ref<effChain> chain = chainOf({0, 5}), partner = chainOf({0, 5});
    chain->chainB = partner;
    partner->chainB = chain;
    chain->bypass(1, 1);
    // With no preset the adding modes have nothing to add and leave the list alone, but the preset
    // id still becomes -1.
    for (std::int64_t mode : {1, 2}) {
        chain->FromPreset(nullptr, mode);
        EXPECT_EQ(typesOf(*chain), (std::vector<std::int64_t>{0, 5}));
        EXPECT_EQ(chain->presetid, -1);
    }
    const Ref<effe> gone = chain->Eff[0];
    chain->Name = QStringLiteral("Mine");
    // Mode 0 replaces the list with nothing, on the partner too. The name is cleared, while the
    // bypass keeps its 1 as there is no preset to take another value from.
    chain->FromPreset(nullptr, 0);
    EXPECT_EQ(chain->Count(), 0);
    EXPECT_EQ(partner->Count(), 0);
    EXPECT_TRUE(chain->Name.isEmpty());
    EXPECT_EQ(chain->bypassv, 1);
    EXPECT_EQ(gone->xh[0], nullptr);
}

TEST_F(ChainPresets, AChainPresetHoldsTheFirstFortyEffects)
{
    auto chain = New<effChain>(0);
    std::vector<Ref<effe>> effects;
    // Types run 0 to 19 twice and then 0 to 4, so position 39, the last one kept, has type 19.
    for (int i = 0; i < 45; ++i)
        effects.push_back(effm::NewByIndex(i % 20));
    chain->UpdateEffects(effects);
    chain->Name = QStringLiteral("Long");
    chain->bypass(0, 1);
    chain->Eff[0]->pPoints[0] = pointSetWith(0, 0, 1, {{0, 1}});
    const Ref<effepres> preset = chain->ToPreset(0);
    EXPECT_EQ(preset->Count(), 40);
    EXPECT_EQ(preset->ntype, 20);
    EXPECT_EQ(preset->nname, QStringLiteral("Long"));
    EXPECT_EQ(preset->bypass, 1);
    EXPECT_EQ(preset->type(39), 19);
    // ToPreset(0) carries the automation along; ToPreset(1), on the next line, leaves it out.
    EXPECT_NE(preset->GetPreset(0)->pPoints[0], nullptr);
    EXPECT_EQ(chain->ToPreset(1)->GetPreset(0)->pPoints[0], nullptr);
    EXPECT_EQ(New<effChain>(0)->ToPreset(0)->TypeString(), QStringLiteral("Effect Chain"));
}

TEST_F(ChainPresets, TheEndOfTheAutomation)
{
    Ref<effChain> chain = chainOf({0, 5});
    EXPECT_EQ(chain->maxlen(0), 0);
    // This area starts at 2 and lasts 3.5, so it ends at 5.5. It counts although it holds no
    // points.
    chain->Eff[0]->pPoints[1] = pointSetWith(4, 2, 3.5, {});
    chain->Eff[1]->pPoints[1] = pointSetWith(9, 1, 1, {{0, 0}});
    EXPECT_EQ(chain->maxlen(1), 5.5);
    // Each index has its own end: the sets were put at index 1, so index 0 still gives 0.
    EXPECT_EQ(chain->maxlen(0), 0);
    chain->Eff[0]->Enabled(false);
    // An effect that is off does not count, which leaves the other area, from 1 to 2. A bypassed
    // chain gives 0 whatever its effects hold.
    EXPECT_EQ(chain->maxlen(1), 2);
    chain->bypass(0, 1);
    EXPECT_EQ(chain->maxlen(1), 0);
    chain->bypass(0, 0);
    // Index 2 is beyond the two automation sets and throws rather than giving 0.
    EXPECT_THROW(chain->maxlen(2), platform::OutOfRangeException);
}

TEST_F(ChainPresets, SelectingAndClearingTheAutomatedParameters)
{
    Ref<effChain> chain = chainOf({0, 5, 1}), partner = chainOf({0});
    chain->chainB = partner;
    partner->Eff[0]->pPoints[0] = pointSetWith(2, 3, 4, {{0, 1}});
    effe& both = *chain->Eff[0];
    both.pPoints[0] = pointSetWith(3, 1, 2, {{0, 1}});
    addPoints(*both.pPoints[0]->params[7], {{0.5, 0.5}});
    both.pPoints[1] = pointSetWith(5, 1, 2, {{1, 0}});
    chain->Eff[1]->pPoints[0] = pointSetWith(3, 0, 1, {{0, 1}});
    chain->Eff[2]->selParamv = 8;
    chain->selectfirstparams_withpointsedited();
    // Set 0 has points on parameters 3 and 7, set 1 on parameter 5. The result is 5, so the later
    // set decides when both have points.
    EXPECT_EQ(both.selParamv, 5);
    EXPECT_EQ(chain->Eff[1]->selParamv, 3);
    // An effect without point sets keeps the selection it had.
    EXPECT_EQ(chain->Eff[2]->selParamv, 8);

    VortaStandin::clear();
    chain->removeeffectparamareas_sonotransition();
    for (const Ref<pointarrc>& set : both.pPoints) {
        for (const Ref<PointArr>& envelope : set->params) {
            EXPECT_EQ(envelope->start, 0);
            EXPECT_EQ(envelope->lenp, 0);
            EXPECT_TRUE(envelope->modified);
        }
    }
    // Only the area is reset to start 0 and length 0; the point inside the envelope is still
    // there.
    EXPECT_EQ(both.pPoints[0]->params[3]->Count(false), 1);
    EXPECT_EQ(chain->maxlen(0), 0);
    EXPECT_EQ(chain->maxlen(1), 0);
    // Every effect sent its automation, the one without point sets too.
    EXPECT_EQ(VortaStandin::calls({"eff_intm"}).size(), 3u * 2 * 2);
    // Clearing is not mirrored: the partner's area keeps its length of 4 although the chains are
    // linked.
    EXPECT_EQ(partner->Eff[0]->pPoints[0]->params[2]->lenp, 4);
}
