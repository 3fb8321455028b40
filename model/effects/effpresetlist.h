// The application's list of effect presets, the presets the settings keep
// for the chain grid, and the preset table of the playlist shown in the main
// playlist list.
#pragma once

#include "model/effects/effgrid.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class effepres;

namespace effm {

// Every chain, single-effect and multiband preset, in order of type text,
// "_" and name. The entries are shared with menus, panels and windows.
extern std::vector<platform::Ref<effepres>> Presets;
// Per grid cell the preset the settings keep for that chain (rows 0 to 39
// are applied, row 40 never).
extern Grid<platform::Ref<effepres>> PrefPreset;

// Adds the preset in place of those it supersedes (a chain preset of the
// same name; for any other preset, every preset whose first entry has the
// same type and name) and sorts the list. A preset without a name shows the
// message "noname" and changes nothing.
void AddPreset(const platform::Ref<effepres>& preset);
void sortpresets();
// Entry (row, column) of the preset table of the playlist shown in the main
// playlist list; nothing until the start-up has finished.
platform::Ref<effepres> plainpreset(std::int64_t row, std::int64_t column);
void plainpreset(std::int64_t row, std::int64_t column, const platform::Ref<effepres>& preset);
// The name of the chain of a tab position, "" for a position without one.
QString PresetName(std::int64_t position);
// Rebuilds every grid chain of rows 0 to 39 from its preferences preset
// (mode 3: the chain keeps its name, its partner is not loaded); a cell
// without a preset empties its chain.
void LoadPrefPresets();

} // namespace effm
