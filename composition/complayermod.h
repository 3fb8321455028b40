// The composition editor's module state and small services: the document
// extensions, the recent documents, the folders its dialogs start in, the
// visible editor, placing objects under unique names and relinking copied
// layers.
#pragma once

#include "base/settings/prefs.h"
#include "composition/complayercopy.h"
#include "composition/complayerprefs.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <QString>

#include <array>
#include <vector>

class compLayer;
class compLayerObj;
class compLayerPart;
class complayerLayer;
class addpartoptions;

namespace complayermod {

// The extension the save dialog proposes, with its dot, and the type name
// that every saved document file carries as its extension.
inline QString compExt() { return QStringLiteral(".zembrioedit"); }
inline QString compExtT() { return QStringLiteral("zembriocomp"); }

// The document of a visible editor view, or nothing. With several visible,
// choose false gives the first of A, B, C; choose true the higher of the
// first two (the second when their tops are equal).
platform::Ref<compLayer> compLayerGetVisible(bool choose);

// The application's copy buffer: the list's copy command installs a new one
// when it holds at least one object; pasting never empties it.
inline platform::Ref<compLayerCopy> copied;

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
// Puts the file first among the recent documents, once.
void addtoRecent(const platform::Ref<platform::FolderItem>& file);

// Places the object in the list at the position (-1: the end) under the
// first free name of "<base>", "<base> 1", "<base> 2" ... (letter case
// aside; the options' name unchanged with keepname); selection 1 selects
// it, -1 leaves it, any other value clears it; a layer becomes the part's,
// a part (and a folder's parts) the document's.
void arrPasteRename(std::vector<platform::Ref<compLayerObj>>& list, std::int64_t position,
                    const platform::Ref<compLayerObj>& object, std::int64_t selection,
                    compLayerPart* part, compLayer* document, const platform::Ref<addpartoptions>& options);
// The same just after the last selected entry (or at the end), as the only
// selected entry.
void arrPasteRenameL(std::vector<platform::Ref<compLayerObj>>& list, const platform::Ref<compLayerObj>& object,
                     compLayerPart* part, compLayer* document, const platform::Ref<addpartoptions>& options);
// The typed forms, for the folders', parts' and storage's own lists.
template <class T>
void arrPasteRenameL(std::vector<platform::Ref<T>>& list, const platform::Ref<compLayerObj>& object,
                     compLayerPart* part, compLayer* document, const platform::Ref<addpartoptions>& options)
{
    std::vector<platform::Ref<compLayerObj>> objects(list.begin(), list.end());
    arrPasteRenameL(objects, object, part, document, options);
    list.clear();
    for (const platform::Ref<compLayerObj>& each : objects)
        list.push_back(platform::Cast<T>(each));
}
void selectArr(const std::vector<platform::Ref<compLayerObj>>& list);
void deselectArr(const std::vector<platform::Ref<compLayerObj>>& list);
std::int64_t arrLastSel(const std::vector<platform::Ref<compLayerObj>>& list);

// Gives each group of layers linked among themselves one fresh link of the
// document; a layer without a partner in the set loses its link.
void RelinkItems(compLayer* document, const std::vector<platform::Ref<complayerLayer>>& layers);

// The render dialog's choices, kept for the rest of the run: the mode row,
// the repeat box (1 on), the repeat count as typed, the separate-tracks box.
inline std::array<std::int64_t, 4> renderoptions{};
// True while the render dialog is open.
inline bool compLayerRenderWinopen = false;
// The engine's debugging switch of its composition playback locking.
inline bool debug_trylock_enable = false;
// The editor's "Debug" button; shared by the three editors, read by nothing
// else.
inline bool debug_b = false;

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
