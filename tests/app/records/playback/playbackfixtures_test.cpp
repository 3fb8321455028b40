// Playback records of every accepted version, and of the versions just
// outside the accepted range, written byte by byte by
// scripts/make-playback-record-fixtures from the record layouts, read to the
// values the script wrote. Every fixture ends with the device record "next":
// reading it proves that the reader took exactly the record's bytes, or
// skipped exactly a refused record.
#include "app/records/playback/compositionrecords.h"
#include "model/records/playback/decksettingsrecords.h"
#include "app/records/playback/effectdefaultrecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "base/records/records.h"
#include "base/globals/globalobjects.h"
#include "model/records/playback/playerstaterecords.h"
#include "model/records/playback/tempomoderecords.h"
#include "model/records/playback/transitionrecords.h"
#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "composition/complayerprefs.h"
#include "ui/composition/view/complayerview.h"
#include "ui/effects/mbandlimsc.h"
#include "model/effects/effectdefaultstore.h"
#include "model/songs/dcst.h"
#include "model/effects/effepres.h"
#include "model/transitions/fadtem.h"
#include "model/lists/plit.h"
#include "model/effects/pointarrc.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/songs/song.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/transitions/ttransi.h"
#include "platform/dictionary.h"
#include "platform/memoryblock.h"
#include "recordtest.h"
#include "model/effects/effpresetin.h"
#include "model/library/tabmodule.h"
#include "model/transitions/pointarr.h"

using platform::Ref;

namespace {

// Opens a fixture by kind and version: fixture("part", 118) reads pb-part-118.rec. The name stays
// in a local variable because constData() points into it.
Ref<bmStream> fixture(const char* kind, int version)
{
    const QByteArray name = QByteArray("pb-") + kind + '-' + QByteArray::number(version) + ".rec";
    return readableStream(fixtureBytes(name.constData()));
}

// The versions a reader accepts, and the refused one below and above them.
struct Range {
    // Both ends are inclusive.
    int oldest;
    int current;
};

// Reads every fixture of the kind: refused versions give nothing, accepted
// ones give an object the check accepts; each is followed by the sentinel.
template <class Read, class Check> void everyVersion(const char* kind, Range range, Read read, Check check)
{
    // Starts one version early and ends one late: a range of 667 to 672 reads the fixtures 666 to
    // 673, of which the first and the last must be refused.
    for (int version = range.oldest - 1; version <= range.current + 1; ++version) {
        SCOPED_TRACE(std::string(kind) + " version " + std::to_string(version));
        const Ref<bmStream> stream = fixture(kind, version);
        const auto object = read(stream);
        const bool accepted = version >= range.oldest && version <= range.current;
        EXPECT_EQ(bool(object), accepted);
        // The expectation above does not stop the test when it fails, so the object is tested
        // again before it is dereferenced.
        if (accepted && object)
            check(*object, version);
        // Checked for refused versions too: a reader that returns null must still have moved past
        // the whole record.
        expectSentinel(stream);
    }
}

// The entry the script writes: see effect_entry there.
void expectEffectEntry(const effpresetin& entry, int version)
{
    // A failed ASSERT in this function returns only from the function, so the caller goes on to
    // the sentinel check and the next version.
    EXPECT_TRUE(entry.EnabledVal);
    // The newest limit is tested first, so each version takes the first one it reaches: 671 gives
    // 75 and 669 gives 31. Float k is stored as k + 0.25, so at 671 index 74 holds 74.25 and index
    // 75 must be 0.
    const int floats = version >= 672 ? 100 : version >= 670 ? 75 : version >= 669 ? 31 : 21;
    for (int k = 0; k < effpresetin::floatCount; ++k)
        ASSERT_EQ(entry.fParamVal[std::size_t(k)], k < floats ? k + 0.25 : 0.0) << "float " << k;
    // The whole expected table is built from zeros and compared at once, so a value put in the
    // wrong row or left beyond the stored counts also fails.
    std::array<std::array<std::int64_t, 75>, 5> ints{};
    // From 671 the record names its own dimensions, here two rows of three: 1, 2, 3 and 11, 12,
    // 13. Before that it is one row of 21 values, 100 to 120.
    if (version >= 671) {
        EXPECT_EQ(entry.iparamDimcount, 2);
        EXPECT_EQ(entry.iparamCount, 3);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                ints[std::size_t(row)][std::size_t(column)] = row * 10 + column + 1;
    } else {
        EXPECT_EQ(entry.iparamDimcount, 1);
        EXPECT_EQ(entry.iparamCount, 21);
        for (int k = 0; k < 21; ++k)
            ints[0][std::size_t(k)] = k + 100;
    }
    EXPECT_EQ(entry.iParamVal, ints);
    EXPECT_FALSE(entry.pPoints[0]) << "slot 0 was stored empty";
    ASSERT_TRUE(entry.pPoints[1]);
    const pointarrc& points = *entry.pPoints[1];
    EXPECT_FALSE(points.isOn);
    // Curve 3 carries the stored envelope, while curve 99 is checked below as one without points.
    const PointArr& envelope = *points.params[3];
    EXPECT_EQ(envelope.curp, 2);
    EXPECT_EQ(envelope.lenp, 1.5);
    EXPECT_EQ(envelope.start, 0.5);
    EXPECT_EQ(envelope.Count(false), 1);
    EXPECT_EQ(envelope.processpointsmode, 1);
    EXPECT_EQ(points.params[99]->Count(false), 0);
    EXPECT_EQ(entry.name, QStringLiteral("Echo"));
    EXPECT_EQ(entry.type, 7);
}

// The transition the script writes: see transition there.
void expectTransition(const ttransi& t, int version)
{
    // EXPECT_EQ compares doubles exactly. A value that had passed through a 32-bit float would not
    // equal 0.1, so these lines also check the stored precision.
    EXPECT_EQ(t.FadeInIntermedAmount, 0.1);
    EXPECT_EQ(t.FadeInIntermedStart, 0.2);
    EXPECT_EQ(t.fadeinlength, 3.0);
    EXPECT_EQ(t.fadeintypeval, 2);
    EXPECT_EQ(t.FadeOutIntermedAmount, 0.3);
    EXPECT_EQ(t.FadeOutIntermedstart, 0.4);
    EXPECT_EQ(t.fadeoutlength, 4.0);
    EXPECT_EQ(t.fadeoutstartA, -5.0);
    EXPECT_EQ(t.fadeouttypeval, 1);
    EXPECT_EQ(t.OffsetA, 1.25);
    EXPECT_EQ(t.ScrollPositionval, 6.0);
    EXPECT_EQ(t.zoomvalue, 2.0);
    EXPECT_EQ(t.adjust, 0.7);
    // From 668 the first effect slot holds a nested preset record without entries; 667 leaves it
    // null. The second slot is empty in every version.
    if (version >= 668) {
        ASSERT_TRUE(t.effp[0]);
        EXPECT_EQ(t.effp[0]->nname, QStringLiteral("Slot"));
        EXPECT_EQ(t.effp[0]->ntype, effepres::kindMultiband);
        EXPECT_EQ(t.effp[0]->bypass, 1);
        EXPECT_EQ(t.effp[0]->Count(), 0);
    } else {
        EXPECT_FALSE(t.effp[0]);
    }
    EXPECT_FALSE(t.effp[1]);
    // The link fields arrive together with 670. Older records must leave them at 0 and not read
    // them from the bytes that follow.
    const bool linked = version >= 670;
    EXPECT_EQ(t.mch_current_endthreshold, linked ? 8.5 : 0);
    EXPECT_EQ(t.mch_nextsong_id, linked ? 4242 : 0);
    EXPECT_EQ(t.mch_nextsong_starttime, linked ? 12.5 : 0);
    EXPECT_EQ(t.mch_splitter_end, linked ? 30.5 : 0);
    EXPECT_EQ(t.mch_splitter_id, linked ? 77 : 0);
    EXPECT_EQ(t.intOLd, (std::array<std::int64_t, 11>{})) << "the retired values are dropped";
    EXPECT_EQ(t.floatOLD, (std::array<double, 11>{}));
    // The first sample slot holds a playlist entry from 671 on. The assertion guards the
    // dereference of the entry in the next line.
    if (version >= 671) {
        ASSERT_TRUE(t.smp[0]);
        EXPECT_EQ(t.smp[0]->Song()->path(), QStringLiteral("/music/entry.mp3"));
    } else {
        EXPECT_FALSE(t.smp[0]);
    }
    EXPECT_FALSE(t.smp[1]) << "a sample flag of 2 holds no entry";
    // Every place has a value of its own, so swapped slots or shifted positions show: slot 1,
    // position 3 holds 13.5. Slot 1 has these values even though it holds no entry.
    for (int slot = 0; slot < 2; ++slot)
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(t.smpplay[std::size_t(slot)][std::size_t(k)], version >= 671 ? slot * 10 + k + 0.5 : 0);
}

// The value of the parameter of that name in set 0.
const tempomodedefineitem& parameter(const tempoModeSetup& setup, const char* name)
{
    // The comparison is case-sensitive and the first match wins. The returned reference points
    // into the set-up's own list, so it must not be kept longer than the set-up.
    for (const Ref<tempomodedefineitem>& item : setup.paramsp->params0()->item)
        if (item->name == QLatin1String(name))
            return *item;
    // Throwing lets the function return a reference without a null case. GoogleTest reports the
    // exception as a failure of the running test, and the text names the missing parameter.
    throw std::runtime_error(std::string("no parameter ") + name);
}

// Sample entries find their songs in the libraries, else among the
// playlists' songs.
class PlaybackFixtures : public ::testing::Test {
protected:
    // Runs before each test. The libraries and the dictionary are global, so they are replaced
    // with empty ones and a song lookup cannot find what another test left behind. Index 0 selects
    // the one library just made.
    void SetUp() override
    {
        dcst::Init();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::PlaylistTrackDict = platform::New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    }
    // Drops the global references again, so that songs registered by one test do not live on into
    // the tests that follow.
    void TearDown() override
    {
        tabmodule::libraries().clear();
        Globals::PlaylistTrackDict = nullptr;
    }
};

} // namespace

TEST_F(PlaybackFixtures, EffectPresetsOfEveryVersion)
{
    // The fixtures 666 and 673 are the refused neighbours. The check runs only for the six
    // versions in between.
    everyVersion("effectpreset", {667, 672}, writers::REffePreset, [](const effepres& preset, int version) {
        EXPECT_EQ(preset.nname, QStringLiteral("Chain A"));
        EXPECT_EQ(preset.ntype, effepres::kindChain);
        // The bypass value is stored from 668 on; a 667 preset keeps 0.
        EXPECT_EQ(preset.bypass, version >= 668 ? 3 : 0);
        // Stops the check before pp[0] is read if the entry is missing.
        ASSERT_EQ(preset.Count(), 1);
        expectEffectEntry(*preset.pp[0], version);
    });
}

TEST_F(PlaybackFixtures, TransitionsOfEveryVersion)
{
    // The shared helper already has the signature everyVersion calls, an object and a version, so
    // it is passed as it is. The fade template test uses it again for its nested transition.
    everyVersion("transition", {667, 671}, writers::Rtransi, expectTransition);
}

TEST_F(PlaybackFixtures, FadeTemplatesOfEveryVersion)
{
    everyVersion("fadetemplate", {667, 668}, writers::Rfadtem, [](const fadtem& f, int version) {
        EXPECT_EQ(f.name, QStringLiteral("Smooth"));
        EXPECT_EQ(f.FadeInMS, 1500);
        EXPECT_EQ(f.FadeOutMS, 2500);
        EXPECT_EQ(f.OffsetMS, -300);
        EXPECT_EQ(f.FadeoutIntermedStart, 0.2);
        EXPECT_EQ(f.FadeOutIntermedAmount, 0.3);
        EXPECT_EQ(f.FadeInIntermedStart, 0.4);
        EXPECT_EQ(f.FadeinIntermedAmount, 0.6);
        EXPECT_EQ(f.FadeInType, 2);
        EXPECT_EQ(f.FadeOutType, 3);
        ASSERT_TRUE(f.SampleData);
        // The literal ends at its terminating zero, so the expected block is exactly five bytes
        // long. None of the five may be zero in this form of constructor.
        EXPECT_EQ(f.SampleData->Bytes(), QByteArray("\x01\x02\x03\x04\x05"));
        EXPECT_EQ(f.SampleOffset, 0.1);
        EXPECT_EQ(f.SampleGain, 0.9);
        EXPECT_EQ(f.SampleTempo, 0.6);
        EXPECT_EQ(f.SamplePitch, 0.4);
        EXPECT_EQ(f.SampleName, QStringLiteral("clap"));
        // The group text came with 668, so a 667 template reads back with an empty one.
        EXPECT_EQ(f.gro, version >= 668 ? QStringLiteral("Club") : QString());
        ASSERT_TRUE(f.rtrans) << "the carried transition";
        // The nested transition is a record with its own version, 671 in both template fixtures,
        // so the template's version must not be passed here.
        expectTransition(*f.rtrans, 671);
    });
}

TEST_F(PlaybackFixtures, TempoModeSetUpsOfEveryVersion)
{
    const auto read = [](const Ref<bmStream>& stream) { return writers::RTempoMode(stream); };
    everyVersion("tempomode", {673, 677}, read, [](const tempoModeSetup& setup, int version) {
        EXPECT_EQ(setup.typeval, 3);
        EXPECT_EQ(setup.typeStr(-1), QStringLiteral("EWB4"));
        EXPECT_EQ(setup.name, QStringLiteral("Mine"));
        // From 676 the stored 0 is read. Older records have no such value and leave the set-up at
        // 1.
        EXPECT_EQ(setup.paramsp->bypass_atidle, version >= 676 ? 0 : 1);
        // The factory set-up of the type, for the values no record names.
        tempoModeSetup factory;
        // Must be the type the record stores, 3: the parameters and their starting values are then
        // the ones the reader's set-up began with.
        factory.type_set(3);
        // From 675 each value is stored with its parameter's name, before that by position. The
        // two layouts therefore need separate expectations.
        if (version >= 675) {
            EXPECT_EQ(parameter(setup, "Quality").ival, 4) << "names match whatever their letter case";
            EXPECT_EQ(parameter(setup, "Freq1").fval, 0.9) << "a second stored Freq1 changes nothing";
            // Only the 677 record supplies a value that reaches Freq2. At 675 and 676 the
            // parameter must still equal the factory one.
            EXPECT_EQ(parameter(setup, "Freq2").fval, version == 677 ? 0.1 : parameter(factory, "Freq2").fval);
            // The record does not set these four, so both their integer and their float value must
            // be untouched.
            for (const char* name : {"Stereo", "Set", "Freq3", "Tuning"}) {
                EXPECT_EQ(parameter(setup, name).ival, parameter(factory, name).ival) << name;
                EXPECT_EQ(parameter(setup, name).fval, parameter(factory, name).fval) << name;
            }
        } else {
            EXPECT_EQ(parameter(setup, "Quality").ival, 4);
            EXPECT_EQ(parameter(setup, "Stereo").ival, 1);
            EXPECT_EQ(parameter(setup, "Set").ival, 2);
            // Values by position among the type's 13 value parameters; the
            // stored values past them are dropped.
            const char* names[] = {"Freq1", "Freq2", "Freq3", "Treble", "Filt", "Filt Adj", "Len1",
                                   "Len2", "Len3", "Len4", "Shift Off", "Crossf", "Tuning"};
            // Version 673 stores 8 values, so Freq1 to Len2 read 0.125 to 1.0 and Len3 onwards
            // stay at the factory values. Version 674 stores 20: all 13 are set, Tuning to 1.625,
            // and the last seven are dropped. Multiples of 1/8 are exact in binary, so the exact
            // comparison holds.
            const int stored = version == 673 ? 8 : 20;
            for (int k = 0; k < 13; ++k)
                EXPECT_EQ(parameter(setup, names[k]).fval, k < stored ? (k + 1) / 8.0 : parameter(factory, names[k]).fval)
                    << names[k];
        }
    });
}

TEST_F(PlaybackFixtures, PlayerStatesOfEveryVersion)
{
    // The settings are reset before the comparison object is made, so any starting value taken
    // from them is the same for it and for the states the reader creates.
    freshSettings();
    const pplastate fresh;
    everyVersion("playerstate", {667, 680}, writers::RPlayerState, [&](pplastate& s, int version) {
        EXPECT_EQ(s.filterfval, 0.8);
        EXPECT_EQ(s.filterqval, 0.2);
        EXPECT_EQ(s.filtertypeval, 3);
        EXPECT_EQ(s.gainval, 0.6);
        EXPECT_EQ(s.hival, 0.4);
        EXPECT_EQ(s.lowval, 0.3);
        EXPECT_EQ(s.midval, 0.7);
        EXPECT_EQ(s.panval, 0.45);
        EXPECT_EQ(s.temporangev, 8);
        EXPECT_EQ(s.tempov, 1.05);
        EXPECT_EQ(s.volumeval, 0.85);
        EXPECT_EQ(s.viewmodev, 2);
        // One group of fields arrived with 669: ranges, rates, pitch and the tempo mode set-up. A
        // 668 record keeps the ranges of a new state, with 1.0 for the plain rate and -1.0 for the
        // second values.
        const bool rates = version >= 669;
        EXPECT_EQ(s.raterangev, rates ? 25 : fresh.raterangev);
        EXPECT_EQ(s.pitchrangev, rates ? 60 : fresh.pitchrangev);
        EXPECT_EQ(s.bpm, version >= 670 ? 128.0 : 0);
        EXPECT_EQ(s.tempob, rates ? 1.1 : -1.0);
        EXPECT_EQ(s.ratev, rates ? 0.95 : 1.0);
        EXPECT_EQ(s.rateb, rates ? 0.9 : -1.0);
        EXPECT_EQ(s.pitchv, rates ? -2 : 0) << "the stored -2.9 truncated toward zero";
        EXPECT_EQ(s.tempoModeEdit_Set, version >= 672 ? 1 : fresh.tempoModeEdit_Set);
        EXPECT_EQ(s.reverse, version >= 674 ? 1 : 0);
        EXPECT_EQ(s.mono, version >= 673 ? 1 : 0);
        EXPECT_EQ(s.loopActive, version >= 675);
        // The set-up is a nested tempo mode record. Its name and one parameter are enough here,
        // since the tempo mode test covers the rest.
        if (rates) {
            ASSERT_TRUE(s.tempomodeva[0]);
            EXPECT_EQ(s.tempomodeva[0]->name, QStringLiteral("Mine"));
            EXPECT_EQ(parameter(*s.tempomodeva[0], "Quality").ival, 4);
        } else {
            EXPECT_FALSE(s.tempomodeva[0]);
        }
        EXPECT_FALSE(s.tempomodeva[1]) << "stored without a set-up, or not at all";
        EXPECT_EQ(s.rateIgnore, version >= 676 ? 1 : 0);
        if (version >= 668) {
            ASSERT_TRUE(s.effp[0]);
            EXPECT_EQ(s.effp[0]->nname, QStringLiteral("Slot"));
        } else {
            EXPECT_FALSE(s.effp[0]);
        }
        EXPECT_FALSE(s.effp[1]);
        // The pair is stored from 677 on. Before that both stay at -1.0.
        EXPECT_EQ(s.silentab[0], version >= 677 ? 0.25 : -1.0);
        EXPECT_EQ(s.silentab[1], version >= 677 ? 0.75 : -1.0);
        EXPECT_EQ(s.pitchasRate, version >= 678 ? 1 : 0);
        // The last field to arrive: a 679 record still leaves 0.1, and only 680 reads the stored
        // 0.05.
        EXPECT_EQ(s.silentabincr, version >= 680 ? 0.05 : 0.1);
    });
    // This checks the fixture and not the reader: 96 bytes of record and 18 of sentinel make 114,
    // so a change in the script's oldest layout shows here.
    EXPECT_EQ(fixtureBytes("pb-playerstate-667.rec").size(), 96 + 18) << "the record and the sentinel";
}

TEST_F(PlaybackFixtures, EffectDefaultStoresOfEveryVersion)
{
    // Refused versions give a new store rather than none.
    for (int version = 100; version <= 102; ++version) {
        // everyVersion cannot be used here, because it expects null for a refused version and this
        // reader returns a store for all three.
        SCOPED_TRACE(version);
        const Ref<bmStream> stream = fixture("effectdefaults", version);
        const Ref<effectdefaultstore> store = writers::reffectdefaultstore(stream);
        ASSERT_TRUE(store);
        expectSentinel(stream);
        // The sentinel was already read above, so 100 and 102 are known to have been skipped in
        // full. The store they give must look new: no presets and -1 for the default.
        if (version != 101) {
            EXPECT_TRUE(store->presets.empty());
            EXPECT_EQ(store->reverbfade_defaults, -1);
            continue;
        }
        // The store has one slot per type, 0 to 16. Only the first and the last are filled, so a
        // reader that packed the entries together would put type 16 into slot 1 and fail the next
        // loop.
        ASSERT_EQ(store->presets.size(), 17u);
        for (std::size_t type = 1; type < 16; ++type)
            EXPECT_FALSE(store->presets[type]) << type;
        for (std::size_t type : {0u, 16u}) {
            ASSERT_TRUE(store->presets[type]) << type;
            const effpresetin& entry = *store->presets[type];
            EXPECT_EQ(entry.type, std::int64_t(type));
            EXPECT_EQ(entry.name, QStringLiteral("default"));
            EXPECT_EQ(entry.fParamVal[99], type + 0.99);
            EXPECT_EQ(entry.iparamCount, 2);
            // The type is made signed before it is negated, since negating a std::size_t would
            // wrap to a huge value. The expected values are 0 for type 0 and -16 for type 16.
            EXPECT_EQ(entry.iParamVal[0][1], -std::int64_t(type));
        }
        EXPECT_EQ(store->reverbfade_defaults, 1);
        EXPECT_EQ(store->reverbfade_disablebpfilters, 1);
        EXPECT_EQ(store->reverbfade_quality, 2);
    }
}

TEST_F(PlaybackFixtures, DeckSettingsOfTheOneVersion)
{
    const TestBundle bundle; // the blocks' engine settings objects
    // A block handed in is filled in place; without one a new block is made.
    auto given = platform::New<pplaSettings>();
    // These values are not in the record, so they tell the two cases apart: a block filled in
    // place still has 3 and 4 afterwards, a new one has -1 and -1.
    given->loopsyncmb = {3, 4};
    for (const bool withBlock : {true, false}) {
        // Accepts 670 alone, with 669 and 671 refused. Those must give null even when a block was
        // handed in, not that block.
        everyVersion("decksettings", {670, 670},
                     [&](const Ref<bmStream>& stream) { return writers::rpplaSettings(stream, withBlock ? given : nullptr); },
                     [&](const pplaSettings& s, int) {
                         // Compares addresses: the result must be the very block handed in, and a
                         // different object when none was.
                         EXPECT_EQ(&s == given.get(), withBlock);
                         EXPECT_EQ(s.crossf, 0.3);
                         EXPECT_EQ(s.headf, 0.6);
                         EXPECT_EQ(s.intv, (std::array<std::int64_t, 10>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
                         EXPECT_EQ(s.loopsync, 2);
                         EXPECT_EQ(s.loopsyncm, (std::array<std::int64_t, 2>{7, 8}));
                         EXPECT_EQ(s.swit, (std::array<std::int64_t, 10>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
                         EXPECT_EQ(s.loopsyncmb, (withBlock ? std::array<std::int64_t, 2>{3, 4}
                                                            : std::array<std::int64_t, 2>{-1, -1}))
                             << "not in the record";
                         EXPECT_NE(s.p, nullptr);
                     });
    }
}

TEST_F(PlaybackFixtures, AnalyzerSettingsAndEditorPreferences)
{
    // The analyzer's items of list "Main" by label; every other item keeps
    // the value a new analyzer starts it at.
    const auto expectStored = [](const companalyzer& a) {
        // A new analyzer supplies the expected values of the items that are not stored, so the
        // test need not repeat the program's defaults.
        const auto fresh = platform::New<companalyzer>();
        const auto& items = a.paramsLists[0]->list[0]->item;
        const auto& defaults = fresh->paramsLists[0]->list[0]->item;
        // The loop uses one index for both lists, so it must not start if their sizes differ.
        ASSERT_EQ(items.size(), defaults.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const UIParamItem& item = *items[i];
            // The fixture sets the items 0, 10 and 11 only. Item 11 must read 12.5 and -12, while
            // item 5 must equal the new analyzer's item 5.
            const bool stored = i == 0 || i == 10 || i == 11;
            const double f = i == 0 ? 0.5 : i == 10 ? 11.5 : i == 11 ? 12.5 : defaults[i]->valf;
            const std::int64_t n = i == 0 ? 1 : i == 10 ? 11 : i == 11 ? -12 : defaults[i]->vali;
            EXPECT_EQ(item.valf, f) << item.label.toStdString() << (stored ? " (stored)" : "");
            EXPECT_EQ(item.vali, n) << item.label.toStdString() << (stored ? " (stored)" : "");
        }
        EXPECT_EQ(a.simplifiedv, 1);
        EXPECT_FALSE(items[2]->disabled) << "the reader applies no simplified view";
    };
    // Both versions are accepted and must give the same values. The reader fills the analyzer it
    // is given, so a new one is made for each.
    for (const int version : {100, 101}) {
        SCOPED_TRACE(version);
        const Ref<bmStream> stream = fixture("analyzer", version);
        auto analyzer = platform::New<companalyzer>();
        writers::rcompanalyzer(stream, analyzer);
        expectStored(*analyzer);
        expectSentinel(stream);
    }

    // The preferences record skips a refused version by its end offset.
    for (const int version : {99, 100, 101}) {
        SCOPED_TRACE(version);
        const Ref<bmStream> stream = fixture("editorprefs", version);
        auto prefs = platform::New<complayerprefs>();
        // Set beforehand so that the outcomes differ: the accepted record stores no sound file and
        // clears it, while a refused record leaves it.
        prefs->metronomesoundfile = platform::New<platform::FolderItem>(QStringLiteral("/tmp"));
        writers::rCompLayerPrefs(stream, prefs);
        expectSentinel(stream);
        if (version != 100) {
            EXPECT_TRUE(prefs->metronomesoundfile) << "kept";
            // Still 0, where the stored settings would give 1: nothing of the nested analyzer
            // record was applied.
            EXPECT_EQ(prefs->companalyzerp->simplifiedv, 0);
            continue;
        }
        EXPECT_FALSE(prefs->metronomesoundfile) << "none stored";
        // The accepted preferences carry the same analyzer settings, so the same check applies to
        // the nested object.
        expectStored(*prefs->companalyzerp);
    }
}

TEST_F(PlaybackFixtures, CompositionPartsOfEveryVersion)
{
    freshSettings();
    // 99 and 119 are the refused neighbours of the accepted versions 100 to 118.
    for (int version = 99; version <= 119; ++version) {
        SCOPED_TRACE(version);
        const Ref<bmStream> stream = fixture("part", version);
        if (version < 100 || version > 118) {
            // The end offset of 0 cannot be followed: the record is refused whole.
            EXPECT_THROW(writers::rcompLayerPart(stream, nullptr), DamagedRecordException);
            // No sentinel check here: the reader gave up inside the record, so the stream does not
            // stand at the next one.
            continue;
        }
        const Ref<compLayerPart> part = writers::rcompLayerPart(stream, nullptr);
        ASSERT_TRUE(part);
        expectSentinel(stream);
        const compLayerPart& p = *part;
        EXPECT_EQ(p.name, QStringLiteral("Verse"));
        EXPECT_EQ(p.lenv, 12.5);
        EXPECT_EQ(p.lenbpmv, 8);
        EXPECT_EQ(p.lenmodev, 2);
        EXPECT_EQ(p.bpm(), 124.0);
        // Below 118 the part has the value 3.0; only 118 reads the stored 2.5.
        EXPECT_EQ(p.fadeinoutmax, version >= 118 ? 2.5 : 3.0);
        EXPECT_EQ(p.fadein, 0.1);
        EXPECT_EQ(p.fadeout, 0.2);
        EXPECT_EQ(p.gain, 0.6);
        EXPECT_EQ(p.disabledv, 1);
        EXPECT_EQ(p.gridModev, 3);
        EXPECT_EQ(p.gridPosSnap, 1);
        EXPECT_EQ(p.gridAdjustv, 0.25);
        EXPECT_EQ(p.isCuev, 1);
        EXPECT_EQ(p.gridLenMode, 4);
        EXPECT_EQ(p.crossfv, 0.4);
        // Fields of later versions are checked among the old ones. At 107 the repeats read 3 and
        // fxwRepeatv reads 1, while editAnyp is still 0 because it starts at 109.
        EXPECT_EQ(p.nrepeatsv, version >= 105 ? 3 : 0);
        EXPECT_EQ(p.editAnyp, version >= 109 ? 7 : 0);
        EXPECT_EQ(p.fxwRepeatv, version >= 106 ? 1 : 0);
        EXPECT_EQ(p.scaleLengthToRatev, 1);
        EXPECT_EQ(p.fxLenLock, version >= 110 ? 1.5 : 0);
        ASSERT_TRUE(p.effItem);
        EXPECT_EQ(p.effItem->Song()->path(), QStringLiteral("/music/fx.mp3"));
        EXPECT_FALSE(p.movpl) << "a movie flag of 2 holds no movie item";
        // The value without a stored field is not 0 here: before 114 lenvout must be 0.5, and a
        // plain zero would be wrong.
        EXPECT_EQ(p.lenvout, version >= 114 ? 0.45 : 0.5);
        EXPECT_EQ(p.fadeoutout, version >= 114 ? 0.3 : 0);
        // Only 115 and 116 give this text. From 117 on it is empty again, so the condition is a
        // pair of versions and not a lower limit.
        EXPECT_EQ(p.subcompname, version == 115 || version == 116 ? QStringLiteral("sub") : QString());
        ASSERT_EQ(p.layer.size(), 2u);
        const char* names[] = {"Drums", "Bass"};
        for (std::size_t i = 0; i < 2; ++i) {
            const complayerLayer& layer = *p.layer[i];
            EXPECT_EQ(layer.name, QLatin1String(names[i]));
            // The reader must link each layer back to the part that owns it, since this pointer is
            // compared with the part just returned.
            EXPECT_EQ(layer.cp, part.get());
            EXPECT_TRUE(layer.mute);
            EXPECT_FALSE(layer.solo);
            EXPECT_EQ(layer.gridAdjust, 0.5);
            EXPECT_EQ(layer.link, 4);
            // The layer's fields have their own starting versions: at 107 disabledv reads 1 and
            // editAny 5, but editanytype is still 0 until 108.
            EXPECT_EQ(layer.disabledv, version >= 106 ? 1 : 0);
            EXPECT_EQ(layer.editAny, version >= 107 ? 5 : 0);
            EXPECT_EQ(layer.editanytype, version >= 108 ? 6 : 0);
            EXPECT_EQ(layer.fxlfov, version >= 117 ? 2 : 0);
            EXPECT_EQ(layer.lengthfxv, version >= 117 ? 0.75 : 0);
            ASSERT_TRUE(layer.item);
            EXPECT_EQ(layer.item->Song()->path(), QStringLiteral("/music/layer.wav")) << "as the entry record stores it";
            EXPECT_EQ(layer.item->pst()->defaultpre, QStringLiteral("clp_"));
            const Ref<pplastate>& effects = layer.effItem.at(0)->pst();
            ASSERT_TRUE(effects);
            // Holds for every version, even those before 111 that give no stored deck state: the
            // effect item still has a state, with its filter at 1.0.
            EXPECT_EQ(effects->clMode, 1);
            EXPECT_EQ(effects->filterfval, version >= 111 ? 0.8 : 1.0) << "the stored deck state from 111";
        }
    }
}

TEST_F(PlaybackFixtures, CompositionDocumentsOfEveryVersion)
{
    freshSettings();
    for (int v = 99; v <= 129; ++v) {
        SCOPED_TRACE(v);
        const Ref<bmStream> stream = fixture("document", v);
        // The reader fills the document it is given, so each version needs a new one. Otherwise a
        // field missing from one version could still hold the value read from the version before.
        auto c = platform::New<compLayer>();
        if (v < 100 || v > 128) {
            EXPECT_THROW(writers::rCompLayer(stream, c), DamagedRecordException);
            // The reader must refuse the record before it changes the document's name.
            EXPECT_EQ(c->name, QStringLiteral("Untitled")) << "left as it was";
            continue;
        }
        writers::rCompLayer(stream, c);
        expectSentinel(stream);
        EXPECT_EQ(c->name, QStringLiteral("Song Mix"));
        EXPECT_EQ(c->playmodev, 2);
        EXPECT_EQ(c->repeatmodev, 1);
        EXPECT_EQ(c->stopAllOnPartChange, 0) << "stored as the real-time mode 1";
        EXPECT_FALSE(c->defaultopendir);
        EXPECT_EQ(c->showEffv, 1);
        EXPECT_EQ(c->ShowEffPointEdit, 0);
        EXPECT_EQ(c->ShowEffPointEditAddHeight, v >= 109 ? 40 : 0);
        EXPECT_EQ(c->morecontrols[0], v >= 115 ? 3 : 0);
        ASSERT_TRUE(c->effItem);
        EXPECT_EQ(c->effItem->Song()->path(), QStringLiteral("/music/master.mp3"));
        EXPECT_EQ(c->masterv, 0.8);
        EXPECT_EQ(c->crossf, 0.3);
        EXPECT_EQ(c->headphonesf, v >= 128 ? 0.6 : 0);
        EXPECT_EQ(c->limiterv, 1);
        EXPECT_EQ(c->isCuev, v >= 105 ? 1 : 0);
        EXPECT_EQ(c->showTempoModifiers, 1);
        // The stored values are the opposite of the starting ones, 0 against 1 here and 1 against
        // 0 in the next line, so a reader that skipped either field at 107 would be noticed.
        EXPECT_EQ(c->showFolders, v >= 107 ? 0 : 1);
        EXPECT_EQ(c->PlayFolderOnlyt, v >= 107 ? 1 : 0);
        EXPECT_EQ(c->saveFormat, v >= 112 ? 5 : 0);
        // The stored limiter record is an empty multiband preset, which the
        // document's stage refuses: it keeps its defaults.
        EXPECT_DOUBLE_EQ(c->pmband->paramf(1), 0.35);
        EXPECT_EQ(c->pmband->enabledv, 0);
        // Before 106 the document comes back with one folder, from 106 with two. Names of their
        // own start at 108, so at 106 and 107 both folders are called "Folder", and from 108 they
        // are "Intro" and "Outro".
        const std::size_t folders = v >= 106 ? 2 : 1;
        ASSERT_EQ(c->fold.size(), folders);
        for (std::size_t f = 0; f < folders; ++f) {
            const QString name = v < 108 ? QStringLiteral("Folder") : f == 0 ? QStringLiteral("Intro") : QStringLiteral("Outro");
            EXPECT_EQ(c->fold[f]->name, name);
            ASSERT_EQ(c->fold[f]->part.size(), 1u);
            EXPECT_EQ(c->fold[f]->part[0]->name, QStringLiteral("Verse"));
            // As with layers and parts, the reader must set the link from the part back to the
            // document that now holds it.
            EXPECT_EQ(c->fold[f]->part[0]->clp, c.get());
            EXPECT_EQ(c->fold[f]->part[0]->layer.size(), 2u);
        }
        // Up to 116 the document has one storage item; from 117 there is none.
        EXPECT_EQ(c->storage.size(), v < 117 ? 1u : 0u);
        using Rows = std::vector<std::int64_t>;
        EXPECT_EQ(c->view->foldlist->selected_saved, Rows{});
        // From 111 the selected rows of two lists are restored, 1 and 3 for the parts and 0 for
        // the files. The folder list has no selection in any version, and older records leave all
        // three empty.
        EXPECT_EQ(c->view->partlist->selected_saved, (v >= 111 ? Rows{1, 3} : Rows{}));
        EXPECT_EQ(c->view->filelist->selected_saved, (v >= 111 ? Rows{0} : Rows{}));
        ASSERT_TRUE(c->notes);
        // The notes object exists in every version; only its content depends on the record, from
        // 113 on.
        EXPECT_EQ(c->notes->Count() > 0, v >= 113);
        ASSERT_TRUE(c->clextp->bkfile);
        EXPECT_EQ(c->clextp->bkfile->Song()->path(), QStringLiteral("/music/layer.wav"));
        EXPECT_EQ(c->clextp->wavepoints_modev, 2);
        // The remaining fields are spread over two objects and several versions. At 122, for
        // example, partbpmtoeffects is 1 and onesamplemode 4, while tinierprocessblocks waits for
        // 123 and quickrender_createfoldername for 124.
        EXPECT_EQ(c->clfxp->partbpmtoeffects, v >= 120 ? 1 : 0);
        EXPECT_EQ(c->clextp->companalyzerp->simplifiedv, v >= 125 ? 1 : 0);
        EXPECT_EQ(c->clextp->quickrender_replaceifexists, v >= 121 ? 1 : 0);
        EXPECT_EQ(c->clextp->onesamplemode, v >= 121 ? 4 : 0);
        EXPECT_EQ(c->clextp->quickrender_createfoldername, v >= 124 ? 6 : 0);
        EXPECT_EQ(c->clextp->metronome_levelv, v >= 126 ? 0.7 : 0);
        EXPECT_EQ(c->clfxp->tinierprocessblocks, v >= 123 ? 1 : 0);
    }
}
