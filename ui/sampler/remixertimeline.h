// The strip under a source view that shows the whole source and, as a
// marker, the part the source view shows. Dragging the marker scrolls the
// view: a press inside it asks where the view starts (StartPosition), each
// move reports the new start (DisplayPositionChange) and the release the
// final one (Positionchanged). A double click outside the marker jumps
// there, raising both. Starts stay within 0 to Duration - WindowLength.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class SamplerSourceView;

class RemixerTimeline : public sc {
public:
    // The source view it belongs to.
    platform::WeakRef<SamplerSourceView> samplersource;
    // Seconds shown by the source view, covered by the strip, and at the
    // source view's left edge.
    double WindowLength = 0;
    double Duration = 0;
    double Position = 0;
    // The source's waveform, one byte (0 to 255) per 80 frames.
    void SetWaveform(const platform::Ref<platform::MemoryBlock>& data);
    platform::Ref<platform::MemoryBlock> waveform = platform::New<platform::MemoryBlock>();

    // ---- Events for the subclasses -------------------------------------
    virtual double StartPosition() { return Position; }
    virtual void DisplayPositionChange(double) {}
    virtual void Positionchanged(double) {}

    // ---- Drawing and the mouse -----------------------------------------
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    // Makes the wave picture again from the current skin; the strip draws
    // its waveform itself, so the requests are counted.
    virtual void CreateWavePocture() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;

private:
    // The start for a time, within 0 to Duration - WindowLength.
    double clamped(double seconds) const;
    double timeAt(std::int64_t x) const;
    bool dragging = false;
    std::int64_t dragX = 0;
    double dragStart = 0;
    double lastOutsideClick = -1e18;
};
