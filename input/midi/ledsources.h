// What the controller LED output asks of the interface above it: the main
// mixer's crossfader, the composition editors and the samplers. Installed by
// the main window's assembly; until then every source reads as missing and
// its LEDs stay off.
#pragma once

#include "base/common/installedanswer.h"

#include <cstdint>
#include <optional>

namespace midiMod {

class LedSources {
public:
    virtual ~LedSources() = default;
    // The main mixer crossfader's position for the current mix direction;
    // nothing without a mixer panel.
    virtual std::optional<double> crossfader() { return std::nullopt; }
    // Editor 0 to 2: word 0 playing, 1 paused, 2 cued, 3 recording, 4
    // loading; false without the editor.
    virtual bool editorLed(std::int64_t editor, std::int64_t word)
    {
        (void)editor, (void)word;
        return false;
    }
    // Sampler (0-based): form 0 any slot plays, 1 slot `item` plays, 2 any
    // slot of bank `item` plays; false without the sampler.
    virtual bool samplerLed(std::int64_t sampler, std::int64_t form, std::int64_t item)
    {
        (void)sampler, (void)form, (void)item;
        return false;
    }
};

LedSources& ledSources();
LedSources* installLedSources(LedSources* sources);

} // namespace midiMod
