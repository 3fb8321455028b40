// A waveform picture: renders a stretch of a decoder's waveform overview
// into itself, one column per pixel, at a zoom given in waveform points per
// pixel (1102.5 points make one second of audio). The views that show it
// copy the part they need; after a render `position` holds the time at the
// first column, the requested start rounded down to a whole pixel.
#pragma once

#include "platform/color.h"
#include "ui/kit/gfx/pocture.h"

#include <cstdint>

class pconv;

class wavecpic : public Pocture {
public:
    static constexpr double pointsPerSecond = 1102.5;

    // bufferScale sizes the point buffer (2265 points times the scale).
    wavecpic(std::int64_t width, std::int64_t height, std::int64_t depth, double bufferScale);

    void nzoom(double zoom) { zoomv = zoom > 0 ? zoom : 1; }
    double nzoom() const { return zoomv; }
    // Seconds per pixel at the zoom set last.
    double uc_pixeltosec() const { return zoomv / pointsPerSecond; }
    // Pixels per second at the zoom of the last render.
    double uc_sectopixel() const { return pointsPerSecond / renderedZoom; }

    // Renders kbuffersize columns (at most the picture's width) from the start
    // on; mode 1 draws the level mirrored around the middle row. Without a
    // decoder, or one with no reader, only the clearing happens.
    void Draw(double start, const platform::Ref<pconv>& decoder, std::int64_t mode);

    std::int64_t outw = 0;
    std::int64_t heighthalf = 0;
    std::int64_t kbuffersize = 0;
    bool clearb = false;
    double position = 0;
    std::int64_t bufferLength = 0;
    // The background a clearing render fills with, and the waveform's colour.
    platform::Color back{0, 0, 0};
    platform::Color fore{255, 255, 255};

private:
    double zoomv = 1;
    double renderedZoom = 1;
};
