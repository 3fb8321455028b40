/*
 * Keeps the application's preset list free of superseded entries and in sorted order, and gives
 * access to the main playlist's preset table and to the grid chains. AddPreset removes what the
 * new preset replaces, appends it and has the list sorted again. The table functions share one
 * lookup that returns a reference, so reading and writing reach the same cell.
 */
#include "model/effects/effpresetlist.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/appstate.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/lists/plitli.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "model/lists/songlistsview.h"

#include <algorithm>

using platform::At;
using platform::Ref;
using platform::TextEquals;

namespace effm {

std::vector<Ref<effepres>> Presets;
Grid<Ref<effepres>> PrefPreset;

namespace {

// The first entry's name of a preset that has one.
bool firstEntryIs(const effepres& preset, std::int64_t type, const QString& name)
{
    // The count is tested first because type(0) and name(0) need an entry to read.
    return preset.Count() > 0 && preset.type(0) == type && TextEquals(preset.name(0), name);
}

Ref<effepres>& tableEntry(std::int64_t row, std::int64_t column)
{
    plitli& playlist = *songListsView().mainPlaylist();
    return At(At(playlist.plainpreset, row), column);
}

} // namespace

void AddPreset(const Ref<effepres>& preset)
{
    const bool chain = preset->ntype == effepres::kindChain;
    // A chain is identified by its own name, any other preset by the name of its first entry.
    const QString key = chain ? preset->nname : preset->name(0);
    if (key.isEmpty()) {
        Globals::MessageboxUi(QStringLiteral("noname"));
        return;
    }
    // Going backwards keeps the remaining indices valid: with matches at 2 and 4, erasing 4 first
    // leaves 2 in place.
    for (auto i = std::ptrdiff_t(Presets.size()) - 1; i >= 0; --i) {
        const effepres& entry = *Presets[std::size_t(i)];
        const bool superseded = chain ? entry.ntype == effepres::kindChain && TextEquals(entry.nname, key)
                                      : firstEntryIs(entry, preset->type(0), key);
        if (superseded)
            Presets.erase(Presets.begin() + i);
    }
    Presets.push_back(preset);
    sortpresets();
}

void sortpresets()
{
    std::vector<std::pair<QString, Ref<effepres>>> keyed;
    for (const Ref<effepres>& preset : Presets)
        keyed.emplace_back(preset->TypeString() + QStringLiteral("_") + preset->name(), preset);
    // Equal keys keep their relative order, so a preset just appended stays behind those with the
    // same key.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return platform::CompareText(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        Presets[i] = keyed[i].second;
}

Ref<effepres> plainpreset(std::int64_t row, std::int64_t column)
{
    // Only reading waits for the end of start-up; the writing overload below goes to the table at
    // once.
    if (!Globals::LaunchFinished)
        return nullptr;
    return tableEntry(row, column);
}

void plainpreset(std::int64_t row, std::int64_t column, const Ref<effepres>& preset)
{
    tableEntry(row, column) = preset;
}

QString PresetName(std::int64_t position)
{
    // The position is checked before CurrentContainer is asked for its chain.
    if (EIndex(position) == -1)
        return QString();
    return CurrentContainer(position)->Name;
}

void LoadPrefPresets()
{
    for (std::int64_t row = 0; row < chainRows; ++row) {
        for (std::int64_t position = 0; position < gridPositions; ++position)
            At(At(Container, row), position)->FromPreset(PrefPreset[std::size_t(row)][std::size_t(position)], 3);
    }
}

} // namespace effm
