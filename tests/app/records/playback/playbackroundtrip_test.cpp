// Playback records written, read and written again give the same bytes, over
// seeded random objects; the sizes of the smallest records; what a read
// keeps of what it is given and what it makes anew.
#include "app/records/playback/compositionrecords.h"
#include "model/records/playback/decksettingsrecords.h"
#include "app/records/playback/effectdefaultrecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "base/records/records.h"
#include "model/records/playback/playerstaterecords.h"
#include "model/records/playback/tempomoderecords.h"
#include "model/records/playback/transitionrecords.h"
#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "composition/complayerprefs.h"
#include "model/effects/effectdefaultstore.h"
#include "model/decks/pplasettings.h"
#include "base/globals/globalobjects.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "playbacktest.h"
#include "model/library/tabmodule.h"
#include "recordtest.h"

using platform::New;
using platform::Ref;

namespace {

// Writes the object, reads it back and writes what was read: both writes
// must agree, and the read must end where the record does.
template <class T, class Write, class Read> void roundTrip(const Ref<T>& object, Write write, Read read)
{
    // Nothing is compared field by field here: a field that both the writer and the reader leave
    // out passes unnoticed. Such fields need a check of their own, as
    // WhatARecordKeepsAndWhatItLeaves does for the run-time values.
    const QByteArray first = bytesOf([&](const Ref<bmStream>& s) { write(s, object); });
    const Ref<bmStream> in = readableStream(first);
    const Ref<T> back = read(in);
    // Records stand one behind another in a stream, so a reader that stops short or runs on would
    // spoil the next one even if its own values came out right.
    EXPECT_EQ(in->Position(), first.size());
    const QByteArray second = bytesOf([&](const Ref<bmStream>& s) { write(s, back); });
    // A wrong size ends this call only, not the test: the loop in the caller goes on with the next
    // kind of record. Past this check the sizes agree, so the comparison below speaks of content
    // alone.
    ASSERT_EQ(second.size(), first.size());
    // Compared through a plain bool so that a failure prints the short message and not two whole
    // byte arrays.
    EXPECT_TRUE(second == first) << "the second write differs";
}

// RTempoMode can also be called with a set-up to fill. Passing the function itself to roundTrip
// would not give the call with the stream alone, so it is wrapped.
const auto tempoModeFromStream = [](const Ref<bmStream>& s) { return writers::RTempoMode(s); };

} // namespace

TEST(PlaybackRoundTrip, RandomObjectsComeBackByteForByte)
{
    freshSettings();
    // The trace names the seed, so a failure can be repeated with that one seed. The five kinds
    // draw from the same generator in turn: a new or moved line below changes what the later lines
    // get for a given seed.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomPlayback random(seed);
        roundTrip(random.preset(), writers::WEffePreset, writers::REffePreset);
        roundTrip(random.transition(), writers::Wtransi, writers::Rtransi);
        roundTrip(random.fadeTemplate(), writers::Wfadtem, writers::Rfadtem);
        roundTrip(random.tempoMode(), writers::WTempoMode, tempoModeFromStream);
        roundTrip(random.playerState(), writers::WPlayerState, writers::RPlayerState);
    }
}

TEST(PlaybackRoundTrip, SizesOfTheSmallestRecords)
{
    freshSettings();
    // The empty chain and the single entry are measured apart so that the parts of the size can be
    // told: 20 bytes for the preset around its entries, 907 for each default entry. The second
    // preset is not made as a chain, yet its own part also takes 20.
    auto emptyChain = New<effepres>(effepres::kindChain);
    auto oneEntry = New<effepres>();
    oneEntry->AddPreset(New<effpresetin>());
    auto noParameters = New<tempoModeSetup>(); // "AU" has one set and no parameters
    // The sizes leave out the four bytes that the loop writes in front. The lambdas that capture
    // do so by reference, so the objects above must outlive the loop. A change to a record's
    // layout has to change its number here as well.
    const struct {
        const char* what;
        std::function<void(const Ref<bmStream>&)> write;
        qsizetype bytes;
    } cases[] = {
        {"no effect preset", [](const Ref<bmStream>& s) { writers::WEffePreset(s, nullptr); }, 10},
        {"a chain preset without entries", [&](const Ref<bmStream>& s) { writers::WEffePreset(s, emptyChain); }, 20},
        {"one default entry", [&](const Ref<bmStream>& s) { writers::WEffePreset(s, oneEntry); }, 20 + 907},
        {"no transition", [](const Ref<bmStream>& s) { writers::Wtransi(s, nullptr); }, 10},
        {"a new transition", [](const Ref<bmStream>& s) { writers::Wtransi(s, New<ttransi>()); }, 334},
        {"a new fade template", [](const Ref<bmStream>& s) { writers::Wfadtem(s, New<fadtem>()); }, 112},
        {"no tempo-mode set-up", [](const Ref<bmStream>& s) { writers::WTempoMode(s, nullptr); }, 12},
        {"a set-up without parameters", [&](const Ref<bmStream>& s) { writers::WTempoMode(s, noParameters); }, 30},
        {"no deck settings", [](const Ref<bmStream>& s) { writers::wpplaSettings(s, nullptr); }, 12},
        {"no player state", [](const Ref<bmStream>& s) { writers::WPlayerState(s, nullptr); }, 12},
        // Two default set-ups of "AU" and two records without a preset.
        {"a new player state", [](const Ref<bmStream>& s) { writers::WPlayerState(s, New<pplastate>()); }, 266},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written behind other bytes: the end offset counts from the start of
        // the stream.
        const Ref<bmStream> stream = writableStream();
        // These four bytes tell an offset from a length. For "no effect preset" the record takes
        // 10 bytes and the stream 14, so the end offset must be 14; a writer that stored the
        // record's length would give 10.
        stream->writeint32(0);
        c.write(stream);
        const QByteArray bytes = writtenBytes(stream);
        EXPECT_EQ(bytes.size(), 4 + c.bytes);
        const Ref<bmStream> in = readableStream(bytes);
        // The record starts at 4, and its end offset stands four bytes into it, behind the
        // version, hence 8.
        in->SetPosition(8);
        EXPECT_EQ(in->readint32(), 4 + c.bytes) << "the end offset";
    }
}

TEST(PlaybackRoundTrip, WhatARecordKeepsAndWhatItLeaves)
{
    // Points in slot 1 only: slot 0 is the int32 0 before the point set.
    auto preset = New<effepres>();
    auto entry = New<effpresetin>();
    entry->fParamVal[99] = 4.5;
    // The point set has no points added, but it is there. The record must tell such a set from an
    // empty slot, which is what the two checks of pPoints below look at.
    entry->pPoints[1] = New<pointarrc>();
    preset->AddPreset(entry);
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::WEffePreset(s, preset); });
    // The same bytes are read twice through two streams, so that any difference between the two
    // presets comes from reading and not from the record.
    const Ref<effepres> first = writers::REffePreset(readableStream(bytes));
    const Ref<effepres> second = writers::REffePreset(readableStream(bytes));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->presetid, second->presetid) << "every read preset is a new one";
    // A reader that closed the gap would put the one point set into slot 0; each slot has to keep
    // its index.
    EXPECT_FALSE(first->pp[0]->pPoints[0]);
    EXPECT_TRUE(first->pp[0]->pPoints[1]);
    EXPECT_EQ(first->pp[0]->fParamVal[99], 4.5);

    // Run-time values of a transition and a template are not stored.
    auto transition = New<ttransi>();
    // Each of these values differs from the 0 expected after reading, so one that found its way
    // into the record would show. The same holds for mode and SampleLengthDisplay of the template.
    transition->trmode = 3;
    transition->PreviewStartA = 2;
    transition->resetScroll = 1;
    transition->tempSmpOffset = 5;
    transition->smpplay[1][9] = 0.5; // play values of an empty slot are kept
    auto templ = New<fadtem>();
    templ->mode = 2;
    templ->SampleLengthDisplay = 9;
    // An empty block and no block cannot be told apart once read, so code that uses a template
    // from a stream must allow for a null SampleData.
    templ->SampleData = New<platform::MemoryBlock>(0); // present but empty
    // The transition travels inside the template's record, so the one write and read below checks
    // the fields of both.
    templ->rtrans = transition;
    const Ref<fadtem> back = writers::Rfadtem(readableStream(bytesOf([&](const Ref<bmStream>& s) { writers::Wfadtem(s, templ); })));
    ASSERT_TRUE(back && back->rtrans);
    EXPECT_EQ(back->mode, 0);
    EXPECT_EQ(back->SampleLengthDisplay, 0);
    EXPECT_FALSE(back->SampleData) << "an empty sample reads as none";
    EXPECT_EQ(back->rtrans->trmode, 0);
    EXPECT_EQ(back->rtrans->PreviewStartA, 0);
    EXPECT_EQ(back->rtrans->resetScroll, 0);
    EXPECT_EQ(back->rtrans->tempSmpOffset, 0);
    EXPECT_EQ(back->rtrans->smpplay[1][9], 0.5);
}

TEST(PlaybackRoundTrip, TransitionSamplesAreEntryRecords)
{
    // Entries in mode 0 find their songs in the libraries, else among the
    // playlists' songs.
    dcst::Init();
    // The current library is number 0, so the list needs at least one library for that index to
    // name something, even one without songs.
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::curlib = 0;
    Globals::PlaylistTrackDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);

    // The generator leaves sample slot 0 empty, as the check of smp[0] below relies on; only slot
    // 1 is given an entry.
    RandomPlayback random(11);
    const Ref<ttransi> transition = random.transition();
    auto song = New<Song>();
    song->path(QStringLiteral("/music/sample.wav"));
    transition->smp[1] = New<plit>(song);
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::Wtransi(s, transition); });
    const Ref<ttransi> back = writers::Rtransi(readableStream(bytes));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->smp[0]);
    ASSERT_TRUE(back->smp[1]);
    EXPECT_EQ(back->smp[1]->Song()->path(), QStringLiteral("/music/sample.wav"));
    // Play values are compared exactly, for filled and empty slots alike, since they go through
    // the record without rounding.
    EXPECT_EQ(back->smpplay, transition->smpplay);
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { writers::Wtransi(s, back); }), bytes);

    // The libraries and the dictionary belong to the whole process, so they are emptied again for
    // the tests that run later.
    tabmodule::libraries().clear();
    Globals::PlaylistTrackDict = nullptr;
}

TEST(PlaybackRoundTrip, TempoModeReadsIntoTheGivenSetUpOrANewOne)
{
    // Type 3 with its value of "Quality" changed.
    auto stored = New<tempoModeSetup>();
    // The type comes first: a new set-up is of type 0 and has no parameters, so item[0] is there
    // only once type_set has built the set for type 3.
    stored->type_set(3);
    stored->name = QStringLiteral("kept");
    stored->paramsp->params0()->item[0]->ival = 4;
    const QByteArray current = bytesOf([&](const Ref<bmStream>& s) { writers::WTempoMode(s, stored); });

    auto given = New<tempoModeSetup>();
    // The given set-up differs from the stored one in type, name and value, so a field that the
    // read left alone would be seen. Its parameters must be rebuilt for type 3 before the stored
    // value 4 can go in.
    given->type_set(6);
    given->paramsp->params0()->item[0]->ival = 1;
    // The result is the very object passed in, so whoever already holds that set-up sees the new
    // values.
    EXPECT_EQ(writers::RTempoMode(readableStream(current), given), given) << "filled in";
    EXPECT_EQ(given->typeval, 3);
    EXPECT_EQ(given->name, QStringLiteral("kept"));
    EXPECT_EQ(given->paramsp->params0()->item[0]->ival, 4);

    // An older record makes a new set-up and leaves the given one alone.
    const QByteArray older = RecordBytes()
                                 .record(674, [](RecordBytes& b) {
                                     // In version 674 the name comes last, behind twenty 32-bit
                                     // floats; in 677, used further down, it follows the type
                                     // directly. The reader must therefore choose the layout by
                                     // the version before it reads any field.
                                     b.i32(1).i32(3).i32(1).i32(0).i32(0).i32(0);
                                     for (int k = 0; k < 20; ++k)
                                         b.f32(0.5f);
                                     b.text("old");
                                 })
                                 .bytes;
    const Ref<tempoModeSetup> made = writers::RTempoMode(readableStream(older), given);
    ASSERT_TRUE(made);
    // Callers must use the returned set-up and not count on the one they passed: only the current
    // form fills that in.
    EXPECT_NE(made, given);
    EXPECT_EQ(made->name, QStringLiteral("old"));
    EXPECT_EQ(given->name, QStringLiteral("kept"));

    // No set-up in the record: nothing, and the given one is untouched.
    const QByteArray none = bytesOf([](const Ref<bmStream>& s) { writers::WTempoMode(s, nullptr); });
    EXPECT_FALSE(writers::RTempoMode(readableStream(none), given));
    EXPECT_EQ(given->typeval, 3);

    // A type past the list builds the parameters of type 0 and keeps its
    // number; a negative type names no type and reads as type 0.
    for (const auto& [type, kept] : {std::pair{42, 42}, std::pair{-3, 0}}) {
        const QByteArray odd = RecordBytes()
                                   .record(677, [type](RecordBytes& b) { b.i32(1).i32(type).text("").i32(1).i32(1).i32(0); })
                                   .bytes;
        const Ref<tempoModeSetup> read = writers::RTempoMode(readableStream(odd));
        ASSERT_TRUE(read) << type;
        EXPECT_EQ(read->typeval, kept);
        // The same shape as a new set-up: one set that holds nothing. Code may ask for params0()
        // after such a read, but not for item[0].
        EXPECT_EQ(read->paramsp->params.size(), 1);
        EXPECT_EQ(read->paramsp->params0()->paramCount(), 0) << "the parameters of \"AU\"";
    }
}

TEST(PlaybackRoundTrip, PlayerStateSwitchesPitchAndDefaultSetUps)
{
    freshSettings();
    auto state = New<pplastate>();
    state->pitchv = 7;
    // Any value but 1 counts as off, so 5 comes back as 0 and not as 5 or 1.
    state->mono = 5; // only 1 is on
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::WPlayerState(s, state); });
    // WPlayerState changes the object it writes: a slot that was null holds a default set-up
    // afterwards. A caller that takes null to mean "not set" must look before writing.
    EXPECT_TRUE(state->tempomodeva[0] && state->tempomodeva[1]) << "writing fills the empty slots";
    const Ref<pplastate> back = writers::RPlayerState(readableStream(bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pitchv, 7);
    EXPECT_EQ(back->mono, 0);
    ASSERT_TRUE(back->tempomodeva[0] && back->tempomodeva[1]);
    // Compared with the set-up that the write put into the slot, so the default in memory and the
    // one in the record must be of the same type.
    EXPECT_EQ(back->tempomodeva[1]->typeval, state->tempomodeva[1]->typeval);
}

TEST(PlaybackRoundTrip, EffectDefaultStoreKeepsItsTypesApart)
{
    // A new store: count 0 and -1, 0, 0.
    const QByteArray empty = bytesOf([](const Ref<bmStream>& s) { writers::weffectdefaultstore(s, New<effectdefaultstore>()); });
    // Checked against bytes put together by hand, because a round trip would not notice a mistake
    // that the writer and the reader share.
    EXPECT_EQ(empty, RecordBytes().record(101, [](RecordBytes& b) { b.i32(0).i32(-1).i32(0).i32(0); }).bytes);

    auto store = New<effectdefaultstore>();
    // The index in presets is the effect type, so 17 places make 16 the last valid type. Only 0
    // and 16 are filled, with 0.5 and 16.5 in the same parameter; an entry that landed under the
    // wrong type would carry the wrong value.
    store->presets.resize(17);
    for (std::size_t type : {0u, 16u}) {
        auto entry = New<effpresetin>();
        entry->type = std::int64_t(type);
        entry->fParamVal[3] = double(type) + 0.5;
        store->presets[type] = entry;
    }
    store->reverbfade_defaults = 1;
    store->reverbfade_quality = 3;
    // Making an effepres takes the next number, so a temporary one reads the counter. If this one
    // gets n, writing the two entries takes n+1 and n+2, reading them n+3 and n+4, and the next
    // probe n+5: the difference of 5 expected below. Nothing else that makes a preset may come
    // between the two probes.
    const std::int64_t before = effepres().presetid;
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::weffectdefaultstore(s, store); });
    const Ref<effectdefaultstore> back = writers::reffectdefaultstore(readableStream(bytes));
    EXPECT_EQ(effepres().presetid - before, 1 + 2 + 2) << "a preset number for every wrapper written and read";
    ASSERT_EQ(back->presets.size(), 17u);
    EXPECT_EQ(back->presets[16]->fParamVal[3], 16.5);
    EXPECT_NE(back->presets[16], store->presets[16]) << "a copy";
    // Types 1 to 15 have no entry, and the gap must stay a gap rather than be filled with a
    // default.
    EXPECT_FALSE(back->presets[1]);
    EXPECT_EQ(back->reverbfade_quality, 3);
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { writers::weffectdefaultstore(s, back); }), bytes);
}

TEST(PlaybackRoundTrip, DeckSettingsKeepTheirLow32Bits)
{
    const TestBundle bundle;
    auto block = platform::New<pplaSettings>();
    // A negative number shows that the stored 32 bits are widened with their sign; without it -1
    // would come back as 4294967295.
    block->intv[9] = -1;
    block->swit[0] = 0;
    block->headf = 0.8;
    // 0x100000005 is 4294967301. Its low 32 bits are 5, and that is what comes back; the upper
    // part is lost without an error.
    block->loopsyncm[1] = 0x1'0000'0005; // beyond 32 bits
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::wpplaSettings(s, block); });
    EXPECT_EQ(bytes.size(), 120);
    const Ref<pplaSettings> back = writers::rpplaSettings(readableStream(bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->intv[9], -1);
    EXPECT_EQ(back->headf, 0.8) << "kept, though switch 0 keeps it from the engine";
    EXPECT_EQ(back->loopsyncm[1], 5);

    // Another version is skipped whole and leaves the block alone.
    QByteArray later = bytes;
    // The version is a 16-bit number at offset 2, low byte first: 671 is 0x029F, so the bytes are
    // 0x9F and 0x02.
    later[2] = char(671 & 0xff);
    later[3] = char(671 >> 8);
    // The changed record comes first, so its end offset of 120 is right and leads to the record
    // behind it. That second copy also still says 120 although it now ends at 240; a record of the
    // known version is read field by field and comes out right all the same.
    const Ref<bmStream> in = readableStream(later + bytes);
    // A null result means that the record was skipped, not that the stream has ended: the next
    // read goes on behind it.
    EXPECT_FALSE(writers::rpplaSettings(in, back));
    EXPECT_EQ(back->loopsyncm[1], 5);
    EXPECT_TRUE(writers::rpplaSettings(in, back)) << "the record behind it";
}

TEST(PlaybackRoundTrip, AnalyzerAndEditorPreferences)
{
    // A new analyzer: "Silence Markers" with "Main" and its twelve items at
    // their start values, and a second multi-list with an empty label and
    // no lists.
    auto analyzer = New<companalyzer>();
    const QByteArray fresh = bytesOf([&](const Ref<bmStream>& s) { writers::wcompanalyzer(s, analyzer); });
    RecordBytes expected;
    // The record is built by hand with an end offset of 0, in keeping with a writer that leaves
    // this field unset. Labels are stored with the values, so renaming an item or changing their
    // order changes the bytes.
    expected.header(101, 0).i32(1).i32(2).text("Silence Markers").i32(1).text("Main").i32(12);
    for (const auto& item : analyzer->paramsLists[0]->list[0]->item)
        expected.text(item->label).f64(item->valf).i32(std::int32_t(item->vali));
    expected.text("").i32(0).i32(0);
    EXPECT_EQ(fresh, expected.bytes);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& s) { writers::wcompanalyzer(s, nullptr); }).size(), 12);

    // Values come back into a fresh analyzer; a record of another version
    // cannot be stepped over (its end offset is 0) and is refused whole.
    RandomPlayback random(3);
    for (const auto& item : analyzer->paramsLists[0]->list[0]->item) {
        // vali goes into the record as 32 bits, so the test draws values that fit; a larger one
        // would not survive the comparison at the end.
        item->valf = random.real();
        item->vali = random.int32();
    }
    analyzer->simplifiedv = 1;
    auto prefs = New<complayerprefs>();
    prefs->companalyzerp = analyzer;
    const Ref<platform::FolderItem> sound = emptyFolder(QStringLiteral("metronome"))->Child(QStringLiteral("click.wav"));
    writeFile(sound->NativePath(), "RIFF");
    prefs->metronomesoundfile = sound;
    const Ref<bmStream> out = writableStream();
    out->writeint16(1); // the settings file's prefix
    writers::wCompLayerPrefs(out, prefs);
    const QByteArray bytes = writtenBytes(out);
    const Ref<bmStream> in = readableStream(bytes);
    // The prefix takes two bytes and the end offset stands four bytes into the record, hence 6.
    // Reading then starts again at 2, the first byte of the record.
    in->SetPosition(6);
    EXPECT_EQ(in->readint32(), bytes.size()) << "the end offset counts the prefix";
    in->SetPosition(2);
    auto back = New<complayerprefs>();
    writers::rCompLayerPrefs(in, back);
    ASSERT_TRUE(back->metronomesoundfile);
    EXPECT_EQ(back->metronomesoundfile->NativePath(), sound->NativePath());
    // Writing both analyzers compares the items and the simplified switch in one go, without
    // walking through the lists.
    const QByteArray again = bytesOf([&](const Ref<bmStream>& s) { writers::wcompanalyzer(s, back->companalyzerp); });
    EXPECT_EQ(again, bytesOf([&](const Ref<bmStream>& s) { writers::wcompanalyzer(s, analyzer); }));

    QByteArray later = again;
    // Only the low byte of the version changes, from 101 to 102; the high byte is 0 already.
    later[2] = char(102);
    auto untouched = New<companalyzer>();
    // Unlike deck settings, which skip an unknown version and return null, this reader throws, so
    // callers have to be ready for the exception.
    EXPECT_THROW(writers::rcompanalyzer(readableStream(later), untouched), DamagedRecordException);
    // The record holds 1 here, so a reader that filled in this switch before it refused the
    // version would be noticed.
    EXPECT_EQ(untouched->simplifiedv, 0);
}

TEST(PlaybackRoundTrip, CompositionPartsWithTheirLayers)
{
    freshSettings();
    dcst::Init();
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::curlib = 0;
    Globals::PlaylistTrackDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);

    RandomPlayback random(5);
    auto part = New<compLayerPart>();
    part->lenv = random.real();
    part->bpmv = random.real();
    part->fadeinoutmax = 1.25;
    part->lenvout = 0.2;
    part->fadeoutout = 0.9;
    part->nrepeatsv = random.int32();
    part->disabledv = 2; // only 1 is on
    part->subcompname = QStringLiteral("not stored");
    for (const char* name : {"one", "two"}) {
        auto layer = New<complayerLayer>();
        layer->name = QLatin1String(name);
        layer->link = random.int32();
        layer->lengthfxv = random.real();
        auto song = New<Song>();
        song->path(QStringLiteral("/music/") + QLatin1String(name) + ".wav");
        layer->item = New<plit>(song);
        // The entry needs a player state of its own before it is written, since the check of
        // defaultpre below reaches through pst().
        layer->item->pstCreateIf();
        layer->effItem[0]->PlayerState = random.playerState();
        part->layer.push_back(layer);
    }
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::wcompLayerPart(s, part); });
    // With no end offset a part cannot be stepped over: its reader has to understand every field,
    // those of its layers included, to find where the record stops. The position check after the
    // read guards this.
    EXPECT_EQ(bytes.mid(4, 4), QByteArray(4, '\0')) << "the end offset stays 0";
    const Ref<bmStream> in = readableStream(bytes);
    const Ref<compLayerPart> back = writers::rcompLayerPart(in, nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(in->Position(), bytes.size());
    EXPECT_EQ(back->fadeinoutmax, 1.25);
    EXPECT_EQ(back->disabledv, 0);
    EXPECT_TRUE(back->subcompname.isEmpty());
    ASSERT_EQ(back->layer.size(), 2u);
    EXPECT_EQ(back->layer[1]->name, QStringLiteral("two"));
    EXPECT_EQ(back->layer[1]->item->pst()->defaultpre, QStringLiteral("clp_"));
    back->disabledv = part->disabledv = 0;
    // The first bytes were written while disabledv was 2, these with 0. That they agree means the
    // writer already stores 2 as off, so it is not the reader alone that does so.
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { writers::wcompLayerPart(s, back); }), bytes);

    tabmodule::libraries().clear();
    Globals::PlaylistTrackDict = nullptr;
}

TEST(PlaybackRoundTrip, CompositionDocumentsComeBackByteForByte)
{
    freshSettings();
    dcst::Init();
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::curlib = 0;
    Globals::PlaylistTrackDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);

    auto c = New<compLayer>();
    c->name = QStringLiteral("Mix");
    c->stopAllOnPartChange = 0;
    c->limiterv = 2; // only 1 is on
    c->headphonesf = 0.25;
    c->fold[0]->name = QStringLiteral("A");
    // A new document comes with one folder, so this makes a second, and the part goes into that
    // one. Folder "A" stays without parts, which covers a filled and an empty folder in the same
    // record.
    c->fold.push_back(New<clFolder>());
    c->fold[1]->part.push_back(New<compLayerPart>());
    // The selection is stored as row numbers, not as flags: rows 1 and 3 are set here and come
    // back as {1, 3} in selected_saved.
    c->view->partlist->selectedRows = {false, true, false, true};
    c->notes->add(QStringLiteral("n"), QStringLiteral("text"));
    auto song = New<Song>();
    song->path(QStringLiteral("/music/bk.wav"));
    c->clextp->bkfile = New<plit>(song);
    c->clextp->metronome_levelv = 0.4;
    c->clfxp->tinierprocessblocks = 1;
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::wCompLayer(s, c); });
    EXPECT_EQ(bytes.mid(4, 4), QByteArray(4, '\0')) << "the end offset stays 0";

    auto back = New<compLayer>();
    const Ref<bmStream> in = readableStream(bytes);
    writers::rCompLayer(in, back);
    EXPECT_EQ(in->Position(), bytes.size());
    EXPECT_EQ(back->stopAllOnPartChange, 0);
    // The flag byte 2 reads as off; the multiband limiter's preset, read
    // after it, carries the switch as the document had it.
    EXPECT_EQ(back->limiterv, 2);
    // The document read into already had a folder of its own. Two and not three shows that the
    // reader replaces the folders instead of adding to them.
    EXPECT_EQ(back->fold.size(), 2u);
    EXPECT_EQ(back->fold[0]->name, QStringLiteral("A"));
    EXPECT_EQ(back->view->partlist->selected_saved, (std::vector<std::int64_t>{1, 3}));
    // The lists select their saved rows when they are filled again.
    back->view->partlist->selectedRows.assign(4, false);
    back->view->partlist->SetSavedSelection();
    c->limiterv = 0;
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { writers::wCompLayer(s, back); }), bytes);

    tabmodule::libraries().clear();
    Globals::PlaylistTrackDict = nullptr;
}
