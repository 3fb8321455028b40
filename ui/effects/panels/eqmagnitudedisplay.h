// The frequency-response display: a grid and a curve that it asks its owner
// for at every draw (request type 22 with n = width / 2, answered with n + 1
// values: 1 at the top, 0 on the centre line, -1 at the bottom). It keeps no
// curve of its own.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>
#include <vector>

// The values of a curve as a request answer carries them.
class MagnitudeArray : public platform::Object {
public:
    explicit MagnitudeArray(std::vector<double> v) : values(std::move(v)) {}
    std::vector<double> values;
};

class EqualizerMagnitudeDisplayRA : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // A context click asks the owner (type 35); a plain one is not taken.
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    // The owner's curve of n + 1 values; empty when it gives none.
    std::vector<double> GetArray(std::int64_t n);
};
