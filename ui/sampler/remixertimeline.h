// The strip under a source view: the whole source's waveform and a window
// over the stretch the source view shows. Dragging the window reports its
// new start (DisplayPositionChange on every move, Positionchanged at the
// release); a double click outside it puts its start at the clicked time.
// The owner sets Duration, WindowLength and Position in one unit (seconds)
// and scrolls its view in answer.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/gfx/pocture.h"

#include <cstdint>
#include <vector>

class SamplerSourceView;

class RemixerTimeline : public sc {
public:
    // ---- Owner's values --------------------------------------------------
    double Duration = 0;
    double WindowLength = 0;
    double Position = 0;
    // The start while dragging; -1 otherwise.
    double newposition = -1;
    // The strip's size covered with the skin's normal and selected wave
    // tiles, and the waveform's shape as a mask (black shows, white hides);
    // no mask without a waveform.
    platform::Ref<Pocture> wavePocture;
    platform::Ref<Pocture> SelWavePocture;
    platform::Ref<Pocture> WaveMask;
    // The source view whose overview CreateWavePocture picks up.
    platform::WeakRef<SamplerSourceView> samplersource;

    // ---- Operations -----------------------------------------------------
    // The waveform from an overview (float32, one per 80 frames, 0 to 1):
    // one point every two columns, scaled so the largest is 1; an all-zero
    // overview gives a flat middle line, none removes the waveform.
    void SetWaveform(const platform::Ref<platform::MemoryBlock>& data);
    // Covers the strip's size with the skin's wave tiles and picks up the
    // source view's overview again (the owner calls it when the strip's
    // size changes).
    virtual void CreateWavePocture();
    void Disabled(bool value);
    void Move(std::int64_t x);
    std::int64_t waveheight() const { return hei; }
    std::int64_t wavehalf() const { return hei / 2; }
    std::int64_t wavehalfpoint() const { return hei - hei / 2; }
    // The window's x and width as drawn now (at least 10 wide).
    std::int64_t windowStartX() const;
    std::int64_t windowWidth() const;

    // ---- Events for the owner ------------------------------------------
    virtual double StartPosition() { return 0; }
    virtual void DisplayPositionChange(double) {}
    virtual void Positionchanged(double) {}
    virtual void mousedown() {}
    virtual void mouseup() {}

    // ---- Handlers -------------------------------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t) override { Move(x); }
    void MouseUp(std::int64_t x, std::int64_t y) override;
    bool scalablecontrol() override { return true; }
    void Open() override;

    // ---- State ----------------------------------------------------------
    bool Disabledval = false;
    bool lastdisabled = false;
    std::int64_t laststart = -1;
    std::int64_t lastlength = -1;
    bool IsDown = false;
    std::int64_t startx = 0;
    double PositionChangeStart = 0;
    std::int64_t lastclick = 0;
    // The waveform's points, 0 to 1, at x = 0, 2, 4 ...; empty without one.
    std::vector<double> points;
    std::int64_t skinRebuilds = 0;

private:
    // The two tiled pictures for the strip's current size.
    void makeTiles();
};
