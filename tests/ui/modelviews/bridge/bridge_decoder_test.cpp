// Decoder instances on the real engine library of the bundle, with a sound
// system whose conversion threads open the files (it has no device stream):
// two instances for one path share one decoded file and the clean-up frees
// it once; a song's second instance reuses the file a live instance holds,
// also after the first instance went; silence entries, missing files, whole
// files read into memory and durations; a file that announced no length,
// read to its end and loaded on a deck with its decoded length.

#include "tests/model/bridgetest.h"

#include "base/globals/globalobjects.h"
#include "base/files/paths.h"
#include "model/songs/dcst.h"
#include "model/bridge/audiodata.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "model/lists/openfailed.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "tests/support/generatedaudio.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "vorta.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

using platform::New;
using platform::Ref;

namespace {

constexpr int kRate = 44100;

// A 16-bit stereo WAV of constant samples; returns its item.
Ref<platform::FolderItem> waveFile(const char* name, double seconds, short left, short right)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + name;
    writeWave16(path, std::uint32_t(seconds * kRate), kRate, [=](std::uint32_t) { return std::pair{left, right}; });
    return New<platform::FolderItem>(QString::fromStdString(path));
}

Ref<plit> entryOf(std::int64_t songId, const Ref<platform::FolderItem>& file)
{
    auto song = New<Song>();
    song->LibraryUniqueID = songId;
    if (file)
        song->path(file->URLPath());
    return New<plit>(song);
}

Ref<converterSettings> opening()
{
    auto settings = New<converterSettings>();
    settings->finishonload = 1;
    return settings;
}

econv* fileOf(const Ref<pconv>& instance) { return VORTA(conv_refer2)(instance->handle); }

class DecodersOnTheEngine : public BridgeTest {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        BridgeTest::SetUp();
        songsOfWaveFiles();
        system = silentengine::open("zembrio-bridge-test", kRate);
        ASSERT_TRUE(system);
    }
    void TearDown() override
    {
        silentengine::close(system);
        BridgeTest::TearDown();
        platform::SetExecutableDirectory({});
    }

    static bool listed(const Ref<platform::FolderItem>& file)
    {
        return VORTA(conv_module_isUsed)(Globals::POSIXPath(file).toUtf8().constData()) == 1;
    }

    SC* system = nullptr;
};

TEST_F(DecodersOnTheEngine, TwoInstancesForOnePathShareOneDecodedFileAndTheCleanUpFreesItOnce)
{
    const Ref<platform::FolderItem> file = waveFile("shared.wav", 1, 1000, 1000);
    // Two songs (two library entries) of one file: one path text.
    Ref<pconv> first = filemod::Getpconv(entryOf(1, file), opening());
    Ref<pconv> second = filemod::Getpconv(entryOf(2, file), opening());
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first->handle, second->handle) << "each instance has a reader of its own";
    EXPECT_EQ(fileOf(first), fileOf(second));
    EXPECT_EQ(first->Convtype(), 8) << "a 16-bit WAV is read directly, named by its POSIX path";
    EXPECT_NEAR(first->Duration(), 1.0, 1e-9);
    EXPECT_EQ(filemod::rbuniqueiddict.size(), 1) << "only the new decoded file names its song";
    EXPECT_TRUE(listed(file));

    // Without readers the file stays for reuse until the clean-up frees it,
    // once: a second clean-up finds nothing to free.
    first = nullptr;
    second = nullptr;
    EXPECT_TRUE(listed(file));
    filemod::ClearOld(-1);
    EXPECT_FALSE(listed(file));
    filemod::ClearOld(-1);
    EXPECT_FALSE(listed(file));
    // A new request decodes it anew.
    const Ref<pconv> again = filemod::Getpconv(entryOf(3, file), opening());
    ASSERT_TRUE(again);
    EXPECT_TRUE(listed(file));
}

TEST_F(DecodersOnTheEngine, ASongsNextInstanceReusesTheFileALiveInstanceHolds)
{
    const Ref<platform::FolderItem> one = waveFile("one.wav", 1, 100, 100);
    const Ref<platform::FolderItem> two = waveFile("two.wav", 2, 200, 200);
    // One song on two decoded files: the first instance reads another file
    // (af) than the second.
    auto onOne = opening();
    onOne->af = one;
    Ref<pconv> first = filemod::Getpconv(entryOf(7, two), onOne);
    const Ref<pconv> second = filemod::Getpconv(entryOf(7, two), opening());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(filemod::pconvsDict.count.value(7), 2);
    EXPECT_EQ(filemod::pconvsDict.file.value(7), fileOf(first));

    // Without waiting for the open, a further instance of the song is a
    // reader onto that file, made without looking for the file.
    Ref<pconv> reused = filemod::Getpconv(entryOf(7, nullptr), nullptr);
    ASSERT_TRUE(reused);
    EXPECT_EQ(fileOf(reused), fileOf(first));
    EXPECT_NEAR(reused->Duration(), 1.0, 1e-9);

    // The first instance and its readers go and its file is freed: the song's
    // instances reuse the file of the one that lives.
    first = nullptr;
    reused = nullptr;
    filemod::ClearOld(-1);
    EXPECT_FALSE(listed(one));
    EXPECT_EQ(filemod::pconvsDict.count.value(7), 1);
    const Ref<pconv> later = filemod::Getpconv(entryOf(7, nullptr), nullptr);
    ASSERT_TRUE(later);
    EXPECT_EQ(fileOf(later), fileOf(second));
    EXPECT_NEAR(later->Duration(), 2.0, 1e-9);
}

TEST_F(DecodersOnTheEngine, SilenceEntriesShareOneDecodedSilencePerDuration)
{
    const auto silence = [](std::int64_t id, double seconds) {
        const Ref<plit> entry = entryOf(id, nullptr);
        entry->oso->Silentnew = true;
        entry->oso->timev = seconds;
        return filemod::Getpconv(entry, opening());
    };
    const Ref<pconv> a = silence(11, 3.5);
    const Ref<pconv> b = silence(12, 3.5);
    const Ref<pconv> c = silence(13, 4);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(fileOf(a), fileOf(b));
    EXPECT_NE(fileOf(a), fileOf(c));
    EXPECT_EQ(a->Convtype(), 10);
    EXPECT_NEAR(c->Duration(), 4, 1e-3);
    // With start and end detection on, a silence has neither.
    playbackOptions::parambool[1] = playbackOptions::parambool[2] = true;
    EXPECT_EQ(a->getstart(-1, false), 0);
    EXPECT_EQ(a->getend(b, nullptr, -1, false, nullptr, false, 0), a->Duration());
    playbackOptions::parambool[1] = playbackOptions::parambool[2] = false;
}

TEST_F(DecodersOnTheEngine, AMissingFileLeavesTheMainPlaylistAndIsReported)
{
    const Ref<plit> missing = entryOf(21, New<platform::FolderItem>(QStringLiteral("/nowhere/gone.wav")));
    auto playlist = New<plitli>();
    playlist->itemvalue.append(missing);
    mawra::sublist = New<songListsc>();
    mawra::sublist->Construct();
    mawra::sublist->Current = New<plitlivie>(playlist);
    mawra::sublist->Load(0);
    EXPECT_FALSE(filemod::Getpconv(missing, opening()));
    EXPECT_EQ(playlist->Items().size(), 0);
    ASSERT_EQ(prefmo::openfailedwin.size(), 1);
    EXPECT_TRUE(prefmo::openfailedwin[0].missing);
    EXPECT_EQ(prefmo::openfailedwin[0].kind, 0);
    EXPECT_EQ(filemod::FailCount, 1);

    // A song that stands for a recording in progress is neither opened nor
    // reported.
    const Ref<plit> recording = entryOf(22, waveFile("rec.wav", 1, 0, 0));
    recording->oso->rareMade().clRecFlag = 0;
    EXPECT_FALSE(filemod::Getpconv(recording, opening()));
    EXPECT_EQ(prefmo::openfailedwin.size(), 1);
    EXPECT_EQ(filemod::FailCount, 1);
    // A success resets the count.
    EXPECT_TRUE(filemod::Getpconv(entryOf(23, waveFile("fine.wav", 1, 0, 0)), opening()));
    EXPECT_EQ(filemod::FailCount, 0);
}

TEST_F(DecodersOnTheEngine, AWholeFileInMemoryAndDurations)
{
    const Ref<platform::FolderItem> file = waveFile("whole.wav", 2.5, 1000, 3000);
    auto mono = New<audiofiletodataoptions>();
    mono->outchans = 1;
    const Ref<audioData> data = filemod::audiofileToData(file, mono);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->lensamples, 110250);
    EXPECT_EQ(data->chans, 1);
    EXPECT_EQ(data->memwritepossamples, 110250) << "read to the end in blocks";
    EXPECT_EQ(data->data->Int16Value(0), 2000) << "the mean of both channels";
    EXPECT_EQ(data->data->Int16Value(2 * 110249), 2000);
    const Ref<audioData> stereo = filemod::audiofileToData(file, nullptr);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->chans, 2);
    EXPECT_EQ(stereo->data->Int16Value(2), 3000);
    EXPECT_FALSE(filemod::audiofileToData(New<platform::FolderItem>(QStringLiteral("/nowhere/x.wav")), nullptr));

    int rate = 0;
    EXPECT_NEAR(filemod::getduration(file, rate), 2.5, 1e-6);
    EXPECT_EQ(rate, kRate);
    // FLAC and Ogg files are asked for by their POSIX path, which the engine
    // opens only when it holds them decoded.
    rate = 7;
    const Ref<platform::FolderItem> flac = waveFile("sound.FLAC", 1, 0, 0);
    EXPECT_EQ(filemod::getduration(flac, rate), 0);
    EXPECT_EQ(rate, 7);
    EXPECT_EQ(filemod::getduration(New<platform::FolderItem>(QStringLiteral("/nowhere/x.mp3")), rate), 0);
    EXPECT_EQ(rate, 7);
}

// A file whose container announces no length (a FLAC written through a
// pipe, a WAV cut to its header): the library measures it as of unknown
// length, so its row shows none and adds nothing to the total, never the
// longest length a frame count holds; read into memory it is read to its
// end; a deck takes it with its decoded length, which the song then stores
// for its row.
TEST_F(DecodersOnTheEngine, AFileWithoutAnAnnouncedLengthIsReadToItsEndAndTheDeckStoresItsDecodedLength)
{
    const std::string piped = generatedaudio::path("sine-nolength.flac");
    ASSERT_FALSE(piped.empty()) << "the audio fixtures could not be generated";
    const std::string home = std::getenv("HOME");
    // One copy each, so that neither use shares the other's decoded file.
    const std::string inMemory = home + "/in-memory.flac";
    const std::string onDeck = home + "/on-deck.flac";
    std::filesystem::copy_file(piped, inMemory, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(piped, onDeck, std::filesystem::copy_options::overwrite_existing);
    filemod::fileExtensionsmac.append(QStringLiteral("FLAC"));
    const Ref<platform::FolderItem> cut = waveFile("cut.wav", 1, 1000, 1000);
    ASSERT_EQ(truncate(Globals::POSIXPath(cut).toUtf8().constData(), 44), 0);

    // The library's measurement: unknown, shown as the blank of an unknown
    // length.
    struct Case {
        const char* what;
        Ref<platform::FolderItem> file;
    };
    const Case cases[] = {
        {"a FLAC through a pipe", New<platform::FolderItem>(QString::fromStdString(onDeck))},
        {"a WAV cut to its header", cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int rate = 7;
        auto song = New<Song>();
        song->timev = filemod::getduration(c.file, rate);
        EXPECT_EQ(song->timev, 0);
        EXPECT_EQ(song->ValueByKey(1), QStringLiteral(" "));
    }

    // Into memory: every frame, though the file named no length.
    const Ref<audioData> data = filemod::audiofileToData(New<platform::FolderItem>(QString::fromStdString(inMemory)),
                                                         nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->lensamples, 3 * 48000);
    EXPECT_EQ(data->memwritepossamples, 3 * 48000);

    // Onto a deck: loaded with its decoded length, which its song stores.
    const auto file = New<platform::FolderItem>(QString::fromStdString(onDeck));
    const Ref<plit> entry = entryOf(31, file);
    auto deck = New<ppla>();
    deck->mainpla = 1;
    deck->Construct(QStringLiteral("main"), 0);
    int loaded = 0;
    deck->events.SongLoaded = [&] { ++loaded; };
    deck->OpenFile(file, entry, nullptr);
    EXPECT_TRUE(deck->HasContent());
    EXPECT_EQ(loaded, 1) << "the deck took the file";
    EXPECT_NEAR(deck->Duration(), 3, 1e-6);
    EXPECT_NEAR(entry->oso->timev, 3, 1e-6);
    EXPECT_EQ(entry->oso->ValueByKey(1), QStringLiteral("0:03"));
    deck->Reset(false);
    deck->Destruct();
}

} // namespace
