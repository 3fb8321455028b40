// The settings pass's tests against the recording stand-in engine: a fresh
// settings object, a main and a headphone sound system made by the stand-in
// (or none, as before the audio starts), one injected 1920 x 1080 screen, and
// the generated skin found in the bundle once the stand-in is loaded.
#pragma once

#include "tests/support/vorta_standin.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/uimouse.h"
#include "model/bridge/amo.h"
#include "platform/softlib.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/windowmod.h"
#include "vorta.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace applytest {

using Log = std::vector<std::string>;

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.emplace();
        main = VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 512, 44100, 1, false, nullptr);
        cue = VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 512, 44100, 1, false, nullptr);
        // The stand-in is loaded now; the skin is found in the bundle again.
        platform::SetExecutableDirectory(skintest::bundleBin.toStdString());
        skintest::freshSkin();
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        Globals::IsSplit = false;
        withSoundSystems(true);
        screen(1920, 1080);
        prefmo::interfaceltwh = {};
        prefmo::wsp1 = 0;
        ProGrophics::guizoom2 = 1;
        VortaStandin::clear();
    }
    void TearDown() override
    {
        amo::syshap = {};
        amo::CueSystemAvailable = false;
        windowmod::SetScreenSource({});
        app().LaunchFinished = false;
        Globals::Prefs = nullptr;
        engine.reset();
        platform::SetExecutableDirectory(skintest::bundleBin.toStdString());
    }

    // Both sound systems running, or none yet (the early pass).
    void withSoundSystems(bool running)
    {
        amo::syshap = running ? std::array<SC*, 2>{main, cue} : std::array<SC*, 2>{};
        amo::CueSystemAvailable = running;
    }
    static void screen(int width, int height)
    {
        windowmod::SetScreenSource([width, height] {
            return std::vector<windowmod::Screen>{{0, 0, width, height, 0, 0, width, height}};
        });
    }
    static pprefs& prefs() { return *Globals::Prefs; }
    // One pass with the log cleared first; the calls it made, those of the
    // exports whose names start with one of the prefixes.
    static Log pass(std::initializer_list<std::string_view> prefixes, std::int64_t mode = 0)
    {
        VortaStandin::clear();
        prefmo::UpdateValues(mode);
        return VortaStandin::calls(prefixes);
    }

    std::optional<VortaStandin> engine;
    SC* main = nullptr;
    SC* cue = nullptr;
};

} // namespace applytest
