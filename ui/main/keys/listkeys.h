// List actions from keys, handed to the main window, and the loading of a
// song list's selected entry into a prelisten player. The title case in
// which action names are shown is in input/keys/actiontitles.h.
#pragma once

#include "input/keys/actiontitles.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class KeyShortcutContainer;
class songListsc;

namespace keybmod {

// Hands the action and its shortcut to the main window's list key handler
// (maw::MlistKeyb); nothing without a main window.
void listkeyb(const QString& name, const platform::Ref<KeyShortcutContainer>& record);

// Loads the list's first selected entry into a prelisten player: target 3
// the library's, 4 the main playlist's, 13 the main playlist's when the list
// is the main playlist panel's (mawra::sublist), else the library's. Any
// other target, or nothing selected: nothing.
void functions_loadtrackprelisten(std::int64_t target, const platform::Ref<songListsc>& list);

} // namespace keybmod
