// The fixture of the slow pass tests: the main window constructed whole on
// the generated skin over the recording stand-in engine, a main and a
// headphone sound system made by the stand-in, and the manual clock far from
// its start, so that every gated step of the first pass is open. Steps are
// watched through the engine calls they make, the controls they light and a
// few counting stand-ins put in place of the window's views.
#pragma once

#include "tests/support/vorta_standin.h"
#include "tests/ui/mainwindow/assembly1test.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "model/bridge/recdonewin.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/library/sourcesext.h"
#include "ui/controls/genbutra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/transitions/transviewsc.h"
#include "vorta.h"

#include <QFile>

#include <filesystem>

namespace slowpasstest {

// The transition view, counting its resample refreshes.
class CountingView : public transViewsc {
public:
    void UpdateResample() override { ++resamples; }
    int resamples = 0;
};

// The fade selector, counting its timer runs and redraws.
class CountingSelector : public fadetypecanvasra {
public:
    void timer() override { ++timers; }
    void Draw(const platform::Ref<GrophicsCustom>&, bool, bool) override { ++draws; }
    int timers = 0;
    int draws = 0;
};

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        ASSERT_NO_THROW(construct());
        Globals::mainWindow = main;
        // The every-fourth-pass group runs the deck panels' timers, which
        // refresh the deck each panel shows; the window's deck binding, not
        // run here, gives them their decks.
        for (std::int64_t i = 0; i < 2; ++i)
            if (const platform::Ref<PlayerContainer> panel = mawra::playerbackground(i); panel && !panel->pla)
                panel->pla = mawra::GuiPlayer(i);
        // Made by the application object at start-up, before the window.
        savedSources = mawra::sourcesextp;
        mawra::sourcesextp = platform::New<sourcesext>();
        savedMixMode = Globals::MixModeValue;
        Globals::MixModeValue = 0;
        system = {newSystem(), newSystem()};
        amo::syshap = system;
        amo::OutputSampleRate = 44100;
        amo::IsRecording = amo::IsRecordingEditor = false;
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        view = platform::New<CountingView>();
        savedView = mawra::fadeview;
        // The counting view stands in with the links the window gave its own.
        view->fxmain = savedView->fxmain;
        view->smpPlay = savedView->smpPlay;
        view->list = savedView->list;
        view->sublist = savedView->sublist;
        mawra::fadeview = view;
        selector = platform::New<CountingSelector>();
        savedSelector = controls()->fadesel;
        controls()->fadesel = selector;
        clock.set(1e9);
    }
    void TearDown() override
    {
        if (amo::recdonewin1) {
            amo::recdonewin1->Close();
            amo::recdonewin1 = nullptr;
        }
        amo::IsRecording = amo::IsRecordingEditor = false;
        amo::syshap = {};
        Globals::MixModeValue = savedMixMode;
        Globals::SendTrackInfoToNicecast = false;
        Globals::StopRecordingAutomatically = false;
        if (controls())
            controls()->fadesel = savedSelector;
        view->smpPlay = nullptr;
        view->list = view->sublist = nullptr;
        mawra::fadeview = savedView;
        mawra::sourcesextp = savedSources;
        assembly1test::Fixture::TearDown();
    }

    static SC* newSystem()
    {
        return VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 512, 44100, 1, false, nullptr);
    }
    static platform::Ref<maincontrolssc> controls() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }

    // One slow pass, that many ticks after the last.
    void passAfter(std::int64_t ticks)
    {
        clock.advanceTicks(ticks);
        main->SlowTimer_Action();
    }

    // Main deck i with an entry whose file exists (the stand-in decodes
    // nothing); the engine's answers of a 10 s file at 44,100 Hz, decoded.
    platform::Ref<ppla> loadDeck(std::int64_t i, const QString& title = QStringLiteral("Tone"))
    {
        const QString path = QDir::homePath() + QStringLiteral("/deck%1.wav").arg(i);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not audio");
        file.close();
        auto song = platform::New<Song>();
        song->LibraryUniqueID = 100 + i;
        song->path(platform::New<platform::FolderItem>(path)->URLPath());
        song->SetTitle(title);
        auto entry = platform::New<plit>(song);
        const platform::Ref<ppla> deck = mawra::pla[qsizetype(i)];
        deck->OpenFile(platform::New<platform::FolderItem>(path), entry, nullptr);
        // Decoded: the deck's decoder watch has nothing more to do.
        VortaStandin::result("convs_done", 1);
        deck->messages(0);
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        VortaStandin::result("convs_done", 1);
        return deck;
    }

    // The engine calls made since the last clear whose export is named so.
    static std::vector<std::string> callsOf(const std::string& name)
    {
        std::vector<std::string> lines;
        for (std::string& line : VortaStandin::calls())
            if (line.substr(0, line.find('(')) == name)
                lines.push_back(line);
        return lines;
    }

    // The whole program runs on the stand-in engine.
    VortaStandinLoaded standin;
    std::array<SC*, 2> system{};
    platform::Ref<CountingView> view;
    platform::Ref<transViewsc> savedView;
    platform::Ref<CountingSelector> selector;
    platform::Ref<fadetypecanvasra> savedSelector;
    std::int64_t savedMixMode = 0;
    platform::Ref<sourcesext> savedSources;
};

} // namespace slowpasstest
