// The sampler editor's own kinds of its source view, timeline and preview
// player: they answer the events of their general classes for the editor
// panel (mawra::samplereditor), keeping the timeline and the source view in
// step, the panel's buttons and loop-fade knob showing the view's state,
// the preview player at the view's place, and leaving requests for the
// main window's slow pass in the panel's preview flags.
#pragma once

#include "model/decks/ppla.h"
#include "platform/ref.h"
#include "ui/sampler/remixertimeline.h"
#include "ui/sampler/samplersourceview.h"

#include <QString>

#include <cstdint>

class samplertimelinemaw;

class samplersourceviewmaw : public SamplerSourceView {
public:
    // The timeline under this view; set by the panel.
    platform::WeakRef<samplertimelinemaw> samplertimeline;

    // Moves the preview player to the time, unless the program is quitting.
    void ChangePosition(double seconds) override;
    // "mainsample" + (ind + 1) + "_" + (Bank x 5 + Selected) + ".zirw" of
    // the current sampler, with "SamplerData" created when missing; the
    // index plays no part.
    QString getname(std::int64_t index) override;
    // tempoupdated; while the clip preview plays, a restart unless a full
    // restart is pending already.
    void ReplayPreview(bool lengthOnly) override;
    void SetTimelineWaveform() override;
    void StartedRecording() override;
    void StoppedRecording() override;
    // Between clip preview (off) and whole-file play (on).
    void SwitchToFilePlay(bool on) override;
    void UpdateTimelinee() override;

    // The longest wait, in ticks, for the engine to end the clip preview
    // when whole-file play starts.
    static constexpr std::int64_t kPreviewStopTicks = 120;
};

class samplertimelinemaw : public RemixerTimeline {
public:
    // The time at the source view's left edge.
    double StartPosition() override;
    // Both scroll the source view to the time and redraw it.
    void DisplayPositionChange(double seconds) override;
    void Positionchanged(double seconds) override;
};

// The player of whole-file play; it lights the panel's play button when it
// starts.
class samplerpreviewplayerppla : public ppla {
public:
    samplerpreviewplayerppla();
};
