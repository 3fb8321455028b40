// The stored forms of the effects model, without any engine: effect presets
// of the older preference-file layout and automation point-set blocks of
// every accepted version, read from fixtures that scripts/make-effect-fixtures
// writes from the layouts; point sets written and read back.

#include "base/records/bmstream.h"
#include "effectstest.h"
#include "model/effects/effepres.h"
#include "model/effects/effm.h"
#include "platform/memoryblock.h"
#include "model/effects/effpresetin.h"

#include <QFile>

#include <vector>

namespace {

// Stands right after the data in the fixtures. Reading it back shows that a reader stopped exactly
// at the end of its block, neither short nor beyond.
constexpr std::int64_t sentinel = 0x5A5A5A5A;

// A memory stream over the fixture's bytes.
Ref<bmStream> fixture(const char* name)
{
    QFile file(QStringLiteral(ZEMBRIO_EFFECT_FIXTURES "/") + QString::fromLatin1(name));
    // This must be an EXPECT, since a fatal ASSERT cannot be used in a function that returns a
    // value. After a missing file the test therefore runs on with an empty stream.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "missing fixture " << name;
    return New<bmStream>(New<platform::MemoryBlock>(file.readAll()));
}

// Slot s of the fixtures' presets: float k = s + k / 100 and integer k =
// 100 s + k for k < 21, on for odd s.
void expectSlot(const effpresetin& entry, int slot)
{
    SCOPED_TRACE(slot);
    EXPECT_EQ(entry.EnabledVal, slot % 2 == 1);
    EXPECT_EQ(entry.iparamCount, 21);
    EXPECT_EQ(entry.iparamDimcount, 1);
    // For slot 2, float 5 is 2.05 and integer 5 is 205. The values from index 21 on must be 0,
    // which shows that nothing spills past the 21 stored ones.
    for (std::size_t k = 0; k < entry.fParamVal.size(); ++k)
        EXPECT_EQ(entry.fParamVal[k], k < 21 ? slot + double(k) / 100 : 0) << "float " << k;
    for (std::size_t k = 0; k < entry.iParamVal[0].size(); ++k)
        EXPECT_EQ(entry.iParamVal[0][k], k < 21 ? 100 * slot + std::int64_t(k) : 0) << "integer " << k;
    EXPECT_EQ(entry.iParamVal[1][0], 0);
    EXPECT_EQ(entry.pPoints[0], nullptr);
    EXPECT_EQ(entry.pPoints[1], nullptr);
    // Types wrap at 20, so slot 20 has type 0 and slot 23 has type 3. Slot 0 is not held to this
    // formula.
    if (slot > 0) {
        EXPECT_EQ(entry.type, slot % 20);
    }
}

} // namespace

TEST(EffectFormats, OlderPresetLayout)
{
    struct Case {
        const char* file;
        std::int64_t kind;
        const char* name;
        std::vector<int> held; // the slots the preset holds, in order
        // Total length of the stored names, the only part of the layout that varies in size. For
        // the chain these are 9 for "Warm Room" and 4, 4 and 7 for its entries.
        std::int64_t nameBytes;
    };
    // A chain takes its entries from slot 1 on, while the single preset takes slot 0. Forty is
    // therefore the most a chain can hold here.
    std::vector<int> forty;
    for (int s = 1; s <= 40; ++s)
        forty.push_back(s);
    const Case cases[] = {
        {"preset673-chain", 20, "Warm Room", {1, 2, 3}, 9 + 4 + 4 + 7},
        {"preset673-single", 5, "Big Hall", {0}, 8},
        {"preset673-emptychain", 20, "Nothing", {}, 7},
        {"preset673-overfull", 20, "Everything", forty, 10},
        {"preset673-negative", 20, "Broken", {}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Ref<bmStream> stream = fixture(c.file);
        const Ref<effepres> preset = effm::ReadEffectPreset673(stream);
        ASSERT_TRUE(preset);
        EXPECT_EQ(preset->ntype, c.kind);
        EXPECT_EQ(preset->nname, QString::fromLatin1(c.name));
        EXPECT_EQ(preset->bypass, 0);
        // Fatal on purpose, because the loop below fetches entries by index and would throw on a
        // short preset.
        ASSERT_EQ(preset->Count(), std::int64_t(c.held.size()));
        for (std::size_t i = 0; i < c.held.size(); ++i)
            expectSlot(*preset->GetPreset(std::int64_t(i)), c.held[i]);
        // 4 for the marker, 259 for each slot besides its name, 4 for the used
        // count and 400 for the trailer.
        EXPECT_EQ(stream->Position(), 11027 + c.nameBytes);
        EXPECT_EQ(stream->rnn(), sentinel);
    }
    const Ref<effepres> chain = effm::ReadEffectPreset673(fixture("preset673-chain"));
    EXPECT_EQ(chain->name(), QStringLiteral("Warm Room"));
    // Entry indices count from the first held slot, so entry 1 of the chain is slot 2.
    EXPECT_EQ(chain->name(1), QStringLiteral("Slap"));
    EXPECT_EQ(effm::ReadEffectPreset673(fixture("preset673-single"))->name(), QStringLiteral("Big Hall"));

    // Another marker: no preset, and only the marker is consumed.
    const Ref<bmStream> other = fixture("preset673-marker2");
    EXPECT_FALSE(effm::ReadEffectPreset673(other));
    EXPECT_EQ(other->Position(), 4);
    EXPECT_EQ(other->rnn(), sentinel);
}

TEST(EffectFormats, PointSetBlocksOfEveryVersion)
{
    struct Case {
        const char* file;
        // How many envelopes the version stores, and below whether it also stores their processing
        // mode.
        std::int64_t records;
        bool mode;
    };
    const Case cases[] = {{"points-674", 21, false}, {"points-730", 31, false}, {"points-731", 31, true},
                          {"points-732", 100, true}, {"points-733", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Ref<bmStream> stream = fixture(c.file);
        pointarrc points;
        points.Read(*stream);
        // A new set is on, as the last check of this test shows, so false here must have come from
        // the file.
        EXPECT_FALSE(points.isOn);
        for (std::int64_t k = 0; k < 100; ++k) {
            const PointArr& e = *points.params[std::size_t(k)];
            // Older versions store fewer than the 100 envelopes a set has; the remaining ones must
            // be left empty and without length.
            if (k >= c.records) {
                EXPECT_EQ(e.Count(false), 0) << k;
                EXPECT_EQ(e.lenp, 0) << k;
                continue;
            }
            // Envelope 5, for example, has curp 1, length 5.5, start 1.25 and two points, (0,
            // 0.05) and (0.5, 0.15). The remainder by 3 gives 0, 1 or 2 points, so empty envelopes
            // between filled ones are read as well.
            EXPECT_EQ(e.curp, k % 3 - 1) << k;
            EXPECT_EQ(e.lenp, k + 0.5);
            EXPECT_EQ(e.start, k / 4.0);
            // Versions 674 and 730 carry no mode, and the envelope must then have 0.
            EXPECT_EQ(e.processpointsmode, c.mode ? k % 3 : 0);
            ASSERT_EQ(e.Count(false), k % 3);
            for (std::int64_t j = 0; j < k % 3; ++j) {
                EXPECT_EQ(e.points->point(j)->X(), j / 2.0);
                EXPECT_EQ(e.points->point(j)->y(), k / 100.0 + j / 10.0);
            }
        }
        EXPECT_EQ(stream->rnn(), sentinel);
    }
    // A version below 730 other than 674 consumes the version alone.
    const Ref<bmStream> stream = fixture("points-700");
    pointarrc points;
    points.Read(*stream);
    EXPECT_EQ(stream->Position(), 4);
    EXPECT_TRUE(points.isOn);
    EXPECT_EQ(stream->rnn(), sentinel);
}

TEST(EffectFormats, APointSetReadsBackAsItWasWritten)
{
    pointarrc written;
    written.isOn = false;
    PointArr& e = *written.params[37];
    e.curp = 1;
    e.lenp = 4;
    e.start = 2.5;
    e.processpointsmode = 2;
    addPoints(e, {{0, 0.2}, {1, 0.8}});
    // A negative position in an envelope without points must survive the round trip too.
    written.params[99]->curp = -1;
    auto bytes = New<bmStream>(New<platform::MemoryBlock>(0));
    // The block starts with 0 bytes, so the stream has to be allowed to grow before anything is
    // written.
    bytes->Resizable = true;
    written.Write(*bytes);
    // 4 bytes of version, 1 for the switch, 32 for each of the 100 envelopes even when empty, and
    // 16 for each of the two points: 3237 in all.
    EXPECT_EQ(bytes->Position(), 4 + 1 + 100 * 32 + 2 * 16);

    bytes->SetPosition(0);
    // Sets are written as version 732 although 733 is also accepted for reading. Looking at the
    // number moves the stream, hence the second rewind before Read, which expects the version
    // first.
    EXPECT_EQ(bytes->rnn(), 732);
    bytes->SetPosition(0);
    pointarrc read;
    read.Read(*bytes);
    EXPECT_FALSE(read.isOn);
    for (std::size_t k = 0; k < 100; ++k) {
        const PointArr& a = *written.params[k];
        const PointArr& b = *read.params[k];
        EXPECT_EQ(b.curp, a.curp);
        EXPECT_EQ(b.lenp, a.lenp);
        EXPECT_EQ(b.start, a.start);
        EXPECT_EQ(b.processpointsmode, a.processpointsmode);
        ASSERT_EQ(b.Count(false), a.Count(false));
        for (std::int64_t j = 0; j < a.Count(false); ++j) {
            EXPECT_EQ(b.points->point(j)->X(), a.points->point(j)->X());
            EXPECT_EQ(b.points->point(j)->y(), a.points->point(j)->y());
        }
        // The id is not part of the stored form; the envelopes that were read keep ids of their
        // own.
        EXPECT_NE(b.points_uniqueid, a.points_uniqueid);
    }

    // A place without an envelope cannot be written or copied.
    written.params[5] = nullptr;
    EXPECT_THROW(written.Write(*bytes), platform::MissingObjectException);
    EXPECT_THROW(written.Duplicate(), platform::MissingObjectException);
}

TEST(EffectFormats, CopiesAndResetsOfPointSets)
{
    Ref<pointarrc> set = pointSetWith(3, 1, 2, {{0, 0.5}, {1, 0.25}});
    set->isOn = false;
    set->params[3]->once = true;
    const Ref<pointarrc> copy = set->Duplicate();
    // Duplicate does not carry the set's switch: the source is off and the copy is on. The
    // envelope's once flag is carried.
    EXPECT_TRUE(copy->isOn);
    EXPECT_NE(copy->params[3], set->params[3]);
    EXPECT_EQ(copy->params[3]->Count(false), 2);
    EXPECT_TRUE(copy->params[3]->once);
    EXPECT_NE(copy->params[3]->points->point(0), set->params[3]->points->point(0));

    // Reset empties the envelopes but leaves the switch as it was. It marks each envelope
    // modified, including those that were already empty.
    set->reset();
    EXPECT_FALSE(set->isOn);
    for (const Ref<PointArr>& envelope : set->params) {
        EXPECT_EQ(envelope->Count(false), 0);
        EXPECT_EQ(envelope->lenp, 0);
        EXPECT_TRUE(envelope->modified);
    }
    // The copy still has both points after its source was cleared, so they share no point list.
    EXPECT_EQ(copy->params[3]->Count(false), 2);
}
