// The fixture of the mixer panel tests: two main decks on the recording
// stand-in engine, the current tab, a main window whose canvas shows the
// menus, and the constructed mixer at (0, 0) on a 1024 x 150 canvas with
// the generated skin's backgrounds, registered in the main window's
// registry beside an empty master adjust panel.
#pragma once

#include "tests/support/deckslots.h"
#include "tests/support/vorta_standin.h"
#include "tests/ui/kit/buttons/buttontest.h"
#include "tests/ui/kit/menus/menurows.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/mixsettings.h"
#include "tests/support/guiapp.h"
#include "ui/mixer/mainadjust.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

#include <QTest>

#include <filesystem>
#include <optional>

namespace mixertest {

inline const QString label = QStringLiteral("ui-deck-panels");

// The texts of the menu's entries in order ("-" for a separator).
using menurows::texts;

class Fixture : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedDecks = mawra::pla;
        savedWindow = Globals::mainWindow;
        savedTab = Globals::ctab;
        // The decks' engine players come from the stand-in; the skin is then
        // found in the bundle again.
        bundle = platform::executableDirectory();
        engine.emplace();
        for (const platform::Ref<ppla>& deck : {deckA, deckB}) {
            deck->Construct(QStringLiteral("main"), deck == deckA ? 0 : 1);
            if (!deck->phanv[0])
                deck->phanv[0] = VORTA(player_create)(0, 44100, 44100, false, false, false, 0);
        }
        platform::SetExecutableDirectory(bundle);
        mawra::pla = {deckA, deckB};
        guitest::showDecks(0, 1);
        mawra::crossfaderslider_value = 0.5;
        mawra::FadeDirection = {};
        Globals::ctab = platform::New<TabClass>();
        Globals::ctab->Constructor(false);
        Globals::SetMixMode(true, 0);
        Globals::SetSyncEQs(true, false);
        amo::UseExternalMixer = false;
        AudioModule::crossfaderval = {};
        VortaStandin::clear();

        // The skin's shared pictures (slider thumbs, knob faces).
        imageModul::UpdateSkin();
        makeCanvas(1024, 150);
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->interf = canvas;
        mixer = platform::New<cfmixersc>();
        mixer->Construct();
        mixer->bkA = imageModul::giffe(QStringLiteral("?nvmixer"));
        mixer->bkB = imageModul::giffe(QStringLiteral("?nvmixerb"));
        mawra::cfmixerp = mixer;
        mawra::mainadjustp = master;
        canvas->adder(0, mixer, 0, 0, false, false);
        mixer->updateequalizer(1);
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        mawra::cfmixerp = nullptr;
        mawra::mainadjustp = nullptr;
        mixer = nullptr;
        if (canvas)
            canvas->Destruct(0);
        canvas = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::ctab = savedTab;
        Globals::SetMixMode(true, 0);
        Globals::SetSyncEQs(true, false);
        mawra::pla = savedDecks;
        Globals::Prefs = savedPrefs;
        deckA = deckB = nullptr;
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        buttontest::Fixture::TearDown();
    }

    // The band count as the settings keep it, and the switch it asks for.
    void bands(std::int64_t count, std::int64_t force = 0)
    {
        Globals::Prefs->SetInt(QStringLiteral("equalizer count"), count);
        mixer->updateequalizer(force);
    }
    QImage grab()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(0, 0, 1024, 150);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), button, {}, at);
    }
    // The middle of a control on the canvas.
    static QPoint middle(const platform::Ref<sc>& control)
    {
        return QPoint(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
    }
    platform::Ref<DMenu> openMenu() const { return canvas->CurrentMenu; }
    void closeMenu() { canvas->ShowMenu(nullptr, 0, 0); }
    pplastate& stateA() { return *deckA->pst(); }
    pplastate& stateB() { return *deckB->pst(); }
    std::string player(const platform::Ref<ppla>& deck) const { return VortaStandin::arg(deck->phan(0)); }

    std::optional<VortaStandin> engine;
    std::filesystem::path bundle;
    platform::Ref<ppla> deckA = platform::New<ppla>();
    platform::Ref<ppla> deckB = platform::New<ppla>();
    platform::Ref<cfmixersc> mixer;
    platform::Ref<mainadjust> master = platform::New<mainadjust>();

    QList<platform::Ref<ppla>> savedDecks;
    platform::Ref<maw> savedWindow;
    platform::Ref<TabClass> savedTab;
    platform::Ref<pprefs> savedPrefs;
};

} // namespace mixertest
