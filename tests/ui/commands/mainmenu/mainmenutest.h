// The main menu's fixture: a main window object on its own host canvas (the
// real road of a shortcut or a menu choice into the window), two main tabs
// on its tab strip, three shortcut groups, and the engine bridge fresh over
// the recording stand-in engine, with scripted question windows and the
// program's quit request counted.
#pragma once

#include "tests/model/bridgetest.h"
#include "tests/support/vorta_standin.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/skinchange.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "input/shortcuts/shortcutgroups.h"
#include "model/transitions/playbackoptions.h"
#include "platform/text.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"
#include "ui/registry/mawra.h"

#include <QCoreApplication>
#include <QStringList>

#include <filesystem>
#include <initializer_list>
#include <optional>

namespace mainmenutest {

using platform::New;
using platform::Ref;

class Fixture : public BridgeTest {
protected:
    void SetUp() override
    {
        bundle = platform::executableDirectory();
        engine.emplace();
        // The stand-in is loaded now; the skin is found in the bundle again.
        platform::SetExecutableDirectory(bundle);
        skintest::freshSkin();
        imageModul::UpdateSkin();
        BridgeTest::SetUp();
        VortaStandin::clear();
        window = New<maw>();
        window->interf = New<mawcanvas>(window);
        window->MainTabPanel = New<MainTabPanelsc>();
        Globals::mainWindow = window;
        mawra::ltrecbutton = New<sc>();

        savedTabs = Globals::MainTabs;
        savedTab = Globals::ctab;
        Globals::MainTabs.clear();
        for (const char* name : {"Mixing", "Quit"}) {
            auto tab = New<TabClass>();
            tab->Constructor(false);
            tab->Name = QString::fromLatin1(name);
            Globals::MainTabs.append(tab);
        }
        Globals::ctab = Globals::MainTabs[0];
        window->MainTabPanel->Load(Globals::MainTabs, 0);

        savedGroups = keybmod::ksdi;
        savedGroup = keybmod::curShGroup;
        keybmod::ksdi.clear();
        for (const char* name : {"Group 1", "Live", "Studio"})
            keybmod::ksdi.append(New<ksdict>(QString::fromLatin1(name)));
        keybmod::curShGroupSet(0);

        savedDocument = playbackOptions::saveOpts;
        playbackOptions::saveOpts = New<playlistSaveOpts>();
        savedSelectedDeck = mawra::SwitchDeckKeysv;
        app().quitRequest = [this] { ++quits; };
    }
    void TearDown() override
    {
        app().quitRequest = nullptr;
        // "New Playlist" leaves the name window open.
        if (namewinSkin::exists())
            namewinSkin::instance()->Closer();
        mawra::SwitchDeckKeysv = savedSelectedDeck;
        playbackOptions::saveOpts = savedDocument;
        keybmod::ksdi = savedGroups;
        if (!keybmod::ksdi.isEmpty())
            keybmod::curShGroupSet(savedGroup);
        Globals::ctab = savedTab;
        Globals::MainTabs = savedTabs;
        mawra::ltrecbutton = nullptr;
        Globals::mainWindow = nullptr;
        window->interf = nullptr;
        window = nullptr;
        BridgeTest::TearDown();
        engine.reset();
        platform::SetExecutableDirectory(bundle);
    }

    // A menu of the drawn menu bar, named, with these entries ("text" or
    // "origText|text").
    static Ref<DMenu> barMenu(const QString& name, std::initializer_list<const char*> entries)
    {
        auto menu = New<DMenu>();
        menu->name = name;
        menu->Large = true;
        for (const char* entry : entries) {
            auto item = New<DMenuitem>();
            const QStringList parts = QString::fromUtf8(entry).split(QLatin1Char('|'));
            item->origText = parts.size() > 1 ? parts[0] : QString();
            item->text = parts.back();
            menu->Items.push_back(item);
        }
        return menu;
    }
    // Chooses entry index of the menu as the drawn bar does: the canvas
    // closes its open menu with that choice.
    void choose(const Ref<DMenu>& menu, std::int64_t index)
    {
        window->interf->CurrentMenu = menu;
        menu->SelectedItem(index);
        window->interf->StopMenu(false, false);
        // Commands that must outlive the menu's handling run after it.
        QCoreApplication::processEvents();
    }
    // A shortcut or MIDI button bound to a menu item.
    void shortcut(const QString& actionName)
    {
        window->interf->CallShortcutMainMenuSelection(actionName);
        QCoreApplication::processEvents();
    }

    std::filesystem::path bundle;
    std::optional<VortaStandin> engine;
    Ref<maw> window;
    int quits = 0;
    QList<Ref<TabClass>> savedTabs;
    Ref<TabClass> savedTab;
    QList<Ref<ksdict>> savedGroups;
    std::int64_t savedGroup = 0;
    Ref<playlistSaveOpts> savedDocument;
    std::int64_t savedSelectedDeck = 0;
};

} // namespace mainmenutest
