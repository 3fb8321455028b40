// The files of recordings against the recording stand-in engine: the WAV and
// AIFF headers byte for byte, files too long for their 32-bit sizes, the
// hand-over to the review window for an uncompressed save, the recordings an
// earlier run left in the audio cache folder, and the export render.

#include "tests/model/bridgetest.h"

#include "app/appobject.h"
#include "base/files/folders.h"
#include "model/bridge/recsavedialogparams.h"
#include "model/effects/effchain.h"
#include "model/transitions/mixsettings.h"
#include "platform/binarystream.h"
#include "model/bridge/bouncewin.h"
#include "model/bridge/recdonewin.h"
#include "tests/support/vorta_standin.h"
#include "model/bridge/recsettings.h"
#include "ui/main/maw.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <sys/time.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Opening for writing truncates, so a name used again in a loop starts with the new content only.
// The file is closed before the item is made, which puts all bytes on disk for the code that opens
// it next.
Ref<FolderItem> fileOf(const QString& path, const QByteArray& content)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    return New<FolderItem>(path);
}

// A file that cannot be opened reads as empty, so a comparison with expected bytes fails instead
// of stopping the test run.
QByteArray contentOf(const Ref<FolderItem>& item)
{
    QFile file(item->NativePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecordingFiles : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        folder = QDir::homePath() + QStringLiteral("/recfiles");
        QDir().mkpath(folder);
    }
    QString path(const char* name) const { return folder + QLatin1Char('/') + QString::fromUtf8(name); }

    VortaStandin engine;
    QString folder;
};

// The header is patched into an existing file of 44 reserved bytes plus samples. Its sizes come
// from the file's length unless a frame count is given.
TEST_F(RecordingFiles, WaveHeadersMatchTheGoldenBytes)
{
    struct Case {
        const char* what;
        int dataBytes;
        // Format 1 gives 32-bit float samples (tag 3), while 0 and 5 both give 16-bit integers
        // (tag 1). A frame count of 0 means the data size is taken from the file.
        std::int64_t rate, channels, format;
        std::uint32_t frames;
        const char* header;
    };
    // Numbers are little-endian. In the first case 64 data bytes give a RIFF size of 36 + 64 = 100
    // (64000000) and a byte rate of 44100 * 8 = 352800 (20620500). In the last, 100 frames of 4
    // bytes give a data size of 400 (90010000), while the RIFF size stays 100 because the file
    // still holds 64 bytes.
    const Case cases[] = {
        {"stereo float, sizes from the length", 64, 44100, 2, 1, 0,
         "52494646" "64000000" "57415645" "666d7420" "10000000" "0300" "0200" "44ac0000" "20620500" "0800" "2000"
         "64617461" "40000000"},
        {"mono 16-bit for any other format", 10, 48000, 1, 0, 0,
         "52494646" "2e000000" "57415645" "666d7420" "10000000" "0100" "0100" "80bb0000" "00770100" "0200" "1000"
         "64617461" "0a000000"},
        {"header alone: data size 0, RIFF size 36", 0, 44100, 2, 1, 0,
         "52494646" "24000000" "57415645" "666d7420" "10000000" "0300" "0200" "44ac0000" "20620500" "0800" "2000"
         "64617461" "00000000"},
        {"a frame count sizes the data, the RIFF size follows the file", 64, 44100, 2, 5, 100,
         "52494646" "64000000" "57415645" "666d7420" "10000000" "0100" "0200" "44ac0000" "10b10200" "0400" "1000"
         "64617461" "90010000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pattern differs from the zeros before it, so a header that ran past byte 44 would
        // show up in the samples.
        QByteArray samples(c.dataBytes, '\x5a');
        const Ref<FolderItem> file = fileOf(path("take.wav"), QByteArray(44, '\0') + samples);
        EXPECT_TRUE(amo::WriteWaveHeader(file, c.rate, c.channels, c.format, c.frames));
        const QByteArray written = contentOf(file);
        EXPECT_EQ(written.left(44).toHex(), hex(c.header).toHex());
        EXPECT_EQ(written.mid(44), samples) << "the samples stay as they are";
    }
    // A null item and a missing file both give a plain false. Neither raises a message, as the
    // last check of this test shows.
    EXPECT_FALSE(amo::WriteWaveHeader(nullptr, 44100, 2, 1, 0));
    EXPECT_FALSE(amo::WriteWaveHeader(New<FolderItem>(path("missing.wav")), 44100, 2, 1, 0));
    EXPECT_FALSE(QFile::exists(path("missing.wav"))) << "a header is written over an existing file only";
    EXPECT_TRUE(messages().isEmpty());
}

// Here the reserved space is 54 bytes and numbers are big-endian. The samples are 16-bit in all
// cases, so the frame count is the data length divided by twice the channels, rounded down.
TEST_F(RecordingFiles, AiffHeadersMatchTheGoldenBytes)
{
    struct Case {
        const char* what;
        int dataBytes;
        std::int64_t rate, channels;
        const char* header;
    };
    // With 16 data bytes, stereo gives 16 / 4 = 4 frames, SSND is 8 + 16 = 24 (hex 18) and FORM is
    // 46 + 16 = 62 (hex 3e). With 7 mono bytes the count rounds down to 3 frames, yet SSND (15)
    // and FORM (53) still include the odd byte.
    const Case cases[] = {
        {"stereo at 44100", 16, 44100, 2,
         "464f524d" "0000003e" "41494646" "434f4d4d" "00000012" "0002" "00000004" "0010" "400eac44000000000000"
         "53534e44" "00000018" "00000000" "00000000"},
        {"header alone: no frames, SSND 8, FORM 46", 0, 48000, 2,
         "464f524d" "0000002e" "41494646" "434f4d4d" "00000012" "0002" "00000000" "0010" "400ebb80000000000000"
         "53534e44" "00000008" "00000000" "00000000"},
        {"an odd byte is no frame", 7, 96000, 1,
         "464f524d" "00000035" "41494646" "434f4d4d" "00000012" "0001" "00000003" "0010" "400fbb80000000000000"
         "53534e44" "0000000f" "00000000" "00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray samples(c.dataBytes, '\x11');
        const Ref<FolderItem> file = fileOf(path("take.aif"), QByteArray(54, '\0') + samples);
        EXPECT_TRUE(amo::WriteAIFFHeader(file, c.rate, c.channels));
        const QByteArray written = contentOf(file);
        EXPECT_EQ(written.left(54).toHex(), hex(c.header).toHex());
        EXPECT_EQ(written.mid(54), samples);
    }
    // The rate's 80-bit field for the other common rates.
    const std::pair<std::int64_t, const char*> rates[] = {{22050, "400dac44000000000000"},
                                                           {88200, "400fac44000000000000"}};
    for (const auto& [rate, bytes] : rates) {
        const Ref<FolderItem> file = fileOf(path("rate.aif"), QByteArray(54, '\0'));
        amo::WriteAIFFHeader(file, rate, 2);
        // The rate starts at byte 28: 12 bytes of FORM header, 8 of COMM header, then channels
        // (2), frames (4) and sample size (2).
        EXPECT_EQ(contentOf(file).mid(28, 10).toHex(), QByteArray(bytes)) << rate;
    }
}

// Files past the longest recording would wrap the headers' 32-bit sizes:
// they are refused with a message and their bytes stay as they were, while a
// file of the longest recording gets its exact sizes.
TEST_F(RecordingFiles, FilesLongerThanTheLongestRecordingAreRefused)
{
    // Growing the file by its length alone writes no data. The new part reads as zeros and, where
    // the file system supports sparse files, takes almost no disk space.
    const auto sparse = [&](const char* name, std::int64_t length) {
        const Ref<FolderItem> file = fileOf(path(name), {});
        std::filesystem::resize_file(file->NativePath().toStdString(), std::uintmax_t(length));
        return file;
    };
    const std::int64_t longest = amo::RecMaxFrames;
    // Without this the casts to 32 bits below would cut the expected sizes, and a wrapped header
    // could pass as correct.
    ASSERT_LT(44 + longest * 8, std::int64_t(1) << 32);

    const Ref<FolderItem> fits = sparse("fits.wav", 44 + longest * 8);
    EXPECT_TRUE(amo::WriteWaveHeader(fits, 48000, 2, 1, 0));
    {
        // Only the two size fields are read, since contentOf would load the whole file into
        // memory. The block drops the stream before the file is removed at the end.
        const Ref<platform::BinaryStream> in = platform::BinaryStream::Open(*fits);
        in->SetLittleEndian(true);
        in->SetPosition(4);
        EXPECT_EQ(in->ReadUInt32(), std::uint32_t(36 + longest * 8));
        in->SetPosition(40);
        EXPECT_EQ(in->ReadUInt32(), std::uint32_t(longest * 8));
    }
    EXPECT_TRUE(messages().isEmpty());

    // Each file is one frame over the limit: 8 bytes more for stereo float, 4 for stereo 16-bit.
    // The AIFF file is about half as long as the accepted WAV file and is refused all the same, so
    // the limit counts frames, not bytes.
    const Ref<FolderItem> wave = sparse("long.wav", 44 + (longest + 1) * 8);
    EXPECT_FALSE(amo::WriteWaveHeader(wave, 48000, 2, 1, 0));
    const Ref<FolderItem> aiff = sparse("long.aif", 54 + (longest + 1) * 4);
    EXPECT_FALSE(amo::WriteAIFFHeader(aiff, 48000, 2));
    for (const Ref<FolderItem>& file : {wave, aiff}) {
        // Reads just the first 54 bytes, which cover the longer of the two headers.
        QFile raw(file->NativePath());
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_EQ(raw.read(54), QByteArray(54, '\0')) << "nothing written";
    }
    // One message for each refused file. The fatal check also protects the index on the next line.
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("too long")));
    for (const char* name : {"fits.wav", "long.wav", "long.aif"})
        QFile::remove(path(name));
}

TEST_F(RecordingFiles, AnUncompressedSaveGoesToOneReviewWindow)
{
    // The pointer serves as an identity only: the test compares its address and must not let
    // anything read through it.
    auto* handle = reinterpret_cast<convs*>(0x1234);
    const Ref<FolderItem> destination = New<FolderItem>(folder);
    amo::RecSaveUncompressed(handle, destination, QStringLiteral("render.wav"), nullptr,
                             QStringLiteral("compLayer"), 3, 1, 1);
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(RecDoneWin::openWindows().size(), 1);
    const Ref<RecDoneWin> window = RecDoneWin::openWindows().first();
    EXPECT_TRUE(amo::IsRecordingEditor);
    EXPECT_EQ(window->handle, handle);
    // The window is not told these values by the test. They come from the arguments of the save,
    // apart from the stop option, which the save sets itself.
    EXPECT_EQ(window->stopOpt, 2);
    EXPECT_EQ(window->uncompFormat, 1);
    EXPECT_EQ(window->AftermodeStr, QStringLiteral("compLayer"));
    EXPECT_EQ(window->afterModeN, 3);
    EXPECT_EQ(window->DirectSaveName, QStringLiteral("render.wav"));
    EXPECT_EQ(window->DirectSaveFolder, destination);
    EXPECT_EQ(window->params->childmultiple, 1);
    EXPECT_FALSE(window->shown) << "hidden";

    // While it is open, a second save opens no window and frees its
    // recording, which nobody would own.
    VortaStandin::clear();
    // A different address lets the log prove that the second recording is the one freed, and that
    // the first, owned by the open window, is left alone.
    auto* second = reinterpret_cast<convs*>(0x5678);
    amo::RecSaveUncompressed(second, destination, QStringLiteral("other.wav"), nullptr, QString(), 0, 0, 0);
    EXPECT_EQ(RecDoneWin::openWindows().size(), 1);
    EXPECT_EQ(VortaStandin::calls({"conv_delete"}), Log{VortaStandin::line("conv_delete", second)});
    window->handle = nullptr; // not a real reader
    // The list of open windows is static, so a window left in it would make a later save in
    // another test count as the second one.
    RecDoneWin::openWindows().clear();
}

// The engine's files an earlier run left in the audio cache folder.
class LeftRecordings : public RecordingFiles {
protected:
    // The base set-up runs first because the cache path is built from the application's name. The
    // list is emptied so that only files found by this test's own scan are in it.
    void SetUp() override
    {
        RecordingFiles::SetUp();
        amo::recFilesPrevious.clear();
        cache = QDir::homePath() + QStringLiteral("/.local/share/") + app().appname1;
        QDir().mkpath(cache);
    }
    void TearDown() override
    {
        amo::recFilesPrevious.clear();
        QDir(cache).removeRecursively();
        RecordingFiles::TearDown();
    }
    // The default content is 44 zero bytes, the reserved header with no samples after it, enough
    // for tests that look only at names.
    Ref<FolderItem> inCache(const QString& name, const QByteArray& content = QByteArray(44, '\0'))
    {
        return fileOf(cache + QLatin1Char('/') + name, content);
    }
    // Sorted by name, so the expected lists in the tests must be written in that order too.
    QStringList cacheNames() const { return QDir(cache).entryList(QDir::Files, QDir::Name); }

    QString cache;
};

// The scan sorts files by the start of their names. Those beginning with "temp" are deleted,
// "rectempdata" files are kept and offered, and "unsavedrec_" files are kept without being offered
// until they grow too old. Other files are left alone.
TEST_F(LeftRecordings, StartClearsTheCacheAndCollectsTheRecordings)
{
    // First a run over an empty cache: the list stays empty, and asking with an empty list must
    // return without a dialog.
    app().ClearAnyOldAudioData();
    EXPECT_TRUE(amo::recFilesPrevious.isEmpty());
    app().unfinishedaudio_askSave();
    EXPECT_TRUE(windows.questions.isEmpty()) << "nothing to offer, nothing asked";

    inCache(QStringLiteral("rectempdata1"));
    inCache(QStringLiteral("rectempdata2"));
    inCache(QStringLiteral("tempdata7"));
    // Shares only the letters "temp" with the engine's files and is deleted as well, so the rule
    // goes by that short beginning.
    inCache(QStringLiteral("temperature.txt"));
    inCache(QStringLiteral("unsavedrec_rectempdata0.wav"));
    inCache(QStringLiteral("notes.txt"));
    // A kept recording older than 42 hours, where the file system lets the
    // test date it back.
    const Ref<FolderItem> old = inCache(QStringLiteral("unsavedrec_old.wav"));
    // Access and modification time are both set to 43 hours ago, one hour past the limit.
    const struct timeval past[2] = {{time(nullptr) - 43 * 3600, 0}, {time(nullptr) - 43 * 3600, 0}};
    ::utimes(old->NativePath().toLocal8Bit().constData(), past);
    // Age is judged by the creation date, which utimes cannot change on file systems that store a
    // separate birth time. There the file still counts as new and the scan keeps it, so the
    // expectation below depends on this flag.
    const bool datable = old->CreationDate()->TotalSeconds() < platform::Date::Now().TotalSeconds() - 42 * 3600;

    app().ClearAnyOldAudioData();
    QStringList kept = {QStringLiteral("notes.txt"), QStringLiteral("rectempdata1"), QStringLiteral("rectempdata2"),
                        QStringLiteral("unsavedrec_rectempdata0.wav")};
    // Index 3 is its place in name order, after rectempdata2 and before
    // unsavedrec_rectempdata0.wav.
    if (!datable)
        kept.insert(3, QStringLiteral("unsavedrec_old.wav"));
    EXPECT_EQ(cacheNames(), kept);
    ASSERT_EQ(amo::recFilesPrevious.size(), 2);
    EXPECT_EQ(amo::recFilesPrevious[0]->Name(), QStringLiteral("rectempdata2")) << "last item first";
    EXPECT_EQ(amo::recFilesPrevious[1]->Name(), QStringLiteral("rectempdata1"));

    // "Yes" saves; the choice of format and folder follows.
    windows.Script(ScriptedWindows::PressButton(2));
    // The first Escape answers the format question, and the folder choice still opens. The second
    // Escape closes that, which leads to the question whether to cancel, and button 2 confirms it.
    windows.Script(ScriptedWindows::PressEscape());
    windows.Script(ScriptedWindows::PressEscape());
    windows.Script(ScriptedWindows::PressButton(2)); // cancel saving
    app().unfinishedaudio_askSave();
    // Three questions for four answers: the folder choice is recorded in a list of its own.
    ASSERT_EQ(windows.questions.size(), 3);
    EXPECT_EQ(windows.questions[0].message, QStringLiteral("Save unfinished recorded audio from previous session?"));
    EXPECT_EQ(windows.questions[1].captions[1], QStringLiteral("16-bit"));
    EXPECT_EQ(windows.questions[2].message,
              QStringLiteral("Are you sure you want to cancel saving the recorded audio?"));
    ASSERT_EQ(windows.folderChoices.size(), 1);
    EXPECT_EQ(windows.folderChoices[0].prompt, QStringLiteral("Select a folder for the recorded audio files"));
    EXPECT_TRUE(cacheNames().contains(QStringLiteral("rectempdata1"))) << "a cancelled save keeps every recording";
}

// Saying no to the offer leads to a second question, and no again turns the recording into a WAV
// file that stays in the cache. No audio is lost by declining.
TEST_F(LeftRecordings, DeclinedTwiceTheyAreKeptAsWaveFiles)
{
    // Two stereo frames, 16 bytes, with distinct values so that a changed order or sign would be
    // noticed.
    QByteArray floats;
    for (float value : {0.25f, -0.25f, 0.5f, -0.5f})
        floats.append(reinterpret_cast<const char*>(&value), 4);
    inCache(QStringLiteral("rectempdata1"), QByteArray(44, '\0') + floats);
    // Takes the name the kept recording would get, so the new file has to become _2 and the older
    // one must survive.
    inCache(QStringLiteral("unsavedrec_rectempdata1.wav"));
    app().ClearAnyOldAudioData();
    windows.Script(ScriptedWindows::PressButton(1));
    windows.Script(ScriptedWindows::PressButton(1));
    app().unfinishedaudio_askSave();
    EXPECT_EQ(windows.questions.size(), 2);
    // The original name is gone: the recording is now in the cache only under its new name.
    EXPECT_EQ(cacheNames(), (QStringList{QStringLiteral("unsavedrec_rectempdata1.wav"),
                                         QStringLiteral("unsavedrec_rectempdata1_2.wav")}));
    const QByteArray kept = contentOf(New<FolderItem>(cache + QStringLiteral("/unsavedrec_rectempdata1_2.wav")));
    EXPECT_EQ(kept.left(4), QByteArray("RIFF"));
    // Bytes 20 and 21 of a WAV header hold the format tag, where 3 stands for floating point.
    EXPECT_EQ(kept.mid(20, 2).toHex(), QByteArray("0300")) << "32-bit float";
    EXPECT_EQ(kept.mid(44), floats);

    // Emptied by hand so that whatever is listed afterwards can only come from the new scan. Both
    // kept names contain "rectempdata1" but do not begin with it, so neither is collected.
    amo::recFilesPrevious.clear();
    app().ClearAnyOldAudioData();
    EXPECT_TRUE(amo::recFilesPrevious.isEmpty()) << "a kept recording is not offered again";
}

// The export render against the stand-in: the engine's bounce mode, the
// headphone system off, the timer slowed and everything put back.
class ExportRender : public BridgeTest {
protected:
    // Puts the global state an export touches into a known condition. The period of 39 is the
    // value the tests look for when they check that the timer was restored or never slowed, and
    // the export window is closed so that its shown flag starts as false.
    void SetUp() override
    {
        BridgeTest::SetUp();
        VortaStandin::clear();
        amo::syshap[0] = reinterpret_cast<SC*>(0x10);
        amo::RealtimePlaylistBeforeBounce = false;
        maw::timerPeriod = 39;
        bouncewin::Closeme();
    }
    VortaStandin engine;
};

// Follows one export through start, a repeated start and stop, comparing the engine log at each
// step. The log is cleared between steps, so each comparison covers one step only.
TEST_F(ExportRender, StartAndStopSwitchTheEngineAndTheProgram)
{
    amo::syshap[1] = reinterpret_cast<SC*>(0x20);
    // Switched on beforehand so that the start has something to remember and turn off, and the
    // stop has something to bring back.
    Globals::SetRealtimeAutoList(true, true);
    amo::StartBounce(0);
    EXPECT_TRUE(amo::IsRecording);
    EXPECT_EQ(maw::timerPeriod, 800);
    EXPECT_TRUE(bouncewin::shown);
    EXPECT_EQ(Globals::MixModeValue, 2);
    EXPECT_FALSE(Globals::RealtimeAutoListT());
    EXPECT_TRUE(amo::RealtimePlaylistBeforeBounce);
    const Log started = VortaStandin::calls({"SoundSystem_LockBounce", "SoundSystem_SetBounceMode",
                                             "SoundSystem_SetOff", "SC_tailStop"});
    // The order counts. Tails end on both systems first, then the bounce mode of the main system
    // and the switching off of the headphones happen between taking and releasing the bounce lock.
    EXPECT_EQ(started, (Log{VortaStandin::line("SC_tailStop", amo::syshap[0]),
                            VortaStandin::line("SC_tailStop", amo::syshap[1]),
                            VortaStandin::line("SoundSystem_LockBounce", amo::syshap[0], true),
                            VortaStandin::line("SoundSystem_SetBounceMode", amo::syshap[0], true),
                            VortaStandin::line("SoundSystem_SetOff", amo::syshap[1], true),
                            VortaStandin::line("SoundSystem_LockBounce", amo::syshap[0], false)}));

    // A second start while it renders changes nothing.
    VortaStandin::clear();
    // The engine is made to report a render in progress, and it is that answer which must stop the
    // second start before it sends any switching call.
    VortaStandin::result("SC_IsBouncing", 1);
    amo::StartBounce(0);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_", "SC_tailStop"}), Log{});
    // The answer would otherwise stay in force for the stop that follows.
    VortaStandin::result("SC_IsBouncing", 0);

    VortaStandin::clear();
    // The return value says whether the real-time playlist was brought back, here true because the
    // start had remembered it as on.
    EXPECT_TRUE(amo::StopBounce(0, 0)) << "the real-time playlist was on";
    EXPECT_TRUE(Globals::RealtimeAutoListT());
    EXPECT_EQ(maw::timerPeriod, 39);
    EXPECT_FALSE(bouncewin::shown);
    EXPECT_EQ(Globals::MixModeValue, 2) << "the mix mode stays automatic";
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetBounceMode", "SoundSystem_SetOff"}),
              (Log{VortaStandin::line("SoundSystem_SetBounceMode", amo::syshap[0], false),
                   VortaStandin::line("SoundSystem_SetOff", amo::syshap[1], false)}));

    // A pause of kind 2 ended the render: the real-time playlist stays off.
    Globals::SetRealtimeAutoList(true, false);
    // The remembered value is set to true again on purpose, so the kind 2 passed to the stop is
    // the only thing that can keep the playlist off.
    amo::RealtimePlaylistBeforeBounce = true;
    EXPECT_FALSE(amo::StopBounce(0, 2));
    EXPECT_FALSE(Globals::RealtimeAutoListT());
}

// Three attempts to start: refused by the user, agreed to by the user, and blocked by an open
// review window.
TEST_F(ExportRender, ARunningRecordingIsDiscardedOnlyWhenTheUserAgrees)
{
    amo::IsRecording = true;
    // Gives the running recording a length, so there is audio that the export would throw away.
    VortaStandin::result("SoundSystem_GetRecordPosition", 44100);
    windows.Script(ScriptedWindows::PressButton(1)); // "No"
    amo::StartBounce(0);
    EXPECT_TRUE(amo::IsRecording);
    EXPECT_EQ(maw::timerPeriod, 39);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetBounceMode", "SoundSystem_RecordStop"}), Log{});
    // Fatal, so that the question is only read when it exists.
    ASSERT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(windows.questions[0].message,
              QStringLiteral("Recording needs to be stopped before export, discard recorded audio output?"));

    // The recording is still running after the refusal, so the second start asks again and needs
    // an answer of its own.
    windows.Script(ScriptedWindows::PressButton(2)); // "Yes"
    amo::StartBounce(0);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_RecordStop"}).size(), 1u);
    // The log has not been cleared since the test began, so this also proves that the refused
    // attempt sent no bounce mode call: there is exactly one over both starts.
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetBounceMode"}),
              Log{VortaStandin::line("SoundSystem_SetBounceMode", amo::syshap[0], true)});
    EXPECT_EQ(amo::preventRec, 0);
    EXPECT_TRUE(amo::IsRecording) << "the render records";

    // With a review window open the export does not start.
    VortaStandin::clear();
    // With the recording flag off, only the review window can be what holds the export back.
    amo::IsRecording = false;
    amo::IsRecordingEditor = true;
    amo::StartBounce(0);
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetBounceMode"}), Log{});
    // The flag is global and would block exports in tests that run later in the same process.
    amo::IsRecordingEditor = false;
}

TEST_F(ExportRender, StoppingTailsResetsTheChainsOfDecksFAndG)
{
    amo::stopTails();
    EXPECT_EQ(VortaStandin::calls({"SC_tailStop"}), Log{VortaStandin::line("SC_tailStop", amo::syshap[0])})
        << "no headphone system, one call";
    EXPECT_FALSE(VortaStandin::calls({"effChain_reset"}).empty());
}

} // namespace
