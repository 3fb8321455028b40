// What a song list needs around it to load, as the running program has it:
// the settings, the column tables, a library and a current tab. Installed
// for the lifetime of the object, then taken down again.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/songs/dcst.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"

namespace coretest {

class ListSurroundings {
public:
    ListSurroundings()
    {
        savedPrefs = Globals::Prefs;
        savedTab = Globals::ctab;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        dcst::Init();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::ctab = platform::New<TabClass>();
    }
    ~ListSurroundings()
    {
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
        tabmodule::libraries().clear();
    }
    ListSurroundings(const ListSurroundings&) = delete;
    ListSurroundings& operator=(const ListSurroundings&) = delete;

private:
    platform::Ref<pprefs> savedPrefs;
    platform::Ref<TabClass> savedTab;
};

} // namespace coretest
