// The fixture of the hand-over tests: the whole main window built, laid out
// on the factory "Manual" tab and started offscreen (the layout pass
// fixture), against the recording stand-in engine with a main sound system.
// Entries of generated WAV files go to the main playlist or the decks. The
// stand-in answers every deck that holds an engine player as playing while
// the test says decks play, so an empty deck never plays.
#pragma once

#include "tests/ui/layout/pass/passtest.h"

#include "tests/support/guiapp.h"
#include "tests/support/vorta_standin.h"
#include "tests/support/wavefile.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/effects/effgrid.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effparamdefine.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/folderitem.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/host/pgui.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/mixer/maincontrolssc.h"

#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace handovertest {

inline const QString label = QStringLiteral("ui-main-road");

class Fixture : public passtest::Fixture {
protected:
    void SetUp() override
    {
        // The engine is bound to the stand-in before any call; the skin is then
        // found in the bundle again.
        bundle = platform::executableDirectory();
        engine.emplace();
        platform::SetExecutableDirectory(bundle);
        passtest::Fixture::SetUp();
        savedNowPlaying = Globals::NowPlaying;
        savedManualView = Globals::ismanualdeckview;
        savedExtensions = filemod::fileExtensionsmac;
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        // The chain grid the start-up builds before the window; it lives for
        // the program, so once.
        if (!effm::Container[8][0]) {
            if (!effm::effparamdefinep)
                effm::effparamdefinep = platform::New<effParamDefine>();
            if (!Globals::effectdefaultstorep)
                Globals::effectdefaultstorep = platform::New<effectdefaultstore>();
            effm::Init(0);
        }
        // The main playlist the start-up shows in the playlist panel.
        savedMaster = Globals::MasterPlaylist;
        Globals::MasterPlaylist = platform::New<plitli>();
        amo::syshap[0] = VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 0, 0, 1, false, nullptr);
        ASSERT_NO_FATAL_FAILURE(buildWindow(1280, 800));
        factoryTabs(QStringLiteral("Manual"));
        start();
        mawra::sublist->Current = platform::New<plitlivie>(Globals::MasterPlaylist);
        deckA = mawra::deckPlayer(0);
        deckB = mawra::deckPlayer(1);
        clearLog();
    }
    void TearDown() override
    {
        for (const platform::Ref<ppla>& deck : {deckA, deckB})
            if (deck)
                deck->Reset(false);
        deckA = deckB = nullptr;
        amo::syshap[0] = nullptr;
        amo::SetPauseAfterCurrentSongAutomated = 0;
        amo::bouncevalue = {};
        passtest::Fixture::TearDown();
        Globals::MasterPlaylist = savedMaster;
        Globals::NowPlaying = savedNowPlaying;
        Globals::otherdeck = 1 - savedNowPlaying;
        Globals::ismanualdeckview = savedManualView;
        filemod::fileExtensionsmac = savedExtensions;
        engine.reset();
        platform::SetExecutableDirectory(bundle);
    }

    // An entry of a fresh one-second WAV file, titled as given.
    platform::Ref<plit> entry(const QString& title)
    {
        const std::string path = folder.filePath(title + QStringLiteral(".wav")).toStdString();
        writeWave16(path, 48000, 48000, [](std::uint32_t) { return std::pair<std::int16_t, std::int16_t>{0, 0}; });
        auto song = platform::New<Song>();
        song->LibraryUniqueID = ++songs;
        song->SetTitle(title);
        song->path(platform::New<platform::FolderItem>(QString::fromStdString(path))->URLPath());
        return platform::New<plit>(song);
    }
    // Entries titled as given, appended to the main playlist in order; the
    // list's own entries (it keeps copies).
    std::vector<platform::Ref<plit>> playlist(std::initializer_list<const char*> titles)
    {
        std::vector<platform::Ref<plit>> entries;
        for (const char* title : titles)
            entries.push_back(entry(QString::fromUtf8(title)));
        const std::int64_t first = mawra::sublist->ListCountAudio();
        mawra::sublist->Addrows(entries);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i] = mawra::sublist->AudioItem(first + std::int64_t(i), 0);
            EXPECT_TRUE(entries[i]) << "row " << first + std::int64_t(i) << " in the list";
        }
        return entries;
    }
    // The entry opened on the deck as the user's load would.
    void load(std::int64_t deck, const platform::Ref<plit>& item)
    {
        main->LoadTrackAsUser(deck, item);
        ASSERT_TRUE(mawra::deckPlayer(deck)->HasContent()) << "deck " << deck << " opened its entry";
    }

    // What the stand-in answers from now on: whether a deck with an engine
    // player plays, whether a finished transition is reported.
    void decksPlay(bool on)
    {
        playing = on;
        apply();
    }
    void transitionDone(bool on)
    {
        done = on;
        apply();
    }
    // Empties the engine's log; the answers chosen stay.
    void clearLog()
    {
        VortaStandin::clear();
        apply();
    }
    void apply() const
    {
        VortaStandin::result("player_state_playing", playing ? 1 : 0);
        VortaStandin::result("SoundSystem_TransitionDone", done ? 1 : 0);
    }
    // Unloads the deck; it then never plays.
    static void empty(const platform::Ref<ppla>& deck) { deck->Reset(false); }

    platform::Ref<cfmixersc> mixer() const { return platform::Cast<cfmixersc>(mawra::cfmixerp); }
    platform::Ref<crossfadersliderra> crossfader() const { return mixer()->crossfaderslider; }
    platform::Ref<maincontrolssc> controls() const { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }

    // The engine's export-render holds in the order the calls came, true
    // for a hold, false for a release.
    static std::vector<bool> renderHolds()
    {
        std::vector<bool> holds;
        for (const std::string& line : VortaStandin::calls({"SoundSystem_LockBounce"}))
            holds.push_back(line.ends_with("true)"));
        return holds;
    }

    // The canvas as drawn, cut to the control's rectangle, saved under the
    // name.
    void saveControl(const platform::Ref<sc>& control, const QString& name) const
    {
        main->interf->DrawAll(nullptr, false, 0);
        const QImage image = canvasImage();
        ASSERT_FALSE(image.isNull());
        const QImage part =
            image.copy(QRect(int(control->lef), int(control->topp), int(control->wid), int(control->hei)));
        EXPECT_TRUE(guitest::saveScreen(label, name, part));
    }

    std::filesystem::path bundle;
    std::optional<VortaStandin> engine;
    platform::Ref<ppla> deckA;
    platform::Ref<ppla> deckB;
    bool playing = false;
    bool done = false;
    platform::Ref<plitli> savedMaster;
    QTemporaryDir folder;
    std::int64_t songs = 0;
    std::int64_t savedNowPlaying = 0;
    bool savedManualView = false;
    QStringList savedExtensions;
};

} // namespace handovertest
