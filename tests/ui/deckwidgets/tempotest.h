// The fixture of the tempo-mode control tests: two main decks on the
// recording stand-in engine that count their tempo-mode pushes and rate
// sends, a main window whose canvas shows the menus, and the control at
// (10, 10) on that canvas, bound to deck A.
#pragma once

#include "tests/support/deckslots.h"
#include "tests/support/vorta_standin.h"
#include "tests/ui/kit/buttons/buttontest.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>

#include <filesystem>
#include <optional>

namespace tempotest {

class Deck : public ppla {
public:
    void tempoModeUpdate() override { ++pushes; }
    void Rate() override { ++rates; }
    int pushes = 0;
    int rates = 0;
};

// The texts of the menu's entries in order ("-" for a separator).
inline QStringList texts(const platform::Ref<DMenu>& menu)
{
    QStringList out;
    for (const platform::Ref<DMenuitem>& item : menu->Items)
        out << (item->Separator ? QStringLiteral("-") : item->text);
    return out;
}

// The index of the entry with that text; -1 for none.
inline std::int64_t indexOf(const platform::Ref<DMenu>& menu, const QString& text)
{
    return texts(menu).indexOf(text);
}

inline platform::Ref<DMenuitem> item(const platform::Ref<DMenu>& menu, const QString& text)
{
    const std::int64_t i = indexOf(menu, text);
    return i < 0 ? nullptr : menu->Items[std::size_t(i)];
}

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
        savedPresets = Module2::tempoModePreset;
        savedDefaults = Module2::tempoModeDefaultv;
        savedEnabled = mainadjustmodule::tempo_enabled;
        savedMaster = mainadjustmodule::tempo_preset;
        savedRegistry = Module2::tempomodedefinep;
        Module2::tempomodedefinep = platform::New<tempoModeDefine>();
        Module2::tempoModePreset.clear();
        Module2::tempoModeDefaultv = {};
        mainadjustmodule::tempo_enabled = 0;
        mainadjustmodule::tempo_preset = nullptr;
        deckA = platform::New<Deck>();
        deckB = platform::New<Deck>();
        // The decks' engine blocks load the stand-in; the skin is then found
        // in the bundle again.
        bundle = platform::executableDirectory();
        engine.emplace();
        deckA->Construct(QStringLiteral("A"), 0);
        deckB->Construct(QStringLiteral("B"), 1);
        platform::SetExecutableDirectory(bundle);
        mawra::pla = {deckA, deckB};
        guitest::showDecks(0, 1);
        // Ranges unset: the deck's settings may give it other defaults.
        for (const platform::Ref<Deck>& deck : {deckA, deckB}) {
            pplastate& state = *deck->pst();
            state.temporangev = state.raterangev = state.pitchrangev = 0;
        }
        Globals::ctab = platform::New<TabClass>();
        SetWindows(&windows);
        Keyboard::SetInjectedModifiers(&keys);
        maw::UpdUICount = 0;

        makeCanvas(480, 420);
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->interf = canvas;
        control = platform::New<TempoControlModeClasssc>();
        control->s_name = QStringLiteral("tempocontroldisplay");
        control->wid = 90;
        control->hei = 21;
        control->p = deckA;
        canvas->adder(0, control, 10, 10, false, false);
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        Keyboard::SetInjectedModifiers(nullptr);
        SetWindows(nullptr);
        control = nullptr;
        if (canvas)
            canvas->Destruct(0);
        canvas = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::ctab = savedTab;
        mawra::pla = savedDecks;
        Module2::tempoModePreset = savedPresets;
        Module2::tempomodedefinep = savedRegistry;
        Module2::tempoModeDefaultv = savedDefaults;
        mainadjustmodule::tempo_enabled = savedEnabled;
        mainadjustmodule::tempo_preset = savedMaster;
        Globals::Prefs = savedPrefs;
        deckA = deckB = nullptr;
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        buttontest::Fixture::TearDown();
    }

    // A press at x within the control, through the host canvas.
    void press(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), button, {}, QPoint(10 + x, 20));
    }
    QImage grab()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(10, 10, 90, 21);
    }
    platform::Ref<DMenu> openMenu() const { return canvas->CurrentMenu; }
    void closeMenu() { canvas->ShowMenu(nullptr, 0, 0); }
    // Chooses entry index of the menu the way the host hands a choice over.
    void choose(const platform::Ref<DMenu>& menu, std::int64_t index)
    {
        menu->SelectedItem(index);
        control->MenuSelectionev(menu);
    }

    std::optional<VortaStandin> engine;
    std::filesystem::path bundle;
    platform::Ref<Deck> deckA, deckB;
    platform::Ref<TempoControlModeClasssc> control;
    ScriptedWindows windows;
    Keyboard::Modifiers keys;

    QList<platform::Ref<ppla>> savedDecks;
    platform::Ref<maw> savedWindow;
    platform::Ref<TabClass> savedTab;
    QList<platform::Ref<tempoModeSetup>> savedPresets;
    std::array<platform::Ref<tempoModeSetup>, 14> savedDefaults;
    std::int64_t savedEnabled = 0;
    platform::Ref<tempoModeSetup> savedMaster;
    platform::Ref<pprefs> savedPrefs;
    platform::Ref<tempoModeDefine> savedRegistry;
};

} // namespace tempotest
