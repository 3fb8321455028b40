// The fixture of the master adjust panel tests: fresh settings, a current
// tab, a main window whose offscreen canvas (1040 x 88) holds the panel at
// (8, 8) with the generated skin's two backgrounds, and the shared state the
// panel writes saved and put back.
#pragma once

#include "tests/ui/kit/buttons/buttontest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/mixsettings.h"
#include "tests/support/guiapp.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/main/window/mainreskin.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/mainadjust.h"

#include <QTest>

namespace mastertest {

inline constexpr int kLeft = 8;
inline constexpr int kTop = 8;

class Fixture : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedTab = Globals::ctab;
        Globals::ctab = platform::New<TabClass>();
        savedWindow = Globals::mainWindow;
        savedRegistry = Module2::tempomodedefinep;
        Module2::tempomodedefinep = platform::New<tempoModeDefine>();
        savedPresets = Module2::tempoModePreset;
        Module2::tempoModePreset.clear();
        savedMaster = mainadjustmodule::tempo_preset;
        savedEnabled = mainadjustmodule::tempo_enabled;
        mainadjustmodule::tempo_enabled = 0;
        mainadjustmodule::init();
        savedComp = amo::SystemCompValue;
        savedCompOn = amo::SystemCompEnabled;
        savedLimiter = Globals::Limiter();
        maw::UpdUICount = 0;

        makeCanvas(1040, 88);
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->interf = canvas;
        panel = platform::New<mainadjust>();
        mawra::mainadjustp = panel;
        panel->Construct();
        canvas->adder(0, panel, kLeft, kTop, false, false);
        // The re-skin pass composes the backgrounds with their display
        // fields and has the panel arrange its equaliser.
        imageModul::Updatemaw();
        // The shared knob, digit and button pictures of the skin.
        ProGrophics::LoadColored();
        panel->LoadEdit();
    }
    void TearDown() override
    {
        if (canvas)
            canvas->Destruct(0);
        canvas = nullptr;
        mawra::mainadjustp = nullptr;
        panel = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
        Module2::tempomodedefinep = savedRegistry;
        Module2::tempoModePreset = savedPresets;
        mainadjustmodule::tempo_preset = savedMaster;
        mainadjustmodule::tempo_enabled = savedEnabled;
        mainadjustmodule::tempov = mainadjustmodule::ratev = 1;
        mainadjustmodule::pitchv = 0;
        amo::SystemCompValue = savedComp;
        amo::SystemCompEnabled = savedCompOn;
        Globals::SetLimiter(true, savedLimiter);
        buttontest::Fixture::TearDown();
    }

    // The panel as drawn on the canvas.
    QImage grab()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(kLeft, kTop, 1024, 72);
    }
    // A canvas point of a panel position.
    static QPoint at(const platform::Ref<sc>& control, int dx, int dy)
    {
        return QPoint(kLeft + int(control->lef) + dx, kTop + int(control->topp) + dy);
    }
    void showPage(std::int64_t page)
    {
        Globals::ctab->mainadjust_editindex = page;
        panel->LoadEdit();
    }

    platform::Ref<mainadjust> panel;
    platform::Ref<pprefs> savedPrefs;
    platform::Ref<TabClass> savedTab;
    platform::Ref<maw> savedWindow;
    platform::Ref<tempoModeDefine> savedRegistry;
    QList<platform::Ref<tempoModeSetup>> savedPresets;
    platform::Ref<tempoModeSetup> savedMaster;
    std::int64_t savedEnabled = 0;
    std::array<double, 5> savedComp{};
    bool savedCompOn = false;
    bool savedLimiter = false;
};

} // namespace mastertest
