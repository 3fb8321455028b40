// Effect presets as values: kinds, names and ids, copies, the point sets
// that transitions shift and split, and the comparison of two presets by
// their automation. No engine is involved.

#include "model/effects/effepres.h"

#include "effectstest.h"
#include "model/effects/effpresetcompare.h"
#include "model/effects/effpresetin.h"

#include <cmath>

namespace {

Ref<effpresetin> entryOf(std::int64_t type, const char* name = "")
{
    auto entry = New<effpresetin>();
    entry->type = type;
    entry->name = QString::fromUtf8(name);
    return entry;
}

// The entries go in by reference and in the given order, so a test can keep its own handle: the
// transitions test changes a and b directly and also sees the preset's shifts through them.
Ref<effepres> presetOf(std::int64_t kind, std::initializer_list<Ref<effpresetin>> entries)
{
    auto preset = New<effepres>(kind);
    for (const Ref<effpresetin>& entry : entries)
        preset->AddPreset(entry);
    return preset;
}

} // namespace

// Reading the name or type of a preset depends on its kind. A chain (kind 20) has a name of its
// own, while kind 0 takes the name from its first entry and so needs one.
TEST(EffectPresets, KindsNamesAndIds)
{
    const Ref<effepres> chain = New<effepres>(20);
    EXPECT_EQ(chain->Count(), 0);
    // An index equal to the count gives type 0 instead of an error, here with no entries and below
    // with one. A negative index still throws, and GetPreset is stricter and throws at the count
    // as well.
    EXPECT_EQ(chain->type(0), 0);
    EXPECT_EQ(chain->TypeString(), QStringLiteral("Effect Chain"));
    chain->nname = QStringLiteral("Club");
    chain->AddPreset(entryOf(5, "Hall"));
    EXPECT_EQ(chain->name(), QStringLiteral("Club"));
    EXPECT_EQ(chain->type(chain->Count()), 0);
    EXPECT_EQ(chain->type(0), 5);

    const Ref<effepres> single = presetOf(0, {entryOf(19, "Loud")});
    // The preset's own nname is set on purpose to something else: for kind 0 it must be ignored in
    // favour of the entry's "Loud".
    single->nname = QStringLiteral("Other");
    EXPECT_EQ(single->name(), QStringLiteral("Loud"));
    EXPECT_EQ(single->TypeString(), QStringLiteral("Multiband Limiter"));
    EXPECT_EQ(presetOf(9924, {entryOf(9924, "Band")})->TypeString(), QStringLiteral("Multiband Dynamics"));
    // A type without a known name gives an empty string, not an exception.
    EXPECT_TRUE(presetOf(3, {entryOf(25)})->TypeString().isEmpty());
    // Ids rise by one per constructed preset. After single come the 9924 preset (+1), the kind 3
    // preset (+2) and this one (+3), so constructing another preset between these lines changes
    // the expected number.
    EXPECT_EQ(New<effepres>(0)->presetid, single->presetid + 3);

    EXPECT_THROW(New<effepres>(0)->name(), platform::OutOfRangeException);
    EXPECT_THROW(New<effepres>(0)->TypeString(), platform::OutOfRangeException);
    EXPECT_THROW(chain->GetPreset(1), platform::OutOfRangeException);
    EXPECT_THROW(chain->type(-1), platform::OutOfRangeException);
    // A null entry is accepted and counted. Index 1 is then within range, so reading its name
    // fails for the missing object and not for the index.
    chain->AddPreset(nullptr);
    EXPECT_THROW(chain->name(1), platform::MissingObjectException);
}

TEST(EffectPresets, ACopySharesNothing)
{
    Ref<effpresetin> entry = entryOf(1, "Low");
    entry->fParamVal[4] = 0.7;
    entry->iParamVal[1][60] = 3;
    // The integer above lies in the second row, so the entry is given two dimensions to match; the
    // copy must carry both the value and the dimension count.
    entry->iparamDimcount = 2;
    entry->pPoints[1] = pointSetWith(2, 1, 1, {{0, 1}});
    const Ref<effepres> preset = presetOf(20, {entry});
    preset->nname = QStringLiteral("Club");
    preset->bypass = 1;
    const Ref<effepres> copy = preset->Duplicate();
    // The copy is a new preset with its own id, although kind, name and bypass are carried over.
    EXPECT_NE(copy->presetid, preset->presetid);
    EXPECT_EQ(copy->ntype, 20);
    EXPECT_EQ(copy->nname, QStringLiteral("Club"));
    EXPECT_EQ(copy->bypass, 1);
    const Ref<effpresetin> c = copy->GetPreset(0);
    EXPECT_NE(c, entry);
    EXPECT_EQ(c->name, QStringLiteral("Low"));
    EXPECT_EQ(c->fParamVal[4], 0.7);
    EXPECT_EQ(c->iParamVal[1][60], 3);
    EXPECT_EQ(c->iparamDimcount, 2);
    // An absent point set stays absent in the copy; it does not become an empty set.
    EXPECT_EQ(c->pPoints[0], nullptr);
    ASSERT_NE(c->pPoints[1], nullptr);
    EXPECT_NE(c->pPoints[1], entry->pPoints[1]);
    // The set and the envelopes inside it are both new objects, so editing automation in the copy
    // cannot reach the source.
    EXPECT_NE(c->pPoints[1]->params[2], entry->pPoints[1]->params[2]);
}

TEST(EffectPresets, TransitionsShiftAndSplitThePointSets)
{
    Ref<effpresetin> a = entryOf(0), b = entryOf(5);
    a->pPoints[0] = pointSetWith(1, 3, 2, {{0, 1}});
    a->pPoints[1] = pointSetWith(1, 4, 2, {{0, 1}});
    // The arguments are envelope index, start, length and points. Envelope 6 thus has a point but
    // no length, while envelope 7 gets a length below, which lets the two conditions be told
    // apart.
    b->pPoints[1] = pointSetWith(6, 0.5, 0, {{0, 1}});
    b->pPoints[1]->params[7]->start = -2.5;
    b->pPoints[1]->params[7]->lenp = 1;
    const Ref<effepres> preset = presetOf(20, {a, b});

    // The result is the earliest start below 0 among envelopes with a length: -2.5 from entry b,
    // against 4 from entry a.
    EXPECT_EQ(preset->points_adjuststart_frompreset_getfirstparamstart(), -2.5);
    // Shifting towards the preset subtracts the amount from the starts in set 1: 4 becomes -6, and
    // the unused envelope 0 goes from 0 to -10. Set 0 keeps its 3.
    preset->points_adjuststart_topreset(10);
    EXPECT_EQ(a->pPoints[1]->params[1]->start, -6);
    EXPECT_EQ(a->pPoints[1]->params[0]->start, -10);
    EXPECT_EQ(a->pPoints[0]->params[1]->start, 3);
    // The opposite shift adds the same amount to set 1, so -6 returns to 4 and b's -12.5 returns
    // to -2.5. Only starts move; lengths and points stay.
    preset->points_adjuststart_frompreset(10);
    EXPECT_EQ(a->pPoints[1]->params[1]->start, 4);
    EXPECT_EQ(b->pPoints[1]->params[7]->start, -2.5);
    EXPECT_EQ(a->pPoints[1]->params[1]->lenp, 2);
    EXPECT_EQ(a->pPoints[1]->params[1]->Count(false), 1);
    // Starts at or after 0 give 0; envelopes without length do not count.
    b->pPoints[1]->params[7]->start = 1;
    b->pPoints[1]->params[6]->start = -9;
    EXPECT_EQ(preset->points_adjuststart_frompreset_getfirstparamstart(), 0);

    EXPECT_TRUE(preset->iswithpoints_and_startlength(0));
    EXPECT_TRUE(preset->iswithpoints_and_startlength(1));
    // After these two lines no envelope of set 1 has both parts: a's envelope 1 has a point but
    // length 0, b's envelope 7 has length 1 but no points, and b's envelope 6 has a point but
    // length 0.
    a->pPoints[1]->params[1]->lenp = 0;
    b->pPoints[1]->params[7]->points->Clear();
    EXPECT_FALSE(preset->iswithpoints_and_startlength(1)) << "points without length, length without points";
    EXPECT_FALSE(New<effepres>(20)->iswithpoints_and_startlength(0));

    // The copy is taken first because pointIndRemove changes the preset in place, and both
    // directions must start from the same two sets.
    const Ref<effepres> keep1 = preset->Duplicate();
    // The argument names the set that is kept, not the one dropped: 1 removes set 0, and 0 removes
    // set 1 from both entries.
    keep1->pointIndRemove(1);
    EXPECT_EQ(keep1->GetPreset(0)->pPoints[0], nullptr);
    EXPECT_NE(keep1->GetPreset(0)->pPoints[1], nullptr);
    preset->pointIndRemove(0);
    EXPECT_NE(a->pPoints[0], nullptr);
    EXPECT_EQ(a->pPoints[1], nullptr);
    EXPECT_EQ(b->pPoints[1], nullptr);
    EXPECT_THROW(preset->pointIndRemove(2), platform::OutOfRangeException);
    EXPECT_THROW(preset->iswithpoints_and_startlength(2), platform::OutOfRangeException);
}

TEST(EffectPresets, ComparisonByAutomation)
{
    // One automated delay entry: an envelope with points and a length.
    const auto automated = [](double y = 0.5) {
        Ref<effpresetin> entry = entryOf(0, "Slap");
        entry->fParamVal[2] = 0.25;
        entry->pPoints[1] = pointSetWith(3, 0, 2, {{0, y}, {1, 0.75}});
        return presetOf(20, {entry});
    };
    // The comparison returns true when the presets differ, so EXPECT_FALSE below means "the same".
    const auto compare = [](const Ref<effepres>& a, const Ref<effepres>& b, std::int64_t set) {
        return effm::compareeffectpresets_wpoints(a, b, set);
    };
    const Ref<effepres> a = automated();
    // Two missing presets count as the same; one missing preset differs from an automated one on
    // either side.
    EXPECT_FALSE(compare(nullptr, nullptr, 1));
    EXPECT_TRUE(compare(nullptr, a, 1));
    EXPECT_TRUE(compare(a, nullptr, 1));
    EXPECT_FALSE(compare(a, automated(), 1));
    // Only the other point set differs: the same for this one.
    EXPECT_FALSE(compare(a, automated(0.9), 0));
    EXPECT_TRUE(compare(a, automated(0.9), 1));

    // Without automation everything else may differ.
    const Ref<effepres> plain = presetOf(0, {entryOf(1)}), other = presetOf(20, {entryOf(5), entryOf(2)});
    other->GetPreset(0)->fParamVal[0] = 1;
    EXPECT_FALSE(compare(plain, other, 1));

    struct Change {
        const char* what;
        void (*apply)(effepres&);
        bool differs;
    };
    // Once automation is present, types, parameter values, entry count, envelope lengths and
    // points matter, while names, switches, kind, bypass and envelope starts do not. Integer 20 is
    // compared but integer 30 is not, and a NaN against a number counts as equal. Points in an
    // envelope without length still make a difference.
    const Change changes[] = {
        {"name", [](effepres& p) { p.GetPreset(0)->name = QStringLiteral("Other"); }, false},
        {"on/off", [](effepres& p) { p.GetPreset(0)->EnabledVal = true; }, false},
        {"kind and bypass", [](effepres& p) { p.ntype = 0, p.bypass = 1, p.nname = QStringLiteral("x"); }, false},
        {"switch", [](effepres& p) { p.GetPreset(0)->pPoints[1]->isOn = false; }, false},
        {"start", [](effepres& p) { p.GetPreset(0)->pPoints[1]->params[3]->start = 7; }, false},
        {"not a number", [](effepres& p) { p.GetPreset(0)->fParamVal[9] = std::nan(""); }, false},
        {"integer beyond the first's count", [](effepres& p) { p.GetPreset(0)->iParamVal[0][30] = 1; }, false},
        {"type", [](effepres& p) { p.GetPreset(0)->type = 1; }, true},
        {"float", [](effepres& p) { p.GetPreset(0)->fParamVal[99] = 0.1; }, true},
        {"integer", [](effepres& p) { p.GetPreset(0)->iParamVal[0][20] = 1; }, true},
        {"entry count", [](effepres& p) { p.AddPreset(entryOf(0)); }, true},
        {"length", [](effepres& p) { p.GetPreset(0)->pPoints[1]->params[3]->lenp = 3; }, true},
        {"point count", [](effepres& p) { addPoints(*p.GetPreset(0)->pPoints[1]->params[3], {{1, 1}}); }, true},
        {"point x", [](effepres& p) { p.GetPreset(0)->pPoints[1]->params[3]->points->point(1)->xv = 0.9; }, true},
        {"envelope of no length", [](effepres& p) { addPoints(*p.GetPreset(0)->pPoints[1]->params[8], {{0, 1}}); }, true},
        {"missing envelope", [](effepres& p) { p.GetPreset(0)->pPoints[1]->params[50] = nullptr; }, true},
    };
    for (const Change& change : changes) {
        // A fresh preset for each change keeps the changes from adding up, so a failure belongs to
        // the one named in its message.
        const Ref<effepres> changed = automated();
        change.apply(*changed);
        EXPECT_EQ(compare(a, changed, 1), change.differs) << change.what;
    }
    // A missing point set where the other has one.
    const Ref<effepres> twoEntries = automated(), withoutSet = automated();
    twoEntries->AddPreset(entryOf(5));
    // The new set holds no drawn automation, yet it differs from having no set at all. The equal
    // automated first entries ensure the comparison is not skipped for lack of automation.
    twoEntries->GetPreset(1)->pPoints[1] = New<pointarrc>();
    withoutSet->AddPreset(entryOf(5));
    EXPECT_TRUE(compare(twoEntries, withoutSet, 1));
}
