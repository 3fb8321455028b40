// Quitting the started program while both worker threads work: the iTunes
// watch thread in a long read pass, the sampler loader thread loading a
// minute of audio into the sampler editor (after taking a short load to
// its end). The quit ends within two
// seconds, the loader stays stopped, no body runs afterwards, and the saved
// window state and the song database written at the quit read back as the
// program had them.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "tests/ui/scheduler/threads/threadstest.h"

#include "app/library/import/itunesbaselibrary.h"
#include "model/songs/songfromfile.h"
#include "base/settings/mawpreferences.h"
#include "base/settings/preffile.h"
#include "base/settings/prefmo.h"
#include "base/globals/globalsettings.h"
#include "platform/dictionary.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "model/library/tabmodule.h"
#include "ui/registry/mawra.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/mixer/cfmixersc.h"
#include "model/lists/plit.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/sampler/samplersourceview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::New;
using platform::Ref;
using platform::ThreadState;
using threadstest::Clock;
using threadstest::secondsSince;
using threadstest::settle;

// A read pass of half a minute that looks at the stop at every item.
class LongPass : public iTunesBaseLibrary {
public:
    void ParseLibraryFile(bool, bool, bool) override
    {
        ++reads;
        if (IsParsing)
            return;
        IsParsing = true;
        for (const auto until = Clock::now() + 30s; Clock::now() < until && !StopAsked();) {
            ++items;
            platform::YieldToNextThread();
        }
        IsParsing = false;
    }
    int items = 0;
};

QStringList libraryPaths()
{
    QStringList paths;
    const Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
    for (qsizetype i = 0; tracks && i < tracks->Count(); ++i)
        paths.append(tracks->Key(i).StringValue());
    paths.sort();
    return paths;
}

class QuitWhileBusy : public roadtest::StartedProgram {
protected:
    // The quit has shut the program down already: the window goes while the
    // application still runs.
    static void TearDownTestSuite()
    {
        const Ref<maw> window = Globals::mainWindow;
        if (!window)
            return;
        Globals::mainWindow = nullptr;
        if (window->interf)
            window->interf->Destruct(0);
        window->window = nullptr;
    }
};

TEST_F(QuitWhileBusy, TheQuitEndsWithinTwoSecondsAndWhatItWroteReadsBack)
{
    const Ref<maw> window = main();
    ASSERT_TRUE(window->rtThread && window->ProcessThread);
    ASSERT_EQ(window->resumetimer()->Mode(), platform::TimerMode::Multiple);

    // The watch thread in a long pass.
    const QString libraryFile = roadtest::homeFolder(QStringLiteral("Music")) + QStringLiteral("/library.xml");
    {
        QFile file(libraryFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<plist/>\n");
    }
    const auto pass = New<LongPass>();
    pass->LibraryFile = New<platform::FolderItem>(libraryFile);
    app().iTunesSync = pass;
    Globals::useituneslibrary = true;
    ASSERT_TRUE(settle([&] { return pass->IsParsing && pass->items > 100; }, 4s));

    // Songs in the library, one of them a minute long loading into the
    // sampler editor.
    const QString folder = roadtest::homeFolder(QStringLiteral("Tones"));
    Ref<plit> minute;
    Ref<plit> twoSeconds;
    for (const auto& [name, seconds] : {std::pair{"minute.wav", 60.0}, {"short1.wav", 2.0}, {"short2.wav", 3.0}}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        roadtest::writeTone(path, seconds, 440, 44100);
        const Ref<plit> entry = Globals::FileToplit(QString(), New<platform::FolderItem>(path), true, nullptr);
        ASSERT_TRUE(entry) << name;
        if (seconds == 60.0)
            minute = entry;
        if (seconds == 2.0)
            twoSeconds = entry;
    }
    const QStringList paths = libraryPaths();
    ASSERT_EQ(paths.size(), 3);
    // The editor's sampler, as the layout gives it when the editor shows.
    sampmo::maine = sampmo::Main[0];
    ASSERT_TRUE(sampmo::maine);
    SamplerSourceView& source = *mawra::samplereditor->samplersource;
    // The loader thread takes a load to its end, which the main thread
    // finishes.
    source.LoadFile(twoSeconds, 0, 0, nullptr);
    ASSERT_TRUE(source.IsBusy());
    ASSERT_TRUE(settle([&] { return !source.IsBusy(); }, 5s));
    EXPECT_TRUE(settle([&] { return source.SourceLength() == 2 * 44100; }, 5s)) << "the finished file opens";
    EXPECT_EQ(source.SourceName, twoSeconds->Title(0));

    source.LoadFile(minute, 0, 0, nullptr);
    ASSERT_TRUE(source.IsBusy());
    settle([] { return false; }, 5ms);
    ASSERT_TRUE(source.IsBusy()) << "still loading when the quit comes";

    // A window state to find again.
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    ASSERT_TRUE(mixer);
    mixer->masterslider->value(0.375);
    mixer->cueslider->value(0.625);

    const auto start = Clock::now();
    app().QuitApp();
    const double took = secondsSince(start);
    // The program leaves its event loop here; its window's timer fires no
    // more.
    window->mactimer->SetMode(platform::TimerMode::Off);
    EXPECT_LE(took, 2.0);
    EXPECT_EQ(window->rtThread->State(), ThreadState::NotRunning);
    EXPECT_EQ(window->ProcessThread->State(), ThreadState::NotRunning);
    EXPECT_EQ(window->resumetimer()->Mode(), platform::TimerMode::Off);

    // No body runs afterwards, and the loader is not started again.
    const int items = pass->items;
    const std::int64_t reads = pass->reads;
    settle([] { return false; }, 1200ms);
    EXPECT_EQ(window->ProcessThread->State(), ThreadState::NotRunning);
    EXPECT_EQ(window->rtThread->State(), ThreadState::NotRunning);
    EXPECT_EQ(pass->items, items);
    EXPECT_EQ(pass->reads, reads);

    // What the quit wrote reads back.
    const auto state = New<mawPreferences>();
    state->ReadPrefs();
    ASSERT_TRUE(state->Stream);
    EXPECT_DOUBLE_EQ(state->Stream->GetDouble(QStringLiteral("masterslidervalue"), -1), 0.375);
    EXPECT_DOUBLE_EQ(state->Stream->GetDouble(QStringLiteral("cueslidervalue"), -1), 0.625);
    tabmodule::trackdict()->Clear();
    app().LoadDB();
    EXPECT_EQ(libraryPaths(), paths);
}

} // namespace
