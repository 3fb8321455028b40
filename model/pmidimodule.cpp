/*
 * Remembers the chosen MIDI device names in two separate tables, one for inputs and one for
 * outputs, both changed through the same helper.
 */
#include "model/pmidimodule.h"

#include "platform/checked.h"

#include <array>

namespace pMidiModule {

namespace {

std::array<QString, 10> inputs;
std::array<QString, 10> outputs;

void choose(std::array<QString, 10>& names, int slot, const QString& name)
{
    // An empty name returns before the slot is looked up, so a choice can be replaced but not
    // cleared.
    if (!name.isEmpty())
        platform::At(names, slot) = name;
}

} // namespace

QString SelectedInputDevice(int slot) { return platform::At(inputs, slot); }
QString SelectedOutputDevice(int slot) { return platform::At(outputs, slot); }
void SetSelectedInputDevice(int slot, const QString& name) { choose(inputs, slot, name); }
void SetSelectedOutputDevice(int slot, const QString& name) { choose(outputs, slot, name); }

std::int64_t lastpreset = 0;

} // namespace pMidiModule
