// The decoder module against the recording stand-in engine: the order in
// which a reader is created and configured, the reuse of a live instance's
// decoded file, failures and their limit, the decoder instance's forwarders
// and its start and end search, the decode-ahead list and its clean-up, and
// the extension file.

#include "tests/model/bridgetest.h"

#include "model/bridge/decoderbounds.h"
#include "model/bridge/pconv.h"
#include "model/lists/openfailed.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "tests/app/apptest.h"
#include "tests/support/vorta_standin.h"
#include "model/tempomodes/bpmlib.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <cstdio>

using platform::New;
using platform::Ref;

namespace {

// An existing file (not a WAV the engine reads directly) for a song.
Ref<plit> entryWithFile(std::int64_t songId, const QString& name = QStringLiteral("track.mp3"))
{
    // Files go under HOME, and the default name gives several songs the same file: songs 5 and 6
    // in the reader test both stand on track.mp3. A test that needs separate files passes a name
    // of its own.
    const QString path = QString::fromUtf8(std::getenv("HOME")) + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not audio");
    // Closed before the entry is built, so that the bytes are on disk when a test opens, removes
    // or rewrites the file.
    file.close();
    auto song = New<Song>();
    song->LibraryUniqueID = songId;
    song->path(New<platform::FolderItem>(path)->URLPath());
    return New<plit>(song);
}

// The playlist, library and option state that the tests set is static and outlives a test, so the
// fixture puts a known state in place before each one. An entry added to the shared options in one
// test would otherwise change the engine calls another test expects.
class Decoders : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        // One fresh library, picked as the current one, so that the lookups a failed request makes
        // do not meet the libraries of an earlier test.
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        // Cleared after the base set-up, so that a log compared as a whole, as in the second-init
        // test, starts with the test's own calls.
        VortaStandin::clear();
        playbackOptions::param = {};
        playbackOptions::parambool = {};
    }
    void TearDown() override
    {
        playbackOptions::param = {};
        playbackOptions::parambool = {};
        BridgeTest::TearDown();
    }

    // The main playlist of the entries, shown by the main song list.
    static Ref<plitli> mainPlaylist(const QList<Ref<plit>>& entries)
    {
        // Only the entries passed in make up the list, in their order, so an entry's index is its
        // row. Current is assigned before Load(0), since the load shows what Current holds.
        auto playlist = New<plitli>();
        playlist->itemvalue = entries;
        mawra::sublist = New<songListsc>();
        mawra::sublist->Construct();
        mawra::sublist->Current = New<plitlivie>(playlist);
        mawra::sublist->Load(0);
        return playlist;
    }

    VortaStandin engine;
};

TEST_F(Decoders, ANewReaderIsMadeAndRegisteredInItsFixedOrder)
{
    // The switches and numbers set here come back in the expected log: the range 70 to 140 in
    // convs_bpmsettings and the 0.25 as the last argument of the second convs_settings line.
    Globals::DetectDeckBPM = true;
    Globals::UseExistingBPM = true;
    BpmLib::BPMGAPMin = 70;
    BpmLib::BPMGapMax = 140;
    playbackOptions::param[0] = 1;
    playbackOptions::param[1] = 0.25;
    const Ref<plit> entry = entryWithFile(5);
    auto settings = New<converterSettings>();
    settings->finishonload = 1;
    settings->disableRAMuse = true;
    // Has to be scripted before the request. The 1 tells Getpconv that conv_create made a new
    // decoded file, and this answer decides whether the settings and conv_create_add follow.
    VortaStandin::output("conv_create", {1}); // a new decoded file
    const Ref<pconv> instance = filemod::Getpconv(entry, settings);
    ASSERT_TRUE(instance);
    convs* reader = instance->handle;
    const QByteArray url = entry->oso->path().toUtf8();
    // The whole log is compared, so an added, dropped or moved conv_ or convs_ call fails. The
    // settings stand between conv_create and conv_create_finish: a file opened to its end before
    // they arrive would be analysed without them. The address of url only fills the place of the
    // callee's status pointer.
    EXPECT_EQ(VortaStandin::calls({"conv_", "convs_"}),
              (Log{VortaStandin::line("conv_createInstance"),
                   VortaStandin::line("conv_setParamInt", reader, 0, 0),
                   VortaStandin::line("conv_setParamInt", reader, 1, 0),
                   // the status comes back through a pointer of the caller's
                   VortaStandin::line("conv_create", reader, url.constData(), 0, 1, static_cast<const void*>(&url),
                                      nullptr),
                   VortaStandin::line("convs_setrbhandle", reader, 5),
                   VortaStandin::line("convs_bpmsettings", reader, true, 70, 140),
                   VortaStandin::line("convs_settings", reader, 0, 10000, 0.0),
                   VortaStandin::line("convs_settings", reader, 1, 0, 0.25),
                   VortaStandin::line("conv_create_finish", reader, 1, 1),
                   VortaStandin::line("conv_create_add", reader),
                   VortaStandin::line("conv_refer2", reader)}));
    EXPECT_EQ(filemod::rbuniqueiddict.value(5), entry->oso);

    // A decoded file the engine had already: no settings, no registration.
    VortaStandin::clear();
    // Song 6 uses the same track.mp3, and the clear took away the scripted 1, so conv_create
    // reports no new file. conv_create_finish still runs once, because settings asks to wait for
    // the open whoever made the file.
    const Ref<pconv> shared = filemod::Getpconv(entryWithFile(6), settings);
    ASSERT_TRUE(shared);
    EXPECT_TRUE(VortaStandin::calls({"convs_", "conv_create_add"}).empty());
    EXPECT_EQ(VortaStandin::calls({"conv_create_finish"}).size(), 1u);
    Globals::DetectDeckBPM = Globals::UseExistingBPM = false;
}

// Reuse goes by the song's id: pconvsDict counts the live instances of song 9 and names the
// decoded file they hold. The variable live must therefore stay in scope, or there is nothing to
// reuse.
TEST_F(Decoders, ALiveInstanceOfTheSongIsReusedUnlessTheOpenIsAwaited)
{
    const Ref<plit> first = entryWithFile(9);
    const Ref<pconv> live = filemod::Getpconv(first, nullptr);
    ASSERT_TRUE(live);
    VortaStandin::clear();
    // Another entry of the song, even one whose file has gone: a reader onto
    // the live instance's file, nothing looked up or configured.
    const Ref<plit> again = New<plit>(first->oso);
    // Removed on purpose: a request that looked for the file would now fail, so a success shows
    // that the reader came from the live instance alone.
    QFile::remove(QString::fromUtf8(std::getenv("HOME")) + QStringLiteral("/track.mp3"));
    const Ref<pconv> reused = filemod::Getpconv(again, nullptr);
    ASSERT_TRUE(reused);
    // rfind with position 0 tests for a beginning. The bracket in the text keeps conv_refer2 from
    // passing as conv_refer.
    EXPECT_EQ(VortaStandin::calls({"conv_"}).front().rfind("conv_refer(", 0), 0u) << VortaStandin::calls().front();
    EXPECT_TRUE(VortaStandin::calls({"conv_create"}).empty());
    EXPECT_EQ(filemod::pconvsDict.count.value(9), 2);

    // Waiting for the open bypasses the reuse; mode 1 only ever reuses.
    auto waiting = New<converterSettings>();
    waiting->finishonload = 1;
    EXPECT_FALSE(filemod::Getpconv(New<plit>(first->oso), waiting)) << "the file has gone";
    // Song 9 has a live instance and gets a reader although its file is gone. Song 10 has a file
    // on disk but no live instance and gets nothing, so mode 1 does not fall back to opening.
    auto onlyOpen = New<converterSettings>();
    onlyOpen->mode = 1;
    EXPECT_TRUE(filemod::GetpconvMode(New<plit>(first->oso), onlyOpen));
    EXPECT_FALSE(filemod::GetpconvMode(entryWithFile(10), onlyOpen));
    EXPECT_FALSE(filemod::Getpconv(nullptr, nullptr));

    // Without entry, an instance counts nothing; nodelet keeps the reader.
    const std::int64_t count = filemod::pconvsDict.count.value(9);
    // The temporary instance from the mode 1 request is already gone here, so count holds just
    // live and reused, and the log starts empty for the block below.
    VortaStandin::clear();
    {
        const auto loose = New<pconv>(nullptr, reinterpret_cast<convs*>(live->handle));
        // loose borrows the reader that live owns. Without nodelet the end of this block would
        // delete that reader, and live would delete it a second time.
        loose->nodelet = 1;
    }
    EXPECT_TRUE(VortaStandin::calls({"conv_delete"}).empty());
    EXPECT_EQ(filemod::pconvsDict.count.value(9), count);
}

TEST_F(Decoders, TheTwoHundredthFailureInARowSwitchesToManualMixing)
{
    Globals::MixModeValue = 2;
    const Ref<plit> gone = New<plit>(New<Song>());
    gone->oso->path(QStringLiteral("file:///nowhere/gone.mp3"));
    // The same entry fails each time, and each failure still counts and is reported. After 199
    // rounds the mode is unchanged; the next request is the one that reaches the limit.
    for (int i = 0; i < 199; ++i)
        filemod::Getpconv(gone, nullptr);
    EXPECT_EQ(filemod::FailCount, 199);
    EXPECT_EQ(Globals::MixModeValue, 2);
    filemod::Getpconv(gone, nullptr);
    EXPECT_EQ(Globals::MixModeValue, 0);
    EXPECT_EQ(filemod::FailCount, 0);
    // Asserted before the list is indexed. Only the last report, index 199, carries the limit
    // mark; index 198 shows that the one before it does not.
    ASSERT_EQ(prefmo::openfailedwin.size(), 200);
    EXPECT_EQ(prefmo::openfailedwin[198].limit, 0);
    EXPECT_EQ(prefmo::openfailedwin[199].limit, 1);
    filemod::Getpconv(gone, nullptr);
    EXPECT_EQ(filemod::FailCount, 1) << "counting starts again";
    // The engine failing to open a file is reported with its kind.
    auto waiting = New<converterSettings>();
    waiting->finishonload = 1;
    // The file of song 30 exists, so the lookup succeeds and the failure comes from the engine's
    // finishing call, which finishonload makes part of the request. That is why the report is not
    // marked as missing.
    VortaStandin::failEmpty("conv_create_finish", 1);
    EXPECT_FALSE(filemod::Getpconv(entryWithFile(30), waiting));
    EXPECT_FALSE(prefmo::openfailedwin.last().missing);
    EXPECT_EQ(prefmo::openfailedwin.last().kind, 0);
}

TEST_F(Decoders, TheInstancesForwardersAndItsStartAndEndSearch)
{
    const Ref<pconv> instance = filemod::Getpconv(entryWithFile(40), nullptr);
    const Ref<pconv> next = filemod::Getpconv(entryWithFile(41, QStringLiteral("next.mp3")), nullptr);
    ASSERT_TRUE(instance && next);
    convs* const h = instance->handle;
    VortaStandin::clear();
    // Seconds become a sample position by the rate: 1.5 × 44100 = 66150. With a rate of 1, 0.99999
    // must give position 0, which shows that the product is cut off and not rounded to 1.
    VortaStandin::result("conv_getsamplerate", 44100);
    instance->seek(1.5f);
    VortaStandin::result("conv_getsamplerate", 1);
    instance->seek(0.99999f);
    // The size is four bytes for each sample position, so 1000 of them give 4000.
    VortaStandin::result("convs_durationsamples", 1000);
    EXPECT_EQ(instance->filesize(), 4000);
    EXPECT_EQ(VortaStandin::calls({"convs_seek"}),
              (Log{VortaStandin::line("convs_seek", h, 66150), VortaStandin::line("convs_seek", h, 0)}));

    const auto fresh = [] {
        VortaStandin::clear();
        VortaStandin::result("convs_duration", 200);
        VortaStandin::result("convs_getend", 150);
        VortaStandin::result("convs_getstart", 3);
        VortaStandin::result("convs_correlateend", 149);
    };
    fresh();
    // The levels differ so that the expected arguments show which option was read: 0.2 and 0.7 are
    // the normal and alternate start level, 0.3 and 0.6 the normal and alternate end level.
    playbackOptions::param = {0, 0, 0.2, 0.5, 0.3, 1, 0.5, 0.5, 0.6, 0.7};
    // parambool is still all off, so no search result is used: the end is the duration and the
    // start is 0, although the engine would answer 150 and 3.
    EXPECT_EQ(instance->getend(next, nullptr, -1, false, nullptr, false, 0), 200) << "end search off";
    EXPECT_EQ(instance->getstart(-1, false), 0) << "start search off";
    playbackOptions::parambool[1] = playbackOptions::parambool[2] = playbackOptions::parambool[3] = true;
    // The end level reaches the engine halved. A level of -1 means none given, so the option 0.3
    // is sent as 0.15; with alt, the given 0.8 gives way to the alternate 0.6, sent as 0.3. A
    // result of 149 shows that the end was aligned with the next song, 150 that alignment was left
    // out.
    struct End {
        const char* what;
        double level;
        bool alt, gap;
        float halfLevel;
        double result;
    } ends[] = {
        {"the option's level, aligned", -1, false, false, 0.15f, 149},
        {"a gap with no level: the alternate level, not aligned", -1, false, true, 0.3f, 150},
        {"a gap with a level keeps it, not aligned", 0.3, false, true, 0.15f, 150},
        {"alt: the alternate level whatever the level", 0.8, true, false, 0.3f, 150},
    };
    // The smoothing option of 1 is spread over a range that starts at 1: 1 + 1 × 61.5 = 62.5.
    const float smoothing = float(1 + 1 * 61.5);
    for (const End& e : ends) {
        fresh();
        EXPECT_EQ(instance->getend(next, nullptr, e.level, e.alt, nullptr, e.gap, 7), e.result) << e.what;
        EXPECT_EQ(VortaStandin::calls({"convs_getend"}),
                  Log{VortaStandin::line("convs_getend", h, e.halfLevel, 7.0f, smoothing)})
            << e.what;
    }
    // The alignment starts from the end that convs_getend found, 150, and takes the reader of the
    // next song as its partner. Both option values of 0.5 become 0.1 + 4.9 × 0.5 = 2.55.
    fresh();
    instance->getend(next, nullptr, -1, false, nullptr, false, 0);
    EXPECT_EQ(VortaStandin::calls({"convs_correlateend"}),
              Log{VortaStandin::line("convs_correlateend", h, next->handle, 150.0f, float(0.1 + 4.9 * 0.5),
                                     float(0.1 + 4.9 * 0.5), 0.0f)});
    // A start level is sent whole, not halved, and a given level wins here even with alt: 0.3
    // stays 0.3, where getend would take the alternate one. The smoothing is 1 + 0.5 × 61.5 =
    // 31.75.
    for (const auto& [level, alt, sent] : {std::tuple{-1.0, true, 0.7f}, {-1.0, false, 0.2f}, {0.3, true, 0.3f}}) {
        fresh();
        EXPECT_EQ(instance->getstart(level, alt), 3);
        EXPECT_EQ(VortaStandin::calls({"convs_getstart"}),
                  Log{VortaStandin::line("convs_getstart", h, sent, float(1 + 0.5 * 61.5))});
    }
}

TEST_F(Decoders, TheDecodeAheadListTakesTheComingEntries)
{
    QList<Ref<plit>> entries;
    // A file name for each entry, so that no two entries share a decoded file.
    for (int i = 0; i < 30; ++i)
        entries.append(entryWithFile(100 + i, QStringLiteral("e%1.mp3").arg(i)));
    mainPlaylist(entries);
    // Opens the engine's list, whose handle the next expectation compares.
    filemod::init();

    // Manual mixing: an empty list.
    filemod::UpdateConverterList(false, 0);
    EXPECT_EQ(VortaStandin::calls({"convthread_setItems"}),
              Log{VortaStandin::line("convthread_setItems", filemod::convlisthandle, nullptr, 0)});
    EXPECT_EQ(filemod::returnv, 0);

    // Automatic mixing fills the list from the current row: row 5 gives entries 5 to 14.
    // Navigating 3 ahead lengthens the list to entry 17 and does not move its start, so 13 are
    // listed and only the 3 new ones need an instance.
    Globals::MixModeValue = 2;
    mawra::sublist->rTopRow = 5;
    filemod::UpdateConverterList(false, 0);
    EXPECT_EQ(filemod::returnv, 10) << "the current entry and the next nine";
    mawra::sublist->audioNavi = 3;
    VortaStandin::clear();
    filemod::UpdateConverterList(false, 0);
    EXPECT_EQ(filemod::returnv, 13);
    EXPECT_TRUE(VortaStandin::calls({"conv_createInstance"}).size() == 3u) << "listed entries keep their instance";
    // Every coming entry, after which ordinary updates wait.
    filemod::UpdateConverterList(false, 1);
    // Entries 5 to 29 of the 30, which is 25. The request also leaves modeflag set, and the
    // ordinary update after it returns without shortening the list until the flag is set back to
    // 0.
    EXPECT_EQ(filemod::returnv, 25);
    filemod::UpdateConverterList(false, 0);
    EXPECT_EQ(filemod::returnv, 25);
    filemod::modeflag = 0;

    // The pruning keeps 25 around the current entry, and the listed ones.
    mawra::sublist->rTopRow = 0;
    mawra::sublist->audioNavi = 0;
    prefmo::convlist_keepupto_asnumitems = 3;
    prefmo::convlist_processupto_asnumitems = 5;
    // RemoveOldRefs renews the list itself before it prunes: returnv falls from 25 to 5 with no
    // call of UpdateConverterList in between.
    filemod::RemoveOldRefs(0);
    EXPECT_EQ(filemod::returnv, 5);
    EXPECT_EQ(filemod::convlistdict->size(), 5) << "entries 0 to 4 of the new list";
    // Quitting empties the engine's list.
    VortaStandin::clear();
    filemod::UpdateConverterList(true, 0);
    EXPECT_EQ(filemod::returnv, 0);
    // convlistdict loses its value here, not just its contents. Code that runs after this must not
    // reach through it before it is filled again.
    filemod::ClearOld(0);
    EXPECT_FALSE(filemod::convlistdict);
    EXPECT_EQ(VortaStandin::calls({"conv_module_clean"}), Log{"conv_module_clean(0, null)"});
}

// A main playlist whose rows are all held in place, as the rows on air are
// while the program mixes: a failed request cannot take its entry out.
class HeldList : public songListsc {
public:
    // Must lie beyond the last row of the list. With three rows, 1000 holds the whole list in
    // place.
    std::int64_t LockedRow() const override { return 1000; }
};

// Passing over a failed file matters because its row cannot be removed here: each walk meets the
// entry again, and counting it as a new failure each time would reach the limit that ends
// automatic mixing.
TEST_F(Decoders, AFailedFileIsPassedOverUntilItChangesAndTheMixStaysAutomatic)
{
    struct Case {
        const char* name;
        bool damaged; // the file is there but a deck could not open it; else it is missing
    };
    const Case cases[] = {{"a missing file", false}, {"a file a deck could not open", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("second-%1.mp3").arg(c.damaged ? 1 : 0);
        const QString path = QString::fromUtf8(std::getenv("HOME")) + QLatin1Char('/') + name;
        QFile::remove(path);
        // The song needs the path in both cases, so the file is written first and then taken away
        // for the missing one.
        const Ref<plit> second = entryWithFile(301, name);
        if (!c.damaged)
            QFile::remove(path);
        const QList<Ref<plit>> entries{entryWithFile(300, QStringLiteral("first.mp3")), second,
                                       entryWithFile(302, QStringLiteral("third.mp3"))};
        mainPlaylist(entries);
        const Ref<songListsc> held = New<HeldList>();
        held->Construct();
        // Shows the same playlist through the list that locks its rows. The list made by
        // mainPlaylist would let the failed entry be removed.
        held->Current = mawra::sublist->Current;
        held->Load(0);
        mawra::sublist = held;
        // Both cases run in one test, so the failures, instances and reports of the first are
        // dropped before the second. The dictionary is created here because this test does not
        // call init.
        filemod::failedFiles.clear();
        filemod::convlistdict.emplace();
        prefmo::openfailedwin.clear();
        // The damaged file fails in a deck's request before the walk, the missing one during the
        // walk. Either way one report must stand afterwards, so the walk may not report the
        // damaged file again.
        if (c.damaged) {
            auto waiting = New<converterSettings>();
            waiting->finishonload = 1;
            VortaStandin::failEmpty("conv_create_finish", 1);
            ASSERT_FALSE(filemod::Getpconv(second, waiting));
        }
        Globals::MixModeValue = 2;
        VortaStandin::clear();

        filemod::UpdateConverterList(false, 0);
        EXPECT_EQ(Globals::MixModeValue, 2) << "the mix stays automatic";
        EXPECT_EQ(filemod::returnv, 2) << "the first and the third entry";
        EXPECT_EQ(prefmo::openfailedwin.size(), 1) << "reported once";
        EXPECT_EQ(mawra::sublist->ListCount(), 3) << "the held row stays";
        // Later walks do not ask for it again.
        const std::size_t created = VortaStandin::calls({"conv_createInstance"}).size();
        // At most the first and third entry get an instance. The log is not cleared before the
        // second walk, so an unchanged count means that this walk created none.
        EXPECT_LE(created, 2u);
        filemod::UpdateConverterList(false, 0);
        EXPECT_EQ(filemod::returnv, 2);
        EXPECT_EQ(VortaStandin::calls({"conv_createInstance"}).size(), created);
        EXPECT_EQ(prefmo::openfailedwin.size(), 1);

        // Once the file changes, it is tried again.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 20 bytes replace the 9 of the first text, so the damaged file differs in size too and
        // not only in its time; the missing one now exists.
        file.write("audio, written again");
        file.close();
        filemod::UpdateConverterList(false, 0);
        EXPECT_EQ(filemod::returnv, 3);
        QFile::remove(path);
        // Empties the engine's list before the next case drops the instances it refers to.
        filemod::UpdateConverterList(true, 0);
    }
}

TEST_F(Decoders, ThePruningKeepsTheReadersTheEngineStillDecodes)
{
    QList<Ref<plit>> entries;
    for (int i = 0; i < 30; ++i)
        entries.append(entryWithFile(200 + i, QStringLiteral("p%1.mp3").arg(i)));
    mainPlaylist(entries);
    Globals::MixModeValue = 2;
    // Navigated five transitions ahead, the list reaches past the window of
    // ten entries around the current one that keeps instances.
    prefmo::convlist_keepupto_asnumitems = 3;
    // Ten entries plus the five navigated make 15, entries 0 to 14. Entries 10 to 14 lie outside
    // the window, but the engine's list still refers to their readers, so freeing them would leave
    // it with dead pointers.
    mawra::sublist->audioNavi = 5;
    filemod::UpdateConverterList(false, 0);
    ASSERT_EQ(filemod::returnv, 15);
    VortaStandin::clear();
    filemod::RemoveOldRefs(11);
    EXPECT_EQ(filemod::convlistdict->size(), 15);
    EXPECT_TRUE(VortaStandin::calls({"conv_delete"}).empty()) << "no listed reader is freed";
    // Once the list no longer holds them, they go.
    mawra::sublist->audioNavi = 0;
    // With the navigation back at 0 the renewed list ends at entry 9, and the five readers of
    // entries 10 to 14 are deleted. The log was empty up to here, so the 5 deletions belong to
    // this call.
    filemod::RemoveOldRefs(0);
    EXPECT_EQ(filemod::convlistdict->size(), 10);
    EXPECT_EQ(VortaStandin::calls({"conv_delete"}).size(), 5u);
}

TEST_F(Decoders, ASecondInitHandsTheMainSystemANewListAndClosesTheOldOne)
{
    filemod::init();
    convThread* const first = filemod::convlisthandle;
    EXPECT_EQ(VortaStandin::calls(),
              (Log{"conv_module_init()", "convthread_open()"}));
    // A held instance under a null key is enough to see when init lets go of what the dictionary
    // holds.
    filemod::convlistdict->insert(nullptr, {nullptr, filemod::Getpconv(entryWithFile(1), nullptr)});
    // Created before the clear, so its own call stays out of the log. The first init had no main
    // system to hand its list to, which is why its log has two calls only.
    amo::syshap[0] = VORTA(SoundSystem_Create)(0, -1, 2, 0, 0, false, false, 0, -1, 1, false, nullptr);
    VortaStandin::clear();
    filemod::init();
    const Log calls = VortaStandin::calls();
    ASSERT_EQ(calls.size(), 7u);
    // The old list is emptied before the held reader is deleted, so the engine does not decode
    // through a freed reader. The main system gets the new list before the old one is closed, so
    // it is not left with a closed list.
    EXPECT_EQ(calls[0], VortaStandin::line("convthread_setItems", first, nullptr, 0));
    EXPECT_TRUE(calls[1].starts_with("conv_delete(")) << "the held instance goes before the module starts again";
    EXPECT_EQ(calls[2], "conv_module_clean(-1, null)");
    EXPECT_EQ(calls[3], "conv_module_init()");
    EXPECT_EQ(calls[4], "convthread_open()");
    EXPECT_EQ(calls[5], VortaStandin::line("SC_SetConvThread", amo::syshap[0], filemod::convlisthandle));
    EXPECT_EQ(calls[6], VortaStandin::line("convthread_close", first));
    EXPECT_TRUE(filemod::convlistdict->isEmpty());
}

TEST_F(Decoders, AListOfTwoEntriesDecodesNothingAhead)
{
    // Mixing is on, so the empty result comes from the length of the list and not from manual
    // mode.
    Globals::MixModeValue = 1;
    mainPlaylist({entryWithFile(1, QStringLiteral("a.mp3")), entryWithFile(2, QStringLiteral("b.mp3"))});
    filemod::UpdateConverterList(false, 0);
    EXPECT_EQ(filemod::returnv, 0);
    EXPECT_TRUE(VortaStandin::calls({"conv_createInstance"}).empty());
}

TEST_F(Decoders, TheCleanUpsFreeDecodedFilesByAge)
{
    // Kind 2 takes the age from the preference: 0, 1, 2 and 3 become -1, 2, 5 and 10 minutes. The
    // other kinds have ages of their own: with the preference at 2, kinds -1, -2 and 7 send -1, 1
    // and 3, not 5.
    struct Case {
        std::int64_t kind;
        std::int64_t release; // "releaseaudiofileafter"
        int minutes;
        std::size_t cleans;   // with release 0 the list update cleans at once too
    } cases[] = {{2, 0, -1, 2}, {2, 1, 2, 1}, {2, 2, 5, 1},   {2, 3, 10, 1},
                 {5, 9, 3, 1},  {-1, 2, -1, 1}, {-2, 2, 1, 1}, {7, 2, 3, 1}};
    for (const Case& c : cases) {
        Globals::Prefs->SetInt(QStringLiteral("releaseaudiofileafter"), c.release);
        VortaStandin::clear();
        filemod::ClearOld(c.kind);
        EXPECT_EQ(VortaStandin::calls({"conv_module_clean"}),
                  Log(c.cleans, VortaStandin::line("conv_module_clean", c.minutes, nullptr)))
            << c.kind << " " << c.release;
    }
    Globals::Prefs->SetInt(QStringLiteral("releaseaudiofileafter"), 2);
    // One file: its URL, and for a WAV the engine reads directly also its
    // POSIX path.
    VortaStandin::clear();
    // An MP3 is known to the engine by its URL alone, so exactly one clean-up call is expected,
    // for this file and whatever its age.
    const Ref<platform::FolderItem> mp3 = New<platform::FolderItem>(QStringLiteral("/music/a.mp3"));
    filemod::ClearOldFile(mp3);
    EXPECT_EQ(VortaStandin::calls({"conv_module_clean"}),
              Log{VortaStandin::line("conv_module_clean", -1, mp3->URLPath().toUtf8().constData())});
}

TEST_F(Decoders, TheExtensionFileFillsItsSections)
{
    TestBundle bundle;
    // Rewrites the file from scratch and parses it again. The lists are replaced and not added to,
    // which the later empty text shows.
    const auto read = [&](const QByteArray& text) {
        QFile file(bundle.resources() + QStringLiteral("/fileExtensions.txt"));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        filemod::readFilePrefs();
    };
    // Lines before the first header are dropped, and a line end may be CR LF. The second -MACOS
    // adds to the list of the first. -WINDOWS MF is a header of its own, so headers are matched as
    // whole lines, not by their beginning.
    read("before\n-MACOS\nMP3\n-image\r\nJPG\r\n-WINDOWS\nmp3\n-WINDOWS MF\nwma\n-MACOS\nM4A\n-MOVIE \nmov");
    EXPECT_EQ(filemod::fileExtensionsmac, (QStringList{"MP3", "M4A", "-MOVIE ", "mov"}))
        << "a header with a trailing blank is an entry; the last line needs no line end";
    EXPECT_EQ(filemod::fileExtensionsImage, QStringList{"JPG"});
    EXPECT_EQ(filemod::fileExtensionswin, QStringList{"mp3"});
    EXPECT_EQ(filemod::fileExtensionswinmf, QStringList{"wma"});
    read("");
    EXPECT_TRUE(filemod::fileExtensionsmac.isEmpty()) << "an empty file leaves every list empty";
    // No file is a different case from an empty one: the built-in audio extensions are filled in
    // and the image list stays empty.
    QFile::remove(bundle.resources() + QStringLiteral("/fileExtensions.txt"));
    filemod::readFilePrefs();
    EXPECT_EQ(filemod::fileExtensionsmac, (QStringList{"M4A", "MP3", "WAV", "AIF"}));
    EXPECT_TRUE(filemod::fileExtensionsImage.isEmpty());

    // A null item equals nothing, and paths that differ only in case count as the same file.
    // Neither path has to exist for the comparison.
    EXPECT_FALSE(filemod::filecomp(nullptr, New<platform::FolderItem>(QStringLiteral("/a"))));
    EXPECT_TRUE(filemod::filecomp(New<platform::FolderItem>(QStringLiteral("/x/A.mp3")),
                                  New<platform::FolderItem>(QStringLiteral("/x/a.mp3"))));
    EXPECT_TRUE(filemod::isarrowkey(QString(QChar(28))));
    EXPECT_FALSE(filemod::osOpenFolder(QString(QChar(31)))) << "without Command";
}

} // namespace
