// Writers killed half-way through a file: the tempo-mode preset writer, the
// file copy and the saving of a recording an earlier run left (as 16-bit
// AIFF and as 32-bit float WAV) each write through a temporary file beside
// the target. A writer killed when its file reaches half its size (the file
// size limit ends the process there) leaves the old file as it was, or no
// file where there was none; the next run writes it whole, and no temporary
// file of the dead writer is left once another writer works in that folder.

#include "tests/model/bridgetest.h"

#include "app/appobject.h"
#include "base/files/safereplace.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "platform/softlib.h"
#include "tests/platform/scratch.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

constexpr int kRate = 44100;

// Runs the write in a child process whose files may grow to `limit` bytes:
// the write that would pass it ends the process (SIGXFSZ). The signal that
// ended it, or 0 when it returned.
int killedAt(qint64 limit, const std::function<void()>& write)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit size{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &size);
        write();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

void inChild(const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

QStringList visibleFiles(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
QStringList temporaryFiles(const QString& folder)
{
    return QDir(folder).entryList({safereplace::temporaryPrefix() + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
}

struct Writer {
    const char* what;
    QString folder;
    QString target;       // the file's name in the folder
    QByteArray old;       // what the target held before; empty: nothing there
    std::function<void()> write;
    std::function<void()> prepare = [] {}; // before each run, in this process
};

class KilledWriters : public BridgeTest {
protected:
    static void SetUpTestSuite() { platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin"); }
    void SetUp() override
    {
        BridgeTest::SetUp();
        amo::recFilesPrevious.clear();
        cache = QDir::homePath() + QStringLiteral("/.local/share/") + app().appname1;
        saved = QDir::homePath() + QStringLiteral("/saved");
        QDir(cache).removeRecursively();
        QDir(saved).removeRecursively();
        QDir().mkpath(cache);
        QDir().mkpath(saved);
    }

    // An engine recording file: 44 reserved bytes, then a second of stereo
    // float frames.
    void recording(const QString& name)
    {
        QByteArray bytes(44, '\0');
        for (int i = 0; i < kRate; ++i) {
            const float value = 0.5f * float(std::sin(2 * M_PI * 441 * i / kRate));
            for (float sample : {value, -value}) {
                char le[4];
                qToLittleEndian(sample, le);
                bytes.append(le, 4);
            }
        }
        writeFile(cache + QLatin1Char('/') + name, bytes);
    }

    // Saves the left recordings as the start-up offers it, in the format of
    // that button (1: 16-bit AIFF, 2: 32-bit float WAV), into `saved`.
    void saveLeftRecordings(int formatButton)
    {
        app().ClearAnyOldAudioData();
        windows.Script(ScriptedWindows::PressButton(2));
        windows.Script(ScriptedWindows::PressButton(formatButton));
        windows.Script(ScriptedWindows::Type(saved));
        app().unfinishedaudio_askSave();
    }

    // Kills the writer at half its file, checks what it left, then runs it
    // whole.
    void check(const Writer& w, qint64 wholeSize)
    {
        SCOPED_TRACE(w.what);
        const QString target = w.folder + QLatin1Char('/') + w.target;
        if (!w.old.isEmpty())
            writeFile(target, w.old);
        const QStringList before = visibleFiles(w.folder);
        w.prepare();
        EXPECT_EQ(killedAt(wholeSize / 2, w.write), SIGXFSZ) << "the writer was not stopped half-way";
        EXPECT_EQ(visibleFiles(w.folder), before) << "a file appeared or went";
        if (w.old.isEmpty())
            EXPECT_FALSE(QFile::exists(target));
        else
            EXPECT_EQ(fileBytes(target), w.old);

        w.prepare();
        inChild(w.write);
        EXPECT_EQ(QFileInfo(target).size(), wholeSize);
        // The next writer in the folder removes what the dead one left.
        inChild([&w] { FileReplacement(New<FolderItem>(w.folder + QStringLiteral("/probe"))).Discard(); });
        EXPECT_EQ(temporaryFiles(w.folder), QStringList());
    }

    QString cache;
    QString saved;
};

} // namespace

TEST_F(KilledWriters, TheTempoModePresetWriterLeavesTheOldPreset)
{
    const QString folder = QDir::homePath() + QStringLiteral("/presets");
    QDir().mkpath(folder);
    const auto write = [folder] {
        auto define = New<tempoModeDefine>();
        define->Load(1);
        define->factoryreset();
        tempomodefactorypreset preset;
        preset.td = define;
        preset.file = New<FolderItem>(folder + QStringLiteral("/02_Split"));
        preset.writefile();
    };
    inChild(write);
    const qint64 size = QFileInfo(folder + QStringLiteral("/02_Split")).size();
    ASSERT_GT(size, 16);
    QFile::remove(folder + QStringLiteral("/02_Split"));
    check({"tempo-mode preset", folder, QStringLiteral("02_Split"), QByteArray(40, 'o'), write}, size);
}

TEST_F(KilledWriters, AFileCopyLeavesNoHalfCopy)
{
    const QString folder = QDir::homePath() + QStringLiteral("/copies");
    QDir().mkpath(folder);
    writeFile(QDir::homePath() + QStringLiteral("/original"), QByteArray(200000, 'c'));
    const auto write = [folder] {
        New<FolderItem>(QDir::homePath() + QStringLiteral("/original"))->CopyFileTo(*New<FolderItem>(folder + QStringLiteral("/copy")));
    };
    check({"file copy", folder, QStringLiteral("copy"), {}, write}, 200000);
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/copy")), QByteArray(200000, 'c'));
}

TEST_F(KilledWriters, SavingALeftRecordingLeavesNoHalfFile)
{
    // A second of stereo audio: 176,400 bytes of 16-bit samples after the
    // AIFF header, 352,800 of floats after the WAV header.
    struct Format {
        const char* what;
        int button;
        const char* name;
        qint64 size;
    };
    for (const Format f : {Format{"16-bit AIFF", 1, "zembrio_unfinished_rec.aif", 54 + kRate * 4},
                           Format{"32-bit float WAV", 2, "zembrio_unfinished_rec.wav", 44 + kRate * 8}}) {
        const auto write = [this, f] { saveLeftRecordings(f.button); };
        const auto prepare = [this] { recording(QStringLiteral("rectempdata1")); };
        check({f.what, saved, QString::fromLatin1(f.name), {}, write, prepare}, f.size);
        QDir(saved).removeRecursively();
        QDir().mkpath(saved);
    }
}
