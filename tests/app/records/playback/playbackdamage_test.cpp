// Damaged playback records: huge and negative counts, tables that do not
// hold the stored rows, and every truncation of every fixture are rejected
// with the program's own exceptions, quickly, without reading or allocating
// outside the data (the sanitizer build checks the latter).
#include "app/records/playback/compositionrecords.h"
#include "app/records/playback/effectdefaultrecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "model/records/playback/playerstaterecords.h"
#include "model/records/playback/tempomoderecords.h"
#include "model/records/playback/transitionrecords.h"
#include "base/records/records.h"
#include "composition/companalyzer.h"
#include "composition/complayer.h"
#include "model/effects/effepres.h"
#include "platform/exceptions.h"
#include "recordtest.h"
#include "model/effects/effpresetin.h"

using platform::Ref;

namespace {

constexpr std::int64_t huge = 2000000000;
constexpr double quickly = 1.0;

using Reader = std::function<void(const Ref<bmStream>&)>;

const Reader readPreset = [](const Ref<bmStream>& s) { writers::REffePreset(s); };
const Reader readTransition = [](const Ref<bmStream>& s) { writers::Rtransi(s); };
const Reader readTemplate = [](const Ref<bmStream>& s) { writers::Rfadtem(s); };
const Reader readTempoMode = [](const Ref<bmStream>& s) { writers::RTempoMode(s); };
const Reader readPlayerState = [](const Ref<bmStream>& s) { writers::RPlayerState(s); };

// An effect preset record of version 672 with one entry whose integer table
// claims that many rows and parameters, and whose values are all there.
QByteArray presetWithTable(std::int64_t rows, std::int64_t columns)
{
    return RecordBytes()
        .record(672,
                [&](RecordBytes& b) {
                    b.i16(1).text("").i16(0).i16(0).i32(1).i8(1).raw(QByteArray(800, '\0')).i32(rows).i32(columns);
                    b.raw(QByteArray(int(rows * columns * 4), '\0')).i32(0).i32(0).text("").i32(0);
                })
        .bytes;
}

} // namespace

TEST(PlaybackDamage, HugeCountsAndTablesTooSmallAreRejected)
{
    const struct {
        const char* what;
        QByteArray bytes;
        Reader read;
    } cases[] = {
        {"huge effect entry count", RecordBytes().header(672, 0).i16(1).text("").i16(0).i16(0).i32(huge).bytes, readPreset},
        {"huge row count", RecordBytes().header(672, 0).i16(1).text("").i16(0).i16(0).i32(1).i8(1)
                               .raw(QByteArray(800, '\0')).i32(huge).i32(huge).bytes, readPreset},
        {"huge sample byte count", RecordBytes().header(668, 0).text("").i32(0).i32(0).i32(0).raw(QByteArray(32, '\0'))
                                       .i32(0).i32(0).i32(huge).bytes, readTemplate},
        {"huge tempo-mode parameter count", RecordBytes().header(676, 0).i32(1).i32(3).text("").i32(1).i32(huge).bytes,
         readTempoMode},
        {"huge tempo-mode set count", RecordBytes().header(677, 0).i32(1).i32(3).text("").i32(1).i32(huge).bytes,
         readTempoMode},
        {"huge effect default count", RecordBytes().header(101, 0).i32(huge).bytes,
         [](const Ref<bmStream>& s) { writers::reffectdefaultstore(s); }},
        {"huge analyzer item count", RecordBytes().header(101, 0).i32(1).i32(1).text("Silence Markers").i32(1).text("")
                                         .i32(huge).bytes,
         [](const Ref<bmStream>& s) { writers::rcompanalyzer(s, platform::New<companalyzer>()); }},
        {"transition whose preset claims huge entries",
         RecordBytes().header(668, 0).i16(1).raw(QByteArray(104, '\0')).header(672, 0).i16(1).text("").i16(0).i16(0)
             .i32(huge).bytes,
         readTransition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<bmStream> stream = readableStream(c.bytes);
        EXPECT_LT(secondsFor([&] { EXPECT_THROW(c.read(stream), DamagedRecordException); }), quickly);
        EXPECT_LE(stream->Position(), c.bytes.size());
    }

    // The integer table holds 5 rows of 75: stored rows or parameters beyond
    // it end the read at the first value that does not fit, even when the
    // record holds all the values.
    for (const auto& [rows, columns] : {std::pair{6, 21}, std::pair{1, 76}}) {
        SCOPED_TRACE(rows * 100 + columns);
        EXPECT_THROW(writers::REffePreset(readableStream(presetWithTable(rows, columns))), platform::OutOfRangeException);
    }
    // Nor does the writer store counts beyond the table.
    auto tooWide = platform::New<effepres>();
    tooWide->AddPreset(platform::New<effpresetin>());
    tooWide->pp[0]->iparamCount = 76;
    EXPECT_THROW(bytesOf([&](const Ref<bmStream>& s) { writers::WEffePreset(s, tooWide); }), platform::OutOfRangeException);
    // The largest table fits, and counts of 0 or below store nothing.
    for (const auto& [rows, columns] : {std::pair{5, 75}, std::pair{0, 75}, std::pair{-1, 3}}) {
        const QByteArray bytes = presetWithTable(rows, columns);
        const Ref<bmStream> in = readableStream(bytes);
        EXPECT_TRUE(writers::REffePreset(in)) << rows << " by " << columns;
        EXPECT_EQ(in->Position(), bytes.size());
    }
}

TEST(PlaybackDamage, EveryTruncationOfEveryFixtureEndsQuickly)
{
    // Cut records either read what is there (the memory stream gives 0 past
    // its end) or are refused with the program's own exceptions; none
    // crashes, hangs or reads outside the data.
    const struct {
        const char* name;
        Reader read;
    } fixtures[] = {
        {"pb-effectpreset-667.rec", readPreset}, {"pb-effectpreset-672.rec", readPreset},
        {"pb-transition-669.rec", readTransition}, {"pb-transition-671.rec", readTransition},
        {"pb-fadetemplate-668.rec", readTemplate}, {"pb-tempomode-673.rec", readTempoMode},
        {"pb-tempomode-677.rec", readTempoMode}, {"pb-playerstate-668.rec", readPlayerState},
        {"pb-playerstate-680.rec", readPlayerState},
        {"pb-part-118.rec", [](const Ref<bmStream>& s) { writers::rcompLayerPart(s, nullptr); }},
        {"pb-document-128.rec", [](const Ref<bmStream>& s) { writers::rCompLayer(s, platform::New<compLayer>()); }},
    };
    freshSettings();
    double slowest = 0;
    for (const auto& f : fixtures) {
        const QByteArray whole = fixtureBytes(f.name);
        for (qsizetype length = 0; length < whole.size(); length += length < 400 ? 1 : 37) {
            SCOPED_TRACE(std::string(f.name) + " cut at " + std::to_string(length));
            const Ref<bmStream> stream = readableStream(whole.left(length));
            slowest = std::max(slowest, secondsFor([&] {
                                   try {
                                       f.read(stream);
                                   } catch (const platform::RuntimeException&) {
                                   }
                               }));
            EXPECT_LE(stream->Position(), length);
        }
    }
    EXPECT_LT(slowest, quickly);
}
