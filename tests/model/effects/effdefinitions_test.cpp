// The effect parameter definitions read from "dict.txt" (a small fixture
// and the shipped file) and the parameter texts built from them.
#include "base/records/textinputstreamfo.h"
#include "eightband/dumbeddy.h"
#include "eightband/eightweight.h"
#include "model/effects/effe.h"
#include "model/effects/effeparamdefinition.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "platform/softlib.h"
#include "tests/model/effectstest.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Parses text held in memory with read(), so a test can spell out a whole file in a string. The
// result is a set in every case; a refused head line shows as a set without items.
Ref<effParamDefine> readText(const char* text)
{
    textinputstreamfo lines;
    lines.Createfromdata(QByteArray(text));
    auto set = New<effParamDefine>();
    set->read(lines);
    return set;
}

// "dict" opens the file and "effectparams" its first section. The block Reverb holds Mix and Size
// and ends at "-"; a second block, "reverb", holds Other, and "x" closes the section. The lines
// from "skipped" to the next "x" form a section of another name. The last section holds Delay with
// Time and Decay and has no closing "x". Changing a line here shifts the counts and indices
// checked below.
const char* const fixture = "dict\n"
                            "effectparams\n"
                            "Reverb, Reverb HC\n"
                            "Mix\n"
                            "label: Wet\n"
                            "((\n"
                            "Size\n"
                            "range:+-12.0\n"
                            "default:0,25\n"
                            "UIspace:2.7\n"
                            "nextrow:YES\n"
                            "knob:middle\n"
                            "(\n"
                            "(Size again\n"
                            "-\n"
                            "reverb\n"
                            "Other\n"
                            "x\n"
                            "skipped\n"
                            "Delay\n"
                            "Time\n"
                            "x\n"
                            "effectparams\n"
                            "Delay\n"
                            "Time\n"
                            "Decay\n";

} // namespace

TEST(EffectDefinitions, BlocksAttributesAndMarksReadAsWritten)
{
    const Ref<effParamDefine> set = readText(fixture);
    const Ref<effParamDefineItem> reverb = set->effectbyname(QStringLiteral("reverb"));
    // The earlier of two blocks named alike wins.
    ASSERT_EQ(reverb->paramCount(), 2);
    EXPECT_EQ(reverb->names, (QStringList{QStringLiteral("Reverb"), QStringLiteral(" Reverb HC")}));
    // The blank after the comma belongs to the name.
    EXPECT_EQ(set->effectbyname(QStringLiteral("Reverb HC")), set->blank);
    // Upper and lower case do not matter in a lookup, and the second name of a line leads to the
    // same item as the first.
    EXPECT_EQ(set->effectbyname(QStringLiteral(" reverb hc")), reverb);

    const Ref<effparamDefineitemparam> mix = reverb->parambyidx(0), size = reverb->parambyidx(1);
    // The blank after the colon stays in the label, as it does in the names.
    EXPECT_EQ(mix->label, QStringLiteral(" Wet"));
    EXPECT_EQ(mix->UIorder, 2);
    EXPECT_EQ(size->rangestr, QStringLiteral("+-12.0"));
    // The decimal comma is read as a point: "0,25" gives 0.25.
    EXPECT_DOUBLE_EQ(size->default_, 0.25);
    // The fraction is dropped, not rounded: "2.7" gives 2.
    EXPECT_EQ(size->UIspace, 2);
    EXPECT_TRUE(size->nextrowafterthis);
    EXPECT_EQ(size->knobtype, 1);
    // A mark line and a line that starts with "(" each add one.
    EXPECT_EQ(size->UIorder, 2);
    EXPECT_EQ(reverb->paramidxfromparamname(QStringLiteral("SIZE")), 1);
    // An unknown name gives 0, which is also the index of Mix, so the result alone does not tell a
    // miss from the first parameter.
    EXPECT_EQ(reverb->paramidxfromparamname(QStringLiteral("none")), 0);
    // One past the last index, the lookups answer with an empty name and the blank parameter
    // instead of throwing.
    EXPECT_TRUE(reverb->paramnamebyidx(reverb->paramCount()).isEmpty());
    EXPECT_EQ(reverb->parambyidx(reverb->paramCount()), reverb->blank);

    // Sections other than "effectparams" are skipped; the file may end
    // without its "x".
    ASSERT_EQ(set->item.size(), 3u);
    // Decay stands only in the last section, so this Delay is not the one from the skipped
    // section.
    EXPECT_EQ(set->effectbyname(QStringLiteral("Delay"))->paramnamebyidx(1), QStringLiteral("Decay"));
}

TEST(EffectDefinitions, AFileThatDoesNotStartWithDictReadsNothing)
{
    // The first head has an empty line before "dict", the second merely begins with those letters:
    // the whole first line has to match.
    const char* const heads[] = {"\ndict\neffectparams\nReverb\nMix\n", "dictionary\neffectparams\nReverb\nMix\n"};
    for (const char* text : heads)
        EXPECT_TRUE(readText(text)->item.empty()) << text;
    EXPECT_EQ(readText("DICT\neffectparams\nReverb\nMix\n")->item.size(), 1u);
}

TEST(EffectDefinitions, TheShippedFileGivesEveryTypeWithAPanelItsBlock)
{
    // load() takes no path, so the executable directory points into the bundle while it runs.
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    auto set = New<effParamDefine>();
    set->load();
    platform::SetExecutableDirectory({});
    for (std::int64_t type : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 17, 18, 19})
        EXPECT_GT(set->effectbyindex(type)->paramCount(), 0) << effm::effName(type).toStdString();
    // The eight-band effects: as many parameters as their engines read
    // (the full engine's last index carries nothing).
    EXPECT_EQ(set->effectbyname(QStringLiteral("ZA Rovore"))->paramCount(), eightWeight::paramCount - 1);
    EXPECT_EQ(set->effectbyname(QStringLiteral("Vo Rezezu"))->paramCount(), dumbeddy::paramCount);
    // Its pitch parameters read in semitones.
    std::int64_t pitches = 0;
    const Ref<effParamDefineItem> eight = set->effectbyname(QStringLiteral("ZA Rovore"));
    for (std::int64_t i = 0; i < eight->paramCount(); ++i)
        pitches += eight->parambyidx(i)->group == QStringLiteral("semitones");
    EXPECT_EQ(pitches, 8);
    // The delay's main parameters: dry/wet first, then the time.
    EXPECT_EQ(set->effectbyname(QStringLiteral("Delay"))->parambyidx(0)->UIorder, 1);
    EXPECT_EQ(set->effectbyname(QStringLiteral("Delay"))->parambyidx(5)->UIorder, 2);
}

TEST(EffectDefinitions, ParameterTextsShowTheValueOnItsRange)
{
    freshEffectsModel();
    // Six parameters, one for each range text below; index 6 in the checks therefore lies past the
    // end.
    defineEffect(QStringLiteral("Delay"), {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}});
    const char* const ranges[] = {"+-12.0", "24", "", "+-1", "0", "abc"};
    const Ref<effParamDefineItem> delay = effm::effparamdefinep->effectbyname(QStringLiteral("Delay"));
    for (std::size_t i = 0; i < std::size(ranges); ++i)
        delay->params[i]->rangestr = QLatin1String(ranges[i]);
    const effeparamdefinition texts(*effm::NewByIndex(0));
    struct Case {
        std::int64_t index;
        double value;
        const char* shown;
    };
    // A range "+-R" spreads 0 to 1 over -R to +R: 0.7 gives (2 * 0.7 - 1) * 12 = 4.8. A plain
    // range multiplies: 0.52 * 24 = 12.48 shows as 12, 0.53 * 24 = 12.72 as 13. The range written
    // with a decimal place shows one; on "+-1" the value 0.75 means 0.5 and is rounded to "+1". An
    // empty range shows percent.
    const Case cases[] = {
        {0, 0.7, "+4.8"}, {0, 0.3, "-4.8"}, {1, 0.52, "12"}, {1, 0.53, "13"},
        {2, 0.123456, "12.346"}, {3, 0.75, "+1"}, {6, 0.5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.param_to_str(c.index, c.value), QLatin1String(c.shown)) << c.index << " " << c.value;
    // The way back: (6 / 12 + 1) / 2 = 0.75.
    EXPECT_DOUBLE_EQ(texts.str_to_param(0, QStringLiteral("6")), 0.75);
    // Text beyond the range is not clamped: (24 / 12 + 1) / 2 = 1.5, so a caller that needs 0 to 1
    // has to limit it.
    EXPECT_DOUBLE_EQ(texts.str_to_param(0, QStringLiteral("24")), 1.5);
    // A range without width (0, or no number) has no value to give.
    EXPECT_EQ(texts.str_to_param(4, QStringLiteral("6")), 0);
    EXPECT_EQ(texts.str_to_param(5, QStringLiteral("6")), 0);
    EXPECT_EQ(texts.str_to_param(6, QStringLiteral("6")), 0);
}
