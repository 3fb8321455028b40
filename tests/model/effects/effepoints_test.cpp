// One effect unit's presets, its automation envelopes on their way to the
// engine (each point set of each engine effect under that effect's lock,
// which is given back also when writing fails), the texts of its
// parameters, and the user's defaults per type.

#include "model/effects/effe.h"

#include "effectstest.h"
#include "model/effects/effepres.h"
#include "tests/support/vorta_standin.h"
#include "model/effects/effpresetin.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class EffectPoints : public ::testing::Test {
protected:
    void SetUp() override { freshEffectsModel(); }

    VortaStandin engine;
};

// What the engine receives for one envelope.
Log envelopeCalls(VortaEffect* h, int set, int place, const PointArr& e)
{
    // The order matters, as the logs are compared call by call: the once flag, room for the
    // points, then the envelope's start and length under index -1, and after that the points from
    // index 0. An envelope without points still sends the first three calls.
    Log log{VortaStandin::line("eff_setPointParamInt", h, set, place, 0, e.once ? 1 : 0),
            VortaStandin::line("eff_allocPoints", h, set, place, int(e.Count(false))),
            VortaStandin::line("eff_setPoint", h, set, place, -1, e.start, e.lenp)};
    for (std::int64_t l = 0; l < e.Count(false); ++l)
        log.push_back(VortaStandin::line("eff_setPoint", h, set, place, int(l), e.points->point(l)->X(),
                                         e.points->point(l)->y()));
    return log;
}

// All 100 places are written, also those whose envelope is empty, between one eff_intm 0 and one
// eff_intm 1. Each place in points must hold an envelope, since it is dereferenced here.
Log pointSetCalls(VortaEffect* h, int set, const pointarrc& points)
{
    Log log{VortaStandin::line("eff_intm", h, 0), VortaStandin::line("eff_setPointCount", h, set, 100)};
    for (int place = 0; place < 100; ++place) {
        const Log one = envelopeCalls(h, set, place, *points.params[std::size_t(place)]);
        log.insert(log.end(), one.begin(), one.end());
    }
    log.push_back(VortaStandin::line("eff_intm", h, 1));
    return log;
}

// Dropping a set means a point count of 0 and no envelope calls, but it takes the lock all the
// same.
Log droppedSetCalls(VortaEffect* h, int set)
{
    return {VortaStandin::line("eff_intm", h, 0), VortaStandin::line("eff_setPointCount", h, set, 0),
            VortaStandin::line("eff_intm", h, 1)};
}

void append(Log& log, const Log& more) { log.insert(log.end(), more.begin(), more.end()); }

} // namespace

TEST_F(EffectPoints, EachPointSetOfEachEngineEffectIsWrittenUnderItsLock)
{
    Ref<effe> unit = liveUnit(0, 1);
    // Place 3 gets an envelope that starts at 2, is 3.5 long and has three points; the other 99
    // places stay without points.
    unit->pPoints[0] = pointSetWith(3, 2, 3.5, {{0, 0.2}, {0.5, 0.9}, {1, 0.4}});
    unit->pPoints[0]->params[3]->once = true;
    unit->pPoints[1] = pointSetWith(0, 0, 1, {{0, 1}});
    // The set exists but is switched off, so the engine is expected to drop it just as it would a
    // missing one.
    unit->pPoints[1]->isOn = false;
    VortaEffect* a = unit->xh[0];
    VortaEffect* b = unit->xh[1];
    VortaStandin::clear();
    unit->updatePoints();

    // The sets form the outer order and the engine effects the inner one: set 0 to a and b, then
    // set 1 to a and b.
    Log expected = pointSetCalls(a, 0, *unit->pPoints[0]);
    append(expected, pointSetCalls(b, 0, *unit->pPoints[0]));
    append(expected, droppedSetCalls(a, 1));
    append(expected, droppedSetCalls(b, 1));
    EXPECT_EQ(VortaStandin::calls(), expected);
    // Writing also notes the y of an envelope's first point in the model, here 0.2; place 4 has no
    // points and stays at 0.
    EXPECT_EQ(unit->pPoints[0]->params[3]->lastFirstPointy, 0.2);
    EXPECT_EQ(unit->pPoints[0]->params[4]->lastFirstPointy, 0);

    // A unit without engine effects sends nothing.
    Ref<effe> idle = effm::NewByIndex(0);
    idle->pPoints[0] = unit->pPoints[0];
    VortaStandin::clear();
    idle->updatePoints();
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(EffectPoints, AFailureWhileWritingPointsStillUnlocksTheEffect)
{
    Ref<effe> unit = liveUnit(1);
    unit->pPoints[0] = pointSetWith(0, 0, 1, {{0, 0.5}, {1, 0.5}});
    VortaStandin::clear();
    VortaStandin::failThrowing("eff_setPoint", 2);
    // The engine's exception reaches the caller; it is not swallowed on the way through the
    // unlocking.
    EXPECT_THROW(unit->updatePoints(), std::runtime_error);
    const Log log = VortaStandin::calls();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), VortaStandin::line("eff_intm", unit->xh[0], 0));
    EXPECT_EQ(log.back(), VortaStandin::line("eff_intm", unit->xh[0], 1));
    // Exactly one unlock also shows that writing stopped at the failure: going on to drop set 1
    // would have brought a second one.
    EXPECT_EQ(std::count(log.begin(), log.end(), VortaStandin::line("eff_intm", unit->xh[0], 1)), 1);

    // An envelope place without an envelope fails the same orderly way.
    unit->pPoints[0]->params[7] = nullptr;
    VortaStandin::clear();
    EXPECT_THROW(unit->updatePoints(), platform::MissingObjectException);
    EXPECT_EQ(VortaStandin::calls().back(), VortaStandin::line("eff_intm", unit->xh[0], 1));
}

TEST_F(EffectPoints, APresetEntryCarriesTheSettingsAndIndependentPointSets)
{
    Ref<effe> source = liveUnit(0);
    source->name = QStringLiteral("Slap");
    source->fParam(2, 0.75);
    source->fParam(8, 0.8);
    source->iParam(0, 3, 12);
    source->Enabled(false);
    source->pPoints[0] = pointSetWith(2, 1, 2, {{0, 0.1}, {1, 0.9}});

    // The argument 0 takes the point sets along, 1 leaves them out.
    const Ref<effpresetin> withPoints = source->ToPresetn(0);
    const Ref<effpresetin> withoutPoints = source->ToPresetn(1);
    EXPECT_EQ(withPoints->name, QStringLiteral("Slap"));
    EXPECT_EQ(withPoints->type, 0);
    EXPECT_FALSE(withPoints->EnabledVal);
    EXPECT_EQ(withPoints->iparamCount, 20);
    EXPECT_EQ(withPoints->iParamVal[0][3], 12);
    ASSERT_NE(withPoints->pPoints[0], nullptr);
    EXPECT_NE(withPoints->pPoints[0], source->pPoints[0]);
    EXPECT_EQ(withPoints->pPoints[1], nullptr);
    EXPECT_EQ(withoutPoints->pPoints[0], nullptr);
    // Leaving the point sets out of an entry does not take them from the unit.
    EXPECT_NE(source->pPoints[0], nullptr);

    // Applied to another delay: the same settings, parameter 8 at 0.25, its
    // own copies of the point sets.
    Ref<effe> target = liveUnit(0);
    // The entry has no set 1, so this one has to be gone after FromPreset.
    target->pPoints[1] = pointSetWith(0, 0, 1, {{0, 0}});
    withPoints->iParamVal[0][40] = 99; // beyond the target's columns in use
    VortaStandin::clear();
    target->FromPreset(withPoints);
    EXPECT_EQ(target->name, QStringLiteral("Slap"));
    EXPECT_FALSE(target->Enabled());
    EXPECT_EQ(target->fParam(2), 0.75);
    // The source had 0.8 here: applying an entry to this type does not carry parameter 8 over but
    // sets it to 0.25.
    EXPECT_EQ(target->fParam(8), 0.25);
    EXPECT_EQ(target->IParam(0, 3), 12);
    // The entry uses 20 columns (0 to 19), so the 99 put into column 40 is not copied.
    EXPECT_EQ(target->IParam(0, 40), 0);
    ASSERT_NE(target->pPoints[0], nullptr);
    EXPECT_NE(target->pPoints[0], withPoints->pPoints[0]);
    EXPECT_EQ(target->pPoints[1], nullptr);
    // Changing the target's envelope must not reach the source, whose length stays 2; shared
    // envelopes would fail here.
    target->pPoints[0]->params[2]->lenp = 9;
    EXPECT_EQ(source->pPoints[0]->params[2]->lenp, 2);
    // The engine got the envelopes: set 0 written, set 1 dropped.
    const Log log = VortaStandin::calls({"eff_setPointCount"});
    EXPECT_EQ(log, (Log{VortaStandin::line("eff_setPointCount", target->xh[0], 0, 100),
                        VortaStandin::line("eff_setPointCount", target->xh[0], 1, 0)}));

    // An entry without point sets removes the unit's.
    target->FromPreset(withoutPoints);
    EXPECT_EQ(target->pPoints[0], nullptr);
}

TEST_F(EffectPoints, OneEffectPresetsAndTheSelectedEnvelope)
{
    Ref<effe> unit = effm::NewByIndex(5);
    unit->Construct(0);
    unit->name = QStringLiteral("Big Hall");
    const Ref<effepres> first = unit->ToPreset(0);
    const Ref<effepres> second = unit->ToPreset(0);
    EXPECT_EQ(first->Count(), 1);
    // ntype is 0 although the unit is of type 5, so it does not tell the effect's type.
    EXPECT_EQ(first->ntype, 0);
    EXPECT_EQ(first->nname, QStringLiteral("Big Hall"));
    // Each call of ToPreset takes the next id, even for an unchanged unit.
    EXPECT_EQ(second->presetid, first->presetid + 1);
    Ref<effe> other = effm::NewByIndex(5);
    other->Construct(0);
    other->FromPreset(first);
    EXPECT_EQ(other->name, QStringLiteral("Big Hall"));
    // A null preset is passed over without an exception, while one that has no entry throws.
    other->FromPreset(Ref<effepres>());
    EXPECT_THROW(other->FromPreset(New<effepres>(0)), platform::OutOfRangeException);

    // Without point set 0 every call gives a new envelope of nothing.
    EXPECT_NE(unit->selparamPointsp(), unit->selparamPointsp());
    unit->pPoints[0] = New<pointarrc>();
    unit->selparam(4);
    // With point set 0 present the result is the set's own envelope at the selected place, not a
    // copy, so changes to it change the unit.
    EXPECT_EQ(unit->selparamPointsp(), unit->pPoints[0]->params[4]);
    EXPECT_THROW(unit->Pointsp(2), platform::OutOfRangeException);
}

TEST_F(EffectPoints, ParameterTexts)
{
    defineEffect(QStringLiteral("ZA Rovore"), {{"mix"}, {"pitch", 0, 0, "Semitones"}});
    struct Case {
        std::int64_t type, index, range;
        double value;
        const char* text;
    };
    // Type 1 shows percent with at most two decimals. Parameter 1 of type 15 follows the range: 2
    // spans +-12, so 0.9 gives 0.8 * 12 = 9.6, shown as "+10"; 3 spans +-24. Ranges 0 and 1 fit
    // two straight halves meeting at 100 for 0.5: 50 + 0.125 * 100 = 62.5 and 100 + 0.2525 * 200 =
    // 150.5 for range 0, 25 + 0.05 * 150 = 32.5 and 100 + 0.0125 * 600 = 107.5 for range 1. Range
    // 7 shows the bare value.
    const Case cases[] = {
        {1, 0, 0, 0.3333, "33.33"},  {1, 0, 0, -0.125, "-12.5"},    {1, 0, 0, 0.123456, "12.35"},
        {1, 0, 0, -1.0000001, "-100"}, {15, 0, 2, 0.125, "12.5"},   {15, 1, 2, 0.75, "+6"},
        {15, 1, 2, 0.25, "-6"},      {15, 1, 2, 0.9, "+10"},        {15, 1, 3, 1, "+24"},
        {15, 1, 3, 0.3, "-10"},      {15, 1, 0, 0.125, "62.5"},     {15, 1, 0, 0.7525, "150.5"},
        {15, 1, 1, 0.05, "32.5"},    {15, 1, 1, 0.5125, "107.5"},   {15, 1, 7, 0.25, ".25"},
        {15, 5, 2, 0.125, "12.5"},
    };
    for (const Case& c : cases) {
        // The unit needs a live engine effect, or each text would come back empty.
        Ref<effe> unit = liveUnit(c.type);
        unit->iParam(0, 1, c.range);
        EXPECT_EQ(unit->fParamString(c.index, c.value), QString::fromUtf8(c.text))
            << "type " << c.type << ", parameter " << c.index << ", range " << c.range << ", value " << c.value;
    }
    // -1 stands for the stored value.
    Ref<effe> unit = liveUnit(1);
    unit->fParam(4, 0.4567);
    EXPECT_EQ(unit->fParamStringB(4), QStringLiteral("45.67"));
    // The marker is exactly -1: the case with -1.0000001 above is still shown as a value, "-100".
    EXPECT_EQ(unit->fParamString(4, -1), QStringLiteral("45.67"));
    EXPECT_THROW(unit->fParamStringB(100), platform::OutOfRangeException);
    // Without a first engine effect there is no text.
    unit->releasehandle(-1);
    EXPECT_TRUE(unit->fParamString(4, 0.5).isEmpty());
}

TEST_F(EffectPoints, TheUsersDefaultsOfATypeOverrideTheFactoryState)
{
    effectdefaultstore& store = *Globals::effectdefaultstorep;
    Ref<effe> fade = effm::NewByIndex(16);
    fade->Construct(0);
    EXPECT_EQ(fade->IParam(0, 1), 1);
    EXPECT_EQ(fade->IParam(0, 4), 0);

    // With reverbfade_defaults set, the quality goes to column 1 and the filter switch to column
    // 4. A new unit is built below to pick them up.
    store.reverbfade_defaults = 1;
    store.reverbfade_quality = 3;
    store.reverbfade_disablebpfilters = 1;
    fade = effm::NewByIndex(16);
    fade->Construct(0);
    EXPECT_EQ(fade->IParam(0, 1), 3);
    EXPECT_EQ(fade->IParam(0, 4), 1);

    // "Make Default" on a type beyond the list grows it; the stored default,
    // with its point sets, starts every new unit of the type.
    Ref<effe> limiter = effm::NewByIndex(19);
    limiter->Construct(0);
    limiter->fParam(3, 0.66);
    limiter->pPoints[0] = pointSetWith(1, 0, 4, {{0, 0.3}});
    // Six places end at type 5, so storing type 19 has to grow the list to 20. The places in
    // between stay null, which readers of the list must expect.
    store.presets.resize(6);
    limiter->makeDefaultPreset();
    ASSERT_EQ(store.presets.size(), 20u);
    EXPECT_EQ(store.presets[12], nullptr);
    Ref<effe> next = effm::NewByIndex(19);
    next->Construct(0);
    EXPECT_EQ(next->fParam(3), 0.66);
    ASSERT_NE(next->pPoints[0], nullptr);
    // The new unit has its own copy of the point set, so editing it leaves the stored default
    // alone.
    EXPECT_NE(next->pPoints[0], store.presets[19]->pPoints[0]);
    // Another type keeps its factory state.
    Ref<effe> eq = effm::NewByIndex(1);
    eq->Construct(0);
    EXPECT_EQ(eq->fParam(3), 0.5);
}

TEST_F(EffectPoints, TheSelectionRemembersThePreviousParameter)
{
    Ref<effe> unit = effm::NewByIndex(0);
    EXPECT_EQ(unit->selparam(), 0);
    EXPECT_EQ(unit->otherparam_editedPreviously, -1);
    unit->selparam(3);
    unit->selparam(5);
    // Selecting the same parameter again must not count as a change, or the previous one would
    // become 5 instead of 3.
    unit->selparam(5);
    EXPECT_EQ(unit->selparam(), 5);
    EXPECT_EQ(unit->otherparam_editedPreviously, 3);
}
