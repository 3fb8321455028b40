// The time-stretch types: the registry's type list, every type's parameters
// with their engine indices, labels and defaults, the parameter items and
// sets they are made of, the per-band sets of "Houg MB" and the factory
// reset.

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "platform/exceptions.h"
#include "tests/platform/qstring_printer.h"

#include <gtest/gtest.h>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

// Expected state of a parameter picked from labels. The expected items keep this order, since a
// choice is found by its position in the type's integer list.
struct Choice {
    const char* name;
    std::vector<const char*> labels;
    // Zero-based position in labels, not the label's own number: 5 in the first "Freq" of "Houg
    // MB" stands for "400".
    int defaultLabel;
};

// Expected state of a floating-point parameter. The default is compared exactly, without a
// tolerance, so a fraction such as 5120.0 / 44100.0 is written as a division and not as a rounded
// decimal.
struct Value {
    const char* name;
    double defaultValue;
};

// One row of expectations for a type. Choices and values are listed apart because the engine
// indexes them apart, both from 0.
struct TypeTable {
    const char* name;
    bool haspitch;
    bool bypassDisabled;
    std::vector<Choice> choices; // by integer index
    std::vector<Value> values;   // by float index
};

// Index order: the type numbers. "Houg MB" lists the values its sets hold
// right after loading (its per-band defaults take effect with a reset).
const std::vector<TypeTable> kTypes = {
    {"AU", true, false, {}, {}},
    {"Houg MB", false, true,
     {{"Very Slow", {"Common", "Very Slow"}, 0},
      {"Freq", {"150", "200", "250", "300", "350", "400", "450", "500"}, 5},
      {"Freq", {"Off", "1000", "1250", "1500", "1750", "2000", "2250", "2500", "2750", "3000", "3250", "3500",
                "3750", "4000", "4250", "4500", "4750", "5000"}, 1}},
     {{"min blen", 0}, {"max blen", 0.24}, {"step A", 0}, {"fin A", 0}, {"fout A", 0}, {"fin B", 0},
      {"fout B", 0}, {"faster A", 0.15}, {"faster B smpl", 0.25}, {"step B", 0}, {"adjust", 0.8},
      {"midcorlen", 0}, {"midcorperc", 0.05}, {"corlen", 0.1}, {"ht len", 0.056}, {"ht normlen", 0.5},
      {"ht atta", 5120.0 / 44100.0}, {"ht rele", 10240.0 / 44100.0}, {"ht minlen", 8192.0 / 44100.0},
      {"ht normthresh", 0.43}, {"ht overup", 0.125}, {"ht underdown", 0.2}, {"ht ou atta", 0.45}}},
    {"Houg TD", false, true,
     {{"Very Slow", {"Common", "Very Slow"}, 0}},
     {{"min blen", 0.508}, {"max blen", 0.552}, {"step A", 0.36}, {"fin A", 0.5}, {"fout A", 0.5},
      {"fin B", 0.5}, {"fout B", 0.5}, {"faster A", 0.5}, {"faster B", 0.5}, {"step B", 0.42},
      {"adjust", 0.9}, {"midcorlen", 0}, {"midcorperc", 0.05}, {"corlen", 0.1}}},
    {"EWB4", true, false,
     {{"Quality", {"Nob F", "Qual B", "Qual C", "Qual D", "Qual E"}, 2},
      {"Stereo", {"Stereo", "Wide", "Mono", "MWide"}, 0},
      {"Set", {"Main", "Vain", "Pitch"}, 0}},
     {{"Freq1", 0.42}, {"Freq2", 0.27}, {"Freq3", 0.27}, {"Treble", 0.35}, {"Filt", 0}, {"Filt Adj", 0},
      {"Len1", 0.62}, {"Len2", 0.4}, {"Len3", 0.62}, {"Len4", 0.4}, {"Shift Off", 0}, {"Crossf", 0.11},
      {"Tuning", 0.47}}},
    {"Zembrio1", false, false,
     {{"Mode", {"Mode A", "Mode B", "Fast is B"}, 2}, {"Set", {"Not Set", "Set1"}, 1}},
     {{"block", 0.6}, {"block vary", 0.4}, {"mid amou", 0.0476}, {"mid crosf", 0.4325}, {"mid block", 0.6975},
      {"fade-in", 0.281}, {"fade-out", 0.345}, {"reduceq", 0.5}, {"search a", 0.5}}},
    {"Tremreve1", false, false,
     {{"Params", {"Par1-2A", "Par1-2B"}, 0}, {"Direct", {"Forwd", "Backw"}, 0}},
     {{"block", 0.5}, {"feedback", 0}, {"revb size", 0.368}, {"revb wet", 0.35}, {"par1", 0}, {"crossf", 0.9},
      {"par2", 0.296}, {"revtun", 0.912}}},
    {"Pvvppvvp2", false, false,
     {{"FFTLen", {"4", "8"}, 0}, {"Mode", {"Single", "Multi"}, 0}},
     {{"multip", 0}, {"multip amo", 0.01}, {"quality", 1}, {"plp", 0}, {"plp2", 0}, {"plp am", 0.09},
      {"plp pow", 0.88}}},
    {"Omitpo", false, false,
     {{"NMode", {"Nout", "Nin"}, 0}, {"Limits", {"Off", "Limits"}, 1}},
     {{"block", 0.15}, {"step", 0.2}, {"fade-in", 0.15}, {"fade-out", 0.2}}},
    {"Accumulato (FX)", false, true,
     {{"LFO Mode", {"Inpos", "Rate"}, 1}},
     {{"len1", 0.5}, {"len2", 0.5}, {"step", 0.25}, {"fin", 0.2}, {"fout", 0.3}, {"newgain", 1},
      {"oldgain", 0.85}, {"max or aver", 0.3}, {"range1", 0}, {"speed1", 0.25}, {"reverse", 0}}},
    {"Peaker (FX)", false, true,
     {{"Mode", {"Peaks", "Other"}, 0}, {"Level", {"80", "22"}, 0}, {"??", {"", "2"}, 0}},
     {{"thr att", 0.02}, {"thr rel", 0.25}, {"thresh", 0.25}, {"atte att", 0.05}, {"atte rel", 0.7},
      {"attenua", 1}, {"minlen", 0}, {"lo filt h", 0.5}, {"prepos", 0}}},
};

// A fresh definition has no parameter sets, so the tests that read parameters go through Load
// first; this does both steps.
Ref<tempoModeDefine> loaded(std::int64_t type)
{
    auto define = New<tempoModeDefine>();
    define->Load(type);
    return define;
}

// Builds an item of kind 1, which the split lists count as a choice. The default stays as the
// constructor left it, because just the current value is set here.
Ref<tempomodedefineitem> choiceItem(const QString& name, QStringList labels, std::int64_t ival)
{
    auto item = New<tempomodedefineitem>(1);
    item->name = name;
    item->ivlist = std::move(labels);
    item->ival = ival;
    return item;
}

} // namespace

TEST(TempoModeRegistry, TypeListByIndex)
{
    // A definition that was never loaded can already answer questions about the type list.
    const tempoModeDefine define;
    ASSERT_EQ(define.numtypes(), 10);
    for (size_t i = 0; i < kTypes.size(); ++i)
        EXPECT_EQ(define.typeStr(std::int64_t(i)), QString::fromUtf8(kTypes[i].name)) << i;
    // Out-of-range numbers are not treated alike: one past the end and -1 both give the first
    // name, while -2 throws.
    EXPECT_EQ(define.typeStr(10), "AU");
    EXPECT_EQ(define.typeStr(-1), "AU");
    EXPECT_THROW(define.typeStr(-2), platform::OutOfRangeException);
    // A new definition has its list and no parameter sets yet.
    EXPECT_TRUE(define.params.isEmpty());
    EXPECT_EQ(define.bypass_atidle, 1);

    // The two kinds of lookup differ on an unknown name. TypeFromStr and typetoindex fall back to
    // 0, which is also the true answer for "AU", so a caller that must tell the two apart needs
    // findType and its -1. Case does not matter to any of them.
    const struct {
        const char* name;
        std::int64_t fromStr; // TypeFromStr
        std::int64_t found;   // findType
    } lookups[] = {
        {"houg mb", 1, 1}, {"ZEMBRIO1", 4, 4}, {"peaker (fx)", 9, 9},
        {"Double Stretch", 0, -1}, {"", 0, -1}, {"AU", 0, 0},
    };
    for (const auto& l : lookups) {
        EXPECT_EQ(define.TypeFromStr(QString::fromUtf8(l.name)), l.fromStr) << l.name;
        EXPECT_EQ(define.typetoindex(QString::fromUtf8(l.name)), l.fromStr) << l.name;
        EXPECT_EQ(define.findType(QString::fromUtf8(l.name)), l.found) << l.name;
    }
}

// Every type's choice and value parameters at their engine indices, with
// their labels, defaults and flags; item order is the choices first, then the
// values.
TEST(TempoModeRegistry, EveryTypesParameterTables)
{
    for (size_t type = 0; type < kTypes.size(); ++type) {
        const TypeTable& t = kTypes[type];
        SCOPED_TRACE(t.name);
        const Ref<tempoModeDefine> d = loaded(std::int64_t(type));
        EXPECT_EQ(d->type(), std::int64_t(type));
        EXPECT_EQ(d->haspitch, t.haspitch);
        EXPECT_EQ(d->BypassDisabled(), t.bypassDisabled);
        // Type 1 keeps separate floating-point and integer parameters per set, which is why it has
        // three sets where the other types have one.
        EXPECT_EQ(d->paramsf_private(), type == 1);
        EXPECT_EQ(d->paramsi_private(), type == 1);
        // These counts are asserted rather than expected because the loops below index the lists
        // by the table's sizes; a shorter list has to end the test first.
        ASSERT_EQ(d->numsubparams(), type == 1 ? 3 : 1);
        ASSERT_EQ(d->params.size(), d->numsubparams());
        ASSERT_EQ(d->paramCount_int(), std::int64_t(t.choices.size()));
        ASSERT_EQ(d->paramCount_float(), std::int64_t(t.values.size()));
        EXPECT_EQ(d->paramCount(), std::int64_t(t.choices.size() + t.values.size()));
        // All the sets are checked against the same row, so the three sets of "Houg MB" must start
        // out equal after loading.
        for (const Ref<tempomodedefineParams>& set : d->params) {
            for (size_t i = 0; i < t.choices.size(); ++i) {
                const tempomodedefineitem& p = *set->itemlist_int[qsizetype(i)];
                // Addresses are compared, not contents: the combined list and the split list must
                // hold the same object, or an edit through one would not show in the other.
                EXPECT_EQ(set->item[qsizetype(i)].get(), &p) << "choices come first";
                EXPECT_EQ(p.name, QString::fromUtf8(t.choices[i].name));
                QStringList labels;
                for (const char* label : t.choices[i].labels)
                    labels.append(QString::fromUtf8(label));
                EXPECT_EQ(p.ivlist, labels) << p.name.toStdString();
                // Both the current and the default value must match, since loading is expected to
                // leave the item at its default.
                EXPECT_EQ(p.ival, t.choices[i].defaultLabel) << p.name.toStdString();
                EXPECT_EQ(p.default_ival, t.choices[i].defaultLabel) << p.name.toStdString();
                EXPECT_EQ(d->OldPrefs_GetIntParamNameByIndex(std::int64_t(i)), p.name);
            }
            for (size_t i = 0; i < t.values.size(); ++i) {
                const tempomodedefineitem& p = *set->itemlist_float[qsizetype(i)];
                // Values follow the choices in the combined list. "EWB4" has three choices, so its
                // value 0, "Freq1", is item 3.
                EXPECT_EQ(set->item[qsizetype(t.choices.size() + i)].get(), &p);
                EXPECT_EQ(p.name, QString::fromUtf8(t.values[i].name));
                EXPECT_EQ(p.fval, t.values[i].defaultValue) << p.name.toStdString();
                EXPECT_EQ(p.default_fval, t.values[i].defaultValue) << p.name.toStdString();
                EXPECT_TRUE(p.ivlist.isEmpty());
                EXPECT_EQ(d->OldPrefs_GetFParamNameByIndex(std::int64_t(i)), p.name);
            }
        }
        // An index one past the last parameter is answered without an exception, in both lists.
        EXPECT_EQ(d->OldPrefs_GetIntParamNameByIndex(std::int64_t(t.choices.size())), "");
        EXPECT_EQ(d->OldPrefs_GetFParamNameByIndex(std::int64_t(t.values.size())), "");
    }
}

// "Double Stretch" is known to the definitions but not in the list: a type
// number past the list builds "AU".
TEST(TempoModeRegistry, DoubleStretchIsDefinedButNotListed)
{
    // The number that was asked for is kept even though no such type is listed, so type() gives 10
    // while the parameters and the pitch flag are those of "AU".
    const Ref<tempoModeDefine> past = loaded(10);
    EXPECT_EQ(past->type(), 10);
    EXPECT_EQ(past->paramCount(), 0);
    EXPECT_TRUE(past->haspitch);

    tempoModeDefine d;
    // Load finds the builder through the name in the list, not through the number, so renaming
    // entry 0 makes Load(0) build the unlisted type.
    d.typelist[0] = QStringLiteral("double stretch");
    d.Load(0);
    const QStringList names = {"max loop start", "thrshold", "thrs count", "min len", "max len",
                               "cor len", "fade", "thrs later", "faster start", "faster len",
                               "faster sample", "2looplen", "2 fade", "2 maxstart"};
    // Same order as names above: 0.05 belongs to "max loop start" and 0.064 to "2 maxstart".
    const double defaults[] = {0.05, 0.4, 0.4, 0.068, 0.118, 0.25, 0.23, 0.5, 0.25, 0.25, 0.2, 0.25, 0.18, 0.064};
    ASSERT_EQ(d.paramCount_float(), names.size());
    EXPECT_EQ(d.paramCount_int(), 0);
    EXPECT_FALSE(d.haspitch);
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(d.params0()->itemlist_float[i]->name, names[i]);
        EXPECT_EQ(d.params0()->itemlist_float[i]->default_fval, defaults[i]);
        // Moves each value off its default, so that the reset below has something to restore.
        d.params0()->itemlist_float[i]->fval = 0.99;
    }
    d.factoryreset();
    EXPECT_EQ(d.params0()->itemlist_float[13]->fval, 0.064);
}

TEST(TempoModeItem, ChoiceLabelsDefaultsAndCopies)
{
    const Ref<tempomodedefineitem> item = choiceItem("Mode", {"Single", "Multi"}, 1);
    EXPECT_EQ(item->ivlist_current(), "Multi");
    // Reading the label also repairs the item: with two labels, 5 is past the end, so the call
    // gives label 0 and writes 0 back into ival.
    item->ival = 5;
    EXPECT_EQ(item->ivlist_current(), "Single");
    EXPECT_EQ(item->ival, 0) << "a choice past the last label falls back to the first";
    item->ival = -1;
    // The fallback covers just the upper end. A negative choice throws, and so does an item
    // without labels, which has no first label to fall back to.
    EXPECT_THROW(item->ivlist_current(), platform::OutOfRangeException);
    EXPECT_THROW(tempomodedefineitem(1).ivlist_current(), platform::OutOfRangeException);

    tempomodedefineitem band(0);
    // One value per set. values_to_default turns the item's current state into its defaults, so
    // these three become the per-set defaults and the 3 put into default_ival is overwritten by
    // ival.
    band.fvalm = {0.55, 0.46, 0.8};
    band.default_ival = 3;
    band.values_to_default();
    EXPECT_EQ(band.Defaultf(0), 0.55);
    EXPECT_EQ(band.Defaultf(2), 0.8);
    EXPECT_EQ(band.Defaultf(3), 0.0) << "past the per-set defaults: the common default";
    EXPECT_THROW(band.Defaultf(-1), platform::OutOfRangeException);
    EXPECT_EQ(band.Defaulti(0), 0.0) << "values_to_default took ival";
    // Changing the value after the snapshot must not move the default: set 5 has no default of its
    // own and still gets the common 0.0, not 0.7.
    band.fval = 0.7;
    EXPECT_EQ(band.Defaultf(5), 0.0) << "the default is the value before the change";

    // A copy shares nothing; pasting read values takes fval, ival and fvalm only.
    const Ref<tempomodedefineitem> copy = item->Duplicate();
    copy->ivlist.append("Third");
    copy->fvalm.append(1);
    EXPECT_EQ(item->ivlist.size(), 2);
    EXPECT_TRUE(item->fvalm.isEmpty());
    // Stands for an item read from storage with an empty fvalm. Pasting it clears the target's
    // fvalm too, while the three per-set defaults stay, so a later reset can still use them.
    tempomodedefineitem read(0);
    read.fval = 0.3;
    read.ival = 2;
    band.PasteReadFrom(read);
    EXPECT_EQ(band.fval, 0.3);
    EXPECT_EQ(band.ival, 2);
    EXPECT_TRUE(band.fvalm.isEmpty());
    EXPECT_EQ(band.default_fvalm.size(), 3);
    EXPECT_EQ(band.paramtype, 0);
}

TEST(TempoModeParams, SplitListsAssignByNameAndCopies)
{
    tempomodedefineParams set;
    // Kinds 0 and 1 go to the float and integer lists in their original order; kind 2 goes to
    // neither. The floats are therefore items 0 and 2, the integers items 1, 3 and 4.
    for (std::int64_t kind : {0, 1, 0, 1, 1, 2})
        set.item.append(New<tempomodedefineitem>(kind));
    // Called twice because the split lists must be rebuilt from scratch; appending would give 4
    // floats and 6 integers.
    set.CreateParams_Itemlists_separately();
    set.CreateParams_Itemlists_separately();
    EXPECT_EQ(set.paramCount(), 6);
    ASSERT_EQ(set.paramCount_float(), 2);
    ASSERT_EQ(set.paramCount_int(), 3);
    EXPECT_EQ(set.itemlist_float[1], set.item[2]);
    EXPECT_EQ(set.itemlist_int[2], set.item[4]);

    // Two parameters named "Freq": the n-th stored value of the name reaches
    // the n-th of them and the later ones.
    tempomodedefineParams freq;
    freq.item = {choiceItem("Freq", {}, 0), choiceItem("Other", {}, 0), choiceItem("Freq", {}, 0)};
    // Feeds one stored parameter into the set by name, as when a preset is read. The set remembers
    // the names it has seen, so the order of the calls matters.
    const auto read = [&](const char* name, std::int64_t ival) {
        tempomodedefineitem stored(0);
        stored.name = QString::fromUtf8(name);
        stored.ival = ival;
        freq.assignReadParam(stored);
    };
    // First "Freq": it reaches both parameters of that name, so a store with a single value still
    // fills the second.
    read("Freq", 5);
    EXPECT_EQ(freq.item[0]->ival, 5);
    EXPECT_EQ(freq.item[2]->ival, 5);
    // Second one, matched without regard to case: the first parameter is passed over and just item
    // 2 changes, from 5 to 1.
    read("FREQ", 1);
    EXPECT_EQ(freq.item[0]->ival, 5);
    EXPECT_EQ(freq.item[2]->ival, 1);
    // A third "freq" finds no third parameter, and an unknown name finds none at all; neither
    // changes a value.
    read("freq", 7);
    read("nothing", 9);
    EXPECT_EQ(freq.item[0]->ival, 5);
    EXPECT_EQ(freq.item[1]->ival, 0);
    EXPECT_EQ(freq.item[2]->ival, 1);
    // Reads that reached nothing are recorded as well, hence 4 and not 2.
    EXPECT_EQ(freq.assignReadParam_done.size(), 4);

    // By position, as far as both reach; fvalm is left alone.
    tempomodedefineParams three, five;
    for (int i = 0; i < 3; ++i) {
        three.item.append(New<tempomodedefineitem>(0));
        three.item[i]->fval = 0.1 * (i + 1);
        three.item[i]->ival = i + 1;
    }
    for (int i = 0; i < 5; ++i) {
        five.item.append(choiceItem("x", {}, 9));
        five.item[i]->fvalm = {0.5};
    }
    // Items 0 to 2 take fval and ival from the shorter set; items 3 and 4 have no counterpart and
    // keep their 9.
    five.pastefrom(three);
    EXPECT_EQ(five.item[2]->fval, three.item[2]->fval);
    EXPECT_EQ(five.item[2]->ival, 3);
    EXPECT_EQ(five.item[3]->ival, 9);
    EXPECT_EQ(five.item[0]->fvalm, QList<double>{0.5});

    // Copies of the items; the split lists wait for the rebuild.
    five.CreateParams_Itemlists_separately();
    // Replaces the items but not the split lists, which still hold the five old ones. Code that
    // uses the split lists after this call has to rebuild them first.
    five.pastefromcreatedonce(three);
    EXPECT_EQ(five.paramCount(), 3);
    EXPECT_EQ(five.paramCount_int(), 5);
    EXPECT_NE(five.item[0], three.item[0]);
    EXPECT_EQ(five.item[0]->fval, three.item[0]->fval);

    five.solo = true;
    // Duplicate does rebuild the split lists: the copy counts three floats, where the source still
    // had its old lists.
    const Ref<tempomodedefineParams> dup = five.Duplicate();
    EXPECT_TRUE(dup->solo);
    EXPECT_EQ(dup->paramCount_float(), 3);
    EXPECT_TRUE(dup->assignReadParam_done.isEmpty());
    dup->item[0]->fval = 0.9;
    EXPECT_NE(five.item[0]->fval, 0.9);
}

TEST(TempoModeRegistry, LoadDuplicateAndTypeChange)
{
    // The lower-case dispatch names still build their types.
    for (std::int64_t type : {4, 5, 6})
        EXPECT_GT(loaded(type)->paramCount(), 0) << type;

    const Ref<tempoModeDefine> d = loaded(3);
    // Changes three things that copying and reloading treat differently: a value, the bypass
    // setting and the preset name.
    d->params0()->itemlist_float[0]->fval = 0.9;
    d->bypass_atidle = 0;
    d->lastfactorypresetname = QStringLiteral("Warm");
    const Ref<tempoModeDefine> copy = d->Duplicate();
    EXPECT_EQ(copy->type(), 3);
    EXPECT_EQ(copy->params0()->itemlist_float[0]->fval, 0.9);
    EXPECT_EQ(copy->bypass_atidle, 0);
    // The copy takes the values and the bypass setting but not the preset name.
    EXPECT_EQ(copy->lastfactorypresetname, "");
    EXPECT_TRUE(copy->haspitch);
    copy->params0()->itemlist_float[0]->fval = 0.1;
    EXPECT_EQ(d->params0()->itemlist_float[0]->fval, 0.9);

    // Loading again drops the values; the bypass setting and the preset name
    // survive.
    d->Load(3);
    EXPECT_EQ(d->params0()->itemlist_float[0]->fval, 0.42);
    EXPECT_EQ(d->bypass_atidle, 0);
    EXPECT_EQ(d->lastfactorypresetname, "Warm");

    // Without Load there is no first set, so both calls throw instead of giving null.
    tempoModeDefine unloaded;
    EXPECT_THROW(unloaded.params0(), platform::OutOfRangeException);
    EXPECT_THROW(unloaded.factoryreset(), platform::OutOfRangeException);
}

TEST(TempoModeRegistry, HougMBSetsAndEditingAllOfThem)
{
    const Ref<tempoModeDefine> d = loaded(1);
    ASSERT_TRUE(d->hasSubParams());
    for (int set = 0; set < 3; ++set) {
        EXPECT_EQ(d->params[set]->debug_index, set);
        // 3 choices and 23 values in each set.
        EXPECT_EQ(d->params[set]->paramCount(), 26);
    }
    // The two ends differ here as well: a set number past the last gives null, which callers must
    // check, while -1 gives the first set.
    EXPECT_EQ(d->params_sb(2), d->params[2]);
    EXPECT_EQ(d->params_sb(3), nullptr);
    EXPECT_EQ(d->params_sb(-1), d->params[0]);
    // When editing, -1 stands for all sets, and the first set is the one shown and then spread to
    // the others.
    EXPECT_EQ(d->params_editing(-1), d->params[0]);
    EXPECT_EQ(d->params_editing(1), d->params[1]);
    EXPECT_NE(d->params[1]->item[0], d->params[0]->item[0]) << "each set has its own items";
    EXPECT_EQ(d->params0()->itemlist_int[1]->ivlist_current(), "400");
    EXPECT_EQ(d->params0()->itemlist_int[2]->ivlist_current(), "1000");

    // An edit of all sets spreads just the one value; an edit of one set
    // stays there.
    d->params[1]->itemlist_float[3]->fval = 0.77;
    d->params0()->itemlist_float[4]->fval = 0.6;
    // With a set number instead of -1 the call spreads nothing, so the new 0.6 stays in the first
    // set and set 1 keeps its 0.
    d->subparams_editingall_apply_float(1, 4);
    EXPECT_EQ(d->params[1]->itemlist_float[4]->fval, 0);
    d->subparams_editingall_apply_float(-1, 4);
    d->params0()->itemlist_int[0]->ival = 1;
    d->subparams_editingall_apply_int(-1, 0);
    for (int set = 1; set < 3; ++set) {
        EXPECT_EQ(d->params[set]->itemlist_float[4]->fval, 0.6);
        EXPECT_EQ(d->params[set]->itemlist_int[0]->ival, 1);
    }
    // Index 3 was never spread, so the value set apart in set 1 survives the two edits.
    EXPECT_EQ(d->params[1]->itemlist_float[3]->fval, 0.77);
    // This copies the whole first set over the others, so the 0.77 gives way to the first set's 0.
    d->applyparams0toallsubparamst();
    EXPECT_EQ(d->params[1]->itemlist_float[3]->fval, 0);

    // A one-set type has nothing to spread to.
    const Ref<tempoModeDefine> one = loaded(2);
    one->params0()->itemlist_float[0]->fval = 0.1;
    one->subparams_editingall_apply_float(-1, 0);
    one->applyparams0toallsubparamst();
    EXPECT_EQ(one->params.size(), 1);
    EXPECT_EQ(one->params0()->itemlist_float[0]->fval, 0.1);
}

// The reset gives every band of "Houg MB" its own defaults; solo, bypass and
// the preset name stay.
TEST(TempoModeRegistry, FactoryResetPerBand)
{
    const Ref<tempoModeDefine> d = loaded(1);
    for (const Ref<tempomodedefineParams>& set : d->params) {
        for (const Ref<tempomodedefineitem>& p : set->item) {
            // Spoils each value and choice in all three sets, so that a parameter the reset
            // skipped would show.
            p->fval = 0.99;
            p->ival = 7;
        }
    }
    d->params[2]->solo = true;
    d->bypass_atidle = 0;
    d->lastfactorypresetname = QStringLiteral("Tight");
    d->factoryreset();
    // The second reset must give the same result, which shows that resetting does not alter the
    // stored defaults.
    d->factoryreset();

    // Expected values by float index, with one column per set. Parameters without per-band
    // defaults fall back to their common default, as "faster A" does with 0.15, while "max blen"
    // leaves its loaded 0.24 for 0.45, 0.23 and 0.17.
    const struct {
        int index;
        double bands[3];
    } values[] = {
        {0, {0.55, 0.46, 0.8}},        // min blen
        {1, {0.45, 0.23, 0.17}},       // max blen, whose own value is 0.24
        {7, {0.15, 0.15, 0.15}},       // faster A: no per-band defaults
        {9, {0, 0.5, 0.5}},            // step B
        {10, {0.8, 0.8, 0.8}},         // adjust
        {16, {5120.0 / 44100, 5120.0 / 44100, 5120.0 / 44100}}, // ht atta
    };
    for (const auto& v : values) {
        for (int set = 0; set < 3; ++set)
            EXPECT_EQ(d->params[set]->itemlist_float[v.index]->fval, v.bands[set]) << v.index << " set " << set;
    }
    // Choices have the same default in each band. Solo was switched on for set 2 alone and must
    // still be on there and nowhere else.
    for (int set = 0; set < 3; ++set) {
        EXPECT_EQ(d->params[set]->itemlist_int[0]->ival, 0);
        EXPECT_EQ(d->params[set]->itemlist_int[1]->ival, 5);
        EXPECT_EQ(d->params[set]->itemlist_int[2]->ival, 1);
        EXPECT_EQ(d->params[set]->solo, set == 2);
    }
    EXPECT_EQ(d->bypass_atidle, 0);
    EXPECT_EQ(d->lastfactorypresetname, "Tight");

    // A type with a single set goes back to its common defaults: "thr rel" to 0.25 and "Level" to
    // its first label.
    const Ref<tempoModeDefine> one = loaded(9);
    one->params0()->itemlist_float[1]->fval = 0.9;
    one->params0()->itemlist_int[1]->ival = 1;
    one->factoryreset();
    EXPECT_EQ(one->params0()->itemlist_float[1]->fval, 0.25);
    EXPECT_EQ(one->params0()->itemlist_int[1]->ival, 0);
    // "AU" has a set but no parameters, so its reset has nothing to do and must not throw, unlike
    // that of a definition never loaded.
    loaded(0)->factoryreset();
}
