// Shared pieces of the menu catalogue tests: a fixture that gives the
// catalogue a settings object, three main tabs (the second current), a known
// device list and a quiet state of decks, lists, recorder and modes, and
// puts every module value it touches back afterwards; and a row summary of
// a menu.
#pragma once

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/settings/menucatalogue.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "composition/complayermod.h"
#include "input/zembriomidi.h"
#include "model/bridge/amo.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/transitionrotation.h"
#include "tools/developer/terminals.h"
#include "ui/effects/mbandlim.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"
#include "base/undo/undomodule.h"
#include "model/lists/playlistsaveopts.h"
#include "base/values/devicecatalogue.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace menustest {

// A deck that only says whether it plays.
class PlayingDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

inline QStringList captions(const platform::Ref<DMenu>& menu)
{
    QStringList out;
    for (const auto& item : menu->Items)
        out.append(item->text);
    return out;
}

// One line per row: the caption, then "*" when checked, "~" when disabled,
// "#" when it draws as a separator.
inline QStringList rows(const platform::Ref<DMenu>& menu)
{
    QStringList out;
    for (const auto& item : menu->Items)
        out.append(item->text + (item->Checked ? "*" : "") + (item->Disabled ? "~" : "") +
                   (item->Separator ? "#" : ""));
    return out;
}

// The captions of the checked rows.
inline QStringList checkedRows(const platform::Ref<DMenu>& menu)
{
    QStringList out;
    for (const auto& item : menu->Items)
        if (item->Checked)
            out.append(item->text);
    return out;
}

inline platform::Ref<DMenuitem> row(const platform::Ref<DMenu>& menu, const QString& caption)
{
    for (const auto& item : menu->Items)
        if (item->text == caption)
            return item;
    return nullptr;
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        for (const char* name : {"Auto", "Manual", "Library"}) {
            auto tab = platform::New<TabClass>();
            tab->Constructor(false);
            tab->Name = QString::fromLatin1(name);
            Globals::MainTabs.append(tab);
        }
        Globals::ctab = Globals::MainTabs[1];
        tabmodule::avlist = {"Deck A", "DeckX", "Edito", "Editor 1", "Mixer", "Spectrum"};
        mawra::tlist = platform::New<songListsc>();
        mawra::sublist = platform::New<songListsc>();
        mawra::drawerlist = platform::New<songListsc>();
        for (const platform::Ref<songListsc>& list : {mawra::tlist, mawra::sublist, mawra::drawerlist})
            list->Construct();
        mawra::sublist->ThisIsSublist = true;
        keybmod::ksd1 = platform::New<platform::Dictionary>();
    }
    void TearDown() override
    {
        Globals::Prefs = nullptr;
        Globals::MainTabs.clear();
        Globals::ctab = nullptr;
        tabmodule::avlist.clear();
        mawra::tlist = mawra::sublist = mawra::drawerlist = nullptr;
        mawra::pla.clear();
        mawra::SwitchDeckKeysv = 0;
        keybmod::ksd1 = nullptr;
        keybmod::ksdi.clear();
        keybmod::curShGroup = 0;
        keybmod::deckselectkeybactive = 0;
        midiMod::deckselectkeybactivemidi = 0;
        UndoModule::lastUndoMode = 0;
        UndoModule::undoar_reset();
        playbackOptions::saveOpts = nullptr;
        playbackOptions::defaultrestore.clear();
        app().terminalsp->name.clear();
        prefmo::interfaceltwh = {};
        prefmo::showolderdevicesinmenu = false;
        prefmo::mainplaylistnavi = 0;
        amo::IsRecording = false;
        effm::pMainmband = nullptr;
        amixModule::sSampleMode = {};
        TransitionRotationmodule::IsTransitionRotation = false;
        Globals::MixModeValue = 0;
        Globals::NowPlaying = 0;
        Globals::IsFullscreen = false;
        Globals::limitervalue = false;
    }
};

} // namespace menustest
