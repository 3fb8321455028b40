// The commands of the main window's action buffer, one function each, by
// the family of windows that post them.
#pragma once

class ActionContainer;
class maw;

namespace actionbuffer {

using Step = void (*)(maw& window, const ActionContainer& action);

// Files, the library, skins and lists (actionbufferlibrary.cpp).
void copyTo(maw& window, const ActionContainer& action);
void moveTo(maw& window, const ActionContainer& action);
void colorApply(maw& window, const ActionContainer& action);
void redrawLists(maw& window, const ActionContainer& action);
void refreshSourceList(maw& window, const ActionContainer& action);
void exportList(maw& window, const ActionContainer& action);
void addToLibrary(maw& window, const ActionContainer& action);
void redrawFadeSelector(maw& window, const ActionContainer& action);
void prefsSave(maw& window, const ActionContainer& action);
void shortcutsEdited(maw& window, const ActionContainer& action);
void removeLibrary(maw& window, const ActionContainer& action);
void loadToSamples(maw& window, const ActionContainer& action);
void checkForNewFilesFolder(maw& window, const ActionContainer& action);
void fadeEditDone(maw& window, const ActionContainer& action);
// The chosen file into the fade editor's sample view, decoded to the end,
// and the editor shown again; on cancel only shown again.
void loadToTransitionSampler(maw& window, const ActionContainer& action);
void showFadeEditor(maw& window, const ActionContainer& action);
void refreshLibrary(maw& window, const ActionContainer& action);
void browserSettingsApply(maw& window, const ActionContainer& action);
void disableItunesLibrary(maw& window, const ActionContainer& action);
void songSamplerDone(maw& window, const ActionContainer& action);

// Tabs, columns, the main playlist, playlists and effects
// (actionbufferdialogs.cpp).
void tabWinApply(maw& window, const ActionContainer& action);
void deviceTabWinApply(maw& window, const ActionContainer& action);
void columnWinUpdate(maw& window, const ActionContainer& action);
void addSilentTrack(maw& window, const ActionContainer& action);
void deletePlaylist(maw& window, const ActionContainer& action);
void savePlaylistToItunes(maw& window, const ActionContainer& action);
void saveAutoList(maw& window, const ActionContainer& action);
void effectNameEdit(maw& window, const ActionContainer& action);
void effectContainerNameEdit(maw& window, const ActionContainer& action);
void insertText(maw& window, const ActionContainer& action);
void renamePlaylist(maw& window, const ActionContainer& action);
void newFolderNamed(maw& window, const ActionContainer& action);
void newPlaylistNamed(maw& window, const ActionContainer& action);

} // namespace actionbuffer
