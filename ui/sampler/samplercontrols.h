// A sampler's controls strip, as far as the program has one yet: its two
// switches ("Reverse" and "Multi"), which act on the sampler's selected
// clip, and the sliders the MIDI input moves; its knobs come with the
// sampler.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>
#include <vector>

class HorizontalSliderRA;
class SamplerClass;
class fourmodebuttonRA;

class SamplerControlsDisplaysc : public scContainer {
public:
    std::int64_t ind = 0;
    // The strip's sliders: 0 rate, 4 master, 5 crossfader; nothing until
    // the strip builds them.
    std::array<platform::Ref<HorizontalSliderRA>, 6> slid;
    // The switches: 0 "Reverse", 1 "Multi"; made by Construct.
    std::vector<platform::Ref<fourmodebuttonRA>> btn;

    bool adders() override;
    // A switch's state (code 0) and press (code 2, SetBValue).
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;
    // Switch 0 reverses the selected clip (or plays it forwards again);
    // switch 1 changes it between one voice and several, unless it plays.
    // Nothing without a selected clip.
    void SetBValue(std::int64_t index);

private:
    platform::Ref<SamplerClass> sampler() const;
};
