// Saves killed at random instants. A driver process saves two states in
// turn, again and again (the playlist files, the song database with its
// pools, the settings with their sections), and the test kills it with
// SIGKILL at a random instant; then a fresh process loads everything, and
// every component must be whole in one of the two states: the song
// database, each library's playlist folder, the program's lists, the fade
// templates, the tabs, the value dictionaries and "ppreffs". No renamed
// playlist comes back twice, no deleted template, tab or library returns,
// and once the next save has run no temporary file or journal is left.
//
// The suite kills the driver a few dozen times; ZEMBRIO_KILLED_SAVES sets
// another count (200 for a longer run by hand).
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "tests/app/library/librarytest.h"
#include "tests/app/settingstest.h"
#include "model/library/libfunctions.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"

#include <QDir>
#include <QDirIterator>

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <thread>

using platform::New;
using platform::Ref;

namespace {

// The two states. State 1 renames "Warm-up A" to "Warm-up B" (a new file
// name at the same position), drops a playlist, a fade template and a tab,
// adds a third library, gives the songs other texts and turns a setting.
// It is built on a fresh program, so that nothing loaded before (songs the
// playlists of the other state know) mixes in.
void buildState(int state)
{
    freshProgram();
    const int libraries = state == 0 ? 2 : 3;
    tabmodule::libraries().clear();
    for (int l = 0; l < libraries; ++l) {
        tabmodule::libraries().append(New<plitLibrary>());
        tabmodule::curlib = l;
        const Ref<plitLibrary>& library = tabmodule::curlibp();
        library->library->Name(QStringLiteral("Library %1 of state %2").arg(l).arg(state));
        QList<Ref<Song>> songs;
        for (int s = 0; s < 3; ++s) {
            auto song = New<Song>();
            song->path(QStringLiteral("/music/%1/track %2.mp3").arg(l).arg(s));
            song->titlevalue = QStringLiteral("Track %1").arg(s);
            song->artist(QStringLiteral("Artist %1 of state %2").arg(s).arg(state));
            song->genre(QStringLiteral("Genre of state %1").arg(state));
            LibFunctions::AddTrackToDB(song, false, true, 0);
            songs.append(song);
        }
        if (l == 0) {
            library->playlist = {playlistOf(QStringLiteral("Opening"), {songs[0]}),
                                 playlistOf(QStringLiteral("Friday Mix"), {songs[1], songs[2]}),
                                 playlistOf(state == 0 ? QStringLiteral("Warm-up A") : QStringLiteral("Warm-up B"),
                                            {songs[2]})};
            if (state == 0)
                library->playlist.append(playlistOf(QStringLiteral("Late"), {songs[0], songs[1]}));
        } else {
            library->playlist = {playlistOf(QStringLiteral("Crate %1").arg(l), {songs[l % 3]})};
            if (state == 1)
                library->playlist.append(playlistOf(QStringLiteral("Jazz"), {songs[0]}));
        }
        // The same ids at every save of a state.
        for (qsizetype p = 0; p < library->playlist.size(); ++p)
            library->playlist[p]->UniqueID = 1000 * (state + 1) + 100 * l + p;
    }
    tabmodule::curlib = 0;
    Globals::MasterPlaylist->itemvalue.clear();
    for (int e = 0; e <= state; ++e)
        Globals::MasterPlaylist->itemvalue.append(New<plit>(tabmodule::libraries()[0]->library->itemvalue[e]->oso));

    MoreGlobals::fadtemlist.clear();
    for (int t = 0; t < 3 - state; ++t) {
        auto templ = New<fadtem>();
        templ->name = QStringLiteral("Fade %1 of state %2").arg(t).arg(state);
        MoreGlobals::fadtemlist.append(templ);
    }
    MoreGlobals::DefaultFade(MoreGlobals::fadtemlist.first());
    Globals::MainTabs.clear();
    for (int t = 0; t < 3 - state; ++t) {
        auto tab = New<TabClass>();
        tab->Constructor(false);
        tab->Name = QStringLiteral("Tab %1 of state %2").arg(t).arg(state);
        Globals::MainTabs.append(tab);
    }
    Globals::ConfirmQuit = state == 1;
    Globals::Prefs->SetInt(QStringLiteral("killed save state"), state);
}

// Loads everything as a start does.
void loadEverything()
{
    loadProgram();
    MoreGlobals::fadtemlist.clear();
    Globals::MainTabs.clear();
    Globals::ConfirmQuit = false;
    Globals::Prefs->Read();
    Globals::Prefs->ReadContinue();
}

// Saves everything as a quit does.
void saveEverything()
{
    app().WritePlaylists(0);
    app().SaveDB(1);
    Globals::Prefs->Write();
}

// What the loaded program holds, component by component: each line starts
// with the component's name. A component shows only what its own files
// hold: a library the playlist files make (it keeps the name "Library" of a
// new library) is not the database's, and a library folder shows only its
// playlists.
QStringList components()
{
    QStringList lines;
    int library = -1;
    for (const QString& line : programText()) {
        if (line.startsWith(QStringLiteral("library "))) {
            library = line.section(QLatin1Char(' '), 1, 1).toInt();
            const QString name = line.section(QLatin1Char(' '), 2).section(QStringLiteral(" kind="), 0, 0);
            if (name != QStringLiteral("Library"))
                lines.append(QStringLiteral("database\t") + line);
        } else if (line.startsWith(QStringLiteral("  song "))) {
            lines.append(QStringLiteral("database\t") + line);
        } else if (line.startsWith(QStringLiteral("  playlist "))) {
            lines.append(QStringLiteral("folder%1\t").arg(library) + line);
        } else if (line.startsWith(QStringLiteral("  top ")) || line.startsWith(QStringLiteral("  watches"))) {
            continue; // the same in both states
        } else if (!line.startsWith(QLatin1Char(' ')) || library < 2) {
            // The searches and the program's own lists ("app playlists"),
            // without the ids of lists made anew. The third library's
            // searches are empty in both states and read only while that
            // library exists.
            lines.append(QStringLiteral("lists\t") + line.section(QStringLiteral(" id="), 0, 0) + QLatin1Char(' ')
                         + line.section(QStringLiteral(" parent="), 1));
        }
    }
    for (int folder = 0; folder < 3; ++folder)
        lines.append(QStringLiteral("folder%1\t-").arg(folder));
    for (const Ref<fadtem>& templ : MoreGlobals::fadtemlist)
        lines.append(QStringLiteral("templates\t") + templ->name);
    for (const Ref<TabClass>& tab : Globals::MainTabs)
        lines.append(QStringLiteral("tabs\t") + tab->Name);
    lines.append(QStringLiteral("dicts\t%1").arg(Globals::Prefs->Int(QStringLiteral("killed save state"), -1)));
    lines.append(QStringLiteral("ppreffs\t%1").arg(Globals::ConfirmQuit));
    return lines;
}

// The lines of each component.
std::map<QString, QStringList> byComponent(const QStringList& lines)
{
    std::map<QString, QStringList> parts;
    for (const QString& line : lines)
        parts[line.section(QLatin1Char('\t'), 0, 0)].append(line.section(QLatin1Char('\t'), 1));
    return parts;
}

// Files no writer may leave behind once the next save has run.
QStringList leftovers()
{
    QStringList found;
    QDirIterator it(prefmo::GetSettingsFolder(0)->NativePath(), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (name.startsWith(QStringLiteral(".ptempfile")) || name == QStringLiteral(".groupcommit"))
            found.append(path);
    }
    return found;
}

int killCount()
{
    const QByteArray wanted = qgetenv("ZEMBRIO_KILLED_SAVES");
    return wanted.isEmpty() ? 30 : wanted.toInt();
}

} // namespace

TEST(KilledSaves, EveryComponentIsWholeInOneOfTheTwoStatesAfterAKillAtAnyInstant)
{
    useScreen(1440, 900);
    QDir(settingsFolder()).removeRecursively();
    // The two states as a fresh process loads them, and how long a save takes.
    std::map<QString, QStringList> expected[2];
    double saveSeconds = 0;
    for (int state : {0, 1}) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(inChild([state] {
                      loadEverything();
                      buildState(state);
                      saveEverything();
                      return 0;
                  }),
                  0);
        saveSeconds = std::max(saveSeconds,
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ASSERT_EQ(inChild([state] {
                      loadEverything();
                      writeLines(dumpFile(QStringLiteral("state%1").arg(state)), components());
                      return 0;
                  }),
                  0);
        expected[state] = byComponent(linesOf(dumpFile(QStringLiteral("state%1").arg(state))));
    }
    for (const auto& [name, lines] : expected[0])
        ASSERT_NE(lines, expected[1][name]) << name.toStdString() << " is the same in both states:\n"
                                            << lines.join('\n').toStdString();

    std::mt19937 random(28);
    std::uniform_real_distribution<double> instant(0, 3 * saveSeconds);
    std::map<QString, int> seen[2];
    const int kills = killCount();
    for (int kill = 0; kill < kills && !::testing::Test::HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        std::fflush(nullptr);
        const pid_t driver = ::fork();
        ASSERT_GE(driver, 0);
        if (driver == 0) {
            for (int state = kill % 2;; state = 1 - state) {
                loadEverything();
                buildState(state);
                saveEverything();
            }
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(instant(random)));
        ::kill(driver, SIGKILL);
        int status = 0;
        ::waitpid(driver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the driver stopped by itself";

        ASSERT_EQ(inChild([] {
                      loadEverything();
                      writeLines(dumpFile(QStringLiteral("after kill")), components());
                      return 0;
                  }),
                  0);
        const std::map<QString, QStringList> loaded = byComponent(linesOf(dumpFile(QStringLiteral("after kill"))));
        for (const auto& [name, lines] : expected[0]) {
            const QStringList& got = loaded.contains(name) ? loaded.at(name) : QStringList();
            const int state = got == lines ? 0 : got == expected[1][name] ? 1 : -1;
            EXPECT_NE(state, -1) << name.toStdString() << " is torn:\n"
                                 << got.join('\n').toStdString() << "\n--- state 0:\n"
                                 << lines.join('\n').toStdString() << "\n--- state 1:\n"
                                 << expected[1][name].join('\n').toStdString();
            if (state >= 0)
                ++seen[state][name];
        }
    }
    // The next save leaves nothing of the killed writers behind.
    ASSERT_EQ(inChild([] {
                  loadEverything();
                  buildState(0);
                  saveEverything();
                  return 0;
              }),
              0);
    EXPECT_EQ(leftovers(), QStringList());
    // The kills fell at different instants: the database was found in both
    // states.
    if (kills >= 20) {
        EXPECT_GT(seen[0][QStringLiteral("database")], 0);
        EXPECT_GT(seen[1][QStringLiteral("database")], 0);
    }
}
