// Resident memory over a long automatic mix. The real program starts in this
// process as its own main() starts it (drawn dialogs, the open event in the
// event loop), in a fresh home, on a JACK server of its own with the dummy
// device (48 kHz, 512 frames). Folders of ten short generated
// tracks (WAV, FLAC and MP3 where ffmpeg is installed) are dropped on the
// library list and added to the main playlist, a new folder whenever fewer
// than four entries are left to play, so no song plays twice; AUTO on and
// the mix started. Every minute it prints the minute, the resident memory,
// the heap in use, the hand-overs so far and the library's songs.
//
// Usage: automix_memory_bench [minutes (default 30)] [seconds per track (default 30)]
// ZEMBRIO_BENCH_BUNDLE, where set, names the bundle folder to run instead of
// the build's.

#include "bench/jackdummy.h"
#include "bench/resident.h"
#include "tests/support/outsidedrop.h"
#include "tests/support/wavefile.h"

#include "app/appobject.h"
#include "app/lifecycle/unhandledexception.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalsettings.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/guard.h"
#include "platform/softlib.h"
#include "program/zembrioapplication.h"
#include "tools/toolsteps.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/dialogs/openfailedwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/library/artwork/artworkscanwin.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/assembly/applicationhooks.h"
#include "ui/main/assembly/interfaceanswers.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using platform::Ref;

namespace {

constexpr int kTracks = 10;
constexpr std::uint32_t kRate = 48000;

// The heap in use: its small blocks and the large ones malloc maps on their
// own.
double heapMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
}

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// Tones of the length numbered from first on, each of its own pitch; every
// third one FLAC and every third after it MP3 where ffmpeg converts them.
QStringList writeTracks(const QString& folder, int first, int count, double seconds)
{
    QDir().mkpath(folder);
    const bool ffmpeg = !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
    QStringList files;
    for (int t = first; t < first + count; ++t) {
        const double frequency = 220.0 * std::pow(2.0, (t % 24) / 12.0);
        const QString wave = QStringLiteral("%1/%2 tone.wav").arg(folder).arg(t + 1, 4, 10, QLatin1Char('0'));
        const auto frames = std::uint32_t(std::lround(seconds * kRate));
        writeWave16(wave.toStdString(), frames, kRate, [frequency](std::uint32_t i) {
            // A beat every half second over the tone, so the tracks have a tempo.
            const double beat = (i % (kRate / 2)) < kRate / 40 ? 1.0 : 0.4;
            const auto s = std::int16_t(9000 * beat * std::sin(2 * M_PI * frequency * i / double(kRate)));
            return std::pair{s, s};
        });
        const char* kind = t % 3 == 1 ? "flac" : t % 3 == 2 ? "mp3" : nullptr;
        if (ffmpeg && kind) {
            QString converted = wave;
            converted.replace(QStringLiteral(".wav"), QLatin1Char('.') + QLatin1String(kind));
            const int status = QProcess::execute(
                QStringLiteral("ffmpeg"), {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                                           QStringLiteral("-i"), wave, QStringLiteral("-metadata"),
                                           QStringLiteral("title=Tone %1").arg(t + 1), converted});
            if (status == 0) {
                QFile::remove(wave);
                files << converted;
                continue;
            }
        }
        files << wave;
    }
    return files;
}

QWidget* canvas() { return Globals::mainWindow->interf->canvas(); }

// The folder dragged in from outside and dropped on the point of the canvas.
bool dropFolder(const QString& folder, QPoint at)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    return guitest::dropFromOutside(canvas(), data, at);
}

// The JACK server's output chosen for master and headphones, as the audio
// preferences choose a device, and the sound system restarted on it.
bool restartOnJack()
{
    Ref<Device> jack;
    waitUntil(
        [&] {
            amo::GetOutputs();
            for (const Ref<Device>& device : amo::OutputDevice)
                if (device->Name == QStringLiteral("system"))
                    jack = device;
            return bool(jack);
        },
        10000);
    if (!jack)
        return false;
    amo::CurrentOutput = platform::New<Device>(jack->Name, 0, 0, 0);
    amo::CurrentCueOutput = amo::CurrentOutput->Duplicate();
    app().RestartSoundSystem();
    return amo::audioStartupOK;
}

// A folder of new tracks written, dropped on the library list and, once the
// library holds them, appended to the main playlist: every song of the mix
// is one of its own, as in a long mix from a large library.
bool addTracks(const QString& home, int& written, double seconds)
{
    const QString folder = QStringLiteral("%1/tracks/%2").arg(home).arg(written / kTracks, 3, 10, QLatin1Char('0'));
    writeTracks(folder, written, kTracks, seconds);
    written += kTracks;
    const Ref<songListsc> library = mawra::tlist;
    const std::int64_t before = library->ListCount();
    const QPoint middle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
    if (!dropFolder(folder, middle) || !waitUntil([&] { return library->ListCount() == before + kTracks; }, 30000)) {
        std::fprintf(stderr, "the library took %lld of %d new tracks\n", (long long)(library->ListCount() - before),
                     kTracks);
        return false;
    }
    std::vector<Ref<plit>> entries;
    for (std::int64_t row = 0; row < library->ListCount(); ++row) {
        const Ref<plit> entry = library->plit(row);
        if (entry && entry->oso && QUrl(entry->oso->path()).toLocalFile().startsWith(folder + QLatin1Char('/')))
            entries.push_back(entry);
    }
    mawra::sublist->Addrows(entries);
    return true;
}

int run(int minutes, double trackSeconds)
{
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/zembrio-automix-memory-XXXXXX"));
    const QString home = scratch.path() + QStringLiteral("/home");
    for (const char* folder : {"", "/.config", "/.local/share", "/.cache"})
        QDir().mkpath(home + QLatin1String(folder));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSA_CONFIG_PATH", ZEMBRIO_SOURCE_DIR "/tests/env/alsa-null.conf");
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());

    JackDummy jack("zembrio-automix-memory");
    if (!jack.started() || !jack.answers()) {
        std::fprintf(stderr, "jackd did not start or does not answer (package jackd2)\n");
        return 1;
    }

    int argc = 1;
    char name[] = "automix_memory_bench";
    char* argv[] = {name, nullptr};
    // The build's bundle, or a copy of one (to measure an older build beside
    // the present one).
    const QByteArray bundle = qgetenv("ZEMBRIO_BENCH_BUNDLE");
    platform::SetExecutableDirectory(bundle.isEmpty() ? std::string(ZEMBRIO_BUNDLE_DIR "/bin")
                                                      : bundle.toStdString() + "/bin");
    ZembrioApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applifecycle::InstallUnhandledExceptionHandler();
    maw::InstallModelRequests();
    windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1920, 1080, 0, 25, 1920, 1055}}; });
    static DrawnWindows windows;
    windows.actionBuffer = &maw::DialogAnswer;
    SetWindows(&windows);
    openfailedwin::Install();
    artworkscanwin::Install();
    InstallInterfaceAnswers();
    installApplicationHooks();
    installToolSteps();
    QTimer::singleShot(0, [] { app().Event_Open(); });
    if (!waitUntil([] { return app().LaunchFinished && Globals::mainWindow; }, 180000)) {
        std::fprintf(stderr, "the program did not finish its start\n");
        return 1;
    }
    Globals::mainWindow->window->resize(1600, 1050);
    QTest::qWait(300);
    if (!restartOnJack()) {
        std::fprintf(stderr, "the sound system did not start on the JACK server\n");
        return 1;
    }

    int written = 0;
    if (!addTracks(home, written, trackSeconds))
        return 1;
    const Ref<songListsc> playlist = mawra::sublist;
    Globals::SetMixMode(false, 2);
    QTest::qWait(500);
    Globals::mainWindow->StartPlaylist();
    if (!waitUntil([] { return mawra::pla[0]->IsPlaying() || mawra::pla[1]->IsPlaying(); }, 20000)) {
        std::fprintf(stderr, "the automatic mix did not start\n");
        return 1;
    }

    std::printf("tracks of %.0f s, %d at a time; minutes: %d\n", trackSeconds, kTracks, minutes);
    std::printf("minute  RSS MiB  heap MiB  hand-overs  library\n");
    std::printf("%6d  %7.1f  %8.1f  %10d\n", 0, residentMiB(), heapMiB(), 0);
    std::fflush(stdout);
    int handovers = 0;
    std::int64_t playing = Globals::NowPlaying;
    QElapsedTimer clock;
    clock.start();
    for (int minute = 1; minute <= minutes; ++minute) {
        while (clock.elapsed() < minute * 60000LL) {
            QTest::qWait(250);
            if (Globals::NowPlaying != playing) {
                playing = Globals::NowPlaying;
                ++handovers;
            }
            if (playlist->ListCountAudio() - playlist->rTopRow < 4 && !addTracks(home, written, trackSeconds))
                return 1;
        }
        std::printf("%6d  %7.1f  %8.1f  %10d  %7lld\n", minute, residentMiB(), heapMiB(), handovers,
                    (long long)mawra::tlist->ListCount());
        std::fflush(stdout);
    }
    const bool mixing = mawra::pla[0]->IsPlaying() || mawra::pla[1]->IsPlaying();

    // The program's own quit: the engine stops before the decks go.
    const Ref<maw> window = Globals::mainWindow;
    window->PrepareToClosef();
    amo::Shutdown();
    window->PrepareToClose();
    amo::Unprepare();
    Globals::mainWindow = nullptr;
    if (window->interf)
        window->interf->Destruct(0);
    window->window = nullptr;
    if (!mixing) {
        std::fprintf(stderr, "the mix had stopped by the end\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 30;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 30;
    if (minutes <= 0 || seconds < 10) {
        std::fprintf(stderr, "usage: %s [minutes (default 30)] [seconds per track, 10 or more (default 30)]\n",
                     argv[0]);
        return 2;
    }
    return run(minutes, seconds);
}
