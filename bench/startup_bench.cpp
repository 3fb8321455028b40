// The real program's start-up, as a user feels it: the build's Zembrio binary
// started on a private X server (Xvfb) with a home folder that holds a
// generated library of 100,000 songs and 200 playlists of 500 entries (the
// library benchmark's), and with a home folder that holds no songs, in the
// same run. For each start it gives the time from the exec to the main
// window shown and laid out (its menu bar drawn, panels below it), and the
// program's resident memory at that moment; the resident memory per song is
// the difference of the two homes' medians over the song count.
//
// Both homes begin as the home a first start leaves once its window is
// closed (the licence agreed and the audio set-up done by clicks, as a user
// does them; settings, factory playlists); the library's
// files are written into a copy of it by the program's own writers in this
// process. Every start gets a fresh copy, so no start sees what an earlier
// one saved; the program is killed once measured. The window each kind
// showed last is saved as build/screens/speed-review/startup-<kind>.png
// (0 empty, 1 library).
//
// Usage: startup_bench [starts per kind (5)] [songs (100000)]
// ZEMBRIO_BENCH_BUNDLE, where set, names the bundle folder to run instead of
// the build's; ZEMBRIO_BENCH_HOMES, where set, names a folder in which the
// homes are made and left (seed, empty, full), for a profiler's own runs.
#include "app/appobject.h"
#include "bench/generatedlibrary.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "tests/app/lifecycle/xsession.h"
#include "tests/model/songs/songgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <signal.h>

namespace {

using benchlibrary::entriesPerPlaylist;
using benchlibrary::playlistCount;
constexpr qint64 windowDeadline = 60000;

QString bundleFolder()
{
    const QByteArray chosen = qgetenv("ZEMBRIO_BENCH_BUNDLE");
    return chosen.isEmpty() ? QStringLiteral(ZEMBRIO_BUNDLE_DIR) : QString::fromLocal8Bit(chosen);
}

QProcessEnvironment homeEnvironment(const QString& home, const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), QStringLiteral(ZEMBRIO_SOURCE_DIR "/tests/env/alsa-null.conf"));
    env.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
    env.remove(QStringLiteral("GLIBC_TUNABLES"));
    return env;
}

// The default skin's window background, entry 17 of its colour list.
QRgb windowColour()
{
    QFile file(bundleFolder() + QStringLiteral("/Resources/images/1_grey/Colors.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    const QStringList fields = lines.value(18).split(QLatin1Char(','));
    return qRgb(fields.value(0).toInt(), fields.value(1).toInt(), fields.value(2).toInt());
}

// The window once its first layout pass has drawn it: more than six menu
// titles (light text on the dark bar) and, below the bar, more than the
// window's own colour.
bool laidOut(const QImage& image, QRgb colour)
{
    if (image.isNull())
        return false;
    int titles = 0, lastText = -100;
    for (int x = 0; x < image.width(); ++x) {
        bool text = false;
        for (int y = 3; y < 14 && !text; ++y)
            text = qGray(image.pixel(x, y)) > 150;
        if (!text)
            continue;
        if (x - lastText > 8)
            ++titles;
        lastText = x;
    }
    int matching = 0, all = 0;
    for (int y = 40; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            ++all;
            matching += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return titles > 6 && matching * 10 < all * 9;
}

double residentMiBOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Start {
    double seconds = 0;
    double residentMiB = 0;
    QImage shown; // the window as it was measured
};

// Starts the program in the home and waits for its laid-out main window (the
// launch backdrop has the same title until the start closes it: the main
// window is the one that remains). With quit set the window is closed and
// the program left to save and end; else it is killed.
bool startOnce(const xtest::Session& x, const QString& home, bool first, Start& result)
{
    const QRgb colour = windowColour();
    QProcess process;
    process.setProcessEnvironment(homeEnvironment(home, x.displayName()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(bundleFolder() + QStringLiteral("/bin/Zembrio"), {});
    if (!process.waitForStarted(10000))
        return false;
    if (first && !x.answerFirstStart(int(windowDeadline))) {
        std::fprintf(stderr, "no licence question or audio set-up\n");
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    unsigned long window = 0;
    bool shown = false;
    while (!shown && elapsed.elapsed() < windowDeadline && process.state() == QProcess::Running) {
        QThread::msleep(5);
        window = x.findWindow(QStringLiteral("Zembrio"));
        if (window && x.countWindows(QStringLiteral("Zembrio")) == 1) {
            result.shown = x.grab(window);
            shown = laidOut(result.shown, colour);
        }
    }
    result.seconds = double(elapsed.nsecsElapsed()) / 1e9;
    result.residentMiB = residentMiBOf(process.processId());
    if (!shown) {
        std::fprintf(stderr, "no window; output:\n%s\n", process.readAll().constData());
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    if (first) {
        QThread::msleep(1000);
        x.requestClose(window);
        if (process.waitForFinished(60000))
            return process.exitCode() == 0;
    }
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(5000);
    return true;
}

bool copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

// The library of the library benchmark, written into the home's settings by
// the program's own writers.
void writeLibrary(const QString& home, int songCount)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());
    app().AfterActivate();
    Globals::Prefs = platform::New<pprefs>();
    dcst::Init();
    tabmodule::libraries().clear();
    tabmodule::libraries().append(platform::New<plitLibrary>());
    tabmodule::curlib = 0;
    Globals::MasterPlaylist = Module2::NewLivePlaylist();
    benchlibrary::addGeneratedLibrary(songCount);
    app().SaveDB(0);
    app().WritePlaylists(0);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Kind {
    const char* name;
    std::vector<double> seconds;
    std::vector<double> resident;
};

} // namespace

int main(int argc, char** argv)
{
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int songCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
    QCoreApplication application(argc, argv);
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/zembrio-startup-bench-XXXXXX"));
    const QByteArray kept = qgetenv("ZEMBRIO_BENCH_HOMES");
    const QDir homes(kept.isEmpty() ? scratch.path() : QString::fromLocal8Bit(kept));
    xtest::Session x;
    if (!scratch.isValid() || !x.ok()) {
        std::fprintf(stderr, "no scratch folder or no private X server\n");
        return 1;
    }
    const QString seed = homes.filePath(QStringLiteral("seed"));
    const QString empty = homes.filePath(QStringLiteral("empty"));
    const QString full = homes.filePath(QStringLiteral("full"));
    const QString run = homes.filePath(QStringLiteral("run"));
    QDir().mkpath(seed);
    QDir(seed).removeRecursively();
    QDir().mkpath(seed);
    Start first;
    if (!startOnce(x, seed, true, first)) {
        std::fprintf(stderr, "the first start in a fresh home did not end well\n");
        return 1;
    }
    copyFolder(seed, empty);
    copyFolder(seed, full);
    writeLibrary(full, songCount);
    std::printf("songs %d, playlists %d of %d entries; %d starts each\n", songCount, playlistCount,
                entriesPerPlaylist, starts);

    Kind kinds[] = {
        {"empty", {}, {}},
        {"library", {}, {}},
    };
    // The kinds take turns, so that a slower stretch of the machine falls on
    // all of them.
    for (int s = 0; s < starts; ++s) {
        for (int k = 0; k < 2; ++k) {
            Kind& kind = kinds[k];
            copyFolder(k == 0 ? empty : full, run);
            Start measured;
            if (!startOnce(x, run, false, measured)) {
                std::fprintf(stderr, "start %d of \"%s\" failed\n", s + 1, kind.name);
                return 1;
            }
            kind.seconds.push_back(measured.seconds);
            kind.resident.push_back(measured.residentMiB);
            // The window each kind showed last, to look at.
            const QString screens = QStringLiteral(ZEMBRIO_BUNDLE_DIR "/../screens/speed-review");
            QDir().mkpath(screens);
            measured.shown.save(screens + QStringLiteral("/startup-%1.png").arg(k), "PNG");
        }
    }
    std::printf("%-22s %28s %28s\n", "", "to the window, s (range)", "resident, MiB (range)");
    for (const Kind& kind : kinds) {
        const auto [sMin, sMax] = std::minmax_element(kind.seconds.begin(), kind.seconds.end());
        const auto [rMin, rMax] = std::minmax_element(kind.resident.begin(), kind.resident.end());
        std::printf("%-22s %8.3f (%6.3f - %6.3f)     %8.1f (%6.1f - %6.1f)\n", kind.name, median(kind.seconds), *sMin,
                    *sMax, median(kind.resident), *rMin, *rMax);
    }
    const double perSong = (median(kinds[1].resident) - median(kinds[0].resident)) * 1024.0 / songCount;
    std::printf("per song: %.2f KiB\n", perSong);
    QDir(run).removeRecursively();
    return 0;
}
