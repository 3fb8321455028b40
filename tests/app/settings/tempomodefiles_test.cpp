// The tempo-mode section files: the master adjust panel's "mainadjust
// prefs" and the user's defaults and presets in "681u".
#include "model/records/playback/tempomoderecords.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "sectiontest.h"
#include "model/decks/mainadjustmodule.h"

using Globals::Prefs;
using platform::New;
using platform::Ref;

namespace {

// Only the type and name are set; every other field keeps what construction gives it, which is
// enough because tests compare whole records or names.
Ref<tempoModeSetup> setupOf(std::int64_t type, const QString& name = {})
{
    auto setup = New<tempoModeSetup>();
    setup->type_set(type);
    setup->name = name;
    return setup;
}

// A record of a tempo-mode set-up's bytes, for comparing set-ups.
QByteArray recordOf(const Ref<tempoModeSetup>& setup)
{
    // The stream starts on an empty block, so it must be resizable for the writer to have room.
    // Finish comes before the bytes are taken. Comparing these bytes covers every field the writer
    // stores, so a difference in one of them fails a test without naming the field.
    auto stream = New<bmStream>(New<platform::MemoryBlock>(0));
    stream->Resizable = true;
    writers::WTempoMode(stream, setup);
    stream->Finish();
    return stream->data->Bytes();
}

// The preference calls under test work on module globals, so each test begins with empty stores,
// neutral master values and an unnamed set-up of type 0 as the current preset. Tests hold on to
// that preset to tell whether a read replaced it.
class TempoModeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshSectionSettings();
        Module2::tempomodedefinep = New<tempoModeDefine>();
        Module2::tempoModeDefaultv = {};
        Module2::tempoModePreset.clear();
        mainadjustmodule::tempov = 1;
        mainadjustmodule::ratev = 1;
        mainadjustmodule::pitchv = 0;
        mainadjustmodule::tempo_enabled = 0;
        mainadjustmodule::tempo_preset = setupOf(0);
    }
    // Only the references and lists are released here. The numeric master values stay as the test
    // left them until the next SetUp of this fixture assigns them again.
    void TearDown() override
    {
        Module2::tempomodedefinep = nullptr;
        Module2::tempoModeDefaultv = {};
        Module2::tempoModePreset.clear();
        mainadjustmodule::tempo_preset = nullptr;
    }
};

TEST_F(TempoModeFiles, MasterValuesStayWithoutTheirFileAndReadBackExactly)
{
    const Ref<tempoModeSetup> start = mainadjustmodule::tempo_preset;
    // Nothing has been saved yet, so this read has no file and must leave all five values,
    // including the preset reference, as SetUp made them.
    Prefs->getMainAdjust();
    EXPECT_EQ(mainadjustmodule::tempov, 1);
    EXPECT_EQ(mainadjustmodule::ratev, 1);
    EXPECT_EQ(mainadjustmodule::pitchv, 0);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 0);
    EXPECT_EQ(mainadjustmodule::tempo_preset, start);

    mainadjustmodule::tempov = 1.05;
    mainadjustmodule::ratev = 0.98;
    mainadjustmodule::pitchv = -2;
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempo_preset = setupOf(2, QStringLiteral("master"));
    const QByteArray preset = recordOf(mainadjustmodule::tempo_preset);
    Prefs->putMainAdjust();
    // The globals are moved away from the saved values first, so the expectations below can only
    // be met by what the file gives back. 1.05 and 0.98 have no exact binary form, yet are
    // compared without tolerance: the round trip must not lose a bit.
    mainadjustmodule::tempov = mainadjustmodule::ratev = mainadjustmodule::pitchv = 0;
    mainadjustmodule::tempo_enabled = 0;
    mainadjustmodule::tempo_preset = start;
    Prefs->getMainAdjust();
    EXPECT_EQ(mainadjustmodule::tempov, 1.05);
    EXPECT_EQ(mainadjustmodule::ratev, 0.98);
    EXPECT_EQ(mainadjustmodule::pitchv, -2);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 1);
    // A read set-up is a new object, so the reference must differ from the old one while its bytes
    // equal those saved.
    ASSERT_NE(mainadjustmodule::tempo_preset, start);
    EXPECT_EQ(recordOf(mainadjustmodule::tempo_preset), preset);
}

TEST_F(TempoModeFiles, RefusedMasterSetUpKeepsThePreviousOne)
{
    writeSection(QStringLiteral("mainadjust prefs"), [](const Ref<bmStream>& s) {
        s->wnn(3); // the format number is not tested
        s->wdd(1.5);
        s->wdd(0.5);
        s->wdd(3);
        s->wnn(1);
        // The record is framed properly, with writenewPos filling in the end position, but its
        // body is a single number instead of a whole set-up. The reader therefore refuses the
        // content, not the frame.
        const std::int64_t end = writers::writeheader(s, 672);
        s->wnn(1);
        writers::writenewPos(s, end);
    });
    const Ref<tempoModeSetup> start = mainadjustmodule::tempo_preset;
    Prefs->getMainAdjust();
    // The values ahead of the refused record are still taken: refusing the set-up does not undo
    // the rest of the section.
    EXPECT_EQ(mainadjustmodule::tempov, 1.5);
    EXPECT_EQ(mainadjustmodule::pitchv, 3);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 1);
    EXPECT_EQ(mainadjustmodule::tempo_preset, start);
}

TEST_F(TempoModeFiles, EmptyStoresAreFourteenAbsentDefaultsAndNoPreset)
{
    Prefs->putprefs68u();
    // Each record's header holds its end's position in the file.
    EXPECT_EQ(settingsBytes(QStringLiteral("681u")), sectionBytes([](const Ref<bmStream>& s) {
                  // The expected file is built in one go with the same layout, a count of 14, the
                  // absent records and a preset count of 0. Records made separately would carry
                  // other end positions and not match.
                  s->writeint32(14);
                  for (int i = 0; i < 14; ++i)
                      writers::WTempoMode(s, nullptr);
                  s->writeint32(0);
              }));

    // Added after the write, so the file holds no preset. The list still having one entry
    // afterwards shows that the read does not clear it first.
    Module2::tempoModePreset.append(setupOf(1, QStringLiteral("kept")));
    Prefs->getprefs68u();
    for (const Ref<tempoModeSetup>& slot : Module2::tempoModeDefaultv)
        EXPECT_FALSE(slot);
    EXPECT_EQ(Module2::tempoModePreset.size(), 1);
}

TEST_F(TempoModeFiles, DefaultsReturnToTheirSlotsAndPresetsAreAppended)
{
    Module2::tempoModeDefaultv[3] = setupOf(3, QStringLiteral("three"));
    Module2::tempoModePreset = {setupOf(1, QStringLiteral("p1")), setupOf(2, QStringLiteral("p2"))};
    const QByteArray three = recordOf(Module2::tempoModeDefaultv[3]);
    Prefs->putprefs68u();

    Module2::tempoModeDefaultv = {};
    Module2::tempoModePreset = {setupOf(0, QStringLiteral("before"))};
    Prefs->getprefs68u();
    // Slot 3 alone was filled before saving, so absent records must keep their places: if they
    // were skipped, the set-up would come back in slot 0.
    for (std::size_t i = 0; i < 14; ++i)
        EXPECT_EQ(bool(Module2::tempoModeDefaultv[i]), i == 3) << i;
    ASSERT_TRUE(Module2::tempoModeDefaultv[3]);
    EXPECT_EQ(recordOf(Module2::tempoModeDefaultv[3]), three);
    QStringList names;
    for (const Ref<tempoModeSetup>& p : Module2::tempoModePreset)
        names << p->name;
    // The preset present before the read stays in front, and the stored ones follow in file order.
    EXPECT_EQ(names, (QStringList{"before", "p1", "p2"}));
}

TEST_F(TempoModeFiles, AbsentOrRefusedPresetsAreDroppedAndExtraSlotsIgnored)
{
    writeSection(QStringLiteral("681u"), [](const Ref<bmStream>& s) {
        // Two more defaults than there are slots, with a set-up only in the last, index 15. The
        // reader must still step over both extra records, or it would take one of them for the
        // preset count.
        s->wnn(16);
        for (int i = 0; i < 16; ++i)
            writers::WTempoMode(s, i == 15 ? setupOf(4, QStringLiteral("extra")) : nullptr);
        s->wnn(3);
        writers::WTempoMode(s, nullptr);
        // A record closed right after its header has no content to read. It sits between an absent
        // preset and a good one, so finding "last" shows that reading resumes at the next record.
        const std::int64_t end = writers::writeheader(s, 672);
        writers::writenewPos(s, end);
        writers::WTempoMode(s, setupOf(5, QStringLiteral("last")));
    });
    Prefs->getprefs68u();
    for (const Ref<tempoModeSetup>& slot : Module2::tempoModeDefaultv)
        EXPECT_FALSE(slot);
    ASSERT_EQ(Module2::tempoModePreset.size(), 1);
    EXPECT_EQ(Module2::tempoModePreset[0]->name, QStringLiteral("last"));
}

} // namespace
