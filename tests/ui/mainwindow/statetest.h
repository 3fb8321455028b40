// The fixture of the saved state and shutdown tests: the mixer panel
// fixture's two main decks on the recording stand-in engine, with the main
// controls and master adjust panels built beside the mixer, and every other
// holder the saved state reads and the shutdown empties: the deck, editor
// and library waveforms, the transition and offset views, the editor,
// prelisten and transition preview players, the X/Y pads, the samplers,
// the library list and the two list hosts, the window's worker threads and
// its MIDI dispatcher. The "maw Data" file starts missing; the screen is
// 1024 wide unless a test says otherwise.
#pragma once

#include "tests/ui/deckpanels/mixertest.h"

#include "base/files/blankthread.h"
#include "base/globals/interfacerefresh.h"
#include "base/settings/mawpreferences.h"
#include "base/settings/prefmo.h"
#include "input/zembriomidi.h"
#include "model/bridge/amo.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcescontainer.h"
#include "model/library/tabmodule.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transviewsc.h"

#include <QFile>

namespace statetest {

inline void useScreenWidth(int width)
{
    windowmod::SetScreenSource([width] {
        return std::vector<windowmod::Screen>{{0, 0, width, 900, 0, 23, width, 877}};
    });
}

inline QString stateFile()
{
    return prefmo::GetSettingsFolder(0)->Child(QStringLiteral("maw Data"))->NativePath();
}

// An entry whose file exists (its bytes are no audio: the stand-in engine
// decodes nothing).
inline platform::Ref<plit> entryWithFile(std::int64_t songId)
{
    const QString path = QString::fromUtf8(std::getenv("HOME")) + QStringLiteral("/state%1.mp3").arg(songId);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not audio");
    file.close();
    auto song = platform::New<Song>();
    song->LibraryUniqueID = songId;
    song->path(platform::New<platform::FolderItem>(path)->URLPath());
    return platform::New<plit>(song);
}

class Fixture : public mixertest::Fixture {
protected:
    void SetUp() override
    {
        mixertest::Fixture::SetUp();
        saved.numSamplers = prefmo::numSamplers;
        saved.samplers = sampmo::Main;
        saved.waves = mawra::horizontalwave;
        saved.fade = mawra::fadeview;
        saved.editor = mawra::editorplayer;
        saved.preview = maw::PreviewPlayer;
        saved.previews = mawra::transitionpreview;
        saved.libraries = tabmodule::libraries();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        useScreenWidth(1024);
        QFile::remove(stateFile());

        master->Construct();
        controls->Construct();
        mawra::maincontrolsp = controls;

        window = Globals::mainWindow;
        window->window = platform::New<windowm>();
        window->window->setGeometry(40, 60, 1100, 700);
        window->mawPrefs = platform::New<mawPreferences>();
        const platform::WeakRef<maw> weak = window;
        window->mawPrefs->Putmaw = [weak](const platform::Ref<pprefFile>& f) { weak.Get()->mawPrefs_Putmaw(f); };
        window->mawPrefs->GetmawState = [weak](const platform::Ref<pprefFile>& f) {
            weak.Get()->mawPrefs_GetmawState(f);
        };
        window->mawPrefs->Done = [weak] { weak.Get()->mawPrefs_Done(); };
        window->EditorWave = platform::New<wavec>();
        window->OffsetPlay = platform::New<OffsetPlaysc>();
        for (auto& pad : window->DualAdjustBackground)
            pad = platform::New<DualAdjustsc>();
        window->MidiInput = platform::New<ZembrioMidi>();
        window->rtThread = platform::New<blankthread>();
        window->iTunesScripts = platform::New<blankthread>();
        window->ProcessThread = platform::New<blankthread>();

        mawra::horizontalwave = {platform::New<wavec>(), platform::New<wavec>()};
        mawra::fadeview = platform::New<transViewsc>();
        mawra::editorplayer = deck(2);
        maw::PreviewPlayer = deck(3);
        mawra::transitionpreview = {deck(10), deck(11)};
        saved.panels = sampmo::disp;
        for (std::size_t k = 0; k < sampmo::Main.size(); ++k) {
            // Each sampler with a panel, as the window's construction gives it.
            sampmo::Main[k] = platform::New<SamplerClass>(std::int64_t(k));
            auto panel = platform::New<SamplerDisplayClass>();
            panel->Constructor();
            panel->ind = std::int64_t(k);
            panel->Sampler = sampmo::Main[k];
            sampmo::Main[k]->display = panel;
            sampmo::disp[k] = panel;
        }
        prefmo::numSamplers = 3;
        list = platform::New<tlistsc>();
        mawra::tlist = list;
        library = platform::New<LibraryContainer>();
        library->waver = platform::New<wavec>();
        mawra::libraryarea = library;
        mawra::playlistmenucview = platform::New<plistertsyd>();
        mawra::sublistview = platform::New<plistertsyd>();
    }
    void TearDown() override
    {
        for (const auto& thread : {window->rtThread, window->iTunesScripts, window->ProcessThread})
            thread->StopRun(blankthread::stopLimit);
        Globals::setInterfaceRefreshHook(nullptr);
        window->mawPrefs = nullptr;
        window->window = nullptr;
        mawra::maincontrolsp = nullptr;
        mawra::tlist = nullptr;
        mawra::libraryarea = nullptr;
        mawra::playlistmenucview = nullptr;
        mawra::sublistview = nullptr;
        mawra::horizontalwave = saved.waves;
        mawra::fadeview = saved.fade;
        mawra::editorplayer = saved.editor;
        maw::PreviewPlayer = saved.preview;
        mawra::transitionpreview = saved.previews;
        for (const auto& panel : sampmo::disp)
            if (panel)
                panel->Sampler = nullptr;
        sampmo::Main = saved.samplers;
        sampmo::disp = saved.panels;
        prefmo::numSamplers = saved.numSamplers;
        tabmodule::libraries() = saved.libraries;
        windowmod::SetScreenSource({});
        window = nullptr;
        list = nullptr;
        library = nullptr;
        controls = nullptr;
        mixertest::Fixture::TearDown();
    }

    // A constructed deck object with the player number.
    static platform::Ref<ppla> deck(std::int64_t indd)
    {
        auto d = platform::New<ppla>();
        d->indd = indd;
        d->Construct(QString(), 0);
        return d;
    }

    // The value of a mixer control.
    template <class T> static double valueOf(const platform::Ref<T>& control) { return control->value(); }

    platform::Ref<maincontrolssc> controls = platform::New<maincontrolssc>();
    platform::Ref<maw> window;
    platform::Ref<tlistsc> list;
    platform::Ref<LibraryContainer> library;

    struct {
        std::int64_t numSamplers = 0;
        std::array<platform::Ref<SamplerClass>, 10> samplers;
        std::array<platform::Ref<SamplerDisplayClass>, 10> panels;
        std::array<platform::Ref<wavec>, 2> waves;
        platform::Ref<transViewsc> fade;
        platform::Ref<ppla> editor;
        platform::Ref<ppla> preview;
        std::array<platform::Ref<ppla>, 2> previews;
        QList<platform::Ref<plitLibrary>> libraries;
    } saved;
};

} // namespace statetest
