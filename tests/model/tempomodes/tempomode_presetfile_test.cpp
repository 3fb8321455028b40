// Factory preset files: reading the layouts that scripts/make-tempomode-fixtures
// writes from the file format, rejecting newer versions and foreign files,
// writing the golden layout, and reading back what was written.

#include "base/files/foitem.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "tests/app/apptest.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

using platform::New;
using platform::Ref;

namespace {

QString fixturePath(const char* name)
{
    return QStringLiteral(ZEMBRIO_TEMPOMODE_FIXTURES "/") + QString::fromUtf8(name);
}

Ref<tempomodefactorypreset> presetOn(const QString& path)
{
    auto preset = New<tempomodefactorypreset>();
    preset->f = New<foitem>(New<platform::FolderItem>(path));
    return preset;
}

double valueNamed(const tempomodedefineParams& set, const char* name, qsizetype rank = 0)
{
    return set.namedFrom(QString::fromUtf8(name), rank).first()->fval;
}

std::int64_t choiceNamed(const tempomodedefineParams& set, const char* name, qsizetype rank = 0)
{
    return set.namedFrom(QString::fromUtf8(name), rank).first()->ival;
}

} // namespace

TEST(TempoModePresetFile, ReadsBothLayouts)
{
    // Version 101: names match letter case aside, unknown and empty names are
    // skipped, what the file does not name keeps its default.
    const Ref<tempomodefactorypreset> pv = presetOn(fixturePath("v101_pvvppvvp2"));
    ASSERT_TRUE(pv->read());
    EXPECT_EQ(pv->td->type(), 6);
    EXPECT_EQ(pv->namejoo, "v101_pvvppvvp2");
    EXPECT_EQ(pv->displayname, "v101_pvvppvvp2");
    const tempomodedefineParams& p = *pv->td->params0();
    EXPECT_EQ(choiceNamed(p, "FFTLen"), 1);
    EXPECT_EQ(valueNamed(p, "multip amo"), 0.25);
    EXPECT_EQ(valueNamed(p, "quality"), 0.5);
    EXPECT_EQ(valueNamed(p, "plp pow"), 0.88);
    EXPECT_EQ(choiceNamed(p, "Mode"), 0);

    // Three sets in the file; the first is in effect in every set. The two
    // crossovers keep their own stored values.
    const Ref<tempomodefactorypreset> mb = presetOn(fixturePath("v101_hougmb"));
    ASSERT_TRUE(mb->read());
    ASSERT_EQ(mb->td->params.size(), 3);
    for (const Ref<tempomodedefineParams>& set : mb->td->params) {
        EXPECT_EQ(set->itemlist_int[1]->ival, 3);
        EXPECT_EQ(set->itemlist_int[2]->ival, 9);
        EXPECT_EQ(valueNamed(*set, "min blen"), 0.7);
        EXPECT_EQ(valueNamed(*set, "adjust"), 0.8);
        EXPECT_EQ(valueNamed(*set, "max blen"), 0.24);
    }

    // Version 100: one list, for the first set, spread to the others.
    const Ref<tempomodefactorypreset> ewb4 = presetOn(fixturePath("v100_ewb4"));
    ASSERT_TRUE(ewb4->read());
    EXPECT_EQ(ewb4->td->type(), 3);
    EXPECT_EQ(choiceNamed(*ewb4->td->params0(), "Quality"), 4);
    EXPECT_EQ(valueNamed(*ewb4->td->params0(), "Freq1"), 0.9);
    EXPECT_EQ(valueNamed(*ewb4->td->params0(), "Tuning"), 0.1);
    EXPECT_EQ(valueNamed(*ewb4->td->params0(), "Freq2"), 0.27);
    const Ref<tempomodefactorypreset> mb100 = presetOn(fixturePath("v100_hougmb"));
    ASSERT_TRUE(mb100->read());
    for (const Ref<tempomodedefineParams>& set : mb100->td->params)
        EXPECT_EQ(valueNamed(*set, "step A"), 0.33);

    // A type name that is not in the list reads as the first type.
    const Ref<tempomodefactorypreset> unknown = presetOn(fixturePath("unknowntype"));
    ASSERT_TRUE(unknown->read());
    EXPECT_EQ(unknown->td->type(), 0);
}

TEST(TempoModePresetFile, RefusesNewerVersionsForeignAndMissingFiles)
{
    for (const char* name : {"v102_omitpo", "badheader_omitpo", "short", "no such file"})
        EXPECT_FALSE(presetOn(fixturePath(name))->read()) << name;
    EXPECT_FALSE(tempomodefactorypreset().read());
    // A folder is no preset either.
    EXPECT_FALSE(presetOn(QStringLiteral(ZEMBRIO_TEMPOMODE_FIXTURES))->read());
}

// A count that promises more than the data holds: what is there is read, the
// rest stays at its defaults, and the reader stops where the data ends.
TEST(TempoModePresetFile, ReadsADamagedCountUpToTheEndOfTheData)
{
    const auto start = std::chrono::steady_clock::now();
    const Ref<tempomodefactorypreset> preset = presetOn(fixturePath("truncated_omitpo"));
    ASSERT_TRUE(preset->read());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(valueNamed(*preset->td->params0(), "block"), 0.4);
    EXPECT_EQ(valueNamed(*preset->td->params0(), "step"), 0.2);
}

TEST(TempoModePresetFile, WritesTheGoldenLayout)
{
    auto define = New<tempoModeDefine>();
    define->Load(7);
    tempomodedefineParams& set = *define->params0();
    set.itemlist_int[0]->ival = (std::int64_t(1) << 32) + 5;
    set.itemlist_int[1]->ival = -3;
    set.itemlist_float[0]->fval = 0.125;
    set.itemlist_float[1]->fval = 1.0 / 3.0;
    set.itemlist_float[2]->fval = 0;
    set.itemlist_float[3]->fval = 1;

    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("presetwrite"));
    tempomodefactorypreset preset;
    preset.td = define;
    preset.file = folder->Child(QStringLiteral("golden"));
    QFile stale(preset.file->NativePath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(500, 'x'));
    stale.close();
    preset.writefile();
    EXPECT_EQ(fileBytes(preset.file->NativePath()), fileBytes(fixturePath("golden_omitpo")));

    // Read back: the low 32 bits of the choice, a negative one as it was.
    const Ref<tempomodefactorypreset> back = presetOn(preset.file->NativePath());
    ASSERT_TRUE(back->read());
    EXPECT_EQ(back->td->params0()->itemlist_int[0]->ival, 5);
    EXPECT_EQ(back->td->params0()->itemlist_int[1]->ival, -3);
    EXPECT_EQ(back->td->params0()->itemlist_float[1]->fval, 1.0 / 3.0);

    // Nothing to write, or nowhere: no file.
    tempomodefactorypreset nothing;
    nothing.file = folder->Child(QStringLiteral("none"));
    nothing.writefile();
    EXPECT_FALSE(nothing.file->Exists());
    nothing.td = define;
    nothing.file = folder->Child(QStringLiteral("missing"))->Child(QStringLiteral("file"));
    nothing.writefile();
    EXPECT_FALSE(nothing.file->Exists());
}

// A "Houg MB" file holds all three sets; read back, every set has the first
// set's values, the two crossovers each their own.
TEST(TempoModePresetFile, HougMBRoundTrip)
{
    auto define = New<tempoModeDefine>();
    define->Load(1);
    define->factoryreset();
    define->params0()->itemlist_int[1]->ival = 2;
    define->params0()->itemlist_int[2]->ival = 0;
    tempomodefactorypreset preset;
    preset.td = define;
    preset.file = emptyFolder(QStringLiteral("presetmb"))->Child(QStringLiteral("02_Split"));
    preset.writefile();

    const QByteArray bytes = fileBytes(preset.file->NativePath());
    ASSERT_GT(bytes.size(), 25);
    // "ZM-TM-FP", 101, "Houg MB", then the set count.
    EXPECT_EQ(bytes.mid(21, 4), QByteArray("\x03\x00\x00\x00", 4));

    const Ref<tempomodefactorypreset> back = presetOn(preset.file->NativePath());
    ASSERT_TRUE(back->read());
    EXPECT_EQ(back->displayname, "Split");
    for (const Ref<tempomodedefineParams>& set : back->td->params) {
        EXPECT_EQ(set->itemlist_int[1]->ival, 2);
        EXPECT_EQ(set->itemlist_int[2]->ival, 0);
        EXPECT_EQ(set->itemlist_float[0]->fval, 0.55);
    }
}

TEST(TempoModePresetFile, ApplyCopiesTheFirstSetAndNamesThePreset)
{
    const Ref<tempomodefactorypreset> preset = presetOn(fixturePath("v101_hougmb"));
    ASSERT_TRUE(preset->read());
    preset->displayname = QStringLiteral("Wide");
    auto deck = New<tempoModeDefine>();
    deck->Load(1);
    deck->factoryreset();
    preset->applyto(*deck);
    for (const Ref<tempomodedefineParams>& set : deck->params) {
        EXPECT_EQ(set->itemlist_int[2]->ival, 9);
        EXPECT_EQ(set->itemlist_float[0]->fval, 0.7);
    }
    EXPECT_EQ(deck->lastfactorypresetname, "Wide");
    preset->applyto(*deck);
    EXPECT_EQ(deck->lastfactorypresetname, "Wide");

    tempomodefactorypreset empty;
    empty.displayname = QStringLiteral("x");
    empty.applyto(*deck);
    EXPECT_EQ(deck->lastfactorypresetname, "Wide");
}

TEST(TempoModePresetFile, DisplayNames)
{
    const struct {
        const char* file;
        const char* shown;
    } cases[] = {
        {"03_Tight", "Tight"}, {"_Soft", "Soft"},  {"7_Drums_Loop", "Drums_Loop"}, {"12_", ""},
        {"Tight", "Tight"},    {"123", "123"},     {"Big_Room", "Big_Room"},       {"1a_x", "1a_x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tempomodefactorypreset::makedisplayname(QString::fromUtf8(c.file)), QString::fromUtf8(c.shown))
            << c.file;
}
