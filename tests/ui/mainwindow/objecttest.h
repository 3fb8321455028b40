// The fixture of the main window object's tests: the generated skin with a
// manual clock, two fixed screens, one main tab, and the main window made
// through its one instance (its platform window laid out and its named
// controls created). The frame values, the full-screen flags and the
// window's statics the tests touch are put back afterwards.
#pragma once

#include "tests/ui/kit/buttons/buttontest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/system/macfullscreen.h"
#include "model/decks/ppla.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"

#include <QTest>

namespace objecttest {

inline const QString label = QStringLiteral("ui-main-window");

class Fixture : public buttontest::Fixture {
protected:
    // The order matters here: the base fixture comes up first, each global is saved before it is
    // overwritten, and the window is made last. TearDown goes the other way and ends with the base
    // fixture.
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedWindow = Globals::mainWindow;
        // Emptied before maw::Instance() runs below, so a window left in the global by other code
        // is not there while this one is made.
        Globals::mainWindow = nullptr;
        savedTabs = Globals::MainTabs;
        savedTab = Globals::ctab;
        savedTabIndex = Globals::Currenttabval;
        savedFrame = {macfullscreenmodule::mawleft, macfullscreenmodule::mawtop, macfullscreenmodule::mawwidth,
                      macfullscreenmodule::mawheight};
        savedMaximized = macfullscreenmodule::mawmaximized;
        savedFullscreen = Globals::IsFullscreen;
        savedHideOSB = Globals::hideOSB;
        // The screens lie side by side: the second starts at x 1920, where the first ends. Only
        // the first has a smaller second rectangle, 1050 high instead of 1080.
        windowmod::SetScreenSource([] {
            windowmod::Screen first{0, 0, 1920, 1080, 0, 0, 1920, 1050};
            windowmod::Screen second{1920, 0, 1280, 1024, 1920, 0, 1280, 1024};
            return std::vector<windowmod::Screen>{first, second};
        });

        const auto tab = platform::New<TabClass>();
        tab->Constructor(false);
        tab->Name = QStringLiteral("Main");
        // One tab in the list, so index 0 is the one valid value for Currenttabval.
        Globals::MainTabs = {tab};
        Globals::Currenttabval = 0;
        Globals::ctab = nullptr;

        // Made only now, so that it meets the fresh preferences, the two screens and the single
        // tab.
        main = maw::Instance();
    }
    // The window is closed while the fixture's preferences, tabs and screens are still in place;
    // they are put back only after that.
    void TearDown() override
    {
        if (main && main->window) {
            // Raised for the close alone and lowered at once, because the flag is static and would
            // carry over into the next test.
            windowm::quittingv = true;
            main->window->close();
            windowm::quittingv = false;
        }
        maw::PreviewPlayer = nullptr;
        main = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::MainTabs = savedTabs;
        Globals::ctab = savedTab;
        Globals::Currenttabval = savedTabIndex;
        macfullscreenmodule::mawleft = savedFrame[0];
        macfullscreenmodule::mawtop = savedFrame[1];
        macfullscreenmodule::mawwidth = savedFrame[2];
        macfullscreenmodule::mawheight = savedFrame[3];
        macfullscreenmodule::mawmaximized = savedMaximized;
        Globals::IsFullscreen = savedFullscreen;
        Globals::hideOSB = savedHideOSB;
        // This flag and the screen source have no saved value: they go back to fixed ones, false
        // and an empty function.
        windowmod::useSecondaryScreen = false;
        windowmod::SetScreenSource({});
        Globals::Prefs = savedPrefs;
        buttontest::Fixture::TearDown();
    }

    platform::Ref<maw> main;
    platform::Ref<pprefs> savedPrefs;
    platform::Ref<maw> savedWindow;
    QList<platform::Ref<TabClass>> savedTabs;
    platform::Ref<TabClass> savedTab;
    std::int64_t savedTabIndex = 0;
    // Holds left, top, width and height in that order; SetUp and TearDown both rely on it.
    std::array<std::int64_t, 4> savedFrame{};
    bool savedMaximized = false;
    bool savedFullscreen = false;
    bool savedHideOSB = false;
};

} // namespace objecttest
