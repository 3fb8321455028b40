// The composition editor's module state.
#pragma once

#include "base/settings/prefs.h"
#include "composition/complayerprefs.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <vector>

class compLayer;

namespace complayermod {

// The composition document that a visible composition editor view shows;
// the editor panels set it while they show one. Nothing when none shows.
inline platform::Ref<compLayer> visibleLayer;
// The document shown in a visible editor view, or nothing; choose is kept
// for the editor's own callers.
inline platform::Ref<compLayer> compLayerGetVisible(bool choose)
{
    (void)choose;
    return visibleLayer;
}

// The editor's preferences: the metronome's sound file and the silence
// analyzer's settings; made with their initial values before the settings
// are read.
inline platform::Ref<complayerprefs> complayerprefsp;

// The folders the editor's export and open dialogs start in, and the recent
// composition documents (an entry may be empty); kept in the main window's
// section file.
inline platform::Ref<platform::FolderItem> defaultexportdir;
inline platform::Ref<platform::FolderItem> defaultopendir;
inline std::vector<platform::Ref<platform::FolderItem>> comprecent;

// The engine's debugging switch of its composition playback locking.
inline bool debug_trylock_enable = false;

// Sends the composition engine's global settings, in this order: the wide
// buffer off (0, whatever "comp widebuffer len" holds, so the normal block
// of 512 frames stays), "comp skip muted" (1) and the locking switch.
inline void GlobalSettings()
{
    VORTA(setCompLayer_globalSetting)(0, 0, 0);
    VORTA(setCompLayer_globalSetting)(1, 0, int(Globals::Prefs->Int(QStringLiteral("comp skip muted"), 1)));
    VORTA(setCompLayer_globalSetting)(10, 0, debug_trylock_enable ? 1 : 0);
}

} // namespace complayermod
