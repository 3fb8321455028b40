// The LED spectrum bar: nineteen columns, 16 pixels wide and 26 apart,
// standing on y 42 and lit upwards from the pre-coloured LED strip. The
// owner writes the targets of the bands (0..1) in GetSpectrum; each redraw
// test moves every shown level half-way to its target, so rises and falls
// both halve the distance at each step.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>
#include <vector>

class VertMiniLedSlidersc : public sc {
public:
    static constexpr int Bands = 19;
    // The strip's height: the tallest column.
    static constexpr std::int64_t Height = 42;

    // ---- Handlers of the base's events --------------------------------
    // One smoothing step, then whether a column's height changed.
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations ---------------------------------------------------
    // Values half-way to NewValues; ValuePixel from them, limited to
    // 0..42 (levels outside 0..1 would reach outside the strip).
    void AnimateValues();
    // Lets the owner write the targets, then redraws.
    void ProcessSpectrum();

    // ---- Events for the owner -----------------------------------------
    // Writes the 19 target levels into the array (unhandled: they stay).
    virtual void GetSpectrum(std::vector<double>&) {}

    // ---- Properties ---------------------------------------------------
    std::vector<double> NewValues = std::vector<double>(Bands, 0.0);
    std::vector<double> Values = std::vector<double>(Bands, 0.0);
    std::vector<std::int64_t> ValuePixel = std::vector<std::int64_t>(Bands, 0);
    std::vector<std::int64_t> LastValuePixel = std::vector<std::int64_t>(Bands, 0);
};
