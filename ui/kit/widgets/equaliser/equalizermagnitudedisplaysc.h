// The equaliser curve: 100 points from the owner (GetArray, heights in
// pixels above the baseline y 79) joined by 99 lines 4 pixels wide from x 2,
// over a framed display background with the skin's "eqsetupmask" overlay
// in the display text colour. Heights are limited to the rows 3..80.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>
#include <vector>

class EqualizerMagnitudeDisplaysc : public sc {
public:
    static constexpr int Points = 100;

    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations ---------------------------------------------------
    // Accepted for the owner; the drawing has one mode.
    void SetMode(std::int64_t) {}

    // ---- Events for the owner -----------------------------------------
    // The curve, one height per point; entries past 99 are ignored and
    // missing ones (also without an owner) read 0.
    virtual std::vector<std::int64_t> GetArray() { return {}; }

    // ---- Properties ---------------------------------------------------
    // Frame, display colour and overlay, wid x hei, made at the first
    // drawing and kept.
    platform::Ref<Pocture> back;
};
