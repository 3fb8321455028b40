// A sampler's controls strip: the switches "Reverse" and "Multi" and the
// sliders "Tempo", "Pitch", "Rate" (the selected slot's), "Gain 5" (the
// current bank's volume) and "Crossfader" (the sampler's, bank row 0). It
// keeps no values: each control asks for what it shows and the strip
// answers from the sampler sampmo::Main(ind) and its selected slot.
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
    // The switches: 0 "Reverse", 1 "Multi".
    std::vector<platform::Ref<fourmodebuttonRA>> btn;
    // Each slider at the index of the value it edits: 0 rate, 1 tempo,
    // 2 pitch, 4 bank volume, 5 crossfader; the others stay empty.
    std::array<platform::Ref<HorizontalSliderRA>, 11> slid;

    bool adders() override;
    // Controls are told apart by identity: a slider's value (0), new value
    // (2) and label (31: the value's text while hovered, else its name); a
    // switch's state (0) and press (2).
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;
    void skinChangedUpdateeee() override;

    double Getvalue(std::int64_t index) const;
    void Setvalue(std::int64_t index, double value);
    QString GetTextValue(std::int64_t index) const;
    bool Getbvalue(std::int64_t index) const;
    // Toggles the switch's value whatever the flag.
    void SetBValue(std::int64_t index, bool flag);

private:
    platform::Ref<SamplerClass> sampler() const;
};
