// The named list actions that keys and MIDI buttons send to the main
// window's list key handler (maw::MlistKeyb), as tables of (name, action)
// in the order the handler compares them. Each file of this folder named
// listkeys*.cpp holds the actions of one concern; listkeys.cpp joins their
// tables into the one chain and runs the steps around it.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <span>

class KeyShortcutContainer;
class maw;
class songListsc;

namespace listkeys {

using KeyRef = platform::Ref<KeyShortcutContainer>;

// What follows an action: the trailing steps of the handler, or nothing
// (only "Sources Open/Close Folder" on a row that is no folder ends the
// whole call).
enum class After { TrailingSteps, EndCall };
// The end of nearly every action.
inline constexpr After goOn = After::TrailingSteps;

// What the handler read before the chain: the song list that held the
// canvas focus then (nothing when none), which the "Select For Later"
// actions use.
struct Context {
    maw& window;
    const KeyRef& key;
    platform::Ref<songListsc> listAtStart;
};

struct Action {
    const char* name;
    After (*run)(const Context& context);
};

// The song list whose list host holds the main window's canvas focus;
// nothing when the focused control is not a song list's host.
platform::Ref<songListsc> currentSongList(const maw& window);

// Moves the library panel's tab bar by step tabs; nothing without the bar.
void stepLibraryTab(std::int64_t step);

// The tables, each in its own comparison order (see listkeys.cpp for how
// they interleave).
// Current row and moves, artwork browsers, library tabs, browser resets.
std::span<const Action> navigationActions();
// iTunes, the source list, the for-later sets, copying all, the libraries,
// removing the selection.
std::span<const Action> sourceActions();
// The library selection added to the playlist panel's list, first the plain
// one, then the rest of the adding actions.
std::span<const Action> firstAddingAction();
std::span<const Action> moreAddingActions();
// Keyboard focus between the library list and the column browsers.
std::span<const Action> browserFocusActions();
// Search field, playlist panel, scrolling, focus, composition editors,
// file-browser listings, sorting and library tabs.
std::span<const Action> viewActions();

// The steps after the chain, for every name that passed the gate: the
// library tab by number, the group-14 sort, the group-15 browser keys and
// the search for the selection's tag. name is the name after the strip.
void trailingSteps(const Context& context, const QString& name);

} // namespace listkeys
