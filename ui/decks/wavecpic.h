// A wave picture: an off-screen picture holding the amplitude outline of one
// stretch of an audio file, or of the whole file, read from one of the
// engine's display buffers through the deck's decoder. The views that show it
// copy the part they need; it renders again only when the visible window
// leaves the covered stretch, the zoom or the normalisation changes, or
// decoding has advanced far enough.
//
// Zoom: display-buffer values combined into one drawn value, each drawn value
// two pixel columns wide, so one pixel spans zoom / 1102.5 seconds; -1 is
// whole-wave mode.
#pragma once

#include "ui/kit/gfx/pocture.h"

#include <cstdint>
#include <vector>

class pconv;
class ppla;

class wavecpic : public Pocture {
public:
    static constexpr double pointsPerSecond = 1102.5;
    // Values the engine stores per second of audio.
    static constexpr double valuesPerSecond = 551.25;

    // widthfactor sizes a rendering: 2265 values times the factor.
    wavecpic(std::int64_t width, std::int64_t height, std::int64_t depth, double widthfactor);

    // Sets the stop (a, seconds after the read start; -1 none), the fade-out
    // length from there (b) and the fade-in length (c; -1 none) of the
    // picture's display buffer.
    virtual void addit(const platform::Ref<pconv>& conv, double a, double b, double c);
    // Renders when due; start is the second at the visible window's left
    // edge, reset 1 clears the buffer's stop and fade-out first.
    virtual void Draw(double start, const platform::Ref<pconv>& conv, std::int64_t reset);
    // Whether a new rendering is due for that start and that much decoded.
    virtual bool NeedsDraw(double start, double written);
    // Whole-wave mode over count values.
    virtual void Setwhole(std::int64_t count);
    double uc_pixeltosec() const { return nzoom() / 2 / valuesPerSecond; }
    double uc_pixeltosec(double x) const { return x * uc_pixeltosec(); }
    double uc_pixeltosec2(double x) const { return x * nzoom() / valuesPerSecond; }
    // Pixels per second at the zoom of the last rendering.
    double uc_sectopixel() const { return pointsPerSecond / pZoom; }
    double uc_sectopixel(double x) const { return x * uc_sectopixel(); }
    // Pixels per second at the current zoom.
    double uc_sectopixel_another() const { return pointsPerSecond / nzoom(); }
    std::int64_t hei() const { return height(); }
    // -1 while the deck shows its whole wave, else the zoom as set.
    double nzoom() const;
    void nzoom(double value) { nzoomv = value; }

    std::int64_t kbuffersize = 0;
    std::vector<std::int64_t> points = std::vector<std::int64_t>(9061, 0);
    std::vector<double> pointd;
    std::int64_t pointsmode = 0;
    std::int64_t heighthalf = 0;
    std::int64_t heightmiddlepoint = 0;
    std::int64_t dispbuf_idx = 0;
    std::int64_t outw = 0;
    double nzoomv = 0;
    double pZoom = 0;
    double position = 0;
    double bufsizesec = 0;
    double curwrite = 0;
    double pMax = 0;
    bool clearb = false;
    std::int64_t lt = 1;
    double Visibility = 1.0;
    double sca = 1.5;
    std::int64_t scalm = 1;
    platform::Ref<ppla> pla;
};
