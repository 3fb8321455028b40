// The program's state as the start-up chain leaves it once the settings,
// the song database and the playlists are read: the steps the open event
// and the start-up after restore run, in their order, without their windows.
#pragma once

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effgrid.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/library/tabmodule.h"

namespace startupstate {

inline void readAsStartUp()
{
    app().AfterActivate();
    app().ReadSetupDicts();
    Globals::effectdefaultstorep = platform::New<effectdefaultstore>();
    effm::Init(0);
    app().AfterRestore();
    prefmo::UpdateValues(0);
    app().LoadDB();
    Globals::MasterPlaylist = Module2::NewLivePlaylist();
    app().ReadPlaylists();
    tabmodule::curlib = 0;
    app().ReadSettingsRest();
}

} // namespace startupstate
